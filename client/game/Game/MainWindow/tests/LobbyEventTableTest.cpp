/*
 * Feeds numbered events straight into the GUI manager and checks what the lobby, the nearby list,
 * the shopping mall and the message box queue show afterwards. The first two tests are table
 * driven: each row names an event, its data and the expected outcome, and PostData turns that data
 * into the event form the row asks for. The rows of a table run in order on one signed-in scene,
 * so what one row leaves behind is the starting state of the next. The last two tests follow a
 * single event through several steps, where the state before the event decides what it does.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivitySystem.h"
#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "FreeSkillController.h"
#include "GiftController.h"
#include "KoVipUIImpl.h"
#include "LobbyTestSupport.h"
#include "MailBoxWnd.h"
#include "MainWindowLBSRank.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using LobbyTest::LobbyBinds;
using LobbyTest::LobbyScene;
using LobbyTest::LobbyShown;

// What an event carries: nothing, a pointer to an int, a pointer to a text, or common-event values.
struct Data {
    // Tells PostData which of the fields below to read. The others keep their defaults and are
    // ignored, except that kValues uses both text and values.
    enum Kind { kNone, kInt, kText, kValues } kind = kNone;
    std::int32_t number = 0;
    std::string text;
    std::vector<std::int32_t> values;
};
Data None() { return {}; }
Data Int(std::int32_t n) { return {Data::kInt, n, {}, {}}; }
Data TextData(const std::string& text) { return {Data::kText, 0, text, {}}; }
// The text goes in ahead of the numbers, and an empty one is left out altogether. Values({0},
// friendId) posts the id and then 0, while Values({4, 9}) posts 4 and 9 with nothing before them.
Data Values(std::vector<std::int32_t> values, const std::string& first = "") {
    return {Data::kValues, 0, first, std::move(values)};
}

class LobbyEventTableTest : public LobbyScene {
protected:
    // Sends one event and returns once OnEvent has returned. The pointer in a plain event leads to
    // a local copy of the number or text, so a handler may read it only during that call; keeping
    // the pointer for a later frame would leave it dangling.
    static void PostData(std::int32_t id, const Data& data) {
        std::int32_t number = data.number;
        std::string text = data.text;
        void* pointer = data.kind == Data::kInt    ? static_cast<void*>(&number)
                        : data.kind == Data::kText ? static_cast<void*>(&text)
                                                   : nullptr;
        if (data.kind != Data::kValues) {
            Talum::Event event(Talum::kEventTypeEntity, id, pointer);
            Talum::GUIManager::self->OnEvent(&event);
            return;
        }
        // Common-event values are stored in the event itself, so the data pointer stays null. The
        // order of the Add calls is the order in which the values sit in the event.
        CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
        if (!data.text.empty()) event.Add(data.text);
        for (std::int32_t value : data.values) event.Add(value);
        Talum::GUIManager::self->OnEvent(&event);
    }
    // The named control below parent.
    static ZoGUIControl* In(ZoGUIControl* parent, const char* name) { return FindControl<ZoGUIControl>(parent, name); }
};

TEST_F(LobbyEventTableTest, MembershipAndScoreShopRepliesShowTheirOutcome) {
    SignIn();
    EnterLobby();
    auto* mall = ZoDynamicCast<ShoppingMallUIImpl>(PanelCenter::self->GetPanel(PanelType_ShoppingMall, true));
    ASSERT_NE(nullptr, mall);
    ScoreShopBinder mallShown;
    ASSERT_TRUE(mallShown.Bind(mall));
    const struct {
        std::int32_t id;
        Data data;
        std::int32_t text;  // the message box's text, 0 for none
    } kCases[] = {
        {376, TextData("4"), kTextMembershipActive},
        {376, TextData("5"), 0},
        {376, None(), 0},
        {377, TextData("6"), kTextMembershipFailed},
        // A draw reply without its prizes reveals nothing.
        {745, None(), 0},
        {750, None(), kTextBuyFailed},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "event " << c.id);
        // Boxes pile up in the queue from case to case, so each case compares with the count just
        // before its own event and not with zero.
        const std::size_t boxes = PopupGUI::self->GetQueue().size();
        PostData(c.id, c.data);
        // Checked for every case, not just the draw reply: none of these events may open either of
        // the two prize panels.
        EXPECT_FALSE(mallShown.pan_once->mVisible);
        EXPECT_FALSE(mallShown.pan_10pet->mVisible);
        if (c.text == 0) {
            EXPECT_EQ(boxes, PopupGUI::self->GetQueue().size());
            continue;
        }
        // Stops the test if no box was added, because the next line would otherwise read the text
        // of an older box.
        ASSERT_EQ(boxes + 1, PopupGUI::self->GetQueue().size());
        EXPECT_EQ(Text(c.text), Boxes().back().texts.at(0));
    }
}

// One row for the lobby page or the nearby page: the event in, what the page shows before it and
// what it shows after it, and the message boxes queued out.
struct ShownRow {
    std::int32_t id;
    Data data;
    const char* what;
    // Runs before the box count is taken. It typically sets the opposite of what check expects, so
    // that a control which already looked right cannot pass for the event's work.
    std::function<void()> arrange;
    std::function<void()> check;
    // Boxes the event adds, not the length of the queue. Rows that leave it out expect none.
    int boxes = 0;
};

TEST_F(LobbyEventTableTest, EachRowChangesWhatItsPageShowsAndQueuesItsBoxes) {
    Sample().challengesReceived = 0;
    SignIn();
    EnterLobby();
    Frames(2);
    MainWindow& page = Lobby();
    MainWindowLBSRank& nearby = *mLobby->mLBSRank;
    ASSERT_TRUE(NearbyBinds());
    const LBSRankBinder nearbyShown = NearbyShown();
    ASSERT_TRUE(LobbyBinds(page));
    ZoGUIListBoxCol& list = *LobbyShown(page).ChallengeList;
    Player& player = *SignedInPlayer();
    ZoGUIListBoxAdvItem* friendRow = nullptr;
    // Takes the first row that names a player other than the signed-in one and whose base info is
    // known. The info must exist because the row for event 788 writes to it through the returned
    // pointer.
    for (unsigned long i = 0; i < list.GetItemCount() && friendRow == nullptr; ++i) {
        ZoGUIListBoxAdvItem* row = list.GetItem(i);
        if (row != nullptr && !row->mUserText.empty() && row->mUserText != player.GetOpenId() &&
            player.GetPlayerBaseInfoByUin(row->mUserText) != nullptr)
            friendRow = row;
    }
    ASSERT_NE(nullptr, friendRow);
    // A copy of the text, since the row it comes from goes away when a later table row empties the
    // list. The friendHalf pointer below has no such protection, so rows that use it must stay
    // ahead of that point.
    const std::string friendId = friendRow->mUserText;
    ZoGUIControl* friendHalf = In(friendRow, "NormalItem");
    // A heart on its way to the friend: the row's loading mark on, its heart button off.
    auto sending = [friendHalf] {
        SetVisibleAtOnce(In(friendHalf, "Panel_LoadingHeart"), true);
        SetControlActive(In(friendHalf, "btn_giveheart"), false);
    };
    auto sent = [friendHalf] {
        EXPECT_FALSE(In(friendHalf, "Panel_LoadingHeart")->mVisible);
        EXPECT_TRUE(In(friendHalf, "btn_giveheart")->mEnable);
    };
    // Index 3 matches the 3 that the row for event 108 sends.
    ZoGUIControl* slot3Lock = In(LobbyShown(page).pan_item_pan_item_pan_Selectitem[3], "pic_Anilock");
    ZoGUIControl* rollTips = In(LobbyShown(page).ItemSPSecond_Panel, "labSecond_tips");
    // Shared by the two halves of the second 136 row: arrange stores the item count here and check
    // compares with it. It has to live outside the table because the two lambdas have no other
    // common state.
    unsigned long rows = 0;
    const std::string kStale = "stale";
    // Checks both ends of the list. The loading picture and tip must match the flag and the arrow
    // buttons must be its opposite: rankLoading(false) wants the picture and tip hidden and btn_Up
    // and btn_Down visible.
    auto rankLoading = [&list](bool loading) {
        for (ZoGUIControl* edge :
             {static_cast<ZoGUIControl*>(list.mHeadItem), static_cast<ZoGUIControl*>(list.mTailItem)}) {
            EXPECT_EQ(loading, In(edge, "pic_Loading")->mVisible);
            EXPECT_EQ(loading, In(edge, "lab_Loadingtip")->mVisible);
        }
        EXPECT_NE(loading, In(list.mHeadItem, "btn_Up")->mVisible);
        EXPECT_NE(loading, In(list.mTailItem, "btn_Down")->mVisible);
    };
    // The same idea for the nearby page, where the list itself is enabled exactly when nothing is
    // loading.
    auto nearbyLoading = [&nearbyShown](bool loading) {
        EXPECT_EQ(loading, nearbyShown.pic_Loading->mVisible);
        EXPECT_EQ(loading, nearbyShown.lab_Loadingtip->mVisible);
        EXPECT_NE(loading, nearbyShown.ChallengeList->mEnable);
    };
    auto none = [] {};
    const ShownRow kRows[] = {
        // The friend's row first: the list's later rows rebuild it.
        {157, Values({0}, friendId), "the heart went out", sending, sent},
        {158, Values({}, friendId), "the heart failed", sending, sent},
        {788, None(), "the friend's membership mark",
         [&] {
             // Kind 2 is expected to select picture index 1 of the mark. The mark is hidden first,
             // so the event has to show it as well.
             player.GetPlayerBaseInfoByUin(friendId)->vipKind = 2;
             SetVisibleAtOnce(In(friendHalf, "picc_KoVIPIcon"), false);
         },
         [&] {
             auto* mark = static_cast<ZoGUIPictureCondition*>(In(friendHalf, "picc_KoVIPIcon"));
             EXPECT_TRUE(mark->mVisible);
             EXPECT_EQ(1ul, mark->mIndex);
         }},
        {108, Int(3), "slot 3's unlock plays", [&] { SetVisibleAtOnce(slot3Lock, false); },
         [&] { EXPECT_TRUE(slot3Lock->mVisible); }},
        {109, None(), "the random slot's unlock plays, the swiper holds",
         [&] {
             page.SetSwiperCanMove(true);
             SetVisibleAtOnce(page.m_pic_Anilock, false);
         },
         [&] {
             EXPECT_TRUE(page.m_pic_Anilock->mVisible);
             EXPECT_FALSE(LobbyShown(page).swip_main->mCanMove);
         }},
        {136, Values({4, 9}), "rows from the fifth entry on", [&] { list.DelItemAll(); },
         [&] { EXPECT_EQ(player.GetRankCount() - 4, list.GetItemCount()); }},
        {136, None(), "no values, no rows", [&] { rows = list.GetItemCount(); },
         [&] { EXPECT_EQ(rows, list.GetItemCount()); }},
        {150, None(), "the list's ends stop loading",
         [&] {
             page.SetRankLoad(0, true);
             page.SetRankLoad(1, true);
         },
         [&] { rankLoading(false); }},
        {152, None(), "the list emptied", none, [&] { EXPECT_EQ(0ul, list.GetItemCount()); }},
        {230, None(), "the roll starts, the swiper holds",
         [&] {
             page.SetSwiperCanMove(true);
             SetVisibleAtOnce(LobbyShown(page).ItemSPFirst_Panel, false);
             SetVisibleAtOnce(LobbyShown(page).ItemSPSecond_Panel, false);
         },
         [&] {
             // Either panel will do, as the row does not fix which of the two runs the roll.
             EXPECT_TRUE(LobbyShown(page).ItemSPFirst_Panel->mVisible || LobbyShown(page).ItemSPSecond_Panel->mVisible);
             EXPECT_FALSE(LobbyShown(page).swip_main->mCanMove);
         }},
        {232, Int(12), "the rolled item shows once the roll's time is up", [&] { SetVisibleAtOnce(rollTips, false); },
         [&] {
             // Relies on the row for event 230 just before it having started the roll. Moved
             // elsewhere in the table, this row would no longer meet a running roll.
             EXPECT_FALSE(rollTips->mVisible) << "not while the roll runs";
             // Frames of game time of a tenth of a second, past the roll's time.
             for (std::int64_t ms = 0; ms <= MainWindow::kRollMs; ms += 100) Advance(100);
             // The loop's bound is inclusive, so the time advanced always exceeds kRollMs. If
             // kRollMs were 3000, it would make 31 steps and 3100 ms.
             EXPECT_TRUE(rollTips->mVisible);
         }},
        {233, None(), "the roll's panels close, the swiper moves, the slot drawn",
         [&] {
             page.SetSwiperCanMove(false);
             SetVisibleAtOnce(page.m_pan_price, false);
             SetVisibleAtOnce(page.m_pan_itemlocked, false);
         },
         [&] {
             EXPECT_FALSE(LobbyShown(page).ItemSPFirst_Panel->mVisible);
             EXPECT_FALSE(LobbyShown(page).ItemSPSecond_Panel->mVisible);
             EXPECT_TRUE(LobbyShown(page).swip_main->mCanMove);
             // Which of the two appears depends on the slot being drawn, so one is enough. Both
             // were hidden beforehand, which means a visible one was drawn by this event.
             EXPECT_TRUE(page.m_pan_price->mVisible || page.m_pan_itemlocked->mVisible);
         }},
        {234, Values({0, 5}), "the nearby list in, the loading off, no tail row at five",
         [&] {
             nearby.ShowLoading();
             // Forced visible so that the check proves the event hides it for the values 0 and 5.
             SetVisibleAtOnce(nearbyShown.ChallengeList->mTailItem, true);
         },
         [&] {
             nearbyLoading(false);
             EXPECT_FALSE(nearbyShown.ChallengeList->mTailItem->mVisible);
         }},
        {236, None(), "a box", none, none, 1},
        {237, None(), "a box", none, none, 1},
        {240, None(), "the nearby list takes touches", [&] { nearby.mCanTouch = false; },
         [&] { EXPECT_TRUE(nearby.mCanTouch); }},
        {242, None(), "the nearby loading off", [&] { nearby.ShowLoading(); }, [&] { nearbyLoading(false); }},
        {247, Int(0), "a box", none, none, 1},
        {247, Int(1), "no box", none, none, 0},
        {253, None(), "a box", none, none, 1},
        {256, Int(0), "the nearby loading off and a box", [&] { nearby.ShowLoading(); }, [&] { nearbyLoading(false); },
         1},
        {256, Int(1), "the nearby loading off and a box", [&] { nearby.ShowLoading(); }, [&] { nearbyLoading(false); },
         1},
        {256, Int(2), "the nearby loading off", [&] { nearby.ShowLoading(); }, [&] { nearbyLoading(false); }, 0},
        {287, None(), "a box", none, none, 1},
        {493, None(), "the gift boxes redrawn",
         [&] {
             // The value 2 is what each gift label must read afterwards, in place of the stale
             // text.
             GameNetHandler::GetInstance()->GetPlayer()->GetActivitySystem()->mReadyBoxes = 2;
             for (auto& gift : page.mGifts) gift->mTips->SetTextA(kStale);
         },
         [&] {
             for (auto& gift : page.mGifts) EXPECT_EQ("2", gift->mTips->GetTextA());
         }},
        {771, None(), "the pet button, the fruit, the rank list and the activity dot",
         [&] {
             page.SetPetButtonShow(false);
             LobbyShown(page).lab_lvnum->SetTextA(kStale);
             // The new text is not spelled out in the check; that the stale one is gone is enough
             // to show the list was filled again.
             list.mUserText = kStale;
             SetVisibleAtOnce(LobbyShown(page).lab_PZAcTips, false);
         },
         [&] {
             EXPECT_TRUE(LobbyShown(page).btn_PetHome->mVisible);
             EXPECT_EQ(std::to_string(player.GetFruitBulletSystem().mLevel), LobbyShown(page).lab_lvnum->GetTextA());
             EXPECT_NE(kStale, list.mUserText);
             EXPECT_TRUE(LobbyShown(page).lab_PZAcTips->mVisible) << "the sample's activity runs";
         }},
        {789, None(), "the free pet skill redrawn",
         [&] { SetVisibleAtOnce(page.mFreeSkill->mPve.slots[0].skill, false); },
         [&] { EXPECT_TRUE(page.mFreeSkill->mPve.slots[0].skill->mVisible) << "the first grid's skill"; }},
    };
    for (const ShownRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << "event " << row.id << ": " << row.what);
        row.arrange();
        // Counted after arrange and compared after check, so boxes queued while arranging are left
        // out, but those queued by frames that check runs are included.
        const std::size_t boxes = PopupGUI::self->GetQueue().size();
        PostData(row.id, row.data);
        row.check();
        EXPECT_EQ(boxes + std::size_t(row.boxes), PopupGUI::self->GetQueue().size());
    }
}

TEST_F(LobbyEventTableTest, TheFirst159OnlySetsTheMarkAndLaterOnesPositionTheList) {
    SignIn();
    // Cleared before entering the lobby, so that the 159 posted during entry counts as the first
    // one and is used up there.
    GameNetHandler::GetInstance()->mLobbyMark = false;
    EnterLobby();
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ZoGUIListBoxCol& list = *LobbyShown(Lobby()).ChallengeList;
    ASSERT_TRUE(GameNetHandler::GetInstance()->mLobbyMark) << "the entry's first 159 set the mark";
    ASSERT_EQ(0, list.mVScrollValue) << "and positioned nothing";
    Post(159);
    EXPECT_LT(0, list.mVScrollValue) << "the common event scrolls the list to the own row";
    // Back to the top, otherwise the position left by the common event would hide whether the
    // plain one moved anything.
    list.SetVScrollValue(0);
    PostPlain(159);
    EXPECT_EQ(0, list.mVScrollValue) << "a plain event positions nothing";
}

TEST_F(LobbyEventTableTest, TheStartReplyEntersTheRoundThroughTheHeartAnimation) {
    SignIn();
    EnterLobby();
    ASSERT_NE(nullptr, PlayerData::self);
    // Gives the round an item cost to refund. The assertion below that the cost is above zero
    // keeps the gold comparison from passing with nothing given back.
    PlayerData::self->BuyProp(PlayerData::GetPropIdOfSlot(0), PropBuy::kPaidWithGold);
    int payable = 0;
    mLobby->GetTotalCost(payable);
    ASSERT_LT(0, payable);
    // Read after the purchase and before the reply, so the difference is the refund alone: with
    // 500 gold and a cost of 100, 600 is expected.
    const std::uint32_t gold = SignedInPlayer()->GetGold();
    // Set by hand in place of a real start request, so that the reply has a pending request to
    // clear.
    mLobby->mBattleRequested = true;
    PostInt(262, 41);
    EXPECT_FALSE(mLobby->mBattleRequested);
    EXPECT_EQ(gold + static_cast<std::uint32_t>(payable), SignedInPlayer()->GetGold()) << "the item cost given back";
    EXPECT_TRUE(Lobby().mDropHeartPlaying) << "the heart flies to the start button";
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_TRUE(LobbyShown(Lobby()).pan_Anistart->mVisible);
    ASSERT_NE(nullptr, PlayerData::self);
    // The number sent with event 262 must arrive here as the battle id.
    EXPECT_EQ(41, PlayerData::self->userGameVO.battleId);
}

}  // namespace
