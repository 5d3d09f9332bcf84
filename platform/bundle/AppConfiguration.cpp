/*
 * Holds one process-wide folder and the keys read from its property list, both guarded by a single
 * mutex. The public methods that touch these fields take the lock and then call EnsureLoaded or
 * LoadFile, which lock nothing themselves. The mutex is not recursive, so stringForKey, hasKey and
 * pathForResource take no lock of their own and go through the locking methods.
 */
#include "AppConfiguration.h"

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "PlistJson.h"

namespace {

std::string WithSlash(std::string folder) {
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string WorkingFolder() {
    char* here = getcwd(nullptr, 0);
    std::string folder = here ? here : ".";
    // Given a null buffer, getcwd allocates the text itself, so it is freed here once copied; on
    // failure this frees null, which does nothing.
    std::free(here);
    return WithSlash(folder);
}

}  // namespace

AppConfiguration* AppConfiguration::Get() {
    static AppConfiguration configuration;
    return &configuration;
}

bool AppConfiguration::LoadFile(const std::string& file) {
    // Set before the read, so a failed load is not tried again on each access; the keys stay empty
    // until setBundlePath or loadInfoPlist reads another file.
    mLoaded = true;
    mInfo = Json::Value(Json::objectValue);
    std::string bytes;
    if (!ReadWholeFile(file, &bytes)) return false;
    Json::Value info;
    if (!ParsePlist(bytes, &info) || !info.isObject()) {
        std::fprintf(stderr, "AppConfiguration: \"%s\" is not a property-list dictionary\n", file.c_str());
        return false;
    }
    mInfo = info;
    return true;
}

void AppConfiguration::EnsureLoaded() {
    if (mLoaded) return;
    if (mBundlePath.empty()) mBundlePath = WorkingFolder();
    LoadFile(mBundlePath + "Info.plist");
}

std::string AppConfiguration::bundlePath() {
    std::lock_guard<std::mutex> guard(mLock);
    EnsureLoaded();
    return mBundlePath;
}

bool AppConfiguration::setBundlePath(const std::string& folder) {
    std::lock_guard<std::mutex> guard(mLock);
    mBundlePath = WithSlash(folder);
    return LoadFile(mBundlePath + "Info.plist");
}

bool AppConfiguration::loadInfoPlist(const std::string& file) {
    std::lock_guard<std::mutex> guard(mLock);
    // LoadFile sets mLoaded, after which EnsureLoaded returns early, so the folder has to be
    // filled in here or bundlePath would answer an empty string.
    if (mBundlePath.empty()) mBundlePath = WorkingFolder();
    return LoadFile(file);
}

void AppConfiguration::setValue(const std::string& key, const Json::Value& value) {
    std::lock_guard<std::mutex> guard(mLock);
    EnsureLoaded();
    if (value.isNull()) {
        mInfo.removeMember(key);
    } else {
        mInfo[key] = value;
    }
}

Json::Value AppConfiguration::objectForInfoDictionaryKey(const std::string& key) {
    std::lock_guard<std::mutex> guard(mLock);
    EnsureLoaded();
    // The isMember test comes first because operator[] on a non-const JSON object inserts a null
    // member for an absent key.
    return mInfo.isMember(key) ? mInfo[key] : Json::Value();
}

std::string AppConfiguration::stringForKey(const std::string& key) {
    const Json::Value value = objectForInfoDictionaryKey(key);
    if (value.isString()) return value.asString();
    // A boolean becomes "1" or "0" here, as asString would give "true" or "false". Arrays and
    // dictionaries fall through to the empty string.
    if (value.isBool()) return value.asBool() ? "1" : "0";
    if (value.isNumeric()) return value.asString();
    return std::string();
}

bool AppConfiguration::hasKey(const std::string& key) { return !objectForInfoDictionaryKey(key).isNull(); }

std::string AppConfiguration::pathForResource(const std::string& name, const std::string& type) {
    // Refuses ".." anywhere in the name, so "a..b" is refused as well as "../a".
    if (name.empty() || name.find("..") != std::string::npos) return std::string();
    const std::string path = bundlePath() + name + (type.empty() ? "" : "." + type);
    struct stat info;
    // stat succeeds for folders too, so a nested bundle folder is found like a file.
    return stat(path.c_str(), &info) == 0 ? path : std::string();
}
