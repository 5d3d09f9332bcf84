/*
 * Carries the shop's products to the store and a player's purchase to the payment service. The
 * product table fills mProducts, whose ids go out through the store observer; ids the store
 * confirms are gathered in mStoreProductIds, and a purchase is ordered for those alone. Prices go
 * back into the table through DynamicSetPrice. Popup, table and page hooks may each be absent, and
 * the step that needs them is then skipped.
 */
#include "CIapControl.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "MyStoreObserver.h"
#include "PageHooks.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ubxDebug.h"

namespace {

// A store that cannot pay ends the purchase the store control started. Registered with the
// platform bridge wherever the store control is linked in.
void PayUnavailable() {
    // Uses the id under which the purchase put up its loading indicator; with another id the wait
    // would stay on screen behind the message.
    if (VeyGame::PopupGUI* popup = Talum::Singleton<VeyGame::PopupGUI>::self) {
        popup->HideNetworkLoad(CIapControl::kLoadingId);
    }
    CIapControl::getInstance()->FailedMessage();
}
// The comma expression stores the hook and yields true, so the assignment runs as part of
// initialising this constant at start-up, with no call needed.
[[maybe_unused]] const bool sPayUnavailableRegistered =
    (VeyGame::CvPlatformUtil::sPayUnavailable = &PayUnavailable, true);

}  // namespace

CIapControl* CIapControl::getInstance() {
    static CIapControl sInstance;
    return &sInstance;
}

CIapControl::~CIapControl() = default;

void CIapControl::Reset() {
    mStoreProductIds.clear();
    mProducts.clear();
    // The records are owned through plain pointers, so they are deleted here and not just dropped
    // from the map.
    cleanTransactionInfo();
    mShowListError = false;
}

// 1234567.5 becomes "1234567.50", then gets commas at positions 4 and 1, giving "1,234,567.50".
// The minus is taken off first, or -123 would turn into "-,123"; it goes back in between the yen
// sign and the digits.
std::string CIapControl::FormatPrice(double price) {
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.2f", price);
    std::string text = fixed;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const std::size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    // Works from the right, so a comma already inserted does not shift the places still to come.
    // Stopping at 0 keeps "123" free of a leading comma.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    return std::string("\xEF\xBF\xA5") + (negative ? "-" : "") + whole + text.substr(dot);
}

void CIapControl::processPaymentSuccess_forGame(const char* receipt, const char*, void*) {
    // The receipt is a purchase proof: say that it came, never what it holds.
    ubxDebug("get receiptdata %s \n", receipt && *receipt ? "(received)" : "(none)");
}

// Empty when nobody is signed in, which makes processPaymentSuccess turn the payment down.
std::string CIapControl::getCurrentGameUserID() {
    const VeyGame::Player* player = VeyGame::SignedInPlayer();
    return player ? player->GetOpenId() : std::string();
}

void CIapControl::SetProductNameList() {
    mProducts.clear();
    VeyGame::VeyGameConfig* table =
        VeyGame::ConfigCenter::self ? VeyGame::ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (!table) return;
    for (const VeyGame::IapProductData& row : table->GetIapProductList()) {
        // The id sits in a fixed array that may be full to its last byte, so the length is bounded
        // by the array and not left to a NUL.
        const std::string id(row.productId, strnlen(row.productId, sizeof(row.productId)));
        // The price is a placeholder until the store's answer sets it by product id.
        mProducts.push_back({id, "0.0", std::to_string(row.iconIndex)});
    }
}

void CIapControl::DynamicSetPrice() {
    VeyGame::VeyGameConfig* table =
        VeyGame::ConfigCenter::self ? VeyGame::ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (table) {
        for (const prdouctInfo& product : mProducts) table->SetDynamicPrice(product.productId, product.price);
    }
    if (VeyGame::PageHooks* hooks = VeyGame::PageHooks::Get()) hooks->RefreshShop();
}

void CIapControl::Message(std::string text) {
    if (VeyGame::PopupGUI* popup = Talum::Singleton<VeyGame::PopupGUI>::self)
        popup->ShowMessage(VeyGame::kMessageTypePopUpQu, {text}, VeyGame::kMessageButtonOk);
}

void CIapControl::FailedMessage() { Message(VeyGame::UIText(VeyGame::kTextStorePurchaseFailed)); }

void CIapControl::PayKeyFailedMessage() { Message(VeyGame::UIText(VeyGame::kTextStorePayKeyFailed)); }

void CIapControl::ComplietMessage() { Message(VeyGame::UIText(VeyGame::kTextStorePurchaseComplete)); }

void CIapControl::ExceptionMessage() { Message(VeyGame::UIText(VeyGame::kTextStoreNotDelivered)); }

// Stays silent unless the latest product request asked for errors to be shown.
void CIapControl::GetListErrorMessage() {
    if (mShowListError) Message(VeyGame::UIText(VeyGame::kTextStoreListError));
}

void CIapControl::OpenIAPMessage() { Message(VeyGame::UIText(VeyGame::kTextStorePurchasesOff)); }

void CIapControl::initIapContext() { MyStoreObserver::initIap(this); }

void CIapControl::RequestStoreProducts(bool showLoading) {
    // A set, so a product listed twice is requested once.
    std::set<std::string> ids;
    for (const prdouctInfo& product : mProducts) {
        ubxDebug("requestProducts:%s", product.productId.c_str());
        ids.insert(product.productId);
    }
    if (showLoading) {
        if (VeyGame::PopupGUI* popup = Talum::Singleton<VeyGame::PopupGUI>::self)
            popup->ShowNetworkLoadWithOutStop(VeyGame::UIText(VeyGame::kTextLoading), kLoadingId, true);
    }
    MyStoreObserver* observer = MyStoreObserver::sGetInstance();
    // Set before the request, so the observer already knows this control when an answer comes.
    observer->setMyIapControl(this);
    observer->requestProductData(ids);
}

// An id the store has not confirmed ends here, with a message if errors are to be shown.
void CIapControl::PayforOneTypeProduct(std::string productId) {
    bool confirmed = false;
    for (const std::string& id : mStoreProductIds) confirmed = confirmed || id == productId;
    if (!confirmed) {
        GetListErrorMessage();
        return;
    }
    ubxDebug("this product exist at appstore ");
    // A press the payment service would ignore (too soon after the last purchase) shows no wait that
    // no answer would ever take away.
    if (!VeyGame::CvPlatformUtil::GetIns()->TakesAPayNow()) {
        ubxDebug("a purchase right after another is not taken: %s", productId.c_str());
        return;
    }
    // Stays "0" for an id the store confirmed but the product list lacks.
    std::string payItem = "0";
    for (const prdouctInfo& product : mProducts) {
        if (product.productId == productId) payItem = product.payItem;
    }
    // The wait goes up before the order, so that a refusal arriving during Pay finds it and can
    // take it down.
    if (VeyGame::PopupGUI* popup = Talum::Singleton<VeyGame::PopupGUI>::self)
        popup->ShowNetworkLoadWithOutStop(VeyGame::UIText(VeyGame::kTextLoading), kLoadingId, true);
    VeyGame::CvPlatformUtil::GetIns()->Pay(productId, payItem);
}
