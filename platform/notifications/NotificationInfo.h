#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class NotificationValue;
// A notification's user info, or the launch options: a small dictionary of texts, integers and
// nested dictionaries (the push service's part is the dictionary under "pn").
using NotificationInfo = std::map<std::string, NotificationValue>;

// The launch options' key of the remote notification that launched the app.
constexpr const char kLaunchOptionsRemoteNotificationKey[] = "UIApplicationLaunchOptionsRemoteNotificationKey";

// One value of a NotificationInfo.
class NotificationValue {
public:
    enum Kind { kNull, kText, kInteger, kDictionary };

    NotificationValue() = default;
    NotificationValue(const char* text) : mKind(kText), mText(text ? text : "") {}  // NOLINT: values read as literals
    NotificationValue(const std::string& text) : mKind(kText), mText(text) {}       // NOLINT
    NotificationValue(int value) : mKind(kInteger), mInteger(value) {}              // NOLINT
    NotificationValue(int64_t value) : mKind(kInteger), mInteger(value) {}          // NOLINT
    NotificationValue(uint32_t value) : mKind(kInteger), mInteger(value) {}         // NOLINT
    NotificationValue(const NotificationInfo& dictionary);                          // NOLINT

    Kind kind() const { return mKind; }
    bool isDictionary() const { return mKind == kDictionary; }
    // A text, or an integer's decimal form.
    std::string text() const;
    // An integer, or a text's leading decimal integer (0 otherwise).
    int64_t integerValue() const;
    // The nested dictionary; empty for other kinds.
    const NotificationInfo& dictionary() const;

    bool operator==(const NotificationValue& other) const;
    bool operator!=(const NotificationValue& other) const { return !(*this == other); }
    bool operator==(const std::string& text) const { return mKind == kText && mText == text; }

private:
    Kind mKind = kNull;
    std::string mText;
    int64_t mInteger = 0;
    std::shared_ptr<const NotificationInfo> mDictionary;
};
