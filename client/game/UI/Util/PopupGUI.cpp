/*
 * Shows message-box requests one at a time and keeps a loading mark up while network requests are
 * pending. ShowMessage appends to mQueue and ShowNextMessage puts the front entry in the box; a
 * press comes back through OnConfirmClicked, which answers and removes that entry and goes on to
 * the next. While mBoxOpen is set the front entry is the open message, so the box's events go to
 * its callbacks. Queue entries own their callbacks, and whatever removes an entry must delete
 * them. The loading mark has separate state: the pending ids, their count and a delay timer.
 */
#include "PopupGUI.h"

#include <algorithm>

#include "ConfigCenter.h"
#include "GameNetHandlerUtil.h"
#include "GamePrompts.h"
#include "KestrelWebHandler.h"
#include "MessageBoxGUIImpl.h"
#include "NetworkLoadGUIImpl.h"
#include "PanelCenter.h"
#include "TextId.h"
#include "TickManager.h"
#include "TranslationConfig.h"
#include "ZoConfig.h"
#include "ZoGUILabel.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The caption texts of the button kinds 0 to 29 (MessageButton names them after these).
constexpr TextId kButtonTexts[] = {
    kTextOk,     kTextResend,   kTextTurnOff,     kTextLater,      kTextBack,       kTextBuy,
    kTextShare,  kTextRetry,    kTextUpdateLater, kTextUpdate,     kTextConfirm,    kTextClose,
    kTextAccept, kTextYes,      kTextGo,          kTextTryAgain,   kTextSend,       kTextInvite,
    kTextPlay,   kTextContinue, kTextDone,        kTextStart,      kTextClaim,      kTextNextBox,
    kTextView,   kTextSkip,     kTextCollect,     kTextPlayStages, kTextScorePacks, kTextScorePackage,
};

std::string Translate(int32_t id) {
    ConfigCenter* config = ConfigCenter::self;
    TranslationConfig* texts = config ? config->GetTranslationConfig() : nullptr;
    return texts ? texts->GetTranslation(id) : std::string();
}

// Hiding passes create as false, so that no page is built just to be hidden.
NetworkLoadGUIImpl* IndicatorPage(bool create) {
    PanelCenter* panels = PanelCenter::self;
    return panels ? ZoDynamicCast<NetworkLoadGUIImpl>(panels->GetPanel(PanelType_NetworkLoad, create)) : nullptr;
}

// Deletes a callback that calls into owner.
template <class Slot>
void ForgetSlotOf(Slot*& slot, const void* owner) {
    // The pointer is cleared after the delete because the event handlers test it for null before
    // they invoke it.
    if (slot != nullptr && slot->GetThis() == owner) {
        delete slot;
        slot = nullptr;
    }
}

}  // namespace

PopupGUI::PopupGUI() : mDelayTimer(0), mBoxOpen(false), mMessageBox(nullptr), mPendingCount(0), mAllowed(true) {
    // The logic's message boxes and loading marks reach the queue's instance from now on.
    Prompts::Register(&GamePrompts::Instance());
}

PopupGUI::~PopupGUI() {
    // The timer's slot calls into this object, so it must not outlive it.
    CancelDelayTimer();
    for (MessageInfo& info : mQueue) {
        info.DeleteCallbacks();
    }
    mQueue.clear();
}

// The queue takes over the callbacks in info, so the caller must not delete them. While a box is
// open the request only waits its turn.
void PopupGUI::ShowMessage(const MessageInfo& info) {
    mQueue.push_back(info);
    if (!mBoxOpen) {
        ShowNextMessage();
    }
}

void PopupGUI::ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, int32_t kind2,
                           MessageSlot* callback, void* data) {
    MessageInfo info;
    info.type = type;
    info.texts = std::move(texts);
    info.kind1 = kind1;
    info.kind2 = kind2;
    info.buttonCallback = callback;
    info.userData = data;
    ShowMessage(info);
}

