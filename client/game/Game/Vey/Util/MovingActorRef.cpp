/*
 * Holds the motion clock, part replacements, clipping and particle that the self-moving actors
 * build on. StartMove arms a move, Travel converts time into distance and drops mMoving at the
 * end, PlaceAt writes the position, and Arrive closes the move. The particle is owned here but
 * also hangs below the actor as a child, so it is unlinked before it is deleted.
 */
#include "MovingActorRef.h"

#include "Zo2DSFrameRef.h"
#include "Zo2DSRenderUtil.h"
#include "ZoParticleSFX.h"

namespace VeyGame {

ZoVector3 UnitFromTo(const ZoVector3& a, const ZoVector3& b) {
    const ZoVector3 d = b - a;
    const float length = d.Length();
    return length > 0.0f ? d / length : ZoVector3(0.0f, 0.0f, 0.0f);
}

MovingActorRef::MovingActorRef()
    : Zo2DSActorRef(nullptr),
      mDistance(0.0f),
      mSpeed(0.0f),
      mAcceleration(0.0f),
      mElapsed(0.0f),
      mMoving(false),
      mMotionMode(kMotionNone),
      mArrived(false),
      mClipRect(0, 0, 0, 0),
      mClipOn(false),
      mParticle(nullptr) {}

MovingActorRef::~MovingActorRef() {
    // The node's destructor deletes the children; the particle goes first so it is deleted once.
    if (mParticle) {
        RemoveChildEntry(mParticle);
        mParticle->SetParent(nullptr);
        delete mParticle;
        mParticle = nullptr;
    }
}

// Start and end points, frame replacements and the clip settings survive, so a reused actor still
// has them.
void MovingActorRef::Clear() {
    mMotionMode = kMotionNone;
    mArrived = false;
    mDistance = 0.0f;
    mSpeed = 0.0f;
    mAcceleration = 0.0f;
    mElapsed = 0.0f;
    mMoving = false;
    if (mParticle) {
        RemoveChildEntry(mParticle);
        mParticle->SetParent(nullptr);
        delete mParticle;
        mParticle = nullptr;
    }
}

void MovingActorRef::AddParticle(ZoParticleSFX* prototype) {
    if (!prototype) {
        return;
    }
    if (mParticle) {
        RemoveChildEntry(mParticle);
        mParticle->SetParent(nullptr);
        delete mParticle;
        mParticle = nullptr;
    }
    // The actor owns this new instance; the prototype itself is not kept.
    mParticle = prototype->CreateInstance();
    AddChild(mParticle);
}

void MovingActorRef::ParticleActive() {
    if (mParticle) {
        mParticle->Active();
    }
}

// The list holds one entry per part: a second call for the same part overwrites its frame.
void MovingActorRef::ReplaceFrame(int part, int frameId) {
    for (auto& entry : mReplaceFrames) {
        if (entry.first == part) {
            entry.second = frameId;
            return;
        }
    }
    mReplaceFrames.emplace_back(part, frameId);
}

void MovingActorRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    for (const auto& entry : mReplaceFrames) {
        // A part number outside the current layers is skipped.
        if (entry.first >= 0 && static_cast<std::size_t>(entry.first) < mLayerFrames.size()) {
            Zo2DSFrameRef* part = mLayerFrames[static_cast<std::size_t>(entry.first)];
            part->SetFrame(part->mFrameFile, static_cast<std::uint32_t>(entry.second));
        }
    }
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    const bool clip = mClipOn && util;
    if (clip) {
        util->SetCliped(true);
        util->SetClipRT(mClipRect);
        // A part's cached drawing was recorded without the clip.
        for (Zo2DSFrameRef* part : mLayerFrames) {
            part->mRedraw = true;
        }
    }
    Zo2DSActorRef::SubRender(matrix, parameters);
    // The clip is set on the shared util instance, so it is switched off again, and the parts are
    // redrawn so that no clipped drawing is reused.
    if (clip) {
        util->SetCliped(false);
        for (Zo2DSFrameRef* part : mLayerFrames) {
            part->mRedraw = true;
        }
    }
}

void MovingActorRef::StartMove(float distance, float speed, float acceleration) {
    mDistance = distance;
    mSpeed = speed;
    mAcceleration = acceleration;
    mElapsed = 0.0f;
    mMotionMode = kMotionDistance;
    mMoving = true;
}

float MovingActorRef::Travel(float dt) {
    mElapsed += dt;
    float s = mSpeed * mElapsed + mAcceleration * mElapsed * mElapsed / 2.0f;
    // With speed 10, acceleration 20 and distance 50, one second gives 20; two give 60, which is
    // capped at 50.
    if (s >= mDistance) {
        s = mDistance;
        mMoving = false;
    }
    return s;
}

void MovingActorRef::PlaceAt(const ZoVector3& point) {
    LocalTrans = point;
    mLocalChanged = true;
}

void MovingActorRef::Arrive() {
    // Clear lowers mArrived, so the flag is raised after it; being virtual, it also resets what a
    // subclass adds.
    Clear();
    mArrived = true;
}

}  // namespace VeyGame
