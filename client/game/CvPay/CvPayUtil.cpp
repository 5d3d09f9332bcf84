/*
 * Carries payment results from the platform bridge to the game. Update drives the observer's
 * OnDataPolling, which may release a held result type as an event and then takes at most one
 * stored result from the bridge. That result becomes a store message, a game event or a new
 * log-in, and the loading box is closed where the purchase has ended. CvPayUtil also builds the
 * custom pf string that the bridge asks for through a registered function.
 */
#include "CvPayUtil.h"

#include "AppConfiguration.h"
#include "CIapControl.h"
#include "CvPlatformObserver.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

CvPayUtil* sInstance = nullptr;

// The platform bridge's purchases carry this bridge's custom pf; registered wherever the payment
// bridge is linked in.
std::string CustomPf() { return CvPayUtil::GetIns()->GetCustomPf(); }
// The comma expression stores the pointer during static initialisation; the bool exists only to
// give that assignment a place to run.
[[maybe_unused]] const bool sCustomPfRegistered = (CvPlatformUtil::sCustomPfSource = &CustomPf, true);

void HideLoading() {
    // Closes the loading box under the payment id alone; without a popup there is nothing to
    // close.
    if (PopupGUI* popup = Talum::Singleton<PopupGUI>::self) popup->HideNetworkLoad(CvPayObserver::kPayLoadingId);
}

}  // namespace

CvPayUtil* CvPayUtil::GetIns() {
    if (!sInstance) sInstance = new CvPayUtil();
    return sInstance;
}

// Asks without creating, which GetIns cannot do.
bool CvPayUtil::Exists() { return sInstance != nullptr; }

void CvPayUtil::Release() {
    delete sInstance;
    // Lets a later GetIns build a new instance; a second Release then deletes null, which does
    // nothing.
    sInstance = nullptr;
}

CvPayUtil::CvPayUtil() : mObserver(new CvPayObserver()) {}

CvPayUtil::~CvPayUtil() { delete mObserver; }

void CvPayUtil::Update(float seconds) {
    mLastUpdate = seconds;
    ++mUpdateCalls;
    mObserver->OnDataPolling();
}

// Forgets the promotion data only; the observer and the update counters stay.
void CvPayUtil::Clear() {
    mPromotionReady = false;
    mPromotionCount = 0;
    mPromotionTable.clear();
    mPromotionEndTime.clear();
}

// Joins its fields with stars. App id 100, a chat log-in, level 12, account value 3 and just the
// first VIP flag set give "100*0*cp*12*3*0*1*0". Without a signed-in player the level and both
// flags are 0.
std::string CvPayUtil::GetCustomPf() {
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    const Player* player = SignedInPlayer();
    const bool chat = bridge->GetLoginPlatform() == 1;
    std::string pf = bridge->GetAppID();
    pf += "*0*";
    pf += chat ? std::string("cp") : bridge->mAuthData.openId;
    pf += "*" + std::to_string(player ? player->GetLevel() : 0u);
    pf += "*" + std::to_string(bridge->mAccountValue);
    pf += "*0*";
    pf += player && player->GetKoVipFlag() ? "1" : "0";
    pf += "*";
    pf += player && player->GetKoSuperVipFlag() ? "1" : "0";
    return pf;
}

void CvPayObserver::OnDataPolling() {
    // Going back to kRetNone is what sends the notice for the type held so far.
    if (mPollMode && mLastRetType != kRetNone) SetLastRetType(kRetNone);
    DeliverStored();
}

// Notifies for the type being left, not for the new one: setting kRetPay is silent, and the step
// from kRetPay to kRetNone posts the pay result. Setting the same type again does nothing, so a
// repeat before the next change gives no second notice.
void CvPayObserver::SetLastRetType(std::int32_t type) {
    if (type == mLastRetType) return;
    switch (mLastRetType) {
        case kRetPay:
            NotifyPayResult();
            break;
        case kRetLoginInvalid:
            PostPlatformEvent(GameEvent_PayLoginInvalid, nullptr);
            break;
        case kRetPromotion:
            NotifyMpGotResult();
            break;
        default:
            break;
    }
    mLastRetType = type;
}

void CvPayObserver::NotifyPayResult() {
    PostPlatformEvent(mPayResult.code != 0 ? GameEvent_PayFailed : GameEvent_PayDelivered, &mPayResult);
}

void CvPayObserver::NotifyMpGotResult() {
    if (mPromotionError != 0) {
        ubxDebug("CvPayObserver**************************OnMpGetFailed: Code(%d)", mPromotionError);
        PostPlatformEvent(GameEvent_PromotionFailed, &mPromotionError);
    } else {
        PostPlatformEvent(GameEvent_PromotionGot, nullptr);
    }
}

void CvPayObserver::DeliverStored() {
    CvPlatformObserver::PayResult result;
    // One result per poll; further ones wait for later calls.
    if (!CvPlatformUtil::GetIns()->GetObserver()->TakePayResult(result)) return;
    CIapControl* store = CIapControl::getInstance();
    // The extra item is the product id; receipts, keys and tokens are never logged.
    const char* item = result.request.varItem.c_str();
    switch (result.event) {
        // An order or store payment is a step on the way, so the loading box stays up until
        // delivery or a failure.
        case CvPlatformObserver::kPayOrderSuccess:
            ubxDebug("pay: order placed for %s", item);
            break;
        case CvPlatformObserver::kPayIapSuccess:
            ubxDebug("pay: store payment done for %s", item);
            break;
        case CvPlatformObserver::kPayDeliverySuccess: {
            ubxDebug("pay: delivered %s", item);
            HideLoading();
            store->ComplietMessage();
            CvPayResult delivered;
            PostPlatformEvent(GameEvent_PayDelivered, &delivered);
            break;
        }
        case CvPlatformObserver::kPayOrderFailure:
        case CvPlatformObserver::kPayIapFailure:
        case CvPlatformObserver::kPayNetworkError:
        case CvPlatformObserver::kPayParameterWrong:
            HideLoading();
            // A failure that names no product is the payment session's own (its key exchange at
            // log-in): nothing was bought, so the box must not say a purchase failed.
            if (result.request.productId.empty() && result.request.varItem.empty() &&
                result.event != CvPlatformObserver::kPayParameterWrong) {
                ubxDebug("pay: the payment key could not be had (%d)", result.code);
                store->PayKeyFailedMessage();
                break;
            }
            ubxDebug("pay: purchase of %s failed (%d)", item, result.code);
            store->FailedMessage();
            break;
        case CvPlatformObserver::kPayDeliveryFailure:
            ubxDebug("pay: delivery of %s failed (%d)", item, result.code);
            HideLoading();
            // Kept apart from the failures above: here the delivery failed, not the order or the
            // payment, so the player gets another message.
            store->ExceptionMessage();
            break;
        case CvPlatformObserver::kPayRestoreSuccess:
        case CvPlatformObserver::kPayRestoreFailure:
            HideLoading();
            break;
        case CvPlatformObserver::kPayRestorableFailure:
        case CvPlatformObserver::kPayProductInfoFailure:
            HideLoading();
            store->GetListErrorMessage();
            break;
        case CvPlatformObserver::kPayLoginExpiry: {
            HideLoading();
            CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
            // Logs in again on the platform already in use; the purchase itself is not repeated
            // here.
            bridge->LoginPlatform(bridge->GetLoginPlatform());
            break;
        }
        default:
            break;
    }
}

}  // namespace VeyGame
