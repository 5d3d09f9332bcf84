#include "SharedPages.h"

#include "AboutUIImpl.h"
#include "BuyShopImpl.h"
#include "CommonHeartImpl.h"
#include "GamePageHooks.h"
#include "GetMedalImpl.h"
#include "MailBoxWnd.h"
#include "MarketingCenterImpl.h"
#include "MonsterMapImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PageHooks.h"
#include "PageTable.h"
#include "PuzzleCommonHeadImpl.h"
#include "QAGuideImpl.h"
#include "ShoppingMallUIImpl.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "VeyGameSettingUIImpl.h"

namespace VeyGame {

namespace {

const PageRow kSharedRows[] = {
    Row<VeyGameSettingUIImpl>(PanelType_Setting, "Setting"),
    Row<GetMedalImpl>(PanelType_GetMedal, "GetMedal"),
    Row<MailBoxWnd>(PanelType_MailBox, "MailBox"),
    Row<BuyShopImpl>(PanelType_BuyShop, "BuyShop"),
    Row<CommonHeartImpl>(PanelType_CommonHeart, "CommonHeart"),
    Row<QAGuideImpl>(PanelType_QAGuide, "QAGuide"),
    Row<StyleSelectionUIImpl>(PanelType_StyleSelection, "StyleSelection"),
    Row<StatisticImpl>(PanelType_Statistic, "Statistic"),
    Row<AboutUIImpl>(PanelType_About, "About"),
    Row<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, "PVPScoreAccounts"),
    Row<MonsterMapImpl>(PanelType_MonsterMap, "MonsterMap"),
    Row<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, "PuzzleCommonHead"),
    Row<ShoppingMallUIImpl>(PanelType_ShoppingMall, "ShoppingMall"),
    Row<MarketingCenterImpl>(PanelType_MarketingCenter, "MarketingCenter"),
};

}  // namespace

void RegisterSharedPages() {
    PageTable::Register(kSharedRows);
    // What the logic asks of the pages goes to the pages the registry builds.
    PageHooks::Register(&GamePageHooks::Instance());
}

}  // namespace VeyGame
