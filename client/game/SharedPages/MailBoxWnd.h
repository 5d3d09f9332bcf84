#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MailBoxWindowUI.h"
#include "MailSystem.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIListBoxAdvItem;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUITabPage;

namespace VeyGame {

class LevelWorldPageHost;
class LobbyPageHost;

// The record behind one heart row: the first of each run of equal day counts is flagged.
struct MailShowInfo {
    std::uint8_t firstOfDay = 0;
    std::int32_t days = 0;
    PkgCS::CSMailListInfo mail{};
};

// Heart rows: mail type ascending, then send time descending.
bool MailDateCompare(const MailShowInfo& a, const MailShowInfo& b);

// The mailbox (page type 18): hearts and other players' mail on one tab, the game's own mail
// (type 1) on the other. Opened and fed by the lobby's or the level map's controller, whichever is
// attached; its requests go through the request hub. Main thread only.
class MailBoxWnd : public MailBoxWindowUI {
public:
    static const ZoRTTI sRTTI;
    // At most this many rows a list shows.
    static constexpr std::int32_t kMostRows = 50;
    // Receive-all sends the held mail in batches of this many.
    static constexpr std::size_t kOpenBatch = 50;
    // The faces of a tab's picture condition: the tab shown and the other.
    static constexpr unsigned long kTabNotChosen = 0;
    static constexpr unsigned long kTabChosen = 1;

    ~MailBoxWnd() override;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Render() override;
    void OnShow(ZoGUIEventArgs& args) override;
    void OnHide(ZoGUIEventArgs& args) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // ---- Called by the controllers ----
    // Rebuilds the current tab's list; only system mail held switches to the system tab.
    void RefreshMailListInfo();
    // Nested waits for mail lists: the loading mark shows from the first to the last.
    void ShowMailLoading(bool show);
    // Ends every wait at once (log-out).
    void ClearLoading();
    void SetSystemMailInfoDirty(bool dirty) { mSystemMailsDirty = dirty; }
    // Closes the page; animated, the close's after-steps follow the frame's hide animation.
    void HideMailBox(bool play);
    void ResetButtonState();
    void RecvAllMailConfirm(int opened);
    void ResetRecvAllMailConfirm();
    void RecvSystemMailConfirm(int kind, int type, int id, int count);
    void RecvSystemMailFail() {}

    // ---- Inner steps, public for the rows and the tests ----
    void RefreshHeartMailListInfo();
    void RefreshSystemMailListInfo();
    void RefreshSystemMailInfoVec();
    bool IsHeartMailEmpty() const;
    bool IsSystemMailEmpty();
    void ControlNoMail(bool none);
    bool CalAllMailElapse() const;
    void UpdateArrow(ZoGUIListBoxCol* list);
    // The date words of a heart row sent at `sent`, for the server time `now`.
    static std::string GetMailDateWords(std::int64_t now, std::int64_t sent);
    // The remaining-time words of an expiry `when` for the server time `now`.
    static std::string GetMailItemTimeWords(std::int64_t now, std::int64_t when);
    // The picture and name indices of a received kind-0 attachment.
    static void RewardIndices(int type, int id, int& picture, int& name);
    // A system row's detail box, answered with this copy of its mail.
    void ShowMailDetail(const CSMailListInfoEx& mail, std::uint64_t mask, const std::string& title,
                        const std::string& content);
    void MailDetailInfoConfirm(int button, void* data);
    void RecvAllMailCallBack(int button, void* data);
    void ShowMainPanel();
    // The avatar manager's callback: rows of that sender show the picture.
    static void Image_CallBack(const char* key, int status);

    LobbyPageHost* mMainWindowComp = nullptr;
    LevelWorldPageHost* mPuzzleWindowComp = nullptr;
    std::int32_t mLoadingCount = 0;
    // After closing: 0 the previous window, 3 to 5 the shop's heart, gold or diamond page.
    std::int32_t mShowType = 0;
    std::int32_t mNameFitPasses = 0;
    std::int32_t mPendingOpenCount = 0;
    // What the replies of the running receive-all removed so far.
    std::int32_t mOpenedTotal = 0;
    bool mSummaryShown = false;
    bool mReceiveAllBusy = false;
    std::vector<std::uint64_t> mPressedMailIds;
    std::uint8_t mCurTab = 0;
    std::vector<CSMailListInfoEx> mSystemMails;
    bool mSystemMailsValid = false;
    bool mSystemMailsDirty = false;
    // The heart rows in shown order, taken again at each heart rebuild and whenever the mail
    // system's mail count changed since.
    std::vector<MailShowInfo> mSortedHearts;
    std::size_t mSortedFromCount = 0;
    bool mSortedValid = false;
    // The mail whose detail box is open.
    CSMailListInfoEx mDetailMail{};
    std::uint64_t mDetailMask = 0;

protected:
    // The buttons and tips hidden until a list shows, and the system list's row class.
    void OnBound() override;

private:
    void HeartMailListItemShow(ZoGUIListBoxAdvItem* row, int index);
    std::vector<MailShowInfo> SortedHeartMails() const;
    // The cached heart rows, taken again when stale.
    const std::vector<MailShowInfo>& HeartRows();
    void HideMailWnd();
    void PressHeartRow(ZoGUIButton* button);
    void ReceiveAll();
    void ShowMailReceiveMessageBox(int kind, int type, int id, int count);
    void SwitchTab(std::uint8_t tab);
    // The current tab, shown on the tabs' faces.
    void SetCurTab(std::uint8_t tab);
};

}  // namespace VeyGame
