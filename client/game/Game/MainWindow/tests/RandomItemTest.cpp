// The lobby's random item in the whole game: the panel's offer and result, the roll against the
// fake server with its animation time, refusals, the diamond check, and the slot's unlock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "FakePackages.h"
#include "GameCenter.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedTables.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// The answer to this request is command 426, which the tests build themselves when they refuse or
// delay a roll.
constexpr unsigned kCmdRandomItem = 425;

// Drives the random item through real taps on the lobby. First() is the offer with its price and
// roll button, Second() the drawn item. A press on the slot opens one of the two, depending on
// whether the player's record already holds a drawn item. mRandomRollStartTime is -1 whenever no
// roll is running.
class RandomItemTest : public LobbyScene {
protected:
    // Ends on the second lobby page, mPages[1], where the random slot is pressed. Each Settle lets
    // the page come to rest before the next touch.
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PressOn(Lobby().mPages[0].start, "main page btn_start"));
        ASSERT_TRUE(Settle());
    }
    ::testing::AssertionResult PressOn(ZoGUIControl* control, const std::string& what) {
        ::testing::AssertionResult touchable = PageTest::Touchable(control, what);
        // The tap goes out only when the control can be touched. Otherwise the failed result goes
        // back to the caller's ASSERT_TRUE, which prints the reason.
        if (touchable) PageTest::Tap(control);
        return touchable;
    }
    ::testing::AssertionResult PressIn(ZoGUIControl* panel, const char* name) {
        return PressOn(FindControl<ZoGUIControl>(panel, name), name);
    }
    // A control that is not found counts as hidden, the same as one that is found but not visible.
    bool ShownIn(ZoGUIControl* panel, const char* name) const {
        ZoGUIControl* control = FindControl<ZoGUIControl>(panel, name);
        return control != nullptr && control->mVisible;
    }
    std::string LabelIn(ZoGUIControl* panel, const char* name) const {
        auto* label = FindControl<ZoGUILabel>(panel, name);
        // The marker keeps a missing label apart from one whose text is empty.
        return label != nullptr ? label->GetTextA() : "<none>";
    }
    ZoGUIControl* First() const { return LobbyShown(Lobby()).ItemSPFirst_Panel; }
    ZoGUIControl* Second() const { return LobbyShown(Lobby()).ItemSPSecond_Panel; }
    // The player's random-item record as the server pushes it (attribute 17).
    void PushRecord(std::uint32_t drawn, std::uint32_t cost) {
        // Sequence 0 because this package answers no request, unlike the 426 answers, which carry
        // the sequence of theirs.
        Server().Send(FakePackages::Package(253, 0, "", [drawn, cost](PkgCS::CSPKGBody& body) {
            PkgCS::attribute& list = body.CSAttributeNtf.attribute;
            list.attrCount = 1;
            list.attrs[0].keyword = 17;
            PkgCS::inneritem& offer = list.attrs[0].value.randomitem.items[0];
            // A drawn id of 0 means nothing is drawn yet: the count is then 0 and values[0] does
            // not count. PushRecord(0, 30) is therefore an open offer at a price of 30.
            offer.valuesCount = drawn != 0 ? 1 : 0;
            offer.values[0] = drawn;
            offer.extra = cost;
        }));
        Frames(2);
    }
    // Frames of game time, none longer than a tenth of a second.
    void Spend(int ms) {
        // Spend(1450) runs fourteen steps of 100 ms and one of 50. Zero or a negative time runs no
        // frame at all.
        for (; ms > 0; ms -= 100) Advance(ms < 100 ? ms : 100);
    }
    void RefuseRolls(std::uint32_t result) {
        // The result is captured by value because the reply is built later, when the request comes
        // in and RefuseRolls has long returned. The reply takes its sequence and open id from that
        // request.
        Server().SetReply(kCmdRandomItem, [result](const PkgCS::CSPKG& request) {
            return std::vector<FakeGameServer::Step>{FakeGameServer::Step{
                FakePackages::Package(426, request.head.sequence, request.head.openId,
                                      [result](PkgCS::CSPKGBody& body) { body.CSGetRandomItemRes.result = result; })}};
        });
    }
    static const VeyGameConfig& Tables() { return *TimedTables(); }
    std::string LastBoxText() const {
        // The message is read as the last text of the newest box.
        std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.back().texts.empty() ? std::string() : boxes.back().texts.back();
    }
};

