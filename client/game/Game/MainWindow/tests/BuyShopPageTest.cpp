// The buy shop opened from the lobby on the fake server's sample player, driven through the page
// harness: its pages and frame animation, its rows, the heart and gold purchases (621) with the
// server's answers, its return to the lobby by the lobby's status, and the diamond page's products
// and top-up bonus panels.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AccountsComp.h"
#include "AppConfiguration.h"
#include "BuyShopImpl.h"
#include "CIapControl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPayUtil.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FakePackages.h"
#include "FakePaymentPeer.h"
#include "GameEvent.h"
#include "Ledger.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PageHarness.h"
#include "PageHooks.h"
#include "PageRowsSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PaymentSession.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"
#include "TextId.h"
#include "UIViewController.h"
#include "VeyGameConfig.h"
#include "VqTallyDelegateObserver.h"
#include "WeekGameSystem.h"
#include "WorldLoader.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "buyBinder.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

class BuyShopPageTest : public PageHarness {
protected:
    void SetUp() override {
        // The store control asks the store again in each run.
        CIapControl::getInstance()->Reset();
        PageHarness::SetUp();
    }
    void TearDown() override {
        CvPayUtil::GetIns()->Clear();
        CIapControl::getInstance()->Reset();
        PageHarness::TearDown();
    }

    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        return Settle();
    }
    static BuyShopImpl* Shop() {
        return ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, false));
    }
    // The built shop's controls, bound by the test's own binder.
    static buyBinder Ui() {
        buyBinder ui;
        EXPECT_TRUE(PageTest::Binds(ui, Shop()));
        return ui;
    }
    // The diamonds the lobby's currency bar shows.
    static std::string ShownDiamonds() {
        const ZoGUILabel* label = PageTest::ControlOrFail<ZoGUILabel>(
            PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false), "label_crystal");
        return label != nullptr ? label->GetTextA() : std::string();
    }
    // The timed round's result scene's controller, null outside the scene.
    static AccountsComp* ResultController() {
        Talum::Entity* scene = Talum::EntityManager::self != nullptr
                                   ? Talum::EntityManager::self->GetLiveEntity(WorldLoader::ACCOUNTS_ENTITY)
                                   : nullptr;
        if (scene == nullptr) return nullptr;
        for (std::uint32_t family = 0; family < 16; ++family) {
            if (auto* comp = dynamic_cast<AccountsComp*>(scene->GetComponent(family))) return comp;
        }
        return nullptr;
    }
    bool Heard(std::int32_t id) const {
        const auto ids = EventIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static MainWindowComp* Lobby() {
        auto* page = ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, false));
        return page != nullptr ? page->GetComponent() : nullptr;
    }
    static bool FrameAnimating() {
        const ZoGUIPanel* frame = Ui().pan_buyItem;
        return frame->mAnimKeyCtrl != nullptr && frame->mAnimKeyCtrl->mPlay;
    }
    // Opens the shop from the lobby's currency bar and lets its frame settle.
    ::testing::AssertionResult OpenFromBar(const char* plus) {
        if (auto r = Press(plus); !r) return r;
        return Settle();
    }
    // Local "Y-M-D h-m-s" of a time.
    static std::string EndText(std::int64_t when) {
        const std::time_t t = static_cast<std::time_t>(when);
        std::tm parts{};
        localtime_r(&t, &parts);
        char text[64];
        std::snprintf(text, sizeof text, "%d-%d-%d %d-%d-%d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                      parts.tm_hour, parts.tm_min, parts.tm_sec);
        return text;
    }

    // Whether the store's list-error box is queued.
    bool ListErrorShown() {
        const std::vector<std::string> listError{Text(500003)};
        for (const PageTest::Box& box : Boxes()) {
            if (box.texts == listError) return true;
        }
        return false;
    }

    // Promotion end texts and mail dates are local times: one zone for every run.
    PageRows::FixedTimeZone mZone{"UTC"};
};

TEST_F(BuyShopPageTest, TheBarsPlusOpensTheShopWhoseFrameAnimatesOnlyWhenItWasClosed) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(Press("btn_addcoin"));
    Frames(8);
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(Lobby(), shop->mMainWindowComp);
    EXPECT_TRUE(shop->mVisible);
    EXPECT_EQ(BuyShopImpl::kPageGold, shop->mOpenPage);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    EXPECT_TRUE(FrameAnimating()) << "the closed shop's frame plays its show animation";
    ClearEvents();
    // A close during the show animation is not taken.
    PageTest::Tap(Ui().btn_cancel);
    EXPECT_EQ(BuyShopImpl::kPageGold, shop->mOpenPage);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Ui().TabPage_Gold->mVisible);
    EXPECT_FALSE(Ui().TabPage_Heart->mVisible);
    EXPECT_GE(Sent(PkgCS::kCmdGetAttrByKeywordReq).size(), 1u) << "the shown shop asks whether the diamonds changed";

    // The lobby's heart page while the shop is open: a switch without the animation.
    shop->OnOpenBuyHeart();
    EXPECT_FALSE(FrameAnimating());
    EXPECT_EQ(BuyShopImpl::kPageHeart, shop->mOpenPage);
    EXPECT_TRUE(Ui().TabPage_Heart->mVisible);
    EXPECT_FALSE(Ui().TabPage_Gold->mVisible);
    // The picture once the shop has settled, the clock a second on.
    ASSERT_TRUE(Settle());
    Frames(30);
    EXPECT_TRUE(Snapshot("buyshop-hearts"));

    // After the animation the close is taken at once; the lobby comes back when the frame is gone.
    ClearEvents();
    ASSERT_TRUE(Press("btn_cancel"));
    EXPECT_EQ(BuyShopImpl::kPageNone, shop->mOpenPage);
    EXPECT_TRUE(shop->mVisible);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shop->mVisible);
    const auto ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiCloseSound));
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_BuyShopHidden));
    auto* lobbyPage = PanelCenter::self->GetPanel(PanelType_MainWindow, false);
    ASSERT_NE(nullptr, lobbyPage);
    EXPECT_TRUE(lobbyPage->mVisible) << "the lobby page is back";
}

