#pragma once

#include <string>

#include "ZoNode.h"

// A particle effect node: the part the sprite frame and actor references use. Until the particle
// system brings its emitter sources, an effect keeps the path of the file it was loaded from and
// its running state and draws nothing. An instance belongs to whoever created it (a frame or
// actor reference), which deletes it.
class ZoParticleSFX : public ZoNode {
public:
    static const ZoRTTI sRTTI;
    // The type-record name of the emitter source elements an effect file lists at its top level.
    static const char* const kEmitterName;

    ZoParticleSFX();
    ~ZoParticleSFX() override;

    const ZoRTTI* GetRTTI() const override;

    // Parses the effect file at path (through the update overlay). False, with nothing loaded,
    // when the document cannot be read; otherwise the effect is loaded, named after the path and
    // remembers it. Effects of the same name are the same effect for the sprite code.
    bool LoadFromXML(const std::string& path);
    // A new effect with the same name and copies of this effect's sources; null when this effect is
    // not loaded. The caller owns the result.
    ZoParticleSFX* CreateInstance() const;
    // Starts the effect: running time 0, active and not finishing.
    void Active();
    // Ends an active effect: at once (no longer active) or by letting its particles run out
    // (active and finishing). An inactive effect is left as it is.
    void Finish(bool immediately);
    // Advances the running time of an active effect by seconds.
    void Update(float seconds) override;
    // Draws the active sources; nothing while the effect is inactive.
    void Render() override;

    bool IsActive() const { return mActive; }
    bool IsFinishing() const { return mFinishing; }
    bool IsLoaded() const { return mLoaded; }
    const std::string& GetPath() const { return mPath; }
    float GetRunTime() const { return mRunTime; }
    // Number of emitter source elements the file listed.
    int GetSourceCount() const { return mSourceCount; }

private:
    bool mLoaded;
    bool mActive;
    bool mFinishing;
    float mRunTime;
    int mSourceCount;
    std::string mPath;
};