// Opens the panel twice in one session, first with the sample's free rolls and then after a pushed
// price, so the second opening must read the new record.
TEST_F(RandomItemTest, TheOfferShowsTheRollPriceOrThatItIsFree) {
    Open();
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(First()->mVisible);
    EXPECT_FALSE(Second()->mVisible);
    EXPECT_TRUE(ShownIn(First(), "pan_textFirst")) << "the sample's rolls are free";
    EXPECT_FALSE(ShownIn(First(), "pan_text"));
    EXPECT_FALSE(Lobby().mPages[1].start->mVisible) << "the panel covers the start";
    ASSERT_TRUE(PressIn(First(), "btn_cancel"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Lobby().IsRandomItemPanelShow());
    EXPECT_TRUE(Lobby().mPages[1].start->mVisible);

    PushRecord(0, 30);
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShownIn(First(), "pan_text"));
    EXPECT_FALSE(ShownIn(First(), "pan_textFirst"));
    EXPECT_EQ("30", LabelIn(First(), "lab_num"));
}

TEST_F(RandomItemTest, TheSlotShowsItsDieOverItsShadowAndBesideTheDiamondThatTheRollIsFreeOrItsPrice) {
    Open();
    MainWindow& lobby = Lobby();
    EXPECT_TRUE(PageTest::ShowsIcon(lobby.m_pic_AniSai, kIconLuckyDie));
    EXPECT_TRUE(PageTest::ShowsIcon(lobby.m_pic_Shadow, kIconLuckyDieShadow)) << "a drawn shadow, no plain box";
    // Measured once and used for both the free tag and the price, which share the place to the
    // right of the diamond. Touching edges are allowed, overlapping ones are not.
    const ZoRect diamond = lobby.m_spDiamond->GetOwnRealRTAbs();
    ASSERT_TRUE(PageTest::ShownUp(lobby.m_spDiamond));
    // The sample's rolls are free: the free tag stands beside the diamond, not under it.
    ASSERT_TRUE(PageTest::ShownUp(lobby.m_spFree));
    EXPECT_TRUE(PageTest::ShowsIcon(lobby.m_spFree, kIconLuckyFree));
    EXPECT_FALSE(lobby.m_spPricenum->mVisible);
    EXPECT_LE(diamond.right, lobby.m_spFree->GetOwnRealRTAbs().left);
    // A roll that costs: its price there instead.
    PushRecord(0, 30);
    // The slot on the page is redrawn here by hand, so that it shows the price just pushed.
    lobby.SetRandomItem();
    EXPECT_FALSE(lobby.m_spFree->mVisible);
    ASSERT_TRUE(PageTest::ShownUp(lobby.m_spPricenum));
    EXPECT_EQ("30", lobby.m_spPricenum->GetTextA());
    EXPECT_LE(diamond.right, lobby.m_spPricenum->GetOwnRealRTAbs().left);
}

// The result needs two things, the server's answer and more than 1500 ms of animation. Here the
// answer comes first, so time alone holds the item back; ALateAnswerShowsTheItemAtOnce takes the
// opposite order.
TEST_F(RandomItemTest, TheDrawnItemShowsOnceTheRollHasRunOneAndAHalfSeconds) {
    Open();
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PressIn(First(), "btn_gotit"));
    // Read right after the tap, before a further frame runs, so that the elapsed time can be
    // counted from the true start.
    const std::int64_t started = Lobby().mRandomRollStartTime;
    ASSERT_NE(-1, started);
    // The roll rests on the roll circle its animation turns, at the 140 pixels of its box (the item page's).
    for (ZoGUIControl* panel : {First(), Second()}) {
        EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(panel, "pic_iconAniCri"), kIconRandomRollCircle));
    }
    Frames(3);
    ASSERT_EQ(1u, Sent(kCmdRandomItem).size());
    EXPECT_TRUE(Lobby().mRandomRollArrived) << "the fake server answers within frames";
    EXPECT_FALSE(Second()->mVisible);
    // Spends just what is left after the frames already run. If those took 48 ms, 1452 remain, and
    // the clock stands at exactly 1500, the last moment at which the item must still be hidden.
    Spend(1500 - static_cast<int>(GameCenter::self->mTotalGameMs - started));
    EXPECT_FALSE(Second()->mVisible) << "1500 ms are not more than 1500";
    Advance(1);
    EXPECT_TRUE(Second()->mVisible);
    EXPECT_EQ(-1, Lobby().mRandomRollStartTime);
    // Prop id and index are different numbers: the picture and randomPropIndex use the index,
    // while the table's texts are looked up by the id, 3 here.
    const int index = Tables().GetRandomPropIndex(3);
    auto* icon = FindControl<ZoGUIPictureCondition>(Second(), "picc_gotit");
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(static_cast<std::uint32_t>(index), icon->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(icon, VeyGame::kIconHelpLineStart)) << "prop 3 drawn as what it is";
    // Checked before the comparison below, which two empty texts would also pass.
    EXPECT_FALSE(Tables().GetRandomPropInfo(3).empty()) << "the sample describes every item it draws";
    EXPECT_EQ(Tables().GetRandomPropInfo(3), LabelIn(Second(), "labSecond_tips"));
    EXPECT_TRUE(ShownIn(Second(), "pan_text_free"));

    // Kept: the slot shows the drawn item, which the round start will carry.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PressIn(Second(), "btn_hasthis"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Lobby().IsRandomItemPanelShow());
    EXPECT_EQ(index, PlayerData::self->userGameVO.randomPropIndex);
    EXPECT_EQ(Tables().GetRandomPropID(index), PlayerData::self->userGameVO.randomPropID);
    EXPECT_EQ(1u, Lobby().m_piccon_itemSP->mIndex);
    EXPECT_TRUE(Lobby().m_spItemselect->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(Lobby().m_spItemselect, VeyGame::kIconHelpLineStart));
    EXPECT_EQ(Text(VeyGame::kTextRandomLineStartName), Lobby().m_lab_itemSPname->GetTextA()) << "named as what it is";

    // Opened again it goes straight to the result.
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Second()->mVisible);
    EXPECT_FALSE(First()->mVisible);
}

