#include "OqsValue.h"

#include <cmath>
#include <limits>

namespace {

// A number read from a peer may be any double: out-of-range values saturate and NaN reads as 0,
// where a plain conversion would be undefined.
int64_t SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double past the largest int64.
    if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

OqsValue OqsValue::Int(int64_t value) {
    OqsValue v;
    v.mKind = kNumber;
    v.mNumberType = 'q';
    v.mInt = value;
    v.mDouble = static_cast<double>(value);
    return v;
}

OqsValue OqsValue::Float(float value) {
    OqsValue v;
    v.mKind = kNumber;
    v.mNumberType = 'f';
    v.mDouble = value;
    v.mInt = SaturatedInt(value);
    return v;
}

OqsValue OqsValue::Double(double value) {
    OqsValue v = Float(0.0f);
    v.mNumberType = 'd';
    v.mDouble = value;
    v.mInt = SaturatedInt(value);
    return v;
}

OqsValue OqsValue::String(const std::string& value) {
    OqsValue v;
    v.mKind = kString;
    v.mText = value;
    return v;
}

OqsValue OqsValue::Data(const std::vector<uint8_t>& value) {
    OqsValue v;
    v.mKind = kData;
    v.mData = value;
    return v;
}

OqsValue OqsValue::List(const std::vector<OqsValue>& values) {
    OqsValue v;
    v.mKind = kList;
    v.mList = values;
    return v;
}

OqsValue OqsValue::Map(const Entries& entries) {
    OqsValue v;
    v.mKind = kMap;
    v.mEntries = entries;
    return v;
}

OqsValue OqsValue::Record(const std::shared_ptr<PnOqsObject>& record) {
    OqsValue v;
    if (!record) return v;
    v.mKind = kRecord;
    v.mRecord = record;
    return v;
}

int64_t OqsValue::intValue() const { return mKind == kNumber ? mInt : 0; }

double OqsValue::doubleValue() const {
    if (mKind != kNumber) return 0.0;
    return mNumberType == 'q' ? static_cast<double>(mInt) : mDouble;
}

bool OqsValue::equals(const OqsValue& other) const {
    if (mKind != other.mKind) return false;
    switch (mKind) {
        case kNull:
            return true;
        case kNumber:
            if (mNumberType == 'q' && other.mNumberType == 'q') return mInt == other.mInt;
            return doubleValue() == other.doubleValue();
        case kString:
            return mText == other.mText;
        case kData:
            return mData == other.mData;
        case kList:
            if (mList.size() != other.mList.size()) return false;
            for (size_t i = 0; i < mList.size(); ++i) {
                if (!mList[i].equals(other.mList[i])) return false;
            }
            return true;
        case kMap:
            if (mEntries.size() != other.mEntries.size()) return false;
            for (size_t i = 0; i < mEntries.size(); ++i) {
                if (!mEntries[i].first.equals(other.mEntries[i].first) ||
                    !mEntries[i].second.equals(other.mEntries[i].second))
                    return false;
            }
            return true;
        case kRecord:
            return mRecord == other.mRecord;
    }
    return false;
}
