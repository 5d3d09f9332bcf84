#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "ZoColor.h"
#include "ZoMatrix4x4.h"
#include "ZoNode.h"

class ZoParticleCommonSRC;

// A particle effect as a scene node: an ordered list of emitter sources loaded from one effect
// file. A template is loaded once (LoadFromXML) and never drawn; instances are made from it with
// CreateInstance, hung under a scene node or a sprite actor, started with Active and updated and
// drawn every frame. Sprite code tells effects apart by their file name.
class ZoParticleSFX : public ZoNode {
public:
    static const ZoRTTI sRTTI;

    // Flag bits of mFlags.
    static constexpr uint32_t kActive = 0x1;
    static constexpr uint32_t kLoaded = 0x8;
    static constexpr uint32_t kFinishing = 0x20;

    // An empty effect: no sources, not loaded.
    ZoParticleSFX();
    // Delete, then the node's destructor.
    ~ZoParticleSFX() override;

    const ZoRTTI* GetRTTI() const override;

    // Recomputes the world transform (children are not updated), the spawn matrix and angle,
    // stores the frame time and steps every source of an active effect.
    void Update(float dt) override;
    // Draws the active sources of an active effect, in list order; children are not drawn.
    void Render() override;
    // Ends an active effect: immediate drops every particle now; otherwise sources stop spawning
    // and the effect turns inactive once the last particle died. Nothing on an inactive effect.
    virtual void Finish(bool immediate);
    // Starts (or restarts) every source from the beginning.
    virtual void Active();
    // Takes ownership of src and inserts it before index: -1 or the count appends, other negative
    // indices count back from the end (-2 inserts before the last), an index past the count
    // appends too. Nothing when src is already in the list.
    virtual void Attach(ZoParticleCommonSRC* src, int index);
    // Takes src out of the list without deleting it.
    virtual void Detach(ZoParticleCommonSRC* src);
    // Clears the flags and destroys every source.
    virtual void Delete();
    // Writes the effect file: the declaration, then one element per source.
    virtual bool SaveIntoXML(const std::string& path);
    // Makes this effect a template from the file at path (through the update overlay). False, with
    // the effect left empty, when the file cannot be read or a source fails to load.
    virtual bool LoadFromXML(const std::string& path);

    // A new, inactive instance of a loaded template (a child effect when this is one), owned by
    // the caller; null when this effect is not a loaded template.
    ZoParticleSFX* CreateInstance() const;
    // Builds every source's pool and child instances and loads the textures ahead of use.
    void Prefetch();

    bool IsActive() const { return (mFlags & kActive) != 0; }
    bool IsFinishing() const { return (mFlags & kFinishing) != 0; }
    bool IsLoaded() const { return (mFlags & kLoaded) != 0; }
    const std::string& GetFileName() const { return mFileName; }

    // Seconds handed to the sources in the current frame; 0 after Active.
    float mTimeStep;
    uint32_t mFlags;
    // Owned; file order, update order and draw order.
    std::list<ZoParticleCommonSRC*> mSources;
    std::string mFileName;
    // World rotation and position at scale 1, rebuilt by every Update.
    ZoMatrix4x4 mSpawnMatrix;
    // Degrees, from the world orientation; rebuilt by every Update.
    float mSpawnAngle;
};

// An effect attached to each particle of a source (a child effect): the source writes the matrix
// its particles live in and, when it passes its colour on, the particle's colour as a tint.
class ZoParticleSubSFX : public ZoParticleSFX {
public:
    static const ZoRTTI sRTTI;

    ZoParticleSubSFX();
    ~ZoParticleSubSFX() override;

    const ZoRTTI* GetRTTI() const override;

    ZoMatrix4x4 mParentMatrix;
    ZoColor mTint;
};