// A purchase-bonus activity on a heart offer: its row shows the bonus and the count with the
// bonus added, the other rows their plain count.
TEST_F(BuyShopPageTest, ARowWithABonusShowsTheCountPlusTheBonus) {
    ASSERT_TRUE(InLobby());
    VeyGameConfig* config = ConfigCenter::self->GetVeyGameConfig();
    ASSERT_GE(config->GetShopDiamondLength(1), 2);
    const ShopDiamondData offer = config->GetShopDiamondData(0, 1);
    const std::uint64_t now = Sample().serverTime;
    Server().Send(FakeReplies::Push(762, [&offer, now](PkgCS::CSPKGBody& body) {
        PkgCS::CSActivityCenterAddOldActNtf& ntf = body.CSActivityCenterAddOldActNtf;
        ntf.activityCount = 1;
        PkgCS::CSActivityData& entry = ntf.activities[0];
        entry.elem.activityType = 1;
        entry.elem.activity.construct(1);
        entry.elem.activity.VeyPurchaseDiscount.value1 = static_cast<std::uint32_t>(offer.shopId);
        entry.elem.activity.VeyPurchaseDiscount.value2 = 3;
        entry.longValue1 = now - 3600;
        entry.longValue2 = now + 86400;
        entry.longValue3 = 9001;
        entry.value1 = 1;
        entry.value2 = 99;
        entry.value3 = 3;
    }));
    Frames(3);
    ASSERT_TRUE(OpenFromBar("btn_addheart"));
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ZoGUIListBoxAdvItem* bonus = PageRows::Row(Ui().ListBoxCol_Heart, 0);
    ASSERT_NE(nullptr, bonus);
    EXPECT_TRUE(PageRows::RowShown(bonus, "Pan_buydiscount"));
    EXPECT_EQ("x" + std::to_string(offer.heartCount + 3), PageRows::RowText(bonus, "Lab_heartnow"));
    EXPECT_EQ(Text(kTextBonus) + "3", PageRows::RowText(bonus, "lab_heartgift"));
    ZoGUIListBoxAdvItem* plain = PageRows::Row(Ui().ListBoxCol_Heart, 1);
    ASSERT_NE(nullptr, plain);
    EXPECT_TRUE(PageRows::RowShown(plain, "Pan_buyheart"));
    EXPECT_FALSE(PageRows::RowShown(plain, "Pan_buydiscount"));
}