void PopupGUI::ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, int32_t kind2,
                           MessageSlot* callback) {
    ShowMessage(type, std::move(texts), kind1, kind2, callback, nullptr);
}

void PopupGUI::ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, MessageSlot* callback,
                           void* data) {
    // A kind left out goes in as -1, for which GetButtonTypeStr gives an empty caption.
    ShowMessage(type, std::move(texts), kind1, -1, callback, data);
}

void PopupGUI::ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, MessageSlot* callback) {
    ShowMessage(type, std::move(texts), kind1, -1, callback, nullptr);
}

void PopupGUI::ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1) {
    ShowMessage(type, std::move(texts), kind1, -1, nullptr, nullptr);
}

void PopupGUI::ShowMessage(uint32_t type, std::vector<std::string> texts) {
    ShowMessage(type, std::move(texts), -1, -1, nullptr, nullptr);
}

void PopupGUI::AnswerFront(int result) {
    // The entry is copied and removed before its callback runs. The callback may queue another
    // message, which can move the vector's storage, or call ForgetCallbacksOf, which would
    // otherwise delete the slot while it is running.
    MessageInfo front = mQueue.front();
    mQueue.erase(mQueue.begin());
    if (front.buttonCallback != nullptr) {
        front.buttonCallback->Invoke(result, front.userData);
    }
    front.DeleteCallbacks();
}

// A negative ownerPage means that the message belongs to no page. A page that was not created
// counts as not shown, and asking for it here does not create it.
bool PopupGUI::OwnerShown(const MessageInfo& info) {
    if (info.ownerPage < 0) return true;
    ZoGUIControl* page = PanelCenter::self != nullptr
                             ? PanelCenter::self->GetPanel(static_cast<PanelType>(info.ownerPage), false)
                             : nullptr;
    return page != nullptr && page->mVisible;
}

// Removes the front request without invoking its callback, unlike AnswerFront, which reports a
// result first.
void PopupGUI::DropFront() {
    if (mQueue.empty()) return;
    mQueue.front().DeleteCallbacks();
    mQueue.erase(mQueue.begin());
}

void PopupGUI::CloseBoxOfHiddenPage() {
    if (!mBoxOpen || mQueue.empty() || OwnerShown(mQueue.front())) return;
    ubxLog("PopupGUI: the page of the open message (type %d) is gone; the message closes with it",
           int(mQueue.front().ownerPage));
    DropFront();
    ShowNextMessage();
}

// Discards requests that cannot be shown, then shows the front one. An empty queue hides the box
// and clears mBoxOpen, so the next ShowMessage starts again at once.
void PopupGUI::ShowNextMessage() {
    // The box is built for the first message it shows; its panels decide which requests it can show.
    if (!mQueue.empty()) CreateMessageBox();
    // A request no panel can show would wait for a close that never comes and stall the queue.
    while (!mQueue.empty() && (mQueue.front().type > kLastMessageType ||
                               (mMessageBox != nullptr && !mMessageBox->HasPanel(mQueue.front().type)))) {
        ubxLog("PopupGUI: no panel for message type %u; answered as cancelled", unsigned(mQueue.front().type));
        AnswerFront(MessageBoxGUIImpl::kResultCancel);
    }
    // A message of a page that was left meanwhile is not shown over whatever page is open now.
    while (!mQueue.empty() && !OwnerShown(mQueue.front())) {
        ubxLog("PopupGUI: the page that asked for a message (type %d) is gone; the message is dropped",
               int(mQueue.front().ownerPage));
        DropFront();
    }
    if (mQueue.empty()) {
        if (mMessageBox != nullptr) {
            mMessageBox->Hide(true);
        }
        mBoxOpen = false;
        return;
    }
    if (mMessageBox == nullptr) {
        // mBoxOpen is still false here, so the next ShowMessage tries to build the box again.
        ubxLog("PopupGUI: the message box does not exist; the request stays queued");
        return;
    }
    KestrelWebHandler::GetIns()->ShowWebView(false);
    mMessageBox->Show(true);
    mMessageBox->BringToFront();
    // Set before the box takes the message, so that a request made meanwhile is queued instead of
    // starting another ShowNextMessage.
    mBoxOpen = true;
    mMessageBox->ShowMessage(mQueue.front());
}

