/*
 * Implements the values held in a user info dictionary, with lenient conversions between kinds and
 * a strict comparison.
 */
#include "NotificationInfo.h"

#include <cstdlib>

// The dictionary is copied once into shared const storage, so copies of this value share it and
// cannot change it.
NotificationValue::NotificationValue(const NotificationInfo& dictionary)
    : mKind(kDictionary), mDictionary(std::make_shared<const NotificationInfo>(dictionary)) {}

std::string NotificationValue::text() const {
    if (mKind == kText) return mText;
    if (mKind == kInteger) return std::to_string(mInteger);
    return std::string();
}

int64_t NotificationValue::integerValue() const {
    if (mKind == kInteger) return mInteger;
    // Parsing stops at the first non-digit: "12ab" gives 12, "ab" gives 0.
    if (mKind == kText) return std::strtoll(mText.c_str(), nullptr, 10);
    return 0;
}

const NotificationInfo& NotificationValue::dictionary() const {
    static const NotificationInfo kEmpty;
    return mDictionary ? *mDictionary : kEmpty;
}

bool NotificationValue::operator==(const NotificationValue& other) const {
    // The text "5" and the integer 5 differ, though text() gives "5" for both.
    if (mKind != other.mKind) return false;
    switch (mKind) {
        case kNull:
            return true;
        case kText:
            return mText == other.mText;
        case kInteger:
            return mInteger == other.mInteger;
        case kDictionary:
            return dictionary() == other.dictionary();
    }
    return false;
}