TEST_F(BuyShopPageTest, RowsShowTheOffersAndPurchasesFollowTheServersAnswer) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromBar("btn_addheart"));
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ZoGUIListBoxAdvItem* hearts0 = PageRows::Row(Ui().ListBoxCol_Heart, 0);
    ASSERT_NE(nullptr, hearts0);
    EXPECT_TRUE(PageRows::RowShown(hearts0, "Pan_buyheart")) << "no discount runs";
    EXPECT_FALSE(PageRows::RowShown(hearts0, "Pan_buydiscount"));
    EXPECT_EQ("5", PageRows::RowText(hearts0, "Lab_heart"));
    EXPECT_EQ("10", PageRows::RowText(hearts0, "Lab_buyheartdiamond"));
    EXPECT_EQ(
        1u,
        PageTest::ControlOrFail<ZoGUIPictureCondition>(PageRows::Row(Ui().ListBoxCol_Heart, 1), "picc_heart")->mIndex);

    // The sample's answers by goods id: 11 bought, 12 not enough diamonds, 21 changed, 22 gone.
    struct Case {
        const char* name;
        int page;
        int row;
        std::uint32_t key;
        std::vector<std::string> box;
        std::int32_t event;
    };
    const Case kCases[] = {
        {"bought hearts", BuyShopImpl::kPageHeart, 0, 11, {Text(100023)}, 311},
        {"changed gold offer", BuyShopImpl::kPageGold, 0, 21, {Text(100032)}, 289},
        {"gone gold offer", BuyShopImpl::kPageGold, 1, 22, {Text(100032)}, 289},
        {"not enough diamonds", BuyShopImpl::kPageHeart, 1, 12, {Text(100130), Text(100129)}, 287},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.page == BuyShopImpl::kPageGold) shop->OnOpenBuyCoin();
        if (c.page == BuyShopImpl::kPageHeart) shop->OnOpenBuyHeart();
        ASSERT_TRUE(Settle());
        ZoGUIListBoxBase* list = c.page == BuyShopImpl::kPageGold ? static_cast<ZoGUIListBoxBase*>(Ui().ListBoxCol_Gold)
                                                                  : Ui().ListBoxCol_Heart;
        ZoGUIListBoxAdvItem* row = PageRows::Row(list, c.row);
        ASSERT_NE(nullptr, row);
        const std::size_t before = Sent(PkgCS::kCmdDiamondPurchaseReq).size();
        ClearEvents();
        PageTest::Tap(row->RecChildByName(c.page == BuyShopImpl::kPageGold ? "btn_buy" : "btn_buyheart"));
        Frames(3);
        const auto sent = Sent(PkgCS::kCmdDiamondPurchaseReq);
        ASSERT_EQ(before + 1, sent.size());
        EXPECT_EQ(c.key, sent.back()->body.CSDiamondPurchaseReq.entry.key);
        EXPECT_EQ(0u, sent.back()->body.CSDiamondPurchaseReq.discountEnd) << "no activity runs";
        const auto ids = EventIds();
        EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiConfirmSound));
        EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), c.event));
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(c.box, Boxes()[0].texts);
        ASSERT_TRUE(AnswerBox(0));
        Frames(2);
        if (c.event == 287) {
            EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage) << "the lobby's prompt opens the diamond page";
            EXPECT_TRUE(Ui().TabPage_Diamond->mVisible);
        }
    }
    // The changed offer shows the server's record; the gone one left the gold list.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1u, Ui().ListBoxCol_Gold->GetItemCount());
    ZoGUIListBoxAdvItem* gold0 = PageRows::Row(Ui().ListBoxCol_Gold, 0);
    ASSERT_NE(nullptr, gold0);
    EXPECT_EQ("5001", PageRows::RowText(gold0, "Lab_gold"));
    EXPECT_EQ("11", PageRows::RowText(gold0, "lad_diamond"));
    shop->OnOpenBuyCoin();
    ASSERT_TRUE(Settle());
    Frames(30);
    EXPECT_TRUE(Snapshot("buyshop-gold"));
}

