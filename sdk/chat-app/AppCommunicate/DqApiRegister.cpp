#include "DqApiRegister.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include "AppCommunicate.h"
#include "AppConfiguration.h"
#include "ChirpyApiUtil.h"
#include "Pasteboard.h"

namespace {

std::function<int64_t()> gClock;

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

std::string IconName() {
    AppConfiguration* info = AppConfiguration::Get();
    const bool doubleScale = ChirpyApiUtil::is2xScreen();
    const Json::Value files = info->objectForInfoDictionaryKey("CFBundleIconFiles");
    std::string name;
    if (files.isArray()) {
        for (const Json::Value& file : files) {
            if (!file.isString()) continue;
            const bool twice = file.asString().find("@2x") != std::string::npos;
            if (twice == doubleScale) {
                name = file.asString();
                break;
            }
        }
        if (name.empty() && !files.empty() && files[files.size() - 1].isString()) {
            name = files[files.size() - 1].asString();
        }
    } else {
        name = info->stringForKey("CFBundleIconFile");
    }
    if (name.empty()) name = doubleScale ? "Icon@2x.png" : "Icon.png";
    return name;
}

}  // namespace

int64_t DqApiRegister::Now() { return gClock ? gClock() : int64_t(std::time(nullptr)); }

void DqApiRegister::SetClockForTests(std::function<int64_t()> clock) { gClock = std::move(clock); }

PlistValue DqApiRegister::getRegisterDictionary(Pasteboard* board) {
    if (board == nullptr) return PlistValue();
    const PlistValue root =
        ChirpyApiUtil::propertyListFromData(board->dataForPasteboardType(AppCommunicate::kContentType));
    return root.isDictionary() ? root : PlistValue();
}

std::string DqApiRegister::getIconString() {
    const std::string folder = AppConfiguration::Get()->bundlePath();
    if (folder.empty()) return std::string();
    // The bundle path already ends in "/".
    return folder + IconName();
}

PlistValue DqApiRegister::buildAppDictionary(const std::string& appId, const PlistValue& oldEntry) {
    AppConfiguration* info = AppConfiguration::Get();
    PlistValue entry = PlistValue::NewDictionary();
    std::vector<uint8_t> icon;
    if (ReadFile(getIconString(), &icon) || ReadFile(info->bundlePath() + "Icon.png", &icon)) {
        entry.set("appIcon", icon);
    }
    const std::string identifier = info->stringForKey("CFBundleIdentifier");
    if (!identifier.empty()) entry.set("appIdentifier", identifier);
    std::string name = info->stringForKey("CFBundleDisplayName");
    if (name.empty()) name = info->stringForKey("CFBundleName");
    if (!name.empty()) entry.set("appName", name);
    const std::string now = std::to_string(Now());
    const PlistValue& first = oldEntry["firstLaunchTime"];
    entry.set("firstLaunchTime", first.isNone() ? PlistValue(now) : first);
    entry.set("laststLaunchTime", now);
    entry.set("appID", appId);
    return entry;
}

bool DqApiRegister::registerApp(const std::string& appId) { return registerApp(appId, std::string()); }

bool DqApiRegister::registerApp(const std::string& appId, const std::string& description) {
    if (appId.empty()) return false;
    Pasteboard* board = Pasteboard::pasteboardWithName(getRegisterPasteboardName(), true);
    if (board == nullptr) return false;
    if (!board->isPersistent()) board->setPersistent(true);
    PlistValue root = getRegisterDictionary(board);
    if (!root.isDictionary()) root = PlistValue::NewDictionary();
    PlistValue entry = buildAppDictionary(appId, root[appId]);
    const size_t length = ChirpyApiUtil::characterCount(description);
    if (length >= 1 && length <= 1024) entry.set("appDescriptionSDK", description);
    root.set(appId, entry);
    const std::vector<uint8_t> bytes = ChirpyApiUtil::dataFromPropertyList(root);
    if (bytes.empty()) return false;
    board->setData(bytes, AppCommunicate::kContentType);
    return true;
}
