#include "CommonPages.h"

#include "AboutUIImpl.h"
#include "AchievementUnlockImpl.h"
#include "BoardCastImpl.h"
#include "BuyShopImpl.h"
#include "CommonGiftBoxImpl.h"
#include "CommonHeartImpl.h"
#include "DebugArchivesUIImpl.h"
#include "DebugRecordUIImpl.h"
#include "GetMedalImpl.h"
#include "InGameEffectImp.h"
#include "KoVipUIImpl.h"
#include "LevelUpImpl.h"
#include "MailBoxWnd.h"
#include "MainWindowBG.h"
#include "MarketingCenterImpl.h"
#include "MaxStarWindowImpl.h"
#include "MonsterMapImpl.h"
#include "NetworkLoadGUIImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PageTable.h"
#include "PosUpImpl.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleBigMapImpl.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleFeedBackImpl.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleToolTipsImpl.h"
#include "QAGuideImpl.h"
#include "ScoreAccountsImpl.h"
#include "ShareUIImpl.h"
#include "ShoppingMallUIImpl.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "TutorialUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyGameUIImp.h"

namespace VeyGame {

namespace {

ZoGUIControl* MakeLevelMap(PanelType type) {
    return PuzzleMonsterMapImpl::CreateInstance(PageLayoutPath(type).c_str(), false);
}
ZoGUIControl* MakeActivityMap(PanelType) {
    return PuzzleMonsterMapImpl::CreateInstance(PuzzleMonsterMapImpl::kActivityLayout, true);
}
ZoGUIControl* MakeScrollMap(PanelType) { return PuzzleScrollMapImpl::CreateInstance(); }

// Types whose page class is not part of the program yet, among them 33, 39 and 166, have no row.
const PageRow kCommonRows[] = {
    Row<VeyGameUIImp>(PanelType_VeyGameUI, "VeyGameUI"),
    Row<DebugRecordUIImpl>(PanelType_DebugRecord, "DebugRecord"),
    Row<DebugArchivesUIImpl>(PanelType_DebugArchives, "DebugArchives"),
    Row<InGameEffectImp>(PanelType_InGameEffect, "InGameEffect"),
    Row<NetworkLoadGUIImpl>(PanelType_NetworkLoad, "NetworkLoad"),
    Row<VeyGameSettingUIImpl>(PanelType_Setting, "Setting"),
    Row<LevelUpImpl>(PanelType_LevelUp, "LevelUp"),
    Row<AchievementUnlockImpl>(PanelType_AchievementUnlock, "AchievementUnlock"),
    Row<GetMedalImpl>(PanelType_GetMedal, "GetMedal"),
    Row<ScoreAccountsImpl>(PanelType_ScoreAccounts, "ScoreAccounts"),
    Row<PosUpImpl>(PanelType_PosUp, "PosUp"),
    Row<MailBoxWnd>(PanelType_MailBox, "MailBox"),
    Row<BuyShopImpl>(PanelType_BuyShop, "BuyShop"),
    Row<CommonHeartImpl>(PanelType_CommonHeart, "CommonHeart"),
    Row<MainWindowBG>(PanelType_MainWindowBG, "MainWindowBG"),
    Row<QAGuideImpl>(PanelType_QAGuide, "QAGuide"),
    Row<StyleSelectionUIImpl>(PanelType_StyleSelection, "StyleSelection"),
    Row<StatisticImpl>(PanelType_Statistic, "Statistic"),
    Row<AboutUIImpl>(PanelType_About, "About"),
    Row<PuzzleFeedBackImpl>(PanelType_PuzzleFeedBack, "PuzzleFeedBack"),
    Row<TutorialUIImpl>(PanelType_Tutorial, "Tutorial"),
    Row<BoardCastImpl>(PanelType_BoardCast, "BoardCast"),
    Row<ShareUIImpl>(PanelType_Share, "Share"),
    Row<KoVipUIImpl>(PanelType_KoVip, "KoVip"),
    Row<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, "PVPScoreAccounts"),
    Row<MonsterMapImpl>(PanelType_MonsterMap, "MonsterMap"),
    Row<PuzzleMonsterMapImpl>(PanelType_LevelMap, "LevelMap"),
    {PanelType_FirstLevelMap, PanelType_LastLevelMap, "FirstLevelMap to LastLevelMap",
     "UI/Layout/LevelMode/LevelMap%d.zoLayout", &MakeLevelMap},
    {PanelType_PuzzleMonsterMap, PanelType_PuzzleMonsterMap, "PuzzleMonsterMap", PuzzleMonsterMapImpl::kActivityLayout,
     &MakeActivityMap},
    {PanelType_PuzzleScrollMap, PanelType_PuzzleScrollMap, "PuzzleScrollMap", PuzzleScrollMapImpl::kLayout,
     &MakeScrollMap},
    Row<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, "PuzzleCommonHead"),
    Row<CommonGiftBoxImpl>(PanelType_CommonGiftBox, "CommonGiftBox"),
    Row<PuzzleCommonDownImpl>(PanelType_PuzzleCommonDown, "PuzzleCommonDown"),
    Row<PuzzleDetailImpl>(PanelType_PuzzleDetail, "PuzzleDetail"),
    Row<PuzzlePropImpl>(PanelType_PuzzleProp, "PuzzleProp"),
    Row<PuzzleAccountImpl>(PanelType_PuzzleAccount, "PuzzleAccount"),
    Row<PuzzleSendHeartImpl>(PanelType_PuzzleSendHeart, "PuzzleSendHeart"),
    Row<PuzzleBigMapImpl>(PanelType_PuzzleBigMap, "PuzzleBigMap"),
    Row<PuzzleMapUnlockImpl>(PanelType_PuzzleMapUnlock, "PuzzleMapUnlock"),
    Row<PuzzlePosUpImpl>(PanelType_PuzzlePosUp, "PuzzlePosUp"),
    Row<PuzzleToolTipsImpl>(PanelType_PuzzleToolTips, "PuzzleToolTips"),
    Row<ShoppingMallUIImpl>(PanelType_ShoppingMall, "ShoppingMall"),
    Row<MarketingCenterImpl>(PanelType_MarketingCenter, "MarketingCenter"),
    Row<MaxStarWindowImpl>(PanelType_MaxStarWindow, "MaxStarWindow"),
};

}  // namespace

void RegisterCommonPages() { PageTable::Register(kCommonRows); }

}  // namespace VeyGame