TEST_F(BuyShopPageTest, TheClosingShopReturnsByItsOwnerAndTheLobbysStatus) {
    Sample().weekContest.id = 7;  // the sample's contest runs
    ASSERT_TRUE(InLobby());
    MainWindowComp* lobby = Lobby();
    ASSERT_NE(nullptr, lobby);
    struct Case {
        UIStatus status;
        // The page the closing goes back to in place of the lobby page; none: not one of those.
        PanelType backTo;
        bool backToPets;
    };
    const Case kCases[] = {
        {kUIStatusMatch, PanelType_PvpNewMatch, false}, {kUIStatusChallenge, PanelType_ChallengeRank, false},
        {kUIStatusPetHome, PanelType_None, true},       {kUIStatusShoppingMall, PanelType_ShoppingMall, false},
        {kUIStatusSetting, PanelType_None, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        lobby->OnlyForShowBuy(3);
        ASSERT_TRUE(Settle());
        lobby->PushUIStatus(c.status);
        // A live match type chosen (its stake taken) before the shop opened.
        MatchSystem* match = SignedInPlayer()->GetMatchSystem();
        match->mBetState = 0;
        match->mChosenType = 2;
        match->mRematch = true;
        match->mRematchStage = 3;
        ClearEvents();
        ASSERT_TRUE(Press("btn_cancel"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Shop()->mVisible);
        if (c.backTo != PanelType_None) {
            ZoGUIControl* back = PanelCenter::self->GetPanel(c.backTo, false);
            ASSERT_NE(nullptr, back);
            EXPECT_TRUE(back->mVisible) << "back on page " << c.backTo;
            ASSERT_NE(nullptr, PanelCenter::self->GetPanel(PanelType_MainWindow, false));
            EXPECT_FALSE(PanelCenter::self->GetPanel(PanelType_MainWindow, false)->mVisible);
            if (ZoGUIControl* page = PanelCenter::self->GetPanel(c.backTo, false)) page->Hide(false);
        }
        const auto ids = EventIds();
        EXPECT_EQ(c.backToPets, std::find(ids.begin(), ids.end(), GameEvent_BackToPets) != ids.end());
        // The close from the live match's friend list gives the choice up; the lobby page keeps it.
        if (c.status == kUIStatusChallenge || c.status == kUIStatusSetting) {
            const bool reset = c.status == kUIStatusChallenge;
            EXPECT_EQ(reset ? 1 : 0, match->mBetState);
            EXPECT_EQ(reset ? 0 : 2, match->mChosenType);
            EXPECT_EQ(!reset, match->mRematch);
            EXPECT_EQ(reset ? -1 : 3, match->mRematchStage);
        }
        auto* lobbyPage = PanelCenter::self->GetPanel(PanelType_MainWindow, false);
        ASSERT_NE(nullptr, lobbyPage);
        if (c.status == kUIStatusSetting) {
            EXPECT_TRUE(lobbyPage->mVisible) << "any other status: the lobby page";
        }
        lobby->PopUIStatus();
    }

    // The owners of the other scenes that bind the shop as they start. The timed round's result owns
    // it once it opens the pet home: its gold page closes the pet home (430) and its closing hands
    // the pet pages back (431). The weekly contest's screen has nothing to restore: the shop hides.
    struct OwnerCase {
        const char* name;
        std::int32_t world;
        bool result;
    };
    const OwnerCase kOwners[] = {{"timed round's result", LOAD_ACCOUNTS, true},
                                 {"weekly contest", LOAD_WEEKGAME, false}};
    // The rows above left a live match chosen; the result scene below is a timed round's.
    SignedInPlayer()->GetMatchSystem()->mBetState = 1;
    SignedInPlayer()->GetMatchSystem()->mRematch = false;
    for (const OwnerCase& c : kOwners) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterWorld(c.world));
        ASSERT_TRUE(Settle());
        ClearEvents();
        AccountsComp* result = c.result ? ResultController() : nullptr;
        if (c.result) {
            ASSERT_NE(nullptr, result);
            result->EnterPetHome();
        }
        BuyShopImpl* shop = Shop();
        ASSERT_NE(nullptr, shop);
        EXPECT_EQ(nullptr, shop->mMainWindowComp) << "the lobby let the shop go";
        if (c.result) {
            EXPECT_EQ(result, shop->mAccountsComp);
            EXPECT_EQ(nullptr, shop->mPetHomeWindowComp);
            shop->BringToFront();
            shop->OnOpenBuyCoin();
        } else {
            EXPECT_EQ(nullptr, shop->mAccountsComp) << "the contest took the shop from every owner";
            EXPECT_EQ(nullptr, shop->mPetHomeWindowComp);
            EXPECT_EQ(nullptr, shop->mPuzzleWindowComp);
            // Too few diamonds for a ticket: the contest opens the shop's diamond page.
            SignedInPlayer()->SetDiamond(0);
            SignedInPlayer()->GetWeekGameSystem().BuyTicketWithDiamond();
            EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
        }
        EXPECT_TRUE(shop->mVisible);
        EXPECT_EQ(c.result, Heard(GameEvent_PetPagesShopOpening)) << "the paid page closes the result's pet home";
        ASSERT_TRUE(Settle());
        ClearEvents();
        ASSERT_TRUE(Press("btn_cancel"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(shop->mVisible);
        EXPECT_EQ(BuyShopImpl::kPageNone, shop->mOpenPage);
        EXPECT_TRUE(Heard(GameEvent_BuyShopHidden));
        EXPECT_EQ(c.result, Heard(GameEvent_BackToPets));
        const ZoGUIControl* lobbyPage = PanelCenter::self->GetPanel(PanelType_MainWindow, false);
        EXPECT_TRUE(lobbyPage == nullptr || !lobbyPage->mVisible) << "the lobby stays away";
    }
}

TEST_F(BuyShopPageTest, TheLobbyTakingTheShopClearsItsOtherOwners) {
    ASSERT_TRUE(InLobby());
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    // Another scene's controller still named as the owner when the lobby starts again.
    AccountsComp formerOwner;
    shop->mAccountsComp = &formerOwner;
    ASSERT_TRUE(EnterWorld(6));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(shop, Shop());
    EXPECT_EQ(Lobby(), shop->mMainWindowComp);
    EXPECT_EQ(nullptr, shop->mAccountsComp);
    EXPECT_EQ(nullptr, shop->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, shop->mPetHomeWindowComp);
    shop->mAccountsComp = nullptr;
}

TEST_F(BuyShopPageTest, LobbyEventsRefreshTheShop) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    // 169 (rated): the rate button goes.
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    Ui().btn_Rate->Show(false);
    Post(169);
    Frames(10);
    EXPECT_FALSE(Ui().btn_Rate->mVisible);
    // 289 (an offer changed): the lists are rebuilt from the configuration.
    ConfigCenter::self->GetVeyGameConfig()->EraseShopDiamondInfo(11);
    Post(289);
    Frames(2);
    EXPECT_EQ(1u, Ui().ListBoxCol_Heart->GetItemCount());
    // 379 (promotion data arrived) with the diamond page open: the plain panel without a promotion.
    Post(379);
    Frames(10);
    EXPECT_TRUE(Ui().pan_AndroidCharge4->mVisible);
}

TEST_F(BuyShopPageTest, AsksFromTheLogicReachTheBuiltShop) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    PageHooks* pages = PageHooks::Get();
    ASSERT_NE(nullptr, pages);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ASSERT_LT(0u, Ui().ListBoxCol_Diamond->GetItemCount());
    // The server's empty product list leaves the diamond list without rows.
    pages->ResetDiamondShop(0);
    EXPECT_EQ(0u, Ui().ListBoxCol_Diamond->GetItemCount());
    // A match asked for without hearts: the open shop switches to its heart page.
    pages->OpenShopForHearts();
    EXPECT_EQ(BuyShopImpl::kPageHeart, Shop()->mOpenPage);
    EXPECT_TRUE(Ui().TabPage_Heart->mVisible);
    EXPECT_FALSE(Ui().TabPage_Diamond->mVisible);
}