void PopupGUI::OnConfirmClicked(int result) {
    if (mQueue.empty()) {
        return;
    }
    // mBoxOpen stays set while the callback runs, so a message it asks for goes to the back. With
    // A and B queued, if A's callback adds C, B shows next and then C.
    AnswerFront(result);
    ShowNextMessage();
}

// Reports a press that leaves the message open: the entry stays in the queue and its callback can
// be invoked again.
void PopupGUI::OnNewConfirmClicked(int result) {
    if (!mQueue.empty() && mQueue.front().stayOpenCallback != nullptr) {
        mQueue.front().stayOpenCallback->Invoke(result, mQueue.front().userData);
    }
}

// Passes the sender in place of the request's userData, and 0 as the result.
void PopupGUI::OnAnimStop(void* sender) {
    if (!mQueue.empty() && mQueue.front().animCallback != nullptr) {
        mQueue.front().animCallback->Invoke(0, sender);
    }
}

void PopupGUI::OnListBoxItemShow(ZoGUIEventArgs& args) {
    if (!mQueue.empty() && mQueue.front().listItemCallback != nullptr) {
        mQueue.front().listItemCallback->Invoke(args.mParam1, args.mSender, args.mParam2);
    }
}

// Closes a visible box and drops its request without invoking the callback. Requests behind it
// stay queued; the next ShowMessage brings up the oldest of them first.
void PopupGUI::Exit() {
    if (mMessageBox == nullptr || !mMessageBox->mVisible) {
        return;
    }
    mMessageBox->CloseMessageBox();
    // Closed without an answer: the end of the hide animation must not report a pressed result
    // to the request behind.
    mMessageBox->ForgetResult();
    mMessageBox->Hide(true);
    mBoxOpen = false;
    ClearSpecialMsg();
}

void PopupGUI::ClearSpecialMsg() {
    if (mQueue.empty()) {
        return;
    }
    mQueue.front().DeleteCallbacks();
    mQueue.erase(mQueue.begin());
}

// The requests stay queued and still show, but answering them no longer calls into owner. A null
// owner is refused because it would match slots whose GetThis() is null.
void PopupGUI::ForgetCallbacksOf(const void* owner) {
    if (owner == nullptr) {
        return;
    }
    for (MessageInfo& info : mQueue) {
        ForgetSlotOf(info.buttonCallback, owner);
        ForgetSlotOf(info.stayOpenCallback, owner);
        ForgetSlotOf(info.listItemCallback, owner);
        ForgetSlotOf(info.animCallback, owner);
    }
}

void PopupGUI::CreateMessageBox() {
    if (mMessageBox != nullptr) {
        return;
    }
    // Built without its textures, as the pages are: they load when the box shows.
    const bool held = ZoConfig::mTexLoadFobbiden;
    ZoConfig::mTexLoadFobbiden = true;
    mMessageBox = ZoDynamicCast<MessageBoxGUIImpl>(MessageBoxGUIImpl::CreateInstance());
    // The former value is put back rather than false, so a caller that was already holding
    // textures off keeps them off.
    ZoConfig::mTexLoadFobbiden = held;
}

MessageBoxGUIImpl* PopupGUI::GetMessageBox() {
    CreateMessageBox();
    return mMessageBox;
}

ZoGUILabel* PopupGUI::GetMessageTextControl(unsigned type, int n) {
    MessageBoxGUIImpl* box = GetMessageBox();
    return box ? box->GetMessageTextControl(type, n) : nullptr;
}

