// The lobby controller's nearby players: the one-time consent per account (Documents/LBSCfg.dat),
// locating the device, sending the position and the filter's rank request, the locating failures,
// clearing the stored position and switching between the nearby rank and message pages.

#include <cstdio>
#include <fstream>
#include <string>

#include "AchievementImplLBS.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerNearby.h"
#include "GameNetHandlerSession.h"
#include "LBSRankCallYouImp.h"
#include "LBSSystem.h"
#include "LobbyAction.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MainWindowLBSRank.h"
#include "MessageInfo.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "QAGuideImpl.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "SystemUtil.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameSettingUIImpl.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// The nearby message mails and how many are asked at once.
constexpr unsigned kMessageMailType = 5;
constexpr unsigned kMessageMailCount = 50;
// The help entry about location.
constexpr int kQALocation = 9;
constexpr int kRankInfoMask = 15;

// Takes over the callback: without a popup to hand it to, it is deleted here, since nobody else
// would free it. Callers can therefore pass a fresh slot and forget it. The ids become texts in
// the order given.
void ShowTexts(std::uint32_t kind, std::initializer_list<std::int32_t> ids, int button1, int button2,
               MessageSlot* callback) {
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    std::vector<std::string> texts;
    for (std::int32_t id : ids) texts.push_back(UIText(id));
    PopupGUI::self->ShowMessage(kind, texts, button1, button2, callback);
}

}  // namespace

// Returns an empty string when no usable path can be made; CheckFirstLBS then asks for consent and
// WriteLBSConfig writes nothing.
std::string MainWindowComp::LBSConfigPath() {
    char home[512];
    // The home folder is asked twice before the file is given up.
    if (ubxGetUserDirectory(nullptr, home, sizeof home) != 0 && ubxGetUserDirectory(nullptr, home, sizeof home) != 0)
        return std::string();
    char path[512];
    const int n = std::snprintf(path, sizeof path, "%s/Documents/LBSCfg.dat", home);
    // snprintf returns the length it wanted to write, so a result of 512 or more means the path
    // was cut. The fixed part has 21 characters: a home folder of 490 gives 511 and fits, one of
    // 491 gives 512 and is refused rather than used shortened.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) return std::string();
    return path;
}

// True means consent still has to be asked. A missing path, an unreadable file and an account that
// is not listed all count as not yet agreed.
bool MainWindowComp::CheckFirstLBS() {
    Player* player = SignedInPlayer();
    const std::string path = LBSConfigPath();
    if (path.empty()) return true;
    std::ifstream file(path, std::ios::binary);
    if (!file) return true;
    const std::string openId = player != nullptr ? player->GetOpenId() : std::string();
    std::string line;
    // Whole lines split at newlines only: a carriage return stays part of the line.
    while (std::getline(file, line, '\n')) {
        if (line == openId) return false;
    }
    return true;
}

void MainWindowComp::WriteLBSConfig() {
    Player* player = SignedInPlayer();
    const std::string path = LBSConfigPath();
    if (path.empty() || player == nullptr) return;
    // Truncating leaves a single line, so the file remembers the last account that agreed. The
    // newline written after the id ends the line that CheckFirstLBS compares in full.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        ubxDebug("MainWindowComp: cannot write %s\n", path.c_str());
        return;
    }
    file << player->GetOpenId() << '\n';
    file.flush();
}

// Does not open the nearby page itself: it notes the action on the lobby page as pending and marks
// the rank list as not loaded.
void MainWindowComp::OpenNearbyAfterPanel() {
    if (mMainWindow != nullptr) {
        mMainWindow->SetSwiperChildAnimPlay(false);
        mMainWindow->mPendingAction = kLobbyActionNearby;
    }
    SetCatAnim(true);
    if (mLBSRank != nullptr) mLBSRank->mListLoaded = false;
}

void MainWindowComp::EnterLBS() {
    if (CheckFirstLBS()) {
        ShowTexts(2, {kTextConsentTitle, kTextConsent, kTextConsentButton}, 0, 3,
                  new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnFirstEnterLBS));
    } else {
        OpenNearbyAfterPanel();
    }
    // A message half written to a nearby player is dropped.
    if (auto* profile = PanelCenter::self != nullptr ? ZoDynamicCast<AchievementImplLBS>(
                                                           PanelCenter::self->GetPanel(PanelType_AchievementLBS, false))
                                                     : nullptr)
        profile->ClearUnsentMessage();
}

// Button 0 is consent. Any other answer only gives the lobby's nearby button back and writes
// nothing, so the next EnterLBS asks again.
void MainWindowComp::OnFirstEnterLBS(int button, void*) {
    if (button != 0) {
        if (mMainWindow != nullptr) mMainWindow->SetLBSBtnEnable();
        return;
    }
    WriteLBSConfig();
    OpenNearbyAfterPanel();
    // Built() is used so that a settings page not yet built is left alone.
    if (mSettingUI.Built() != nullptr) mSettingUI.Built()->Hide(false);
}

