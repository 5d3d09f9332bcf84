#pragma once

#include <mutex>
#include <string>

#include <json/value.h>

// Stands in for the application's main bundle: its folder (the resources folder) and the keys of
// its "Info.plist". Loaded on first use from the bundle folder, which is the working folder the
// shell entered unless set. Tests set the folder, load another file or override keys. Thread-safe.
class AppConfiguration {
public:
    static AppConfiguration* Get();

    // The bundle folder, with a trailing "/".
    std::string bundlePath();
    // Points the bundle at folder and reads its "Info.plist" again; false when the file is missing
    // or unreadable (the keys are then empty).
    bool setBundlePath(const std::string& folder);
    // Reads the keys from a property-list file in place of the bundle's; false when unreadable.
    bool loadInfoPlist(const std::string& file);
    // Tests: sets one key (a JSON null removes it).
    void setValue(const std::string& key, const Json::Value& value);

    // The key's value (null when absent).
    Json::Value objectForInfoDictionaryKey(const std::string& key);
    // A text key (a number in its text form); empty when absent.
    std::string stringForKey(const std::string& key);
    bool hasKey(const std::string& key);
    // The path of name + "." + type inside the bundle folder when it exists; empty otherwise.
    std::string pathForResource(const std::string& name, const std::string& type);

private:
    void EnsureLoaded();
    bool LoadFile(const std::string& file);

    std::mutex mLock;
    bool mLoaded = false;
    std::string mBundlePath;
    Json::Value mInfo{Json::objectValue};
};
