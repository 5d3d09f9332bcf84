#include "UserDefaults.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <plist/plist.h>

#include "AtomicFile.h"
#include "PlistJson.h"
#include "ubxFile.h"

namespace {

std::unique_ptr<UserDefaults>& Standard() {
    static std::unique_ptr<UserDefaults> standard;
    return standard;
}
std::mutex gStandardLock;

int64_t LeadingInteger(const char* text) { return text ? std::strtoll(text, nullptr, 10) : 0; }

}  // namespace

std::string UserDefaults::StandardPath() {
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    return std::string(root) + "/Library/Preferences/UserDefaults.plist";
}

UserDefaults* UserDefaults::standardUserDefaults() {
    std::lock_guard<std::mutex> guard(gStandardLock);
    if (!Standard()) Standard().reset(new UserDefaults(StandardPath()));
    return Standard().get();
}

void UserDefaults::ResetStandardUserDefaults() {
    std::lock_guard<std::mutex> guard(gStandardLock);
    if (!Standard()) return;
    UserDefaults* defaults = Standard().get();
    std::lock_guard<std::mutex> inner(defaults->mLock);
    defaults->mPath = StandardPath();
    defaults->Load();
}

UserDefaults::UserDefaults(const std::string& path) : mPath(path) {
    std::lock_guard<std::mutex> guard(mLock);
    Load();
}

UserDefaults::~UserDefaults() { Clear(); }

void UserDefaults::Clear() {
    if (mRoot) plist_free(static_cast<plist_t>(mRoot));
    mRoot = nullptr;
}

void UserDefaults::Load() {
    Clear();
    std::string bytes;
    if (!mPath.empty() && ReadWholeFile(mPath, &bytes) && !bytes.empty()) {
        plist_t root = ParsePlistBytes(bytes, mPath);
        if (root && plist_get_node_type(root) == PLIST_DICT) {
            mRoot = root;
        } else {
            if (root) plist_free(root);
            std::fprintf(stderr, "UserDefaults: \"%s\" is not a property-list dictionary; starting empty\n",
                         mPath.c_str());
        }
    }
    if (!mRoot) mRoot = plist_new_dict();
}

void UserDefaults::Set(const std::string& key, void* node) {
    std::lock_guard<std::mutex> guard(mLock);
    if (key.empty()) {
        if (node) plist_free(static_cast<plist_t>(node));
        return;
    }
    if (node) {
        plist_dict_set_item(static_cast<plist_t>(mRoot), key.c_str(), static_cast<plist_t>(node));
    } else if (plist_dict_get_item(static_cast<plist_t>(mRoot), key.c_str())) {
        plist_dict_remove_item(static_cast<plist_t>(mRoot), key.c_str());
    }
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
    Set(key, plist_new_string(value.c_str()));
}
void UserDefaults::setInteger(const std::string& key, int64_t value) { Set(key, plist_new_uint(uint64_t(value))); }
void UserDefaults::setDouble(const std::string& key, double value) { Set(key, plist_new_real(value)); }
void UserDefaults::setBool(const std::string& key, bool value) { Set(key, plist_new_bool(value ? 1 : 0)); }
void UserDefaults::setData(const std::string& key, const std::vector<uint8_t>& value) {
    Set(key, plist_new_data(reinterpret_cast<const char*>(value.data()), value.size()));
}
void UserDefaults::setObject(const std::string& key, const Json::Value& value) { Set(key, JsonToPlist(value)); }
void UserDefaults::removeObjectForKey(const std::string& key) { Set(key, nullptr); }

bool UserDefaults::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> guard(mLock);
    return plist_dict_get_item(static_cast<plist_t>(mRoot), key.c_str()) != nullptr;
}

Json::Value UserDefaults::objectForKey(const std::string& key) {
    std::lock_guard<std::mutex> guard(mLock);
    return PlistToJson(plist_dict_get_item(static_cast<plist_t>(mRoot), key.c_str()));
}

std::string UserDefaults::stringForKey(const std::string& key) {
    const Json::Value value = objectForKey(key);
    if (value.isString()) return value.asString();
    if (value.isIntegral() && !value.isBool()) return std::to_string(value.asInt64());
    if (value.isDouble()) return value.asString();
    return std::string();
}

int64_t UserDefaults::integerForKey(const std::string& key) {
    const Json::Value value = objectForKey(key);
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isIntegral()) return value.asInt64();
    if (value.isDouble()) return int64_t(value.asDouble());
    if (value.isString()) return LeadingInteger(value.asCString());
    return 0;
}

double UserDefaults::doubleForKey(const std::string& key) {
    const Json::Value value = objectForKey(key);
    if (value.isNumeric()) return value.asDouble();
    if (value.isString()) return std::strtod(value.asCString(), nullptr);
    return 0.0;
}

bool UserDefaults::boolForKey(const std::string& key) {
    const Json::Value value = objectForKey(key);
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0.0;
    if (value.isString()) return TextBoolValue(value.asString());
    return false;
}

bool UserDefaults::TextBoolValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    if (i >= text.size()) return false;
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::vector<uint8_t> UserDefaults::dataForKey(const std::string& key) {
    std::lock_guard<std::mutex> guard(mLock);
    plist_t node = plist_dict_get_item(static_cast<plist_t>(mRoot), key.c_str());
    if (!node || plist_get_node_type(node) != PLIST_DATA) return std::vector<uint8_t>();
    char* bytes = nullptr;
    uint64_t length = 0;
    plist_get_data_val(node, &bytes, &length);
    std::vector<uint8_t> out(bytes, bytes + length);
    std::free(bytes);
    return out;
}

bool UserDefaults::synchronize() {
    std::lock_guard<std::mutex> guard(mLock);
    if (mPath.empty()) return false;
    // It holds the report open id and a device id: the owner's alone.
    const bool written = WritePlistFile(mPath, static_cast<plist_t>(mRoot), 0600);
    if (!written) std::fprintf(stderr, "UserDefaults: cannot write \"%s\"\n", mPath.c_str());
    return written;
}
