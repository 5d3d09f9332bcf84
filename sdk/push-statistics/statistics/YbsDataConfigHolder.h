#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <json/value.h>
#include <sqlite3.h>

#include "YbsDataConfig.h"
#include "YbsTaskQueue.h"

// Keeps the server's configurations: the SDK's (strategy, hibernation, kill switch, speed test)
// and the app's (free app properties). Newer versions from upload replies replace the held ones and
// are stored; the stored ones are applied again at every start.
class YbsDataConfigHolder {
public:
    // Makes the holder once (loading and applying the stored configurations), then calls done.
    static YbsDataConfigHolder* initSingleton(const std::function<void()>& done);
    // Null before initSingleton.
    static YbsDataConfigHolder* getInstance();
    // Adds "cfg": {"1": {"v": SDK version}, "2": {"v": app version}}, an inner object empty while
    // that configuration is absent.
    static void EncodeVersions(Json::Value& object);

    // Null when absent.
    Json::Value getAppProperty(const std::string& key);
    std::shared_ptr<YbsDataConfig> getConfig(uint32_t type);
    void encode(Json::Value& object);
    // An upload's reply: its "cfg" unless it holds "mid".
    void updateOnlineConfig(const Json::Value& reply);
    void updateConfig(const Json::Value& object, uint32_t type);
    void setConfig(const std::shared_ptr<YbsDataConfig>& config);

    YbsTaskQueue& queue() { return mQueue; }
    // Tests: the holder goes (its connection closed), as at the end of a process.
    static void DestroyForTests();
    ~YbsDataConfigHolder();

private:
    YbsDataConfigHolder();
    void ApplySdkConfig(const Json::Value& object);
    void RunSpeedTest(const std::string& targets);
    bool InsertEvent(const std::string& content, uint32_t ts);

    YbsTaskQueue mQueue;
    std::mutex mLock;
    std::shared_ptr<YbsDataConfig> mSdkCfg;
    std::shared_ptr<YbsDataConfig> mAppCfg;
    Json::Value mAppProperties{Json::objectValue};
    sqlite3* mDB = nullptr;           // its own connection to the store's file, for speed-test events
    sqlite3_stmt* mInsert = nullptr;  // kept for reuse; finalised with the connection
};
