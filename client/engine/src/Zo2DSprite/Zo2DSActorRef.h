#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSTransRef.h"

class Zo2DSActor;
class Zo2DSActorFile;
class Zo2DSFrameRef;
class ZoParticleSFX;

// A placed, playable actor. It runs its own millisecond clock while mPlay is set, keeps one
// current (tweened) frame reference per actor layer, collects the events and sounds of the key
// frames the clock passes, plays the sounds, owns the particle-effect instances that key frames
// start, and draws, bounds and hit-tests itself through its layers. The actor is looked up by
// (file index, actor ID) on every use, never held.
class Zo2DSActorRef : public Zo2DSTransRef {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // No actor; the frame time comes from the configuration.
    explicit Zo2DSActorRef(Zo2DSAssetFile* file);
    // Bound to actor id of the actor file at index actorFile.
    Zo2DSActorRef(uint32_t actorFile, uint32_t actorID, Zo2DSAssetFile* file);
    // Deletes the layer frames and the effect instances.
    ~Zo2DSActorRef() override;

    const ZoRTTI* GetRTTI() const override;

    // Copies the transform reference's part, the actor and the frame time of source (an actor
    // reference); clock, flags and effects are not copied.
    void Clone(ZoObjectRef* source) override;
    // Updates the children, then advances the clock by seconds while playing.
    void Update(float seconds) override;
    // Union of the layer frames' world boundings.
    ZoRect GetOrignBounding() override;
    // True when a layer frame (shown or hidden) is hit.
    bool WasPointInside(int32_t x, int32_t y) override;
    // Makes the per-layer lists match the actor's layer count; surplus entries go from the front.
    void Synch() override;
    // Draws the visible layers (with outline silhouettes) and the effects.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;
    virtual bool WasPlay() const { return mPlay; }

    // Binds another actor: nothing when both indices are the current ones. The clock and mPlay stay.
    void SetActor(uint32_t actorFile, uint32_t actorID);
    // Null when the index is -1 or the file cannot be had.
    Zo2DSActorFile* GetActorFile() const;
    Zo2DSActor* GetActor() const;
    // Back to frame 0 with the clock at 0; effects end at once. mPlay stays.
    void Reset();
    // True when there is an actor, it is stopped and the current frame reached its length.
    bool WasPlayOver() const;
    // The current frame reference of a layer; null past the layer count.
    Zo2DSFrameRef* GetFrameRef(uint32_t layer) const;
    // The key frames at or before and after the current frame; null when none qualifies.
    Zo2DSFrameRef* GetCurrFrameRef(uint32_t layer) const;
    Zo2DSFrameRef* GetNextFrameRef(uint32_t layer) const;

    uint32_t mActorFile;
    uint32_t mActorID;
    // Milliseconds per animation frame.
    uint16_t mFrameTime;
    // Seconds of the last step while playing; effects advance by it.
    float mDeltaTime;
    bool mPlay;
    uint16_t mCurFrame;
    // Clock before and after the last step, milliseconds; key frames fire between them.
    uint32_t mLastTime;
    uint32_t mCurTime;
    // One bit per layer; a cleared bit hides the layer and silences its key frames.
    std::vector<bool> mLayerShow;
    // Owned; one per layer, without owning file.
    std::vector<Zo2DSFrameRef*> mLayerFrames;
    // Event and sound names fired by the last update, in firing order.
    std::vector<std::string> mEvents;
    std::vector<std::string> mSounds;
    // Owned effect instances, at most one per effect name.
    std::vector<ZoParticleSFX*> mSparks;

protected:
    // Sets the frame reference of a layer to its current key frame, tweened toward the next.
    void CalTempFrameRef(uint32_t layer);
    // Collects events, sounds and effects of the key frames passed in the last step.
    void Collect();
    void PlaySound();
    // Places, advances and draws the effect instances.
    void PlaySpark();

private:
    void DeleteSparks();
    void FinishSparks();
};
