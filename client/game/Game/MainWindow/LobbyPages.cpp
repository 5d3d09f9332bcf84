#include "LobbyPages.h"

#include "AchievementImplLBS.h"
#include "LBSRankCallYouImp.h"
#include "MainWindow.h"
#include "MainWindowLBSRank.h"
#include "MasterWindowImpl.h"
#include "PageTable.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameRankTipsWindowImpl.h"
#include "WeekGameRewardWindowImpl.h"

namespace VeyGame {

namespace {

const PageRow kLobbyRows[] = {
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
