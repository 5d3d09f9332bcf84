// The tool offer after a stage lost again and again, opened as the level result component opens it
// (here from the lobby, so that its way to the level map is a world switch to see). The sample's
// three items taken into a stage: 1 and 2 in gold (300 and 500), 3 in diamonds (6); 2 is held twice.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "IconPicture.h"
#include "LevelBuytoolsBinder.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleToolTipsImpl.h"
#include "SignedInPlayer.h"
#include "StartPagesTestSupport.h"
#include "WorldLoader.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleToolTipsImpl;

class ToolOffer : public LevelMode {
protected:
    void TearDown() override {
        mAccounts.OnDestroy();
        mAccounts.OnRelease();
        LevelMode::TearDown();
    }
    // Signs in, enters the lobby and lets the result component take and show the offer after a
    // fifth lost try.
    ::testing::AssertionResult Open() {
        if (auto signedIn = SignIn(); !signedIn) return signedIn;
        if (auto lobby = EnterWorld(VeyGame::LOAD_MAINWINDOW); !lobby) return lobby;
        // The offer as the result scene takes it (without reporting a stage from the lobby).
        mAccounts.mToolTips = Page<PuzzleToolTipsImpl>(VeyGame::PanelType_PuzzleToolTips);
        if (mAccounts.mToolTips == nullptr)
            mAccounts.mToolTips = ZoDynamicCast<PuzzleToolTipsImpl>(
                VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleToolTips, true));
        if (Offer() == nullptr) return ::testing::AssertionFailure() << "no tool offer page";
        Offer()->mPuzzleAccountsComp = &mAccounts;
        VeyGame::SetVisibleAtOnce(Offer(), false);
        mAccounts.SaveFailedCountInfo(5);
        if (!mAccounts.NeedPuzzlePropertyGuid()) return ::testing::AssertionFailure() << "no offer due";
        mAccounts.ShowPuzzleToolTips();
        if (auto settled = Settle(); !settled) return settled;
        return PageTest::Binds<VeyGame::LevelBuytoolsBinder>(Offer());
    }
    PuzzleToolTipsImpl* Offer() { return mAccounts.mToolTips; }
    // The offer's controls as its description names them; Open asserts that they bind, so that a
    // missing control stops a test by its name.
    VeyGame::LevelBuytoolsBinder& OfferUi() {
        mOfferUi = {};
        EXPECT_TRUE(PageTest::Binds(mOfferUi, Offer()));
        return mOfferUi;
    }
    VeyGame::LevelBuytoolsBinder mOfferUi;
    // Frames until level mode is the current world (at most a few hundred).
    bool LeftForTheMap() {
        for (int i = 0; i < 400; ++i) {
            if (Loader().GetCurrentType() == VeyGame::LOAD_PUZZLEWINDOW) return true;
            Frames(1);
        }
        return false;
    }
    ZoGUIEventArgs NoArgs() { return ZoGUIEventArgs(Offer(), 0, 0); }

    VeyGame::PuzzleAccountsComp mAccounts;
};

TEST_F(ToolOffer, PositionZeroIsNeverOfferedAndOnlyOneAndTwoAreNamed) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(On(OfferUi().pan_Buymoretool));
    EXPECT_EQ("1", VeyGame::SignedInPlayer()->GetPlayerPersistentInfoByKey(VeyGame::Player::kPropGuideTipsKey));
    ASSERT_EQ(3u, Offer()->mPropList.size()) << "the sample's items taken into a stage";
    // Draws the offer so many times: the positions drawn, each shown as it is named.
    auto draw = [this](int times) {
        std::set<int> drawn;
        for (int i = 0; i < times; ++i) {
            Offer()->RefreshToolTipsPropUI();
            const int index = Offer()->mChooseIndex;
            drawn.insert(index);
            const std::string name = TextOfLabel(OfferUi().lab_Toolname);
            if (index == 1) {
                EXPECT_EQ(Text(530244), name);
            } else if (index == 2) {
                EXPECT_EQ(Text(530245), name);
            } else {
                EXPECT_EQ("", name);
            }
            EXPECT_EQ(std::to_string(Offer()->mPropList[static_cast<std::size_t>(index)].price),
                      TextOfLabel(OfferUi().lab_Diamondnumber));
            EXPECT_EQ(static_cast<std::uint32_t>(index), OfferUi().picc_Toolicon->mIndex);
            // The price after the coin or the diamond it is paid in, at the 32 pixels of its row.
            EXPECT_TRUE(PageTest::ShowsListedIcon(
                OfferUi().picc_cost1,
                Offer()->mPropList[static_cast<std::size_t>(index)].currency == PuzzleToolTipsImpl::kCurrencyDiamond
                    ? VeyGame::kIconItemsTotalDiamonds
                    : VeyGame::kIconPetBonusGold));
            // The icon is the tool the card names, and no picture when it names none.
            const std::vector<ZoGUIFrameRefWrap>& icon = OfferUi().picc_Toolicon->mBackFrames;
            if (index <= 2) {
                EXPECT_EQ(1u, icon.size());
                if (icon.size() == 1) {
                    EXPECT_EQ(static_cast<std::uint32_t>(index == 1 ? VeyGame::kIconOfferShuffle
                                                                    : VeyGame::kIconOfferExtraMoves),
                              icon[0].mFrame.mFrameID);
                }
            } else {
                EXPECT_TRUE(icon.empty());
            }
        }
        return drawn;
    };
    EXPECT_EQ((std::set<int>{1, 2}), draw(100)) << "position 0 is never offered";
    EXPECT_TRUE(Snapshot("level-tool-offer"));
    // Five listed offer 1 to 4; the last two are named by nothing.
    Offer()->mPropList.resize(5);
    EXPECT_EQ((std::set<int>{1, 2, 3, 4}), draw(200));
}