ZoGUIControl* PopupGUI::GetMessagePanel(const std::string& name) {
    MessageBoxGUIImpl* box = GetMessageBox();
    return box ? box->RecChildByName(name) : nullptr;
}

std::string PopupGUI::GetButtonTypeStr(int kind) {
    // The table has 30 entries, so kinds 0 to 29 have a caption; -1 and 30 both give an empty
    // text.
    if (kind < 0 || kind >= int(sizeof kButtonTexts / sizeof kButtonTexts[0])) {
        return std::string();
    }
    return Translate(kButtonTexts[kind]);
}

std::string PopupGUI::ManageErrorStr(int) { return GameNetHandlerUtil::NetworkErrorText(); }

void PopupGUI::CancelDelayTimer() {
    if (mDelayTimer != 0 && TickManager::self != nullptr) {
        TickManager::self->UnRegisterTimer(mDelayTimer);
    }
    mDelayTimer = 0;
}

// Each request restarts the delay, so the mark appears only once kIndicatorDelay has passed since
// the latest one. If all requests end earlier, HideNetworkLoad cancels the timer and the mark does
// not come up through it.
void PopupGUI::ShowNetworkLoad(const std::string&, unsigned id, bool background) {
    mRequestIds.push_back(id);
    CancelDelayTimer();
    if (TickManager::self != nullptr) {
        mDelayTimer = TickManager::self->RegisterTimer(
            kIndicatorDelay, new ZoMemberSlot1<PopupGUI, unsigned int>(this, &PopupGUI::DelayShowNetworkLoad));
    }
    ++mPendingCount;
    if (NetworkLoadGUIImpl* page = IndicatorPage(true)) {
        page->SetLabelText(std::string());
        page->SetBackgroundTransparent(background);
    }
}

void PopupGUI::DelayShowNetworkLoad(unsigned) {
    // The timer has fired, so its id is forgotten and a later CancelDelayTimer leaves it alone.
    mDelayTimer = 0;
    NetworkLoadGUIImpl* page = IndicatorPage(true);
    if (page != nullptr && mAllowed) {
        page->BringToFront();
        page->Show(true);
    }
}

// Shows the mark at once and drops any delay still running. The request is counted even when
// mAllowed is false, so its HideNetworkLoad still balances.
void PopupGUI::ShowNetworkLoadWithOutStop(const std::string&, unsigned id, bool background) {
    mRequestIds.push_back(id);
    CancelDelayTimer();
    ++mPendingCount;
    NetworkLoadGUIImpl* page = IndicatorPage(true);
    if (page != nullptr && mAllowed) {
        page->SetLabelText(std::string());
        page->SetBackgroundTransparent(background);
        page->BringToFront();
        page->Show(true);
    }
}

// Removes one occurrence of id, so an id requested twice must be hidden twice. An unknown id is
// ignored, which keeps the count from falling below the ids held, for instance when a reply
// arrives after ResetNetworkLoad. The mark goes when the count reaches 0.
void PopupGUI::HideNetworkLoad(unsigned id) {
    auto found = std::find(mRequestIds.begin(), mRequestIds.end(), id);
    if (found == mRequestIds.end()) {
        return;
    }
    mRequestIds.erase(found);
    --mPendingCount;
    if (mPendingCount >= 1) {
        return;
    }
    CancelDelayTimer();
    if (NetworkLoadGUIImpl* page = IndicatorPage(false)) {
        page->Hide(true);
    }
}

// Ids and count are cleared together, since HideNetworkLoad lowers the count only for an id it
// finds.
void PopupGUI::ResetNetworkLoad() {
    CancelDelayTimer();
    mPendingCount = 0;
    mAllowed = true;
    mRequestIds.clear();
    if (NetworkLoadGUIImpl* page = IndicatorPage(false)) {
        page->Hide(true);
    }
}

}  // namespace VeyGame
