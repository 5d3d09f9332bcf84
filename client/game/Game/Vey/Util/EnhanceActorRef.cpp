/*
 * Carries sprite actors from point to point and shrinks a stretched beam into its end. A caller
 * sets the points first and the speed second, because the speed call measures the stored points
 * and restarts the clock. Update then turns elapsed time into a distance, places the actor and, on
 * the final step, calls Arrive, which resets the motion and raises the arrival flag.
 */
#include "EnhanceActorRef.h"

#include <cmath>

namespace VeyGame {

void EnhanceActorRef::SetTarget(const ZoVector3& start, const ZoVector3& end) {
    mStartPoint = start;
    mEndPoint = end;
    PlaceAt(start);
    mArrived = false;
}

void EnhanceActorRef::SetSpeedParam(float speed, float acceleration) {
    StartMove((mEndPoint - mStartPoint).Length(), speed, acceleration);
}

void EnhanceActorRef::Update(float dt) {
    Zo2DSActorRef::Update(dt);
    if (!mMoving) {
        return;
    }
    const float s = Travel(dt);
    // The last step lands on the end point itself, free of the rounding of start + u * s.
    PlaceAt(mMoving ? mStartPoint + UnitFromTo(mStartPoint, mEndPoint) * s : mEndPoint);
    if (!mMoving) {
        Arrive();
    }
}

void ArrayActorRef::SetTarget(std::vector<ZoVector3>* points) {
    if (!points || points->size() < 2) {
        return;
    }
    mPoints = points;
    mStartPoint = (*points)[0];
    mEndPoint = (*points)[1];
    PlaceAt(mStartPoint);
    mArrived = false;
}

void ArrayActorRef::SetSpeedParam(float speed, float acceleration) {
    // Only the first segment's length: later segments are measured as the actor reaches them.
    const float length = mPoints && mPoints->size() >= 2 ? ((*mPoints)[1] - (*mPoints)[0]).Length() : 0.0f;
    StartMove(length, speed, acceleration);
}

void ArrayActorRef::Update(float dt) {
    Zo2DSActorRef::Update(dt);
    if (!mMoving) {
        return;
    }
    mElapsed += dt;
    float s = mSpeed * mElapsed;
    const int count = mPoints ? static_cast<int>(mPoints->size()) : 0;
    if (mMotionMode == kMotionDistance && s >= mDistance) {
        if (mIndex + 1 < count) {
            ++mIndex;
            // Time left over past the corner is dropped, so the next segment starts its own clock
            // at zero.
            mElapsed = 0.0f;
            mStartPoint = mEndPoint;
            // At the last point the old length stays while start and end coincide, so the actor
            // rests there for that segment's time again before it arrives.
            if (mIndex + 1 < count) {
                mEndPoint = (*mPoints)[static_cast<std::size_t>(mIndex + 1)];
                mDistance = (mEndPoint - mStartPoint).Length();
            }
            // The frame that turns a corner shows the corner, not a point past it on the next
            // segment.
            s = 0.0f;
        } else {
            mMoving = false;
        }
    }
    PlaceAt(mStartPoint + UnitFromTo(mStartPoint, mEndPoint) * s);
    if (!mMoving) {
        Arrive();
    }
}

void ArrayActorRef::Clear() {
    MovingActorRef::Clear();
    // Arrive gets here through the virtual Clear, so a finished run rewinds itself.
    mIndex = 0;
}

void PullActorRef::SetTarget(const ZoVector3& start, const ZoVector3& end) {
    mDirection = UnitFromTo(start, end);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    mOffsetX = dx;
    mOffsetY = dy;
    mLength = std::sqrt(dx * dx + dy * dy);
    const ZoRect bound = GetOrignBounding();
    mWidth = static_cast<float>(bound.right - bound.left);
    mHeight = static_cast<float>(bound.bottom - bound.top);
    // Equal points or a picture of no width keep the scale and angle the beam had.
    if (mLength > 0.0f && mWidth > 0.0f) {
        mBaseScaleX = mLength / mWidth;
        mBaseScaleY = 1.0f;
        // Rounding could push the ratio just beyond 1, where asin gives NaN.
        const float ratio = std::fmax(-1.0f, std::fmin(1.0f, dy / mLength));
        mAngle = std::asin(ratio) * 180.0f / static_cast<float>(M_PI);
        // asin covers -90 to 90 degrees, so a beam pointing left takes the supplement: dx -60 and
        // dy 80 give 180 - 53.13 = 126.87.
        if (dx < 0.0f) {
            mAngle = 180.0f - mAngle;
        }
    }
    mEndPoint = end;
    mStartPoint = start + mDirection * (mLength / 2.0f);
    mArrived = false;
}

void PullActorRef::SetSpeedParam(float speed, float acceleration) {
    StartMove((mEndPoint - mStartPoint).Length(), speed, acceleration);
}

void PullActorRef::Update(float dt) {
    Zo2DSActorRef::Update(dt);
    if (!mMoving) {
        return;
    }
    const float s = Travel(dt);
    // The centre moves by s while the beam loses 2s, which holds the far end still: with length
    // 100 and s 25, half the scale is left. The check avoids dividing by a zero length.
    const float shrink = mLength > 0.0f ? 1.0f - 2.0f * s / mLength : 1.0f;
    LocalScale = ZoVector3(mBaseScaleX * shrink, 1.0f, 1.0f);
    LocalAngle = mAngle;
    PlaceAt(mStartPoint + mDirection * s);
    if (!mMoving) {
        Arrive();
    }
}

}  // namespace VeyGame