TEST_F(BuyShopPageTest, ProductRowsShowPictureCountPriceAndTag) {
    ASSERT_TRUE(InLobby());
    const struct {
        std::uint32_t number;
        std::int32_t picture;
    } kPictures[] = {{0, 0}, {1, 1}, {3, 2}, {7, 3}, {10, 4}, {11, 0}, {12, 0}, {13, 4}, {0xFFFFFFFFu, 4}};
    for (const auto& p : kPictures) EXPECT_EQ(p.picture, BuyShopImpl::DiamondPicture(p.number)) << p.number;

    VeyGameConfig* config = ConfigCenter::self->GetVeyGameConfig();
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ASSERT_EQ(static_cast<unsigned long>(config->GetIapProductCount()), Ui().ListBoxCol_Diamond->GetItemCount());
    ZoGUIListBoxAdvItem* row = PageRows::Row(Ui().ListBoxCol_Diamond, 1);
    ASSERT_NE(nullptr, row);
    // The 300 package grants 30 more: its row shows what it grants, the count with the bonus.
    EXPECT_TRUE(PageRows::RowShown(row, "Pan_buydiscount"));
    EXPECT_FALSE(PageRows::RowShown(row, "Pan_buydiamond"));
    EXPECT_EQ("x330", PageRows::RowText(row, "Lab_diamondnow"));
    EXPECT_EQ(Text(kTextBonus) + "30", PageRows::RowText(row, "lab_diamondgift"));
    // The 60 package has no bonus: its plain count.
    ZoGUIListBoxAdvItem* plain = PageRows::Row(Ui().ListBoxCol_Diamond, 0);
    ASSERT_NE(nullptr, plain);
    EXPECT_TRUE(PageRows::RowShown(plain, "Pan_buydiamond"));
    EXPECT_FALSE(PageRows::RowShown(plain, "Pan_buydiscount"));
    EXPECT_EQ("60", PageRows::RowText(plain, "Lab_diamondnum"));
    EXPECT_EQ(CIapControl::FormatPrice(30.0), PageRows::RowText(row, "lab_rmbicon")) << "the store stand-in's price";
    EXPECT_EQ("", PageRows::RowText(row, "lab_rmb"));
    EXPECT_EQ(1u, PageTest::ControlOrFail<ZoGUIPictureCondition>(row, "picc_diamond")->mIndex) << "product number 2";
    for (int tag = 0; tag <= 3; ++tag) EXPECT_FALSE(PageRows::RowShown(row, "lab_buydiamondtag" + std::to_string(tag)));

    // A tag from the server's product list marks its row with that mark only.
    ZoGUIListBoxAdvItem* tagged = PageRows::Row(Ui().ListBoxCol_Diamond, 2);
    ASSERT_NE(nullptr, tagged);
    PageTest::ControlOrFail<ZoGUILabel>(tagged, "lab_buydiamondtag0")->Show(false);
    shop->RefreshBuyDiamod(tagged, 2);
    EXPECT_FALSE(PageRows::RowShown(tagged, "lab_buydiamondtag0")) << "every tag mark is hidden first";
    EXPECT_TRUE(PageRows::RowShown(tagged, "lab_buydiamondtag2"));
    // A shown mark says what it marks.
    EXPECT_EQ("Best value", PageRows::RowText(tagged, "lab_buydiamondtag2"));
    EXPECT_EQ("Popular", PageRows::RowText(plain, "lab_buydiamondtag1")) << "the sample's first product, tag 1";
    EXPECT_TRUE(PageRows::RowShown(plain, "lab_buydiamondtag1"));
    ASSERT_TRUE(Settle());
    Frames(30);
    EXPECT_TRUE(Snapshot("buyshop-diamonds"));
}

TEST_F(BuyShopPageTest, TheDiamondPageListsThePricesOfTheProductsTheStoreKnowsOrTheListError) {
    // The store stand-in answers the products the sample world sells, or fails the request.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        StoreProducts::Get()->SetRequestFailure(failing ? -1009 : 0, failing ? "The network is down." : "");
        CIapControl::getInstance()->Reset();
        if (!failing) {
            ASSERT_TRUE(InLobby());
        } else {
            // The store is asked again as the diamond page opens.
            ASSERT_TRUE(Press("btn_cancel"));
            ASSERT_TRUE(Settle());
        }
        ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
        Frames(2);
        EXPECT_EQ(failing, ListErrorShown());
        if (!failing) {
            ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
            ZoGUIListBoxAdvItem* row = PageRows::Row(Ui().ListBoxCol_Diamond, 2);
            ASSERT_NE(nullptr, row);
            EXPECT_EQ(CIapControl::FormatPrice(98.0), PageRows::RowText(row, "lab_rmbicon"));
        }
    }
}

