#pragma once

#include <functional>
#include <string>
#include <vector>

#include "IAPPayHelper.h"
#include "VqTallyInterface.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// The one bridge from the pay flow's delegates to the game's observers: each pay-flow event
// becomes a flat record and the matching operation of every registered observer. Made with the
// facade and kept for the process. Main thread.
class VqTallyDelegateObserver final : public IAPPayDelegate, public IAPPayUIDelegate, public IAPGetProductListDelegate {
public:
    static VqTallyDelegateObserver* shared();

    // The registered observers, in registration order, without duplicates; not owned.
    static std::vector<VqTallyInterfaceObserver*>& observers();
    // "VqTallyInterface:<text>" to the system log (and the tests' listener).
    static void log(const char* text);
    static std::function<void(const std::string&)>& listener();

    // Fills the record from the request; nothing for none.
    static void convert(const VqRequest& request, VqTallyIAPRequestInfo& record);
    static void convert(const MpInfo& mp, VqTallyIAPMpInfo& record);

    void parameterWrong(const std::string& text) override;
    void log(const std::string& text) override;
    void onLoginExpiry(const VqRequest& request) override;
    void onOrderFinish(const std::string& billno, const VqRequest& request) override;
    void onOrderFailue(const VqRequest& request, const std::string& message, int code) override;
    void onIAPPaymentSucess(const VqRequest& request) override;
    void onGetProductInfoFailue(const VqRequest& request) override;
    void onIAPPayFailue(const VqRequest& request, const StoreError& error) override;
    void onDistributeGoodsFinish(const VqRequest& request) override;
    void onDistributeGoodsFailue(const VqRequest& request, const std::string& message, int code) override;
    void getrestoreInfoFailue(const StoreError& error) override;
    void onRestorNon_ConsumableFinish(const VqRequest& request) override;
    void onRestorNon_ConsumableFailue(const VqRequest& request, const std::string& message, int code) override;
    void onLaunMpFinish(const VqRequest& request, const MpInfo& mp) override;
    void onLaunMpFailue(const VqRequest& request, const std::string& message, int code) override;
    void onNetWorkEorror(int code, const VqRequest& request) override;
    void onUIPageVisableStateChanged(bool visible) override;
    void onLaunProductListFinish(const VqRequest& request, const std::string& jsonText) override;
    void onLaunProductListFailue(const VqRequest& request, const std::string& message, int code) override;

private:
    VqTallyDelegateObserver() = default;
    // Logs the event's line (when it has one), then calls each observer still registered: a
    // snapshot is walked, so one removed meanwhile is skipped and one added waits for the next.
    static void broadcast(const char* line, const std::function<void(VqTallyInterfaceObserver*)>& call);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
