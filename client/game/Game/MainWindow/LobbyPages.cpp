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

const PageRow kLobbyRows[] = {
    Row<AchievementImpl>(PanelType_Achievement, "Achievement"),
    Row<AchievementSpecialShowImpl>(PanelType_SpecialShow, "SpecialShow"),
    Row<BackFlowImpl>(PanelType_BackFlow, "BackFlow"),
    Row<BulletinImpl>(PanelType_Bulletin, "Bulletin"),
    Row<CpCardGiftImpl>(PanelType_CpCardGift, "CpCardGift"),
    Row<EveryDayAwardImpl>(PanelType_EveryDayAward, "EveryDayAward"),
    Row<NewPlayerRewardWindowImpl>(PanelType_NewPlayerReward, "NewPlayerReward"),
    Row<PvpNewMatchImpl>(PanelType_PvpNewMatch, "PvpNewMatch"),
    Row<WeekRankImpl>(PanelType_WeekRank, "WeekRank"),
    Row<CallBackWindowImpl>(PanelType_CallBackWindow, "CallBackWindow"),
    Row<ChallengeRankImpl>(PanelType_ChallengeRank, "ChallengeRank"),
    Row<PVPPlayerInfoImpl>(PanelType_PVPPlayerInfo, "PVPPlayerInfo"),
    Row<ServerListWnd>(PanelType_ServerList, "ServerList"),
    Row<WorldIntruductionImpl>(PanelType_WorldIntruduction, "WorldIntruduction"),
    Row<MainWindow>(PanelType_MainWindow, "MainWindow"),
    Row<AchievementImplLBS>(PanelType_AchievementLBS, "AchievementLBS"),
    Row<MainWindowLBSRank>(PanelType_LBSRank, "LBSRank"),
    Row<LBSRankCallYouImp>(PanelType_LBSCallYou, "LBSCallYou"),
    Row<MasterWindowImpl>(PanelType_MasterWindow, "MasterWindow"),
    Row<WeekGameMainWindowImpl>(PanelType_WeekGameMainWindow, "WeekGameMainWindow"),
    Row<WeekGameRewardWindowImpl>(PanelType_WeekGameReward, "WeekGameReward"),
    Row<WeekGameRankTipsWindowImpl>(PanelType_WeekGameRankTips, "WeekGameRankTips"),
};

}  // namespace

void RegisterLobbyPages() { PageTable::Register(kLobbyRows); }

}  // namespace VeyGame