TEST_F(BuyShopPageTest, ADiamondRowsBuyGoesToTheStoreControl) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    Frames(5);
    ASSERT_TRUE(Settle());
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ZoGUIListBoxAdvItem* row = PageRows::Row(Ui().ListBoxCol_Diamond, 1);
    ASSERT_NE(nullptr, row);
    const std::vector<std::string>& known = CIapControl::getInstance()->mStoreProductIds;
    EXPECT_NE(known.end(), std::find(known.begin(), known.end(), "vg.diamonds.300"));
    ClearEvents();
    PageTest::Tap(row->RecChildByName("btn_buyDiamond"));
    const auto ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiConfirmSound));
    // The store knows the product: no list error, the purchase goes on to the payment bridge.
    for (const PageTest::Box& box : Boxes()) EXPECT_NE(std::vector<std::string>{Text(500003)}, box.texts);
}

// A purchase the payment SDK refuses before sending anything (its session lacks the pf key, as
// without a payment peer): the wait layer the buy put up closes and the player hears of it.
TEST_F(BuyShopPageTest, ADiamondBuyRefusedByThePaymentSdkClosesTheWaitAndSaysSo) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    Frames(5);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ZoGUIListBoxAdvItem* row = PageRows::Row(Ui().ListBoxCol_Diamond, 1);
    ASSERT_NE(nullptr, row);
    ZoGUIControl* buy = row->RecChildByName("btn_buyDiamond");
    ASSERT_NE(nullptr, buy);
    std::vector<std::string> heard;
    Corvane::Tally::IAP::VqTallyDelegateObserver::listener() = [&](const std::string& line) { heard.push_back(line); };
    PageTest::Tap(buy);
    Frames(6);
    Corvane::Tally::IAP::VqTallyDelegateObserver::listener() = nullptr;
    bool refused = false;
    for (const std::string& line : heard)
        refused = refused || line.find("cannot be null or empty") != std::string::npos;
    ASSERT_TRUE(refused) << "the SDK refused the purchase's arguments";
    const std::vector<unsigned>& waiting = PopupGUI::self->GetRequestIds();
    EXPECT_EQ(0, std::count(waiting.begin(), waiting.end(), CIapControl::kLoadingId)) << "the wait closed";
    bool told = false;
    for (const PageTest::Box& box : Boxes()) told = told || box.texts == std::vector<std::string>{Text(500001)};
    EXPECT_TRUE(told) << "the purchase's failure is shown";
}

// Hears the store stand-in's transactions: the product of each update, in order.
class ShopStoreEar : public StorePaymentObserver {
public:
    void paymentQueueUpdatedTransactions(const std::vector<std::shared_ptr<StoreTransaction>>& list) override {
        for (const auto& transaction : list) products.push_back(transaction->productIdentifier);
    }
    std::vector<std::string> products;
};

// A whole-game payment run for one test: the payment peer telling the game server what it delivered,
// the SDK pointed at it under the game's offer, the store sheet's root controller, and the
// signed-in player's session, scripted to sell every product it is asked for.
class PaidStore {
public:
    PaidStore(const std::string& openId, const std::string& deliveries)
        : peer("BASEKEY-16-CHARS", deliveries), mOpenId(openId) {}
    ~PaidStore() {
        PumpUntilIdle();
        ReleasePaymentSdk();
        StorePaymentQueue::defaultQueue()->reset();
        AppConfiguration::Get()->setValue("Nexo_OfferId", mFormerOffer);
        if (PanelCenter::self != nullptr) PanelCenter::self->SetRootViewController(nullptr);
    }
    ::testing::AssertionResult Open() {
        if (!peer.Started()) return ::testing::AssertionFailure() << "the payment peer did not start";
        AppConfiguration* bundle = AppConfiguration::Get();
        mFormerOffer = bundle->objectForInfoDictionaryKey("Nexo_OfferId");
        bundle->setValue("Nexo_OfferId", "1450000001");
        ResetPaymentSdk(peer);
        PanelCenter::self->SetRootViewController(mRoot.get());
        if (!RegisterPaymentSession(peer, 2)) return ::testing::AssertionFailure() << "no payment session";
        // The purchase is the signed-in player's, as the game's log-in leaves the bridge.
        CvPlatformUtil::GetIns()->mAuthData.openId = mOpenId;
        Json::Value config;
        config["config"]["quantity"] = 1;
        Json::Value order;
        order["reply"]["ret"] = 0;
        order["reply"]["msg"] = "ok";
        order["reply"]["billno"] = "B1";
        Json::Value provide;
        provide["reply"]["ret"] = 0;
        provide["reply"]["msg"] = "ok";
        for (const auto& [key, reply] : {std::pair{"pay_get_config", config}, {"order", order}, {"provide", provide}}) {
            Json::Value replies(Json::arrayValue);
            replies.append(reply);
            if (!peer.Script(key, replies)) return ::testing::AssertionFailure() << "no script for " << key;
        }
        return ::testing::AssertionSuccess();
    }
    // The products the payment server was asked to configure, in order.
    std::vector<std::string> Configured() {
        std::vector<std::string> products;
        for (const Json::Value& request : peer.Requests()) {
            if (request["key"].asString() == "pay_get_config") products.push_back(Field(request["enc"], "productid"));
        }
        return products;
    }

