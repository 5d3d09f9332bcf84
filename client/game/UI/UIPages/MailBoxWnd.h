#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "MailBoxWindowUI.h"

namespace VeyGame {

// The mailbox page (page type 18). So far it keeps the controllers it reports to and records the
// orders it gets; its lists come with the page's layout.
class MailBoxWnd : public MailBoxWindowUI, public ControllerLinks {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Stops the page's wait for a mail list (at log-out).
    void ClearLoading() { ++mClearLoadingCalls; }

    void ResetButtonState() { RecordCall("ResetButtonState"); }
    // Counts nested waits for mail lists: shows the loading panel on the first, hides it on the last.
    void ShowMailLoading(bool show) { RecordCall("ShowMailLoading", show); }
    void RefreshMailListInfo() { RecordCall("RefreshMailListInfo"); }
    void RecvSystemMailConfirm(int a, int b, int c, int d) { RecordCall("RecvSystemMailConfirm", a, b, c, d); }
    void RecvSystemMailFail() { RecordCall("RecvSystemMailFail"); }
    void SetSystemMailInfoDirty(bool dirty) { RecordCall("SetSystemMailInfoDirty", dirty); }
    void RecvAllMailConfirm(int count) { RecordCall("RecvAllMailConfirm", count); }
    void ResetRecvAllMailConfirm() { RecordCall("ResetRecvAllMailConfirm"); }
    void HideMailBox(bool play) {
        RecordCall("HideMailBox", play);
        Hide(play);
    }

    std::int32_t mClearLoadingCalls = 0;
    // The buy tab the mailbox opens when its hiding ends; -1 none.
    std::int32_t mBuyTab = -1;
};

}  // namespace VeyGame
