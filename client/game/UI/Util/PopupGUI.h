#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "MessageInfo.h"
#include "ZoGUIEvent.h"

class ZoGUIControl;
class ZoGUILabel;

namespace VeyGame {

class MessageBoxGUIImpl;

// The one entry for message boxes and the network-loading indicator. Message boxes queue first in,
// first out and show one at a time in the one message-box window; the requester hears the result
// through its callback. The indicator shows once a request has been pending for 0.3 seconds of
// frame time and goes when the last pending request id is withdrawn. Main thread only.
class PopupGUI : public Talum::Singleton<PopupGUI> {
public:
    static constexpr float kIndicatorDelay = 0.3f;
    static constexpr uint32_t kLastMessageType = 23;

    PopupGUI();
    // Deletes the callbacks of the requests still queued and cancels the delayed show.
    ~PopupGUI() override;
    PopupGUI(const PopupGUI&) = delete;
    PopupGUI& operator=(const PopupGUI&) = delete;

    // Queues a copy of info, whose callbacks the queue owns from now on; shows it when no box is open.
    void ShowMessage(const MessageInfo& info);
    void ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, int32_t kind2, MessageSlot* callback,
                     void* data);
    void ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, int32_t kind2,
                     MessageSlot* callback);
    void ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, MessageSlot* callback, void* data);
    void ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1, MessageSlot* callback);
    void ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1);
    void ShowMessage(uint32_t type, std::vector<std::string> texts);
    // Shows the front request, or hides the box when the queue is empty. A request the box cannot
    // show (a type past 23, or a panel the layout lacks) is answered at once with result 1 and dropped.
    void ShowNextMessage();

    // From the message box: it closed with result. Calls back, drops the front request, shows the next.
    void OnConfirmClicked(int result);
    // From the message box: a stay-open panel confirmed; the request stays.
    void OnNewConfirmClicked(int result);
    void OnAnimStop(void* sender);
    void OnListBoxItemShow(ZoGUIEventArgs& args);
    void OnHide() {}
    // Closes the box without an answer; the front request is dropped without its callback and the
    // rest wait for the next ShowMessage.
    void Exit();
    // Drops the front request without calling it and without showing the next.
    void ClearSpecialMsg();
    // Deletes the queued callbacks that call into owner (an object going away); its boxes stay
    // queued and close without calling anyone.
    void ForgetCallbacksOf(const void* owner);
    // Each frame of the open box: a box whose page is no longer shown closes without its callbacks
    // (one log line) and the next one shows.
    void CloseBoxOfHiddenPage();

    // Creates the message-box window once, without its textures (they load when it shows). The
    // first message shown, or the first call below that needs the box's controls, calls it: a run
    // that shows no message never holds the window.
    void CreateMessageBox();
    // The message box, built first when it is not yet; null only when it cannot be built.
    MessageBoxGUIImpl* GetMessageBox();
    // Whether the message box has been built; builds nothing.
    bool HasMessageBox() const { return mMessageBox != nullptr; }
    // The n-th text label of the panel of type (the box is built first when needed); null when none.
    ZoGUILabel* GetMessageTextControl(unsigned type, int n);
    // The control of that name anywhere in the message box (built first when needed); null when none.
    ZoGUIControl* GetMessagePanel(const std::string& name);
    // The caption of a button kind; empty outside 0 to 29.
    static std::string GetButtonTypeStr(int kind);
    // The general network error text, whatever the code.
    static std::string ManageErrorStr(int code);

    // Registers a pending request id; the indicator shows 0.3 s after the last such call while any
    // request is pending. text is not shown: the loading label is cleared on each request.
    void ShowNetworkLoad(const std::string& text, unsigned id, bool background);
    void DelayShowNetworkLoad(unsigned timer);
    // The same bookkeeping, but the indicator shows at once.
    void ShowNetworkLoadWithOutStop(const std::string& text, unsigned id, bool background);
    // Withdraws the first occurrence of id; the last withdrawal hides the indicator. An id not
    // pending is ignored.
    void HideNetworkLoad(unsigned id);
    void ResetNetworkLoad();

    bool IsBoxOpen() const { return mBoxOpen; }
    const std::vector<MessageInfo>& GetQueue() const { return mQueue; }
    int32_t GetPendingCount() const { return mPendingCount; }
    const std::vector<unsigned>& GetRequestIds() const { return mRequestIds; }
    uint32_t GetDelayTimer() const { return mDelayTimer; }
    void SetIndicatorAllowed(bool allowed) { mAllowed = allowed; }

private:
    void CancelDelayTimer();
    // Whether the page a box belongs to is shown (true for a box of no page).
    static bool OwnerShown(const MessageInfo& info);
    // Drops the front request without calling it.
    void DropFront();
    // Calls the front request back with result (when it has a callback) and drops it.
    void AnswerFront(int result);

    uint32_t mDelayTimer;
    bool mBoxOpen;
    std::vector<MessageInfo> mQueue;
    // Not owned: the desktop owns the window.
    MessageBoxGUIImpl* mMessageBox;
    int32_t mPendingCount;
    bool mAllowed;
    std::vector<unsigned> mRequestIds;
};

}  // namespace VeyGame
