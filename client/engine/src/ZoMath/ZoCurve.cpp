/*
 * Stores a channel's keys in time order and interpolates between neighbours. Append keeps the
 * order that Sample's search relies on, and both changing operations, like assignment, call Reset
 * so that a cached sample does not outlive the keys it came from. Sample answers from the cache,
 * then from the end keys, and only then searches the segments.
 */
#include "ZoCurve.h"

#include <cmath>
#include <limits>

ZoCurveChannel::ZoCurveChannel()
    : mLastFirst(0), mLastSecond(1), mCacheTime(0.0f), mCacheValue(0.0f), mCacheValid(false) {}

// Copies the keys only; the copy starts with an empty cache.
ZoCurveChannel::ZoCurveChannel(const ZoCurveChannel& other)
    : mPoints(other.mPoints), mLastFirst(0), mLastSecond(1), mCacheTime(0.0f), mCacheValue(0.0f), mCacheValid(false) {}

ZoCurveChannel& ZoCurveChannel::operator=(const ZoCurveChannel& other) {
    if (this != &other) {
        mPoints = other.mPoints;
        Reset();
    }
    return *this;
}

void ZoCurveChannel::Reset() {
    mLastFirst = 0;
    mLastSecond = 1;
    mCacheValid = false;
}

float ZoCurveChannel::Sample(float t) {
    if (mPoints.empty()) {
        return 0.0f;
    }
    if (mCacheValid && mCacheTime == t) {
        return mCacheValue;
    }
    const ZoCurveControlPoint& first = mPoints.front();
    const ZoCurveControlPoint& last = mPoints.back();
    if (t <= first.mTime) {
        return first.mValue;
    }
    if (t >= last.mTime) {
        return last.mValue;
    }
    for (size_t i = 0; i + 1 < mPoints.size(); ++i) {
        // The half-open test skips segments of zero length, so the division in the interpolation
        // has a positive divisor. With keys at 1, 2, 2 and 3, t = 2 selects the segment that
        // starts at the second of the twins.
        if (mPoints[i].mTime <= t && t < mPoints[i + 1].mTime) {
            mLastFirst = static_cast<uint32_t>(i);
            mLastSecond = static_cast<uint32_t>(i + 1);
            mCacheTime = t;
            mCacheValue = Sample(t, mPoints[i], mPoints[i + 1]);
            mCacheValid = true;
            return mCacheValue;
        }
    }
    // Only a time that compares with nothing (NaN) gets here.
    return last.mValue;
}

float ZoCurveChannel::Sample(float t, const ZoCurveControlPoint& a, const ZoCurveControlPoint& b) const {
    const float u = (t - a.mTime) / (b.mTime - a.mTime);
    const float v = 1.0f - u;
    switch (a.mMode) {
        case ZoCurveControlPoint::kLinear:
            return a.mValue * v + b.mValue * u;
        case ZoCurveControlPoint::kCubic: {
            // The span is absolute, so the sign of a tangent alone decides its direction. From 0
            // to 10 with mLeave 0.5 and mEnter 0, the inner points are 5 and 10, and halfway the
            // value is 6.875.
            const float d = std::fabs(a.mValue - b.mValue);
            const float c0 = a.mValue;
            const float c1 = a.mValue + d * a.mLeave;
            const float c2 = b.mValue + d * b.mEnter;
            const float c3 = b.mValue;
            return v * v * v * c0 + 3.0f * v * v * u * c1 + 3.0f * v * u * u * c2 + u * u * u * c3;
        }
        case ZoCurveControlPoint::kStep:
            return a.mValue;
        default:
            return std::numeric_limits<float>::max();
    }
}

void ZoCurveChannel::Append(const ZoCurveControlPoint& p) {
    auto it = mPoints.begin();
    while (it != mPoints.end() && !(it->mTime > p.mTime)) {
        ++it;
    }
    mPoints.insert(it, p);
    Reset();
}

void ZoCurveChannel::Delete() {
    mPoints.clear();
    Reset();
}
