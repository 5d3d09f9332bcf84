#pragma once

#include <cstdint>
#include <vector>

// One key of a curve channel.
struct ZoCurveControlPoint {
    enum Mode : uint32_t { kLinear = 0, kCubic = 1, kStep = 2 };

    // How the segment that starts at this point is interpolated (see Mode).
    uint32_t mMode;
    float mTime;
    float mValue;
    // Tangents of the cubic form, as fractions of the segment's value span.
    float mEnter;
    float mLeave;
};

// A key-framed float channel: control points kept in ascending time order, sampled with a
// one-entry cache of the last sample.
class ZoCurveChannel {
public:
    ZoCurveChannel();
    ZoCurveChannel(const ZoCurveChannel& other);
    ZoCurveChannel& operator=(const ZoCurveChannel& other);

    // The value at time t: the first point's value at or before the first key, the last point's
    // value at or after the last key, otherwise the segment's interpolation. An empty channel
    // gives 0.
    float Sample(float t);
    // The value at t between a and b, by the mode of a. An unknown mode gives the largest float.
    float Sample(float t, const ZoCurveControlPoint& a, const ZoCurveControlPoint& b) const;
    // Inserts p after every point whose time is not greater than p's.
    void Append(const ZoCurveControlPoint& p);
    // Removes every point.
    void Delete();

    const std::vector<ZoCurveControlPoint>& GetPoints() const { return mPoints; }

    std::vector<ZoCurveControlPoint> mPoints;
    // The segment last sampled: indexes of its first and second point.
    uint32_t mLastFirst;
    uint32_t mLastSecond;
    float mCacheTime;
    float mCacheValue;
    bool mCacheValid;

private:
    void Reset();
};
