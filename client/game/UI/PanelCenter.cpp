#include "PanelCenter.h"

#include <cstdio>

#include "AboutUIDesign.h"
#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "AchievementSpecialShowImpl.h"
#include "AchievementUnlockImpl.h"
#include "AndroidAppDownDesign.h"
#include "BackFlowImpl.h"
#include "BoardCastImpl.h"
#include "BulletinImpl.h"
#include "CallBackWindowImpl.h"
#include "ChallengeRankImpl.h"
#include "CommonGiftBoxImpl.h"
#include "CommonHeartDesign.h"
#include "CpCardGiftImpl.h"
#include "CvPlatformUtil.h"
#include "DebugArchivesUIImpl.h"
#include "DebugRecordUIImpl.h"
#include "EveryDayAwardImpl.h"
#include "GetMedalImpl.h"
#include "KoVipUIImpl.h"
#include "LBSRankCallYouImp.h"
#include "LevelUpImpl.h"
#include "LoginGUIDesign.h"
#include "LogoUIImpl.h"
#include "MailBoxWnd.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowLBSRank.h"
#include "MarketingCenterImpl.h"
#include "MasterWindowImpl.h"
#include "MaxStarWindowImpl.h"
#include "NetworkLoadGUIDesign.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PVPPlayerInfoImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PetPageDesigns.h"
#include "PosUpImpl.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleBigMapImpl.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleFeedBackImpl.h"
#include "PuzzleGameUIDesign.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapDesign.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleToolTipsImpl.h"
#include "PvpNewMatchImpl.h"
#include "QAGuideImpl.h"
#include "ScoreAccountsImpl.h"
#include "ServerListWnd.h"
#include "ShareUIDesign.h"
#include "ShoppingMallUIImpl.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "TutorialUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyGameUIEffectDesign.h"
#include "VeyGameUIImp.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameRankTipsWindowImpl.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekRankImpl.h"
#include "World.h"
#include "WorldIntruductionImpl.h"
#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIWindow.h"