    FakePaymentPeer peer;

private:
    std::string mOpenId;
    Json::Value mFormerOffer;
    // The store's sheet hangs under the window's root controller, which the shell sets.
    std::shared_ptr<ui::ViewController> mRoot = std::make_shared<ui::ViewController>();
};

TEST_F(BuyShopPageTest, ADiamondRowsBuyReachesTheStoreWithItsProductAndItsDiamondsReachThePlayer) {
    ASSERT_TRUE(InLobby());
    PaidStore store(Sample().openId, PaymentDeliveries());
    ASSERT_TRUE(store.Open());
    ShopStoreEar ear;
    StorePaymentQueue::defaultQueue()->addTransactionObserver(&ear);

    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    Frames(5);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
    ZoGUIListBoxAdvItem* row = PageRows::Row(Ui().ListBoxCol_Diamond, 1);
    ASSERT_NE(nullptr, row);
    PageTest::Tap(row->RecChildByName("btn_buyDiamond"));

    // The row's product goes to the payment server and on to the store, which sells it.
    EXPECT_TRUE(PumpUntil(
        [&] { return std::find(ear.products.begin(), ear.products.end(), "vg.diamonds.300") != ear.products.end(); }));
    EXPECT_EQ(std::vector<std::string>{"vg.diamonds.300"}, store.Configured());
    for (const std::string& product : ear.products) EXPECT_EQ("vg.diamonds.300", product);
    StorePaymentQueue::defaultQueue()->removeTransactionObserver(&ear);
    // The delivered purchase is told to the player at the payment bridge's poll.
    const std::size_t asked = Sent(PkgCS::kCmdGetAttrByKeywordReq).size();
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(Server());
    ASSERT_NE(nullptr, ledger);
    const std::uint32_t before = ledger->diamonds;
    PumpUntilIdle();
    Frames(6);
    bool told = false;
    for (const PageTest::Box& box : Boxes()) told = told || box.texts == std::vector<std::string>{Text(500002)};
    EXPECT_TRUE(told);
    // The delivery asks the balance once, and the server credits the package with its bonus.
    Frames(10);
    EXPECT_EQ(asked + 1, Sent(PkgCS::kCmdGetAttrByKeywordReq).size());
    EXPECT_EQ(before + 330, ledger->diamonds);
    Player* player = SignedInPlayer();
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(static_cast<std::int64_t>(ledger->diamonds), static_cast<std::int64_t>(player->GetDiamond()));
}

// Two packages bought one after the other: each purchase completes, its wait closes and the
// balance the page shows and the server's ledger take both packages.
TEST_F(BuyShopPageTest, TwoDiamondPackagesBoughtInARowBothComplete) {
    ASSERT_TRUE(InLobby());
    PaidStore store(Sample().openId, PaymentDeliveries());
    ASSERT_TRUE(store.Open());
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    Frames(5);
    ASSERT_TRUE(Settle());
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(Server());
    ASSERT_NE(nullptr, ledger);
    Player* player = SignedInPlayer();
    ASSERT_NE(nullptr, player);
    auto waiting = [] {
        const std::vector<unsigned>& ids = PopupGUI::self->GetRequestIds();
        return std::count(ids.begin(), ids.end(), CIapControl::kLoadingId) > 0;
    };
    auto completions = [&] {
        int count = 0;
        for (const PageTest::Box& box : Boxes()) count += box.texts == std::vector<std::string>{Text(500002)};
        return count;
    };
    // Rows 1 and 0: 300 diamonds with a bonus of 30, then 60.
    const struct {
        int row;
        const char* product;
        std::uint32_t diamonds;
    } kBuys[] = {{1, "vg.diamonds.300", 330}, {0, "vg.diamonds.60", 60}};
    std::vector<std::string> products;
    for (const auto& buy : kBuys) {
        SCOPED_TRACE(buy.product);
        products.push_back(buy.product);
        const std::uint32_t before = ledger->diamonds;
        const int told = completions();
        ASSERT_TRUE(PageTest::Binds<buyBinder>(Shop()));
        ZoGUIListBoxAdvItem* row = PageRows::Row(Ui().ListBoxCol_Diamond, buy.row);
        ASSERT_NE(nullptr, row);
        PageTest::Tap(row->RecChildByName("btn_buyDiamond"));
        EXPECT_TRUE(waiting()) << "the buy shows the wait";
        EXPECT_TRUE(PumpUntil([&] {
            Frames(1);
            return !waiting() && ledger->diamonds == before + buy.diamonds &&
                   player->GetDiamond() == static_cast<std::int64_t>(ledger->diamonds);
        })) << "the purchase completes";
        PumpUntilIdle();
        Frames(10);
        EXPECT_FALSE(waiting());
        EXPECT_EQ(told + 1, completions()) << "the completion is told once";
        EXPECT_EQ(before + buy.diamonds, ledger->diamonds);
        EXPECT_EQ(static_cast<std::int64_t>(ledger->diamonds), static_cast<std::int64_t>(player->GetDiamond()));
        EXPECT_EQ(products, store.Configured());
        // The player closes the completion's box before buying again.
        ASSERT_TRUE(AnswerBox(0));
        // The payment SDK ignores a purchase within a second of the one before, without an answer:
        // a press that soon is not taken, so that no wait stays up that nothing would take away. The
        // frames the purchase took depend on how soon the servers answered: on a loaded machine the
        // second may have gone by already, and then a press would rightly be taken.
        if (!VeyGame::CvPlatformUtil::GetIns()->TakesAPayNow()) {
            PageTest::Tap(PageRows::Row(Ui().ListBoxCol_Diamond, kBuys[1].row)->RecChildByName("btn_buyDiamond"));
            EXPECT_FALSE(waiting()) << "a press too soon after the last purchase shows no wait";
        }
        // The player's next press comes later than that, when the bar has rolled to the new balance.
        Frames(40);
        for (int frame = 0; frame < 120 && !VeyGame::CvPlatformUtil::GetIns()->TakesAPayNow(); ++frame) Frames(1);
        EXPECT_TRUE(VeyGame::CvPlatformUtil::GetIns()->TakesAPayNow()) << "the SDK takes a purchase again";
        EXPECT_EQ(std::to_string(ledger->diamonds), ShownDiamonds()) << "the bar shows the balance";
    }
}

