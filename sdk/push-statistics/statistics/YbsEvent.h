#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "YbsAppMonitorStat.h"

// One statistics event: a record the facade fills and hands over once; the routing, the store and
// the dispatcher only ask it for its type and its JSON text. The text is rendered anew at every use,
// so environment, user and configuration values are those of the moment.
class YbsEvent {
public:
    YbsEvent();
    virtual ~YbsEvent() = default;

    // The type number (0 for the base, which is never sent).
    virtual uint32_t getType() const { return 0; }
    // Adds the type's own keys.
    virtual void encode(Json::Value& /*object*/) const {}

    // The JSON text, advancing the process-wide sequence number first.
    std::string toJsonString() const { return toJsonString(true); }
    // The JSON text; the sequence number is advanced first when advance is set. Empty when the
    // object can't be written.
    std::string toJsonString(bool advance) const;
    // The JSON object itself.
    Json::Value toJsonValue(bool advance) const;
    // The text for debug lines: as toJsonString, without "mid" and the account values, the app
    // keys ("ky") masked.
    std::string toLogString() const;

    uint32_t sid = 0;
    uint32_t ts = 0;     // seconds since 1970, set when the record is made
    std::string appkey;  // empty: the configured keys
    bool isRealTime = false;

    // The sequence number as it stands (1 at process start).
    static uint64_t CurrentSequence();
    // Tests: the sequence number back to 1.
    static void ResetSequenceForTests();
};

using YbsEventPtr = std::shared_ptr<YbsEvent>;

class YbsPageView : public YbsEvent {
public:
    uint32_t getType() const override { return 1; }
    void encode(Json::Value& object) const override;

    std::string page;
    std::string refer;
    bool hasRefer = false;
    uint32_t duration = 0;  // seconds
};

class YbsSessionEnv : public YbsEvent {
public:
    uint32_t getType() const override { return 2; }
    void encode(Json::Value& object) const override;
};

class YbsErrorEvent : public YbsEvent {
public:
    static constexpr size_t kMaxLines = 100;

    uint32_t getType() const override { return 3; }
    void encode(Json::Value& object) const override;

    std::string error;
    uint32_t attr = 0;  // 0 an error text, 1 an exception or a crash
    std::string availableMemory;
    std::string freeDiskSpace;
    std::string processName;
};

class YbsCustomEvent : public YbsEvent {
public:
    uint32_t getType() const override { return 1000; }
    void encode(Json::Value& object) const override;

    std::string eventID;
    std::vector<std::string> args;
    bool hasArgs = false;
    std::vector<std::pair<std::string, std::string>> kvs;
    bool hasKvs = false;
    uint32_t duration = 0;  // seconds; 0 is not written
};

class YbsAdditionEvent : public YbsEvent {
public:
    uint32_t getType() const override { return 1001; }
    void encode(Json::Value& object) const override;
};

class YbsAccountEvent : public YbsEvent {
public:
    uint32_t getType() const override { return 1001; }
    void encode(Json::Value& object) const override;
};

class YbsMonitorStatEvent : public YbsEvent {
public:
    uint32_t getType() const override { return 1002; }
    void encode(Json::Value& object) const override;

    std::shared_ptr<YbsAppMonitorStat> stat;
};

class YbsGameUserEvent : public YbsEvent {
public:
    uint32_t getType() const override { return 1003; }
    void encode(Json::Value& object) const override;

    std::string uid;
    std::string world;
    std::string level;
};

class YbsTestSpeedEvent : public YbsEvent {
public:
    uint32_t getType() const override { return 1004; }
    void encode(Json::Value& object) const override;

    std::string sp;
    std::string op;
    std::string cn;
};
