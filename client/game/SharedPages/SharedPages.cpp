/*
 * Pairs the shared pages' panel types with their design types and names in one static table, then
 * hands that table to PageTable and the GamePageHooks instance to PageHooks.
 */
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

// The panel type, the design type and the name in a row must belong to the same page, since the
// row is what ties them together. The array lives as long as the program, so references to it stay
// valid after RegisterSharedPages returns; a local array would not give that.
const PageRow kSharedRows[] = {
    Row<VeyGameSettingUIDesign>(PanelType_Setting, "Setting"),
    Row<GetMedalDesign>(PanelType_GetMedal, "GetMedal"),
    Row<MailBoxWindowUI>(PanelType_MailBox, "MailBox"),
    Row<BuyShopDesign>(PanelType_BuyShop, "BuyShop"),
    Row<CommonHeartDesign>(PanelType_CommonHeart, "CommonHeart"),
    Row<QAGuideDesign>(PanelType_QAGuide, "QAGuide"),
    Row<StyleSelectionUIDesign>(PanelType_StyleSelection, "StyleSelection"),
    Row<StatisticUI>(PanelType_Statistic, "Statistic"),
    Row<AboutUIDesign>(PanelType_About, "About"),
    Row<PVPScoreAccountsDesign>(PanelType_PVPScoreAccounts, "PVPScoreAccounts"),
    Row<MonsterMap>(PanelType_MonsterMap, "MonsterMap"),
    Row<PuzzleCommonHeadDesign>(PanelType_PuzzleCommonHead, "PuzzleCommonHead"),
    Row<ShoppingMallUIDesign>(PanelType_ShoppingMall, "ShoppingMall"),
    Row<MarketingCenterUIDesign>(PanelType_MarketingCenter, "MarketingCenter"),
};

}  // namespace

void RegisterSharedPages() {
    PageTable::Register(kSharedRows);
    // What the logic asks of the pages goes to the pages the registry builds.
    PageHooks::Register(&GamePageHooks::Instance());
}

}  // namespace VeyGame
