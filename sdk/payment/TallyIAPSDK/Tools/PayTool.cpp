#include "PayTool.h"

#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "VqGlobalInfoManager.h"
#include "VqSingleton.h"
#include "VqURLTool.h"
#include "ubxDebug.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

PayTool*& Instance() { return VqInstanceSlot<PayTool>(); }

using Pairs = std::vector<std::pair<const char*, std::string>>;

std::string PagePath(const std::string& directory, const char* page) {
    std::string path = directory.front() == '/' ? "" : "/";
    path += directory;
    if (path.back() != '/') path += "/";
    return path + page;
}

// "?k=v&k=v" with each value URL-encoded once (an empty value stays empty).
std::string Query(const Pairs& pairs) {
    std::string query;
    for (const auto& pair : pairs) {
        query += query.empty() ? "?" : "&";
        query += pair.first;
        query += "=";
        if (!pair.second.empty()) query += VqURLTool::urlEncode(pair.second, 1);
    }
    return query;
}

std::string Text(const VqText& text) { return text ? *text : std::string(); }

// The values every page starts with, up to the currency name and the SDK version.
Pairs SessionPairs(const std::string& gameName, bool isDepositGameCoin) {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    return Pairs{{"offerId", info->OfferID()},       {"openId", info->OpenId},
                 {"openKey", info->OpenKey},         {"sessionId", Text(info->SessionID)},
                 {"sessionType", info->SessionType}, {"saveType", isDepositGameCoin ? "1" : "0"},
                 {"pf", Text(info->PfStr)},          {"pfKey", Text(info->PfKeyStr)},
                 {"zoneId", Text(info->ZoneId)},     {"gameCoinName", gameName},
                 {"sdkVersion", info->Version}};
}

std::string Now() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

}  // namespace

PayTool* PayTool::singleton() {
    if (!Instance()) Instance() = new PayTool();
    return Instance();
}

void PayTool::releaseInstance() { VqReleaseInstance<PayTool>(); }

void PayTool::AppleLog(const std::string& text) {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    if (info->IsPrintLog) ubxLog("ApplePay(version:%s) Log : %s", info->Version.c_str(), text.c_str());
    if (LogDelegate) LogDelegate->logwithMessage(text);
}

std::string PayTool::getH5Host() {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    return info->CurrentSetting() == "release" ? info->hostForEnvironment("release")
                                               : VqGlobalInfoManager::Setting("VqTallySandboxHost");
}

std::string PayTool::getH5ListPagePath(const std::string& directory, const std::string& gameName,
                                       bool isDepositGameCoin, const std::string& mpJson,
                                       const std::string& productListJson, bool landscape) {
    if (directory.empty()) return std::string();
    Pairs pairs{{"reqFrom", "sdk"}, {"page", "list"}};
    const Pairs session = SessionPairs(gameName, isDepositGameCoin);
    pairs.insert(pairs.end(), session.begin(), session.end());
    pairs.insert(pairs.end(), {{"mpJson", mpJson},
                               {"recommendList", productListJson},
                               {"firstCharge", std::to_string(VqGlobalInfoManager::singleton()->IsFristFlag)},
                               {"ts", Now()}});
    return PagePath(directory, landscape ? "mp_hor.html" : "mp.html") + Query(pairs);
}

std::string PayTool::getH5ResultPagePath(const std::string& directory, const std::string& gameName,
                                         bool isDepositGameCoin, const std::string& mpJson,
                                         const std::string& productListJson, const std::string& productId,
                                         const std::string& itemCount, bool landscape) {
    if (directory.empty()) return std::string();
    Pairs pairs{{"reqFrom", "sdk"}, {"page", "result"}};
    const Pairs session = SessionPairs(gameName, isDepositGameCoin);
    pairs.insert(pairs.end(), session.begin(), session.end());
    pairs.insert(pairs.end(), {{"mpJson", mpJson},
                               {"recommendList", productListJson},
                               {"firstCharge", std::to_string(VqGlobalInfoManager::singleton()->IsFristFlag)},
                               {"saveNumber", itemCount},
                               {"productid", productId},
                               {"ts", Now()}});
    return PagePath(directory, landscape ? "mp_hor.html" : "mp.html") + Query(pairs);
}

std::string PayTool::getH5ChannelPagePath(const std::string& gameName, bool isDepositGameCoin,
                                          const std::string& productId, const std::string& payItem,
                                          const std::string& varItem, bool landscape) {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    const std::string directory = Text(info->otherPath);
    if (directory.empty()) return std::string();
    Pairs pairs{{"reqFrom", "sdk"}};
    const Pairs session = SessionPairs(gameName, isDepositGameCoin);
    pairs.insert(pairs.end(), session.begin(), session.end());
    pairs.insert(pairs.end(), {{"firstCharge", std::to_string(info->IsFristFlag)},
                               {"productid", productId},
                               {"payItem", payItem},
                               {"varItem", varItem},
                               {"ts", Now()},
                               {"saveNumber", std::to_string(info->quantity)},
                               {"serviceType", Text(info->serviceType)},
                               {"serviceCode", Text(info->serviceCode)}});
    return PagePath(directory, landscape ? "pay_hor.html" : "pay.html") + Query(pairs);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
