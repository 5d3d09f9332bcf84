#pragma once

#include <memory>
#include <optional>
#include <string>

#include <json/value.h>

namespace ui {
class ViewController;
}

namespace Corvane {
namespace Tally {
namespace IAP {

class RequestInfo;

// A text that may be absent (the event reports write an absent one as "(null)").
using VqText = std::optional<std::string>;

// Keys of the game's extra information that reach the payment server.
constexpr const char* kAppExtra = "app_extra";
constexpr const char* kAppDefineInfo = "app_define_info";
constexpr const char* kAppReserve1 = "app_reserve_1";
constexpr const char* kAppReserve2 = "app_reserve_2";
constexpr const char* kAppReserve3 = "app_reserve_3";

// The payment SDK's global information: the player's session, the environment and the URL table
// built from it, values the server returned for the current purchase, the game's extra
// information and the network kind. The payment server's hosts, the scheme and the vendor id text
// are bundle settings ("VqTallyProductionHost", "VqTallyHongKongHost", "VqTallySandboxHost",
// "VqTallyDevHost", "VqTallyScheme", "VqTallyVendorId"); a host that is not set leaves its URLs
// empty, so nothing is sent. Main thread.
class VqGlobalInfoManager {
public:
    static VqGlobalInfoManager* singleton();
    // Tests: a fresh holder with the settings read again.
    static void releaseInstance();

    std::string Version = "1.3.7a";
    std::string AppVendpayVid;
    std::string OpenId;
    std::string OpenKey;
    std::string SessionType;
    VqText SessionID;
    VqText PfStr;
    VqText PfKeyStr;
    VqText SaveTime = std::string("0");
    int RecordNumber = 10;
    VqText Currtime = std::string();
    VqText local = std::string("local");  // "hongkong" selects the Hong Kong production host
    VqText ZoneId = std::string("1");
    VqText productID;
    VqText amt;
    int quantity = 0;
    std::shared_ptr<RequestInfo> Info;
    VqText Mall_url = std::string();
    VqText Result_url = std::string();
    VqText otherPath;
    int IsFristFlag = 0;
    bool IsPrintLog = false;
    ui::ViewController* parentVc = nullptr;  // not owned
    Json::Value dictExtra;                   // null or an object
    VqText serviceCode;
    VqText serviceType;
    std::string networkType = "0";

    const std::string& CurrentSetting() const { return mCurrentSetting; }
    const std::string& OfferID() const { return mOfferID; }
    // Either change rebuilds the URL table when the environment is "release", "test" or "dev" and
    // the offer id is set.
    void setCurrentSetting(const std::string& setting);
    void setOfferID(const std::string& offerId);
    // The order URL's HTTPS use (the configuration reply's "safe"); a change rebuilds the table.
    // It only ever upgrades: the other URLs keep the configured scheme.
    void setHttpsSwitch(bool on);
    bool httpsSwitch() const { return mHttps; }

    const std::string& OrderAndDistUrl() const { return mOrderAndDistUrl; }
    const std::string& GetUsernameUrl() const { return mGetUsernameUrl; }
    const std::string& CheckUrl() const { return mCheckUrl; }
    const std::string& GetConfigUrl() const { return mGetConfigUrl; }
    const std::string& ChangeKeyUrl() const { return mChangeKeyUrl; }
    const std::string& RequestMpUrl() const { return mRequestMpUrl; }
    const std::string& ReportRecordUrl() const { return mReportRecordUrl; }

    // The extra pairs for the enciphered part: "&key=value" for each allowed key with a text value,
    // the value URL-encoded once.
    std::string getExtraInfoString() const;
    static bool isKeyAllowed(const std::string& key);
    // Clears the values of one purchase; session, environment and URL table stay.
    void reset();
    // Reads the network kind again: "0" none, "2" 2G, "3" other cellular, "4" Wi-Fi.
    void updateNetworkStatus();
    // A change notice from any thread: the update runs on the main queue.
    void reachabilityChanged();

    // The payment server's host for the environment ("release" by region, "test", "dev"); empty
    // for another environment or an unset host.
    std::string hostForEnvironment(const std::string& environment) const;
    // The scheme of every payment URL: the "VqTallyScheme" setting, "https" unless it is "http".
    std::string scheme() const;
    // A setting of the bundle, read at each use.
    static std::string Setting(const char* key);

private:
    VqGlobalInfoManager();
    void creatUrlByOfferid();

    std::string mCurrentSetting;
    std::string mOfferID;
    bool mHttps = false;
    std::string mOrderAndDistUrl;
    std::string mGetUsernameUrl;
    std::string mCheckUrl;
    std::string mGetConfigUrl;
    std::string mChangeKeyUrl;
    std::string mRequestMpUrl;
    std::string mReportRecordUrl;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
