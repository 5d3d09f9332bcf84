/*
 * Pairs each panel type of the lobby's pages with a page class and a name in one constant table,
 * and hands that table to PageTable in a single call. The table is private to this unit, so
 * RegisterLobbyPages is the only way its rows get out. The page classes are template arguments of
 * the rows, which is why the page headers are included here.
 */
#include "LobbyPages.h"

#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "AchievementSpecialShowImpl.h"
#include "BackFlowImpl.h"
#include "BulletinImpl.h"
#include "CallBackWindowImpl.h"
#include "ChallengeRankImpl.h"
#include "CpCardGiftImpl.h"
#include "EveryDayAwardImpl.h"
#include "LBSRankCallYouImp.h"
#include "MainWindow.h"
#include "MainWindowLBSRank.h"
#include "MasterWindowImpl.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PVPPlayerInfoImpl.h"
#include "PageTable.h"
#include "PvpNewMatchImpl.h"
#include "ServerListWnd.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameRankTipsWindowImpl.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekRankImpl.h"
#include "WorldIntruductionImpl.h"

namespace VeyGame {

namespace {

// Each panel type has one row, and its name is the enumerator without the PanelType_ prefix,
// spelling included: PanelType_WorldIntruduction goes with "WorldIntruduction". The lobby also
// links pages that have no row here, such as PanelType_Setting and PanelType_MailBox.
const PageRow kLobbyRows[] = {
    Row<AchievementDesign>(PanelType_Achievement, "Achievement"),
    Row<AchievementSpecialShow>(PanelType_SpecialShow, "SpecialShow"),
    Row<BackFlowDesign>(PanelType_BackFlow, "BackFlow"),
    Row<BulletinUI>(PanelType_Bulletin, "Bulletin"),
    Row<CpCardGiftDesign>(PanelType_CpCardGift, "CpCardGift"),
    Row<EveryDayAwardDesign>(PanelType_EveryDayAward, "EveryDayAward"),
    Row<NewPlayerRewardWindowDesign>(PanelType_NewPlayerReward, "NewPlayerReward"),
    Row<PvpNewMatch>(PanelType_PvpNewMatch, "PvpNewMatch"),
    Row<WeekRankDesign>(PanelType_WeekRank, "WeekRank"),
    Row<CallBackWndDesign>(PanelType_CallBackWindow, "CallBackWindow"),
    Row<ChallengeRank>(PanelType_ChallengeRank, "ChallengeRank"),
    Row<PVPPlayerInfoDesign>(PanelType_PVPPlayerInfo, "PVPPlayerInfo"),
    Row<ServerListWndUI>(PanelType_ServerList, "ServerList"),
    Row<WorldIntruductionDesign>(PanelType_WorldIntruduction, "WorldIntruduction"),
    Row<MainWindowUI>(PanelType_MainWindow, "MainWindow"),
    Row<AchievementDesignLBS>(PanelType_AchievementLBS, "AchievementLBS"),
    Row<MainWindowLBSRankUI>(PanelType_LBSRank, "LBSRank"),
    Row<LBSCallYouDesign>(PanelType_LBSCallYou, "LBSCallYou"),
    Row<MasterWindowUI>(PanelType_MasterWindow, "MasterWindow"),
    Row<WeekGameMainWindowDesign>(PanelType_WeekGameMainWindow, "WeekGameMainWindow"),
    Row<WeekGameRewardWindowDesign>(PanelType_WeekGameReward, "WeekGameReward"),
    Row<WeekGameRankTipsWindowDesign>(PanelType_WeekGameRankTips, "WeekGameRankTips"),
};

}  // namespace

// The table has static storage, so its rows stay valid for the whole run.
void RegisterLobbyPages() { PageTable::Register(kLobbyRows); }

}  // namespace VeyGame
