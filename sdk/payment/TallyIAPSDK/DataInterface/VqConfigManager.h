#pragma once

#include <cstdint>
#include <string>

#include <plist/plist.h>

namespace Corvane {
namespace Tally {
namespace IAP {

// The running number of each player's event reports, kept per offer id and open id in the
// owner-only property list "VqCfgInfo.plist" in the Library folder. Saved at the end of each
// payment process and when the manager goes away. Main thread.
class VqConfigManager {
public:
    static constexpr const char* kPaymentEndNotification = "com.corvane.tally.iap.totalpaymentend";
    static constexpr uint32_t kLargest = 99999;

    static VqConfigManager* sharedInstance();
    // Tests: saves and drops the manager.
    static void releaseInstance();
    ~VqConfigManager();

    // Switches the counter to this player; nothing changes for an empty id. A damaged file is
    // deleted and counting starts again at 0.
    void loadByOfferId(const std::string& offerId, const std::string& openId);
    // The current value; the next call gets one more, and 0 after 99999.
    uint32_t logCountIncredment();
    // Writes the counter into the file atomically; false when it could not be written.
    bool save();

private:
    VqConfigManager();

    uint32_t _logCountIncredment = 0;
    plist_t _cfgFileDict = nullptr;
    std::string _openId;
    std::string _offerId;
    uint64_t mObserver = 0;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
