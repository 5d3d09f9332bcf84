#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Zo2DSActorRef.h"
#include "ZoRectangle.h"
#include "ZoVector3.h"

class ZoParticleSFX;

namespace VeyGame {

// What the sprite actors that move by themselves share: the straight or segmented travel of a
// distance with a start speed and an acceleration, the arrival flag their owners poll, frame
// replacements of their parts, a clip rectangle and one particle effect hung below them. It has no
// type record of its own, so code that takes sprite actors takes these too.
class MovingActorRef : public Zo2DSActorRef {
public:
    enum MotionMode : std::int32_t { kMotionNone = 0, kMotionDistance = 2 };

    MovingActorRef();
    ~MovingActorRef() override;
    MovingActorRef(const MovingActorRef&) = delete;
    MovingActorRef& operator=(const MovingActorRef&) = delete;

    // Stops the move and clears the arrival; the particle, if any, is taken out and destroyed.
    virtual void Clear();
    // A null prototype changes nothing; otherwise the particle is replaced by a new instance of it.
    void AddParticle(ZoParticleSFX* prototype);
    // Starts the particle, if any.
    void ParticleActive();
    // Shows frameId (of the part's own sprite file) in place of part's picture while drawing.
    void ReplaceFrame(int part, int frameId);
    void ClearReplaceFrames() { mReplaceFrames.clear(); }
    // Applies the replacements and the clip rectangle, then draws.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;

    bool IsArrived() const { return mArrived; }
    bool IsMoving() const { return mMoving; }
    ZoParticleSFX* GetParticle() const { return mParticle; }

    ZoVector3 mStartPoint;
    ZoVector3 mEndPoint;
    float mDistance;
    float mSpeed;
    float mAcceleration;
    float mElapsed;
    bool mMoving;
    std::int32_t mMotionMode;
    bool mArrived;
    std::vector<std::pair<int, int>> mReplaceFrames;
    ZoRect mClipRect;
    bool mClipOn;

protected:
    // Starts a distance move from the current start point.
    void StartMove(float distance, float speed, float acceleration);
    // Advances the elapsed time; the distance travelled with the start speed and the
    // acceleration, capped at the distance (the move then stops).
    float Travel(float dt);
    // Puts the base actor at point and marks its transform changed.
    void PlaceAt(const ZoVector3& point);
    // Ends a move that stopped in this update: Clear, then arrived.
    void Arrive();

    ZoParticleSFX* mParticle;  // owned, hung below the actor
};

// The unit vector from a to b; the zero vector when both points coincide.
ZoVector3 UnitFromTo(const ZoVector3& a, const ZoVector3& b);

}  // namespace VeyGame