TEST_F(RandomItemTest, ALateAnswerShowsTheItemAtOnce) {
    Open();
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    ASSERT_TRUE(Settle());
    // With no reply set the request stays unanswered, and the test sends the answer itself further
    // down.
    Server().ClearReply(kCmdRandomItem);
    ASSERT_TRUE(PressIn(First(), "btn_gotit"));
    Frames(2);
    ASSERT_EQ(1u, Sent(kCmdRandomItem).size());
    Spend(2000);
    // The animation time has run out, so the roll's clock is cleared, yet the item stays hidden
    // because no answer has arrived.
    EXPECT_EQ(-1, Lobby().mRandomRollStartTime);
    EXPECT_FALSE(Second()->mVisible);
    // The late answer carries the sequence and open id of the request it belongs to, as the
    // replies of RefuseRolls do.
    const std::uint32_t sequence = Sent(kCmdRandomItem).back()->head.sequence;
    const std::string openId = Sent(kCmdRandomItem).back()->head.openId;
    Server().Send(FakePackages::Package(426, sequence, openId,
                                        [](PkgCS::CSPKGBody& body) { body.CSGetRandomItemRes.result = 0; }));
    Frames(2);
    EXPECT_TRUE(Second()->mVisible) << "shown on the answer";
}

TEST_F(RandomItemTest, RefusedRollsCloseThePanelAndKeepTheSlot) {
    const struct {
        const char* what;
        // The field is unsigned, so the refusal -3 travels as 4294967293 and the test below has to
        // compare with the same cast.
        std::uint32_t result;
        int text;
    } kCases[] = {{"no diamonds", static_cast<std::uint32_t>(-3), 100129}, {"other", 7, 100024}};
    Open();
    // Both refusals run in the same lobby, so each pass must leave the slot ready to be pressed
    // again.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        RefuseRolls(c.result);
        const int before = PlayerData::self->userGameVO.randomPropIndex;
        ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PressIn(First(), "btn_gotit"));
        // A few frames are enough: a refusal ends the roll without waiting for the animation's
        // 1500 ms.
        Frames(3);
        EXPECT_FALSE(Lobby().IsRandomItemPanelShow());
        EXPECT_EQ(-1, Lobby().mRandomRollStartTime);
        EXPECT_EQ(before, PlayerData::self->userGameVO.randomPropIndex);
        EXPECT_EQ(Text(c.text), LastBoxText());
        ASSERT_TRUE(AnswerBox(0));
        // Only the refusal for lack of diamonds leads on to the shop, which has to be closed
        // before the slot can be pressed in the next pass.
        if (c.result == static_cast<std::uint32_t>(-3)) {
            auto* shop = Page<BuyShopImpl>(PanelType_BuyShop);
            ASSERT_NE(nullptr, shop);
            EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
            // The diamond page without the store's products says so in a box; closing the shop
            // then hands the item page back.
            ASSERT_TRUE(Settle());
            if (VeyGame::PopupGUI::self->IsBoxOpen()) {
                ASSERT_TRUE(AnswerBox(0));
            }
            ASSERT_TRUE(PressIn(shop, "btn_cancel"));
        }
        ASSERT_TRUE(Settle());
    }
}

