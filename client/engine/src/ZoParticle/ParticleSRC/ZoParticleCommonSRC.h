#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "ZoCommonParticle.h"
#include "ZoRTTI.h"

class TiXmlNode;
class ZoParticleCommonSRC;
class ZoParticleMOD;
class ZoParticleSFX;

// Watches the particles of a source: IsTriggered is asked for every live particle in every step
// and OnTrigger follows when it answers 1.
class ZoParticleEventObserver {
public:
    virtual ~ZoParticleEventObserver() = default;
    virtual int IsTriggered(ZoCommonParticle* particle, ZoParticleCommonSRC* source) = 0;
    virtual void OnTrigger(ZoCommonParticle* particle, ZoParticleCommonSRC* source) = 0;
};

// The emitter: a fixed pool of particle records, spawned by rate and in bursts, run through the
// chain of modules, moved, killed at the end of their life and repeated over runs. It draws
// nothing itself (ZoParticleSpriteSRC draws). It belongs to one effect, its owner, whose frame
// time and transforms it reads.
class ZoParticleCommonSRC {
public:
    static const ZoRTTI sRTTI;

    // Flag bits of mFlags.
    static constexpr uint32_t kActive = 0x1;
    static constexpr uint32_t kFinishing = 0x2;
    static constexpr uint32_t kRunOver = 0x10;
    // Largest pool a file may ask for; larger "MaxAmount" values are clamped with a log line.
    static constexpr uint32_t kMaxAmountCap = 10000;

    ZoParticleCommonSRC();
    ZoParticleCommonSRC(const ZoParticleCommonSRC&) = delete;
    ZoParticleCommonSRC& operator=(const ZoParticleCommonSRC&) = delete;

    virtual const ZoRTTI* GetRTTI() const;
    // Frees the pool and the child instances, releases the child template and deletes the modules.
    virtual ~ZoParticleCommonSRC();
    // (Re)starts the source at run 1; nothing when MaxAmount is 0.
    virtual void Active();
    // immediate: every particle vanishes and the source stops. Otherwise spawning stops and the
    // source turns inactive once no particle is alive.
    virtual void Finish(bool immediate);
    // Builds the pool and child instances ahead of the first frame.
    virtual void Prefetch();
    // Draws the child effects of the live particles.
    virtual void Render();
    // One step with the owner's time step.
    virtual void Update();
    // Takes ownership of mod and inserts it before index (-1 or past the end appends); restarts
    // an active source.
    virtual void Attach(ZoParticleMOD* mod, long index);
    // Takes mod out of the chain without deleting it; restarts an active source.
    virtual void Detach(ZoParticleMOD* mod);
    // Observers are not owned.
    virtual void AppendObserver(ZoParticleEventObserver* observer);
    virtual void RemoveObserver(ZoParticleEventObserver* observer);
    // Reads the source's values and modules and loads the child template; false when the child
    // effect file cannot be loaded.
    virtual bool LoadFromXML(TiXmlNode* element);
    // Writes the values that differ from their defaults and the modules.
    virtual void SaveIntoXML(TiXmlNode* element);
    virtual void SetMaxAmount(unsigned long amount);
    // Copies the settings and modules of from (see the .cpp for what is not copied); the child
    // template is shared.
    virtual void Clone(ZoParticleCommonSRC* from);
    virtual void CreateParticles();
    virtual void DeleteParticles();
    virtual void SpawnParticles(float dt);
    virtual void UpdateParticle(float dt);
    // Removes the live particle at position i of mOrder.
    virtual void Kill(unsigned long i);
    virtual void PrepUpdate();
    virtual void PostUpdate(ZoCommonParticle* particle, float dt);
    // Recomputes what drawing derives from the settings; called whenever the pool is rebuilt.
    virtual void InvalidGraphics() = 0;
    // Places, turns, scales and tints the particle's child instance.
    virtual void UpdateChildFX(ZoCommonParticle* particle);

    // 1 when the particle is to be removed; holds a dead particle while its child effect runs
    // when WaitChildFX is set.
    int Dead(ZoCommonParticle* particle);
    // Turns the particle's rotation toward its velocity; unchanged for a zero velocity.
    void ComputeParticleDirUp(ZoCommonParticle* particle);

    ZoCommonParticle* GetParticle(uint32_t record) const {
        return reinterpret_cast<ZoCommonParticle*>(mParticles + record * mParticleSize);
    }
    // The i-th live particle.
    ZoCommonParticle* GetAlive(uint32_t i) const { return GetParticle(mOrder[i]); }
    bool IsActive() const { return (mFlags & kActive) != 0; }
    // XFormMode 1: particles live in world space. Every other value is local space, for spawning,
    // drawing and child effects alike.
    bool IsWorldSpace() const { return mXFormMode == 1; }
    // True when the owner is a child effect.
    bool OwnerIsSub() const;

    ZoParticleSFX* mOwner;
    uint8_t* mParticles;  // owned
    uint32_t mParticleSize;
    uint32_t* mOrder;  // owned
    float mElapsed;
    float mSpawnCredit;
    uint32_t mFlags;
    uint32_t mLoopIndex;
    uint32_t mAliveCount;
    std::list<ZoParticleEventObserver*> mObservers;
    std::list<ZoParticleMOD*> mModules;  // owned
    float mStepTime;
    bool mSkipStep;
    bool mBurstPending;
    // A ZoParticleSubSFX shared by the template's source and every clone of it; each holder
    // counts itself in its reference count and the last one deletes it.
    ZoParticleSFX* mChildTemplate;
    std::wstring mName;
    float mSpawnRate;
    uint32_t mMaxAmount;
    uint32_t mXFormMode;
    uint32_t mBoundMode;
    bool mAutoUpDir;
    uint32_t mMaxExtraBurst;
    uint32_t mMinExtraBurst;
    float mScale;
    float mInitDelayTime;
    float mLoopDelayTime;
    float mDuration;
    float mTimeScale;
    uint32_t mRepeatTimes;
    std::wstring mChildFxFile;
    bool mWaitChildFX;
    bool mPassOnColor;

protected:
    // Drops this source's hold on the child template.
    void ReleaseChildTemplate();
};
