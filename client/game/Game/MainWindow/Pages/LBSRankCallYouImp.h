#pragma once

#include <cstdint>
#include <string>

#include "LBSCallYouDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {

class MainWindowComp;

// The nearby players' message page (page type 32): one row per sender with his first message,
// the clear-all button, and a sender's profile in its message view. The lobby's controller
// (mMainWindowComp) opens it when the message mails arrive. Main thread only.
class LBSRankCallYouImp : public LBSCallYouDesign {
public:
    inline static const ZoRTTI sRTTI{"LBSRankCallYouImp", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Shows the page in its empty or filled state.
    void Show();
    using VeyWindow::Show;
    // One row per sender.
    void AddPeopleList();
    void ClearRankList();
    // Opens the chosen sender's profile, or asks the server for his details first.
    void RefreshAchivement();
    bool RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args);
    void SetImageContent(const std::string& openId);
    static void UserImage_CallBack(const char* openId, int result);
    // The date of a message (server seconds, read as UTC): "<month><100029><day><100030>".
    static std::string MessageDate(std::int64_t seconds);

    // The lobby's controller, not owned; null when no lobby runs.
    MainWindowComp* mMainWindowComp = nullptr;
    // The message of the sender last chosen; -1 none.
    std::int32_t mSelectedMessage = -1;

private:
    void ShowEmpty(bool empty);
};

}  // namespace VeyGame