TEST_F(ToolOffer, AHeldToolIsTakenWithoutMoneyAndReplacesTheHistory) {
    Sample().gold = 0;
    Sample().diamonds = 0;
    ASSERT_TRUE(Open());
    VeyGame::SignedInPlayer()->mPropSelectHistory = {3, 4, 5};
    Offer()->mChooseIndex = 1;  // tool 2, held twice
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleToolTips, "btn_ConfirmQu"));
    EXPECT_EQ((std::vector<std::int32_t>{2}), VeyGame::SignedInPlayer()->mPropSelectHistory);
    EXPECT_TRUE(LeftForTheMap());
}

TEST_F(ToolOffer, ExactlyThePriceIsEnoughAndOneLessOpensTheDiamondShop) {
    Sample().diamonds = 5;
    ASSERT_TRUE(Open());
    Offer()->mChooseIndex = 2;  // tool 3, 6 diamonds
    EXPECT_FALSE(Offer()->IsEnoughMoneyForItem(2));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleToolTips, "btn_ConfirmQu"));
    EXPECT_TRUE(PageShown(VeyGame::PanelType_BuyShop)) << "the diamond shop over the offer";
    EXPECT_TRUE(Offer()->mVisible);
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetCurrentType());
    VeyGame::SignedInPlayer()->SetDiamond(6);
    EXPECT_TRUE(Offer()->IsEnoughMoneyForItem(2));
    ZoGUIEventArgs confirm = NoArgs();
    Offer()->CbOnConfirmUseTool(confirm);
    EXPECT_EQ((std::vector<std::int32_t>{3}), VeyGame::SignedInPlayer()->mPropSelectHistory);
    EXPECT_TRUE(VeyGame::SignedInPlayer()->mPropSelectConfirmed) << "taken on the offer's price";
    EXPECT_TRUE(LeftForTheMap());
}

TEST_F(ToolOffer, CancelLeavesAtTheEndOfTheHideAnimationOrAtOnceWithoutOne) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleToolTips, "btn_CancelQu"));
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, Loader().GetCurrentType()) << "the body is still leaving";
    EXPECT_TRUE(LeftForTheMap());
}

TEST_F(ToolOffer, ABodyWithoutHideKeysLeavesAtOnce) {
    ASSERT_TRUE(Open());
    OfferUi().pan_Buymoretool->mAnimData[ZoGUIControl::kAnimHide] = ZoGUIActorKeyData();
    ZoGUIEventArgs cancel = NoArgs();
    Offer()->CbOnCancelUseTool(cancel);
    EXPECT_FALSE(OfferUi().pan_Buymoretool->mVisible);
    EXPECT_TRUE(LeftForTheMap());
}

TEST_F(ToolOffer, FewerThanTwoToolsMakeNoOfferAndAToolWithoutShopRowIsOnlyTakenHeld) {
    ASSERT_TRUE(Open());
    // A tool without a shop row: no currency, price 0 (in the place of the third, not held).
    PuzzleToolTipsImpl::MyPropData bare;
    Offer()->mPropList.at(2) = bare;
    EXPECT_FALSE(Offer()->IsEnoughMoneyForItem(2));
    EXPECT_TRUE(Offer()->IsEnoughMoneyForItem(1)) << "held";
    // One tool: nothing to draw, and the result component offers nothing.
    Offer()->mPropList.resize(1);
    Offer()->mChooseIndex = 0;
    EXPECT_FALSE(Offer()->CanOffer());
    EXPECT_FALSE(mAccounts.NeedPuzzlePropertyGuid());
    Offer()->RefreshToolTipsPropUI();
    EXPECT_EQ(0, Offer()->mChooseIndex);
    Offer()->mPropList.clear();
    Offer()->RefreshToolTipsPropUI();
    EXPECT_EQ(0, Offer()->mChooseIndex);
    // Fewer than five losses, or three showings, offer nothing either.
    Offer()->mPropList.resize(5);
    mAccounts.SaveFailedCountInfo(4);
    EXPECT_FALSE(mAccounts.NeedPuzzlePropertyGuid());
    mAccounts.SaveFailedCountInfo(5);
    VeyGame::SignedInPlayer()->SavePlayerPersistentInfo(VeyGame::Player::kPropGuideTipsKey, "3");
    EXPECT_FALSE(mAccounts.NeedPuzzlePropertyGuid());
}

}  // namespace
}  // namespace LevelModeTest