namespace VeyGame {

namespace {
// The platform bridge opens the purchase page over the registry's root view controller.
void* RegistryRootView() { return PanelCenter::self != nullptr ? PanelCenter::self->GetRootViewController() : nullptr; }
[[maybe_unused]] const bool sRegistryRootViewRegistered = (CvPlatformUtil::sRootViewSource = &RegistryRootView, true);
// A world reset hides every page.
void HideRegistryPages() {
    if (PanelCenter::self != nullptr) PanelCenter::self->HideAll();
}
[[maybe_unused]] const bool sRegistryHideRegistered = (World::sHidePages = &HideRegistryPages, true);
}  // namespace

PanelCenter::~PanelCenter() { mPanels.clear(); }

ZoGUIControl* PanelCenter::GetPanel(PanelType type, bool create) {
    auto found = mPanels.find(type);
    if (found != mPanels.end()) {
        return found->second;
    }
    if (!create) {
        return nullptr;
    }
    // Pages are built without their textures; they load when the page is shown.
    const bool ban = ZoConfig::mTexLoadFobbiden;
    ZoConfig::mTexLoadFobbiden = true;
    ZoGUIControl* page = CreatePanel(type);
    ZoConfig::mTexLoadFobbiden = ban;
    if (page == nullptr) {
        return nullptr;
    }
    mPanels.emplace(type, page);
    return page;
}

ZoGUIControl* PanelCenter::CreatePanel(PanelType type) {
    // The page table. Types whose page class is not part of the program yet, among them 33, 39
    // and 166, and every value outside 1 to 180 build nothing.
    ZoGUIControl* page = nullptr;
    switch (type) {
        case PanelType_Logo:
            page = LogoUIImpl::CreateInstance();
            break;
        case PanelType_VeyGameUI:
            page = VeyGameUIImp::CreateInstance();
            break;
        case PanelType_DebugRecord:
            page = DebugRecordUIImpl::CreateInstance();
            break;
        case PanelType_DebugArchives:
            page = DebugArchivesUIImpl::CreateInstance();
            break;
        case PanelType_InGameEffect:
            page = VeyGameUIEffectDesign::CreateInstance();
            break;
        case PanelType_NetworkLoad:
            page = NetworkLoadGUIDesign::CreateInstance();
            break;
        case PanelType_AppUpdate:
            page = AndroidAppDownDesign::CreateInstance();
            break;
        case PanelType_Login:
            page = LoginGUIDesign::CreateInstance();
            break;
        case PanelType_About:
            page = AboutUIDesign::CreateInstance();
            break;
        case PanelType_Share:
            page = ShareUIDesign::CreateInstance();
            break;
        case PanelType_PuzzleGameUI:
            page = PuzzleGameUIDesign::CreateInstance();
            break;
        case PanelType_MainWindow:
            page = MainWindowUI::CreateInstance();
            break;
        case PanelType_ServerList:
            page = ServerListWndUI::CreateInstance();
            break;
        case PanelType_Setting:
            page = VeyGameSettingUIDesign::CreateInstance();
            break;
        case PanelType_Achievement:
            page = AchievementDesign::CreateInstance();
            break;
        case PanelType_AchievementLBS:
            page = AchievementDesignLBS::CreateInstance();
            break;
        case PanelType_GetMedal:
            page = GetMedalDesign::CreateInstance();
            break;
        case PanelType_MailBox:
            page = MailBoxWindowUI::CreateInstance();
            break;
        case PanelType_EveryDayAward:
            page = EveryDayAwardDesign::CreateInstance();
            break;
        case PanelType_MainWindowBG:
            page = MainWindowBGUI::CreateInstance();
            break;
        case PanelType_QAGuide:
            page = QAGuideDesign::CreateInstance();
            break;
        case PanelType_StyleSelection:
            page = StyleSelectionUIDesign::CreateInstance();
            break;
        case PanelType_Statistic:
            page = StatisticUI::CreateInstance();
            break;
        case PanelType_WeekRank:
            page = WeekRankDesign::CreateInstance();
            break;
        case PanelType_LBSRank:
            page = MainWindowLBSRankUI::CreateInstance();
            break;
        case PanelType_LBSCallYou:
            page = LBSCallYouDesign::CreateInstance();
            break;
        case PanelType_BoardCast:
            page = BoardCastUI::CreateInstance();
            break;
        case PanelType_Bulletin:
            page = BulletinUI::CreateInstance();
            break;
        case PanelType_MasterWindow:
            page = MasterWindowUI::CreateInstance();
            break;
        case PanelType_KoVip:
            page = KoVipUIDesign::CreateInstance();
            break;
        case PanelType_SpecialShow:
            page = AchievementSpecialShow::CreateInstance();
            break;
        case PanelType_PVPScoreAccounts:
            page = PVPScoreAccountsDesign::CreateInstance();
            break;
        case PanelType_ChallengeRank:
            page = ChallengeRank::CreateInstance();
            break;
        case PanelType_CpCardGift:
            page = CpCardGiftDesign::CreateInstance();
            break;
        case PanelType_CommonHeart:
            page = CommonHeartDesign::CreateInstance();
            break;
        case PanelType_PvpNewMatch:
            page = PvpNewMatch::CreateInstance();
            break;
        case PanelType_PVPPlayerInfo:
            page = PVPPlayerInfoDesign::CreateInstance();
            break;
        case PanelType_WorldIntruduction:
            page = WorldIntruductionDesign::CreateInstance();
            break;
        case PanelType_CallBackWindow:
            page = CallBackWndDesign::CreateInstance();
            break;
        case PanelType_ShoppingMall:
            page = ShoppingMallUIDesign::CreateInstance();
            break;
        case PanelType_MarketingCenter:
            page = MarketingCenterUIDesign::CreateInstance();
            break;
        case PanelType_BackFlow:
            page = BackFlowDesign::CreateInstance();
            break;
        case PanelType_NewPlayerReward:
            page = NewPlayerRewardWindowDesign::CreateInstance();
            break;
        case PanelType_Tutorial:
            page = TutorialUIDesign::CreateInstance();
            break;
        case PanelType_PuzzleFeedBack:
            page = PuzzleFeedBackDesign::CreateInstance();
            break;
        case PanelType_PuzzleMonsterMap:
            page = PuzzleMonsterMapDesign::CreateInstance(PuzzleMonsterMapDesign::kActivityLayout, true);
            break;
        case PanelType_PuzzleScrollMap:
            page = PuzzleScrollMapDesign::CreateInstance(PuzzleScrollMapDesign::kLayout, false);
            break;
        case PanelType_CommonGiftBox:
            page = CommonGiftBoxDesign::CreateInstance();
            break;
        case PanelType_PuzzleCommonDown:
            page = PuzzleCommonDownDesign::CreateInstance();
            break;
        case PanelType_PuzzleDetail:
            page = PuzzleDetailDesign::CreateInstance();
            break;
        case PanelType_PuzzleProp:
            page = PuzzlePropDesign::CreateInstance();
            break;
        case PanelType_PuzzleSendHeart:
            page = PuzzleSendHeartDesign::CreateInstance();
            break;
        case PanelType_PuzzleBigMap:
            page = PuzzleBigMapDesign::CreateInstance();
            break;
        case PanelType_PuzzleMapUnlock:
            page = PuzzleMapUnlockDesign::CreateInstance();
            break;
        case PanelType_PuzzleToolTips:
            page = PuzzleToolTipsDesign::CreateInstance();
            break;
        case PanelType_MaxStarWindow:
            page = MaxStarWindowDesign::CreateInstance();
            break;
        case PanelType_PuzzleAccount:
            page = PuzzleAccountDesign::CreateInstance();
            break;
        case PanelType_PuzzlePosUp:
            page = PuzzlePosUpDesign::CreateInstance();
            break;
        case PanelType_ScoreAccounts:
            page = ScoreAccountsDesign::CreateInstance();
            break;
        case PanelType_LevelUp:
            page = LevelUpDesign::CreateInstance();
            break;
        case PanelType_AchievementUnlock:
            page = AchievementUnlockDesign::CreateInstance();
            break;
        case PanelType_PosUp:
            page = PosUpDesign::CreateInstance();
            break;
        case PanelType_WeekGameMainWindow:
            page = WeekGameMainWindowDesign::CreateInstance();
            break;
        case PanelType_WeekGameReward:
            page = WeekGameRewardWindowDesign::CreateInstance();
            break;
        case PanelType_WeekGameRankTips:
            page = WeekGameRankTipsWindowDesign::CreateInstance();
            break;
        case PanelType_LevelMap:
            page = PuzzleMonsterMapDesign::CreateInstance();
            break;
        default:
            if (type >= PanelType_FirstLevelMap && type <= PanelType_LastLevelMap) {
                page = PuzzleMonsterMapDesign::CreateInstance(LevelMapLayoutPath(type).c_str(), false);
                break;
            }
            // The shop page, the pet pages and the level mode's common head.
            page = CreatePetPanel(type);
            break;
    }
    if (page != nullptr && !page->GetRTTI()->IsKindOf(&ZoGUIWindow::sRTTI)) {
        return nullptr;
    }
    return page;
}

void PanelCenter::DelPanel(PanelType type) {
    auto found = mPanels.find(type);
    if (found == mPanels.end()) {
        return;
    }
    if (ZoGUIDesktop::sInstance != nullptr) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(found->second, ZoGUIMsg::kDelete, 0, 0));
    }
    mPanels.erase(found);
}

void PanelCenter::HideAll() {
    for (auto& entry : mPanels) {
        entry.second->Hide(false);
    }
}

void PanelCenter::Notify(KestrelCtrlMsg msg, void* data) {
    for (auto& entry : mPanels) {
        if (!entry.second->mVisible) {
            continue;
        }
        if (KestrelWindow* page = ZoDynamicCast<KestrelWindow>(entry.second)) {
            page->Notify(msg, data);
        }
    }
}

std::string PanelCenter::LevelMapLayoutPath(PanelType type) {
    char path[64];
    std::snprintf(path, sizeof path, "UI/Layout/LevelMode/LevelMap%d.zoLayout",
                  int(type - PanelType_FirstLevelMap + 1));
    return path;
}

}  // namespace VeyGame