TEST_F(BuyShopPageTest, EndTextsReadAsLocalTimes) {
    const struct {
        const char* text;
        std::int64_t seconds;
    } kCases[] = {
        {"2014-12-31 23-59-59", 1420070399},
        {"2014-12-31 23:59:59", 1420066800},  // another separator: hour 23, minute and second 0
        {"2014-12-31", 1420070400 - 86400 + 2014 * 3600 + 12 * 60 + 31},  // no blank: both halves the same
    };
    for (const auto& c : kCases) EXPECT_EQ(c.seconds, BuyShopImpl::GetAnsTime(c.text)) << c.text;
}

TEST_F(BuyShopPageTest, BonusPanelsFollowThePromotion) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenFromBar("btn_adddiamond"));
    BuyShopImpl* shop = Shop();
    ASSERT_NE(nullptr, shop);
    ASSERT_TRUE(PageTest::Binds<buyBinder>(shop));
    CvPayUtil* pay = CvPayUtil::GetIns();
    const std::int64_t now = Player::GetDeviceTime();
    auto shown = [] {
        std::vector<int> panels;
        const ZoGUIPanel* all[] = {Ui().pan_AndroidCharge1, Ui().pan_AndroidCharge2, Ui().pan_AndroidCharge3,
                                   Ui().pan_AndroidCharge4, Ui().pan_AndroidCharge5};
        for (int i = 0; i < 5; ++i) {
            if (all[i]->mVisible) panels.push_back(i + 1);
        }
        return panels;
    };
    EXPECT_TRUE(shown().empty()) << "opening the diamond page hides the panels";

    // Four tiers show the lowest three, with the days left rounded up.
    pay->mPromotionReady = true;
    pay->mPromotionTable = {{60, 6}, {30, 3}, {300, 40}, {10, 1}};
    pay->mPromotionEndTime = EndText(now + 90000);
    shop->RefreshMpData();
    EXPECT_EQ(std::vector<int>{3}, shown());
    EXPECT_EQ("10", Ui().pan_AndroidCharge3_lab_BuyNum[0]->GetTextA());
    EXPECT_EQ("30", Ui().pan_AndroidCharge3_lab_BuyNum[1]->GetTextA());
    EXPECT_EQ("60", Ui().pan_AndroidCharge3_lab_BuyNum[2]->GetTextA());
    EXPECT_EQ("6", Ui().pan_AndroidCharge3_lab_GiveNum[2]->GetTextA());
    EXPECT_EQ("2", Ui().pan_AndroidCharge3_lab_LeftTime->GetTextA());
    pay->mPromotionTable = {{10, 1}};
    pay->mPromotionEndTime = EndText(now + 86399);
    shop->RefreshMpData();
    EXPECT_EQ(std::vector<int>{1}, shown());
    EXPECT_EQ("1", Ui().pan_AndroidCharge1_lab_LeftTime->GetTextA());

    // A bonus count wins over tiers.
    pay->mPromotionCount = 3;
    shop->RefreshMpData();
    EXPECT_EQ(std::vector<int>{5}, shown());
    EXPECT_EQ("3", Ui().pan_AndroidCharge5_lab_GiveNum->GetTextA());

    // A promotion that ran out is cleared and the plain panel shows.
    pay->mPromotionCount = 0;
    pay->mPromotionEndTime = EndText(now - 1);
    shop->RefreshMpData();
    EXPECT_EQ(std::vector<int>{4}, shown());
    EXPECT_FALSE(pay->mPromotionReady);
    EXPECT_TRUE(pay->mPromotionTable.empty());
    EXPECT_TRUE(pay->mPromotionEndTime.empty());
}

}  // namespace
