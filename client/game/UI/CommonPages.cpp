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
#include "MailBoxWnd.h"
#include "MainWindowBG.h"
#include "MarketingCenterImpl.h"
#include "MonsterMapImpl.h"
#include "NetworkLoadGUIImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PageTable.h"
#include "PuzzleCommonHeadImpl.h"
#include "QAGuideImpl.h"
#include "ScoreAccountsImpl.h"
#include "ShareUIImpl.h"
#include "ShoppingMallUIImpl.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyGameUIImp.h"

namespace VeyGame {

namespace {

// Types whose page class is not part of the program yet, among them 33, 39 and 166, have no row.
const PageRow kCommonRows[] = {
    Row<VeyGameUIImp>(PanelType_VeyGameUI, "VeyGameUI"),
    Row<DebugRecordUIImpl>(PanelType_DebugRecord, "DebugRecord"),
    Row<DebugArchivesUIImpl>(PanelType_DebugArchives, "DebugArchives"),
    Row<InGameEffectImp>(PanelType_InGameEffect, "InGameEffect"),
    Row<NetworkLoadGUIImpl>(PanelType_NetworkLoad, "NetworkLoad"),
    Row<VeyGameSettingUIImpl>(PanelType_Setting, "Setting"),
    Row<AchievementUnlockImpl>(PanelType_AchievementUnlock, "AchievementUnlock"),
    Row<GetMedalImpl>(PanelType_GetMedal, "GetMedal"),
    Row<ScoreAccountsImpl>(PanelType_ScoreAccounts, "ScoreAccounts"),
    Row<MailBoxWnd>(PanelType_MailBox, "MailBox"),
    Row<BuyShopImpl>(PanelType_BuyShop, "BuyShop"),
    Row<CommonHeartImpl>(PanelType_CommonHeart, "CommonHeart"),
    Row<MainWindowBG>(PanelType_MainWindowBG, "MainWindowBG"),
    Row<QAGuideImpl>(PanelType_QAGuide, "QAGuide"),
    Row<StyleSelectionUIImpl>(PanelType_StyleSelection, "StyleSelection"),
    Row<StatisticImpl>(PanelType_Statistic, "Statistic"),
    Row<AboutUIImpl>(PanelType_About, "About"),
    Row<BoardCastImpl>(PanelType_BoardCast, "BoardCast"),
    Row<ShareUIImpl>(PanelType_Share, "Share"),
    Row<KoVipUIImpl>(PanelType_KoVip, "KoVip"),
    Row<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, "PVPScoreAccounts"),
    Row<MonsterMapImpl>(PanelType_MonsterMap, "MonsterMap"),
    Row<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, "PuzzleCommonHead"),
    Row<CommonGiftBoxImpl>(PanelType_CommonGiftBox, "CommonGiftBox"),
    Row<ShoppingMallUIImpl>(PanelType_ShoppingMall, "ShoppingMall"),
    Row<MarketingCenterImpl>(PanelType_MarketingCenter, "MarketingCenter"),
};

}  // namespace

void RegisterCommonPages() { PageTable::Register(kCommonRows); }

}  // namespace VeyGame
