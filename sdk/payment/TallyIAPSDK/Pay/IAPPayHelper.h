#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "AppIAPPayTool.h"
#include "PayEntities.h"
#include "PayTool.h"
#include "RequestInfo.h"
#include "SingalHttpSubject.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"
#include "VqKeyManager.h"

class Picture;

namespace ui {
class ViewController;
}

namespace Corvane {
namespace Tally {
namespace IAP {

class GameProductModel;
class PayGoodsResovle;
class UITotalViewController;
struct VqError;

using VqRequest = std::shared_ptr<RequestInfo>;

// Hears the results of purchases, restores and promotions; every operation is optional. A request
// may be null (a purchase refused before it had one). Not owned by the pay flow.
class IAPPayDelegate {
public:
    // The "|"-joined texts of the parameter checks that failed.
    virtual void parameterWrong(const std::string&) {}
    virtual void log(const std::string&) {}
    virtual void onLoginExpiry(const VqRequest&) {}
    virtual void onOrderFinish(const std::string& /*billno*/, const VqRequest&) {}
    virtual void onOrderFailue(const VqRequest&, const std::string& /*message*/, int /*code*/) {}
    virtual void onIAPPaymentSucess(const VqRequest&) {}
    virtual void onGetProductInfoFailue(const VqRequest&) {}
    virtual void onIAPPayFailue(const VqRequest&, const StoreError&) {}
    virtual void onDistributeGoodsFinish(const VqRequest&) {}
    virtual void onDistributeGoodsFailue(const VqRequest&, const std::string&, int) {}
    virtual void getrestoreInfoFailue(const StoreError&) {}
    virtual void onRestorNon_ConsumableFinish(const VqRequest&) {}
    virtual void onRestorNon_ConsumableFailue(const VqRequest&, const std::string&, int) {}
    virtual void onLaunMpFinish(const VqRequest&, const MpInfo&) {}
    virtual void onLaunMpFailue(const VqRequest&, const std::string&, int) {}
    virtual void onNetWorkEorror(int, const VqRequest&) {}

protected:
    ~IAPPayDelegate() = default;
};

// Told when the payment screens open and close.
class IAPPayUIDelegate {
public:
    virtual void onUIPageVisableStateChanged(bool) {}

protected:
    ~IAPPayUIDelegate() = default;
};

// Receives the goods list fetched without screens.
class IAPGetProductListDelegate {
public:
    virtual void onLaunProductListFinish(const VqRequest&, const std::string& jsonText) = 0;
    virtual void onLaunProductListFailue(const VqRequest&, const std::string& message, int code) = 0;

protected:
    ~IAPGetProductListDelegate() = default;
};

// The payment SDK's controller, one object for the process: it registers the payment session,
// checks every entry call, keeps the session values in VqGlobalInfoManager and sends the payment
// server's commands in the order a purchase needs (get config, goods or store product and order,
// store payment, delivery), waiting for the key manager where no pay key is held. Server replies,
// store results and the mall's choices come back to it; results reach the game through the
// delegates. Main thread only: an entry called from another thread logs "VqTally Exception" and
// does nothing.
class IAPPayHelper final : public HttpControlDelegate,
                           public ILogDelegate,
                           public IAppIAPPayDelegate,
                           public VqKeyChangeObserver {
public:
    static constexpr const char* kStartNotification = "com.corvane.tally.iap.totalpaymentstart";
    static constexpr const char* kEndNotification = "com.corvane.tally.iap.totalpaymentend";
    static constexpr const char* kUploadDeviceInfoScene = "scene";
    static constexpr const char* kNetworkFailed = "网络异常，支付失败。";

    // The singleton, made on first use.
    static IAPPayHelper* getIntanceIapHelp();
    // Tests: tears the singleton down (notices, observers, the singletons it holds).
    static void releaseInstance();
    ~IAPPayHelper();

    // Whether the store allows payments; before any registration an alert asks for it and the
    // answer is YES.
    static bool judgeIsCanPay();
    static void setLocal(const std::string& local);
    static std::string getVersion();
    static void setIsEnLog(bool enable);

    IAPPayDelegate* Delegate = nullptr;                       // not owned
    IAPGetProductListDelegate* GetProductDelagate = nullptr;  // not owned
    IAPPayUIDelegate* uiDelegate = nullptr;                   // not owned

    bool registered() const { return _registered; }
    bool hasOrder() const { return _hasOrder; }
    int changeKeyStateLastTime() const { return _changeKeyStateLastTime; }
    const std::shared_ptr<UITotalViewController>& payListViewCtrler() const { return _payListViewCtrler; }

    // Entries. Texts may be absent (a null C string of the facade); the checks report them.
    bool registerPay(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                     const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& env);
    bool registerPay(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                     const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& env,
                     const Json::Value& extra);
    // Whether a purchase launched now would be taken: one within a second of the last launch is
    // ignored without any callback, so a caller that shows a wait first asks this.
    bool takesALaunchNow() const;
    void pay(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
             const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& payItem,
             const VqText& productId, bool isDepositGameCoin, int productType, const VqText& zoneId,
             const VqText& varItem);
    // The mall: icon and currency name are shown by the native mall.
    void LaunchPay(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                   const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& zoneId,
                   const VqText& varItem, bool isDepositGameCoin, int productType,
                   const std::shared_ptr<Picture>& productIcon, const VqText& productName);
    void LaunchGoodsList(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                         const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& zoneId,
                         const VqText& varItem, bool isDepositGameCoin, int productType);
    void launchMpInfo(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                      const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& zoneId,
                      const VqText& varItem);
    void restoreCompletedTransactions(const VqText& offerId, const VqText& openId, const VqText& openKey,
                                      const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                                      const VqText& pfKey, const VqText& zoneId, const VqText& varItem);
    // The controller the screens are presented on (not owned); null forgets it.
    void setParentViewController(ui::ViewController* controller);
    // Sends the device information with these extra fields.
    void uploadDeviceInfo(const Json::Value& extra);

    // Steps shared with the reply and store handling.
    bool checkMainThreadAndRegister(bool needRegister);
    bool checkParameterOfProductType(int productType, const VqText& offerId, const VqText& openId,
                                     const VqText& openKey, const VqText& sessionId, const VqText& sessionType,
                                     const VqText& pf, const VqText& pfKey, const std::string& env,
                                     const VqText& zoneId, bool ignoreProductType);
    // Runs then now in "release"; elsewhere after the test-environment alert, or never when the
    // keychain is not set up.
    void showSandboxAlert(std::function<void()> then);
    void getConfig(const VqRequest& request, int status);
    void requestGoodsList(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                          const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& zoneId,
                          const VqText& payItem, const VqText& varItem, bool isDepositGameCoin, int productType,
                          bool isUi);
    void requestGoodsInfo(const VqRequest& request);
    void payOrder(const VqRequest& request);
    void distributeGoods(const VqRequest& request);
    void restoreGoods(const VqRequest& request);
    VqRequest createRequestInfo();
    void doUploadDeviceInfo(const VqRequest& request);
    void dismiss();

    // Log delegate of PayTool.
    void logwithMessage(const std::string& text) override;

    // Server replies and key-manager results.
    void onFinish(BaseHttpResovle* reply) override;
    void onError(BaseHttpResovle* reply) override;
    void onUpdateSecKey(const std::string& secretKey, const std::string& payKey, const std::string& keyTime,
                        const VqRequest& originalRequestInfo, const std::string& offerId,
                        const std::string& openId) override;
    void onKeyUpdateError(int code, const std::string& message, const VqRequest& requestInfo,
                          const std::string& offerId, const std::string& openId) override;
    void onUpdateKeyNetworkError(int code, BaseHttpResovle* reply, const std::string& offerId,
                                 const std::string& openId) override;

    // Store results.
    void receiveProducts(const std::vector<StoreProducts::Product>& products) override;
    void receiveProductsFail(const StoreError& error) override;
    void receiveProductFinish() override {}
    void completeTransaction(const std::shared_ptr<StoreTransaction>& transaction, const VqBytes& receipt) override;
    void failedTransaction(const std::shared_ptr<StoreTransaction>& transaction) override;
    void restoreTransaction(const std::shared_ptr<StoreTransaction>& transaction, const VqBytes& receipt) override;
    void restoreTransactionFail(const StoreError& error) override;

    // The mall container's choices and events.
    void onRequstPay(const std::shared_ptr<GameProductModel>& product);
    void onH5RequestPayProduct(const VqText& productId, const VqText& itemCount, const VqText& zoneId, bool deposit,
                               const VqText& productType);
    void onRefreshRepay();
    void onUITotalViewWillOpened();
    void onUITotalViewDidClosed();
    void onH5LoadSucess(const std::string& page);
    // The page answered with an error, or (loadError) could not be loaded.
    void onH5Page(const std::string& page, const VqError& error, bool loadError);

    // Notice handlers. The channel page's notices carry the request's offer id and product id.
    void onPayProcessBegin();
    void onPayProcessEnd();
    void onJbH5Cancel(const VqRequest& request);
    void onJbH5PayOk(const VqRequest& request);

private:
    IAPPayHelper();
    class ContainerDelegate;

    static bool keyHeld();
    // Stores the player's ids and answers whether they changed; reloads keys and counter when
    // asked and they did.
    bool storeIds(const VqText& offerId, const VqText& openId);
    void reloadPlayer();
    // A request with the session values (open key to pf key), each also stored globally.
    VqRequest sessionRequest(const VqText& offerId, const VqText& openId, const VqText& openKey,
                             const VqText& sessionId, const VqText& sessionType, const VqText& pf, const VqText& pfKey);
    static void post(const char* name);
    static void report(const std::string& event, const VqText& from, const VqText& extends);
    void failWithNetworkText(int code);

    // Screen steps; each does nothing while no container is open.
    void uiShowMessage(const VqText& text, const VqText& detail);
    void uiHide(bool animated);
    void uiHideLater(double seconds = 2.0);
    void uiCloseLater();
    void uiWait(const std::string& text);
    void uiLoginExpiryAlert(const std::string& title, std::function<void()> closed);
    bool uiHoldsGoods() const;
    void uiSetGoods(BaseHttpResovle* reply);
    void uiShowMall(bool show);
    void uiSetPaySucceded();
    const VqRequest& uiMallRequest() const;
    // Makes a new container (the pay flow its delegate) for the mall or the channel page; false
    // when this build has none.
    bool uiCreate(const std::shared_ptr<Picture>& icon, const std::string& name, const VqRequest& info);
    // Presents the container; onScreen runs once it is shown.
    void uiPresent(std::function<void()> onScreen);
    void uiAlertNotAllowed();

    void replyError(BaseHttpResovle* reply, const std::string& key);
    void replySuccess(BaseHttpResovle* reply, const std::string& key);
    void loginExpired(const VqRequest& request, int code);

    int _changeKeyStateLastTime = -1;
    int _getCfgStatus = 0;
    bool _hasOrder = false;
    bool _registered = false;
    std::shared_ptr<UITotalViewController> _payListViewCtrler;
    std::optional<int64_t> _lastLaunchUITime;               // main-queue clock, microseconds
    std::shared_ptr<ContainerDelegate> mContainerDelegate;  // made with the first container
    std::vector<uint64_t> mNotices;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