// Kind 0 goes through the pending action, kind 1 shows the rank page and starts locating, and kind
// 2 shows the page without locating. Other kinds are ignored.
void MainWindowComp::ShowLBSWindow(int kind) {
    if (kind == 0) {
        OpenNearbyAfterPanel();
        return;
    }
    if ((kind != 1 && kind != 2) || mLBSRank == nullptr) return;
    mLBSRank->ShowAnim();
    mLBSRank->BringToFront();
    if (kind == 1) {
        mLBSRank->ShowLoading();
        SystemUtil::Locating();
    }
}

bool MainWindowComp::RequestLBS(bool flag) {
    // Old rows are cleared even if the request then cannot be made and false is returned.
    if (mLBSRank != nullptr) mLBSRank->ClearRankList();
    Player* player = SignedInPlayer();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (player == nullptr || hub == nullptr) return false;
    PkgCS::PositionInfo position;
    position.construct();
    double longitude = 0.0;
    double latitude = 0.0;
    // GetLocation takes the longitude first, while the fields below are filled latitude first;
    // both are doubles, so a swap would compile unnoticed.
    SystemUtil::GetLocation(longitude, latitude);
    position.location.latitude = latitude;
    position.location.longitude = longitude;
    position.flag = flag ? 1 : 0;
    // One asking object covers the three requests below, since it lives to the end of the
    // function.
    const PageAsking asking(PanelType_LBSRank);
    hub->SetPlayerPosition(position, player->GetMyRankInfo().detail);
    hub->GetMailList(0, kMessageMailCount, kMessageMailType);
    hub->GetMailCount();
    mOpenMessagesOnMail = false;
    return true;
}

void MainWindowComp::LBSSearch(PkgCS::LBSRANKTYPE type) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (SignedInPlayer() == nullptr || hub == nullptr) return;
    if (mLBSRank != nullptr) mLBSRank->ClearRankList();
    // The filter is stored here and in the handler before the request goes out, so both already
    // hold the new type when the answer arrives.
    mLBSRankType = static_cast<std::int32_t>(type);
    hub->SetLBSRankType(mLBSRankType);
    const PageAsking asking(PanelType_LBSRank);
    hub->ReqLBSRank(kRankInfoMask, static_cast<int>(type));
}

void MainWindowComp::ClearLBS() {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (SignedInPlayer() == nullptr || hub == nullptr) return;
    const PageAsking asking(PanelType_LBSRank);
    hub->ClearLBSPositon();
}

// Button 0 tries again behind the loading sign; any other answer gives up and enables the lobby's
// nearby button.
void MainWindowComp::OnLocationTimeOut(int button, void*) {
    if (button == 0) {
        if (mLBSRank != nullptr) mLBSRank->ShowLoading();
        SystemUtil::Locating();
    } else if (mMainWindow != nullptr) {
        mMainWindow->SetLBSBtnEnable();
    }
}

void MainWindowComp::OnLocateFail(int button, void*) {
    if (button == 0) {
        if (mLBSRank != nullptr) mLBSRank->ShowLoading();
        SystemUtil::Locating();
        return;
    }
    // Every answer except a retry gives the lobby button back first; buttons 1 and 2 then lead on
    // to the help page or the system settings.
    if (mMainWindow != nullptr) mMainWindow->SetLBSBtnEnable();
    if (button == 1) {
        // The top status is replaced rather than covered, so leaving the help does not come back
        // to it. EnterQA is called directly because EnterQAPVP would push the status again and
        // select entry 10 instead of the location entry.
        PopUIStatus();
        PushUIStatus(kUIStatusQAPVP);
        EnterQA();
        if (mQAGuide != nullptr) mQAGuide->SetShowIndex(kQALocation);
    } else if (button == 2) {
        SystemUtil::JumpToSetting();
    }
}

// Clearing worked, so the page's status is popped and its list closed. Touch is given back here as
// well as in OnClearLBSFail, where the page and the status stay.
void MainWindowComp::OnClearLBSSuccess(int, void*) {
    PopUIStatus();
    if (mLBSRank != nullptr) {
        mLBSRank->CloseLBSRankList();
        mLBSRank->SetCanTouch();
    }
}

void MainWindowComp::OnClearLBSFail(int, void*) {
    if (mLBSRank != nullptr) mLBSRank->SetCanTouch();
}

// Puts away the rank page and the call panel over it, then refreshes the sender counts if a player
// is signed in. The status stack is left to the caller.
void MainWindowComp::BackLBS() {
    if (mLBSRank != nullptr) mLBSRank->Show(false);
    if (mLBSCallYou != nullptr) mLBSCallYou->Hide(false);
    if (Player* player = SignedInPlayer()) ShowSenderCounts(*player);
}

void MainWindowComp::ShowCallYou() {
    if (mLBSCallYou == nullptr) return;
    mLBSCallYou->Show();
    mLBSCallYou->BringToFront();
}

}  // namespace VeyGame