TEST_F(RandomItemTest, AHeldRollEndsInItsMessageWithThePanelClosed) {
    Open();
    Server().ClearReply(kCmdRandomItem);
    const int before = PlayerData::self->userGameVO.randomPropIndex;
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PressIn(First(), "btn_gotit"));
    const std::size_t boxes = Boxes().size();
    // Stops at the first new box and gives up after 90 steps of one second, so a roll that never
    // ends fails the test instead of hanging it.
    for (int i = 0; i < 90 && Boxes().size() == boxes; ++i) Advance(1000);
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100024), LastBoxText());
    EXPECT_FALSE(Lobby().IsRandomItemPanelShow());
    EXPECT_EQ(before, PlayerData::self->userGameVO.randomPropIndex);
}

// The price is checked when the slot is pressed, before the offer opens, so no request goes out.
// This is the lobby's own check, with a different message from the server's refusal -3.
TEST_F(RandomItemTest, TooFewDiamondsOpensNothingAndOffersTheDiamondShop) {
    Open();
    PushRecord(0, 500);
    ASSERT_TRUE(PressOn(Lobby().m_spSelectitem, "the random slot"));
    Frames(2);
    EXPECT_FALSE(Lobby().IsRandomItemPanelShow());
    EXPECT_EQ(0u, Sent(kCmdRandomItem).size());
    EXPECT_EQ(Text(100031), LastBoxText());
    ASSERT_TRUE(AnswerBox(0));
    auto* shop = Page<BuyShopImpl>(PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
}

TEST_F(RandomItemTest, AtItsUnlockLevelTheSlotWaitsForItsAnimationAndTutorial) {
    // Set before SignIn, since the sample is what the player signs in with.
    Sample().level = static_cast<std::uint32_t>(2);
    SignIn();
    // The levels 2, 4 and 5 used at the end only make sense with this unlock level, so a changed
    // table stops the test here.
    ASSERT_EQ(2, Tables().GetRandomPropUnlockLevel()) << "the sample tables unlock the random item at level 2";
    EnterLobby();
    ASSERT_TRUE(Settle());
    Lobby().SetRandomItem();
    EXPECT_FALSE(Lobby().m_spSelectitem->mVisible) << "the tutorial is due: locked";
    EXPECT_TRUE(Lobby().m_pan_itemlocked->mVisible);

    // The unlock: swiping stops, the animation ends in the tutorial, its close lets swiping on.
    Lobby().UnlockRandomProp();
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_FALSE(LobbyShown(Lobby()).swip_main->mCanMove);
    // The stop event is handed over directly with the lock animation as its sender, so the test
    // need not play the animation.
    ZoGUIEventArgs stop(Lobby().m_pic_Anilock, 0, 0);
    Lobby().OnEventAnimStop(stop);
    EXPECT_TRUE(LobbyShown(Lobby()).ItemSP_Tutorial->mVisible);
    // The end of the animation does not free the swiper; only closing the tutorial does.
    EXPECT_FALSE(LobbyShown(Lobby()).swip_main->mCanMove);
    Lobby().CloseRandomItemTutorial();
    EXPECT_TRUE(LobbyShown(Lobby()).swip_main->mCanMove);
    EXPECT_FALSE(LobbyShown(Lobby()).ItemSP_Tutorial->mVisible);

    // Past the tutorial the slot is open and new for three levels.
    VeyGame::SignedInPlayer()->SetNewPlayerFlag(24, true);
    // With the unlock at level 2 the new mark covers levels 2 to 4. Levels 4 and 5 are the two
    // sides of that edge.
    for (std::uint32_t level : {2u, 4u, 5u}) {
        SCOPED_TRACE(level);
        // Works on a copy of the level data, so everything but the level stays as it was.
        PkgCS::leveldata data = VeyGame::SignedInPlayer()->GetLevelData();
        data.level = level;
        VeyGame::SignedInPlayer()->SetLevelData(data);
        Lobby().SetRandomItem();
        EXPECT_TRUE(Lobby().m_spSelectitem->mVisible);
        EXPECT_EQ(level < 5, Lobby().m_lab_newitem->mVisible);
    }
}

}  // namespace
}  // namespace LobbyTest
