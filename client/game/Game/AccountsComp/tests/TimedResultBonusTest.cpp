/*
 * Checks the extras on the timed round's score page: the membership gold panels, the pet's bonus,
 * the bonus stage's money panel, the daily quest reward and the page's figure. A shared fixture
 * brings up the page after a real round, stops the count-up and sets known membership rates. The
 * tests then write player, pet, quest or page fields directly and call the page's own methods,
 * since the page reads those fields when it is shown or refreshed. That data outlives a single
 * step, so the fixture and several tests put back what they changed.
 */
#include <vector>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "DailyQuest.h"
#include "IconId.h"
#include "PageTouch.h"
#include "PanelFaces.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "ProfileMedalFrame.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "VeyGameConfig.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// The score page after a counted round, its count-up held, with the membership rates set and put
// back.
class ResultBonus : public ResultScene {
protected:
    // The round is entered, the map left and the page brought to rest before the page pointer is
    // taken; the tests work on that pointer without looking it up again.
    void SetUp() override {
        ResultScene::SetUp();
        // A failed ASSERT in the base leaves just the base's function, so the failure is checked
        // here before anything is built on it.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EnterResult(3000, 20));
        ASSERT_TRUE(LeaveTheMap());
        ASSERT_TRUE(Settle());
        page = ScorePage();
        Accounts()->mResultState = 99;
        config = ConfigCenter::self->GetVeyGameConfig();
        // The rates are saved before they are overwritten. The card rate is saved too although it
        // is not set here, because the membership test changes it for each case.
        kept[0] = config->koVipMoneyRate;
        kept[1] = config->superKoVipMoneyRate;
        kept[2] = config->cpCardMoneyRate;
        config->koVipMoneyRate = 10;
        config->superKoVipMoneyRate = 30;
    }
    void TearDown() override {
        // The pointer is still null if SetUp stopped early, and then there are no saved rates to
        // put back. The restore comes before the base tears the scene down.
        if (config != nullptr) {
            config->koVipMoneyRate = kept[0];
            config->superKoVipMoneyRate = kept[1];
            config->cpCardMoneyRate = kept[2];
        }
        ResultScene::TearDown();
    }
    // Writes the whole membership state at once, so no field of an earlier case stays behind. An
    // unknown privilege is marked twice, by the received flag and by -1 in mChatVipFlag. The
    // percentage itself sits in the first word: with a privilege of 8 known and a card whose rate
    // is 0, the page shows 8%.
    static void Membership(bool member, bool higher, int cards, bool privilegeKnown, int privilege) {
        Player* me = VeyGame::SignedInPlayer();
        me->mImVipFlag = member;
        me->mImSuperVip = higher;
        me->mImVip = cards;
        me->mChatVipReceived = privilegeKnown;
        me->mChatVipFlag = privilegeKnown ? 0 : -1;
        me->mChatVipWords[0] = privilege;
    }

    ScoreAccountsImpl* page = nullptr;
    VeyGameConfig* config = nullptr;
    // The order is the lower tier's rate, the higher tier's and the card's, and SetUp and TearDown
    // must agree on it.
    int kept[3] = {};
};

// With the fixture's rates a member reads 10% and a higher member 30%. A card uses its own rate,
// 12 here, and falls back to the known privilege when that rate is 0. A privilege of 0 counts as
// no membership and gives the plain panel.
TEST_F(ResultBonus, TheMembershipsPickTheGoldPanelItsMarkAndItsPercentage) {
    struct Case {
        const char* name;
        bool member, higher;
        int cards, cardRate;
        bool privilegeKnown;
        int privilege;
        const char* panel;
        const char* percent;  // null: no membership line
        int vipIndex;         // -1: no membership icon
    } cases[] = {
        {"higher tier", true, true, 0, 0, false, 0, "pan_KoVip", "30%", 1},
        {"lower tier", true, false, 0, 0, false, 0, "pan_KoVip", "10%", 0},
        {"card", false, false, 1, 12, false, 0, "pan_Chirpy", "12%", -1},
        {"card without a rate, privilege known", false, false, 1, 0, true, 8, "pan_Chirpy", "8%", -1},
        {"privilege of 0 percent", false, false, 0, 0, true, 0, "pan_notKoVip", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Membership(c.member, c.higher, c.cards, c.privilegeKnown, c.privilege);
        // Set in each pass, so the 12 of the card case does not carry over to the case that needs
        // a rate of 0.
        config->cpCardMoneyRate = c.cardRate;
        page->ShowGoldIcon(true);
        page->ShowGoldPlus(true);
        page->RefreshGold(77);
        page->RefreshActivity(true, 15);
        ScoreAccountsImpl::GoldPanel* shown = nullptr;
        // Looks through all three panels and does not stop at the first visible one, so two panels
        // showing together are caught.
        for (ScoreAccountsImpl::GoldPanel* panel : {&page->mNotKoVip, &page->mKoVip, &page->mChirpy}) {
            if (panel->pan->mVisible) {
                EXPECT_EQ(nullptr, shown) << "one panel at a time";
                shown = panel;
            }
        }
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(c.panel, shown->pan->mName);
        EXPECT_TRUE(shown->lab_getcoinPlus->mVisible);
        EXPECT_EQ("77", shown->lab_getcoin->GetTextA());
        EXPECT_EQ("15%", shown->lab_MoneyAdd->GetTextA());
        if (c.percent != nullptr) {
            EXPECT_TRUE(shown->lab_VipAddNum->mVisible);
            EXPECT_EQ(c.percent, shown->lab_VipAddNum->GetTextA());
        }
        if (c.vipIndex >= 0) {
            EXPECT_TRUE(shown->picc_KoVIPIcon->mVisible);
            EXPECT_EQ(static_cast<std::uint32_t>(c.vipIndex), shown->picc_KoVIPIcon->mIndex);
            // The listed icon's id is 129 plus the index: 129 for the lower tier and 130 for the
            // higher one.
            EXPECT_TRUE(PageTest::ShowsListedIcon(shown->picc_KoVIPIcon, 129 + c.vipIndex)) << "at its 60 pixels";
        }
        // The percentage stays the same and just the flag is off, so it is the flag that hides the
        // line.
        page->RefreshActivity(false, 15);
        EXPECT_FALSE(shown->lab_MoneyAdd->mVisible);
    }
    // The fixture restores the rates and not the player, so the membership is cleared here.
    Membership(false, false, 0, false, 0);
}

// The bonus is a share in thousandths of the round's score and coins, cut to a whole number. The
// test sets the shares to known values, checks both figures, then follows how the panel opens and
// closes.
TEST_F(ResultBonus, ThePetsBonusShowsItsScoreAndMoneyShareAndTheFigureTogglesIt) {
    PetSystem* pets = VeyGame::SignedInPlayer()->GetPetSystem();
    ASSERT_NE(nullptr, pets);
    const std::int32_t petId = PetAttackQueue(pets->GetAttackQueue()).GetEquiptPet(0);
    ASSERT_NE(-1, petId) << "the sample player's pet attacks";
    PetInfo* pet = pets->FindPetInfo(petId);
    PetSpecies* species = pets->FindPetSpecies(pet->typeId);
    ASSERT_NE(nullptr, species);
    // The sum for species and level includes the species' own part, so subtracting that leaves
    // what the level adds. Setting the species' part to 50 less the level's makes the total 50
    // whatever the pet's level, and the money share comes to 100 in the same way.
    const int levelScore = pets->GetSpeciesLevelScoreAdd(pet->typeId, pet->level) - species->scoreAdd;
    const int levelMoney = pets->GetSpeciesLevelMoneyAdd(pet->typeId, pet->level) - species->moneyAdd;
    species->scoreAdd = 50 - levelScore;
    species->moneyAdd = 100 - levelMoney;
    // A score of 3000 at 50 thousandths gives the 150 expected below.
    PlayerData::self->userGameVO.score = 3000;
    PlayerData::self->userGameVO.currErasedCoinCount = 25;
    ZoGUIEventArgs tap(ScoreUi(page).pan_PetAdd, 0, 0);

    // Leaving the monster map showed the pet's bonus; a tap on the panel closes it.
    EXPECT_TRUE(ScoreUi(page).pan_PetAdd->mVisible);
    page->OnEventMouseClick(tap);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_PetAdd"));
    // The figure's toggle is still off at this point although the panel had been up, so the first
    // press opens it.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_PetAnim"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_PetAdd"));
    EXPECT_EQ(Text(530177) + "150", ScoreUi(page).lab_PetScore->GetTextA());
    EXPECT_EQ(Text(530175) + "2", ScoreUi(page).lab_PetMoney->GetTextA()) << "25 x 100 / 1000, truncated";
    // The figures stand on a notice card, each after the icon of what it counts.
    EXPECT_TRUE(PageTest::ShowsFace(ScoreUi(page).pan_PetAdd, PageTest::kNoticePanels, "card"));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(ScoreUi(page).pan_PetAdd, "pic_PetGold"),
                                    VeyGame::kIconPetBonusGold));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(ScoreUi(page).pan_PetAdd, "pic_PetScore"),
                                    VeyGame::kIconPetBonusScore));
    // With the toggle on and the panel open, a second press does both: it switches off and hides.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_PetAnim"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_PetAdd"));

    // Closed by a tap on the panel, the toggle stays on: the next figure tap flips it off.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_PetAnim"));
    ASSERT_TRUE(Settle());
    page->OnEventMouseClick(tap);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_PetAdd"));
    // The panel is already closed, so this press changes the toggle and shows nothing; one more
    // would be needed to open it again.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_PetAnim"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_PetAdd"));

    // Just under one point: 999 at 1 thousandth is 0.999, which must be cut to 0 and not rounded
    // up.
    PlayerData::self->userGameVO.score = 999;
    species->scoreAdd = 1 - levelScore;
    // The panel is hidden first because its figures are worked out when it is shown.
    page->ShowPetBonus(false);
    ASSERT_TRUE(Settle());
    page->ShowPetBonus(true);
    EXPECT_EQ(Text(530177) + "0", ScoreUi(page).lab_PetScore->GetTextA());
}

// The money panel has two rows. The plain one is used when neither percentage is above 0, the
// membership one otherwise. With IM at 20 and chat at 15 the line reads 20%, so the IM rate is
// taken alone and not added to the other.
TEST_F(ResultBonus, TheBonusStagesMoneyPanelUsesTheMembershipRowWhenAPercentageApplies) {
    struct Case {
        const char* name;
        int im, chat;
        bool row2, vipIcon, vipLogo;
        const char* percent;
    } cases[] = {
        {"no membership", 0, 0, false, false, false, nullptr},
        {"chat only", 0, 15, true, false, true, "15%"},
        {"IM", 20, 15, true, true, false, "20%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is hidden, its fields are set and it is shown again, in that order, since
        // showing it is what lays out the money panel from those fields.
        page->Hide(false);
        page->mIsBonusStage = true;
        page->mBonusMoney = 860;
        page->mBonusPetPercent = 10;
        page->mBonusKoVipPercent = c.im;
        page->mBonusChirpyPercent = c.chat;
        page->Show(true);
        ASSERT_TRUE(Settle());
        EXPECT_EQ("860", Label("lab_RichMoney"));
        EXPECT_FALSE(Shown("pan_myscore"));
        EXPECT_EQ(!c.row2, ScoreUi(page).lab_getcoin1->mVisible);
        EXPECT_EQ(c.row2, ScoreUi(page).lab_getcoin2->mVisible);
        // The pet's 10% stands in whichever row is used, so it must follow the choice of row.
        EXPECT_EQ("10%", (c.row2 ? ScoreUi(page).lab_getcoin2 : ScoreUi(page).lab_getcoin1)->GetTextA());
        EXPECT_EQ(c.vipIcon, ScoreUi(page).pan_mycoin_picc_KoVIPIcon->mVisible);
        EXPECT_EQ(c.vipLogo, ScoreUi(page).pan_mycoin_pic_VipLogo->mVisible);
        if (c.percent != nullptr) {
            EXPECT_EQ(c.percent, ScoreUi(page).pan_mycoin_lab_VipAddNum->GetTextA());
        }
        // Each figure says what it counts: the gold won, the pet's share and the membership's.
        EXPECT_TRUE(Shown("lab_RichMoneyTip"));
        EXPECT_EQ("gold won", Label("lab_RichMoneyTip"));
        // The labels are paired with their row: the tip of the row in use is visible and the other
        // one hidden.
        ZoGUILabel* petTip = c.row2 ? ScoreUi(page).lab_shadow2 : ScoreUi(page).lab_shadow1;
        ZoGUILabel* unusedTip = c.row2 ? ScoreUi(page).lab_shadow1 : ScoreUi(page).lab_shadow2;
        EXPECT_TRUE(petTip->mVisible);
        EXPECT_EQ("pet bonus", petTip->GetTextA());
        EXPECT_FALSE(unusedTip->mVisible);
        EXPECT_EQ(c.row2, ScoreUi(page).pan_mycoin_lab_VipAddtips->mVisible);
        EXPECT_EQ("member bonus", ScoreUi(page).pan_mycoin_lab_VipAddtips->GetTextA());
        // The lead pet's picture and the membership mark of the rows at the sizes they are drawn.
        ZoGUIPicture* pet = c.row2 ? ScoreUi(page).pic_pet2 : ScoreUi(page).pic_pet1;
        ASSERT_FALSE(pet->mBackFrames.empty());
        // The expected icon is read from the picture itself, so this check is on how the icon is
        // drawn and holds for whichever pet leads.
        EXPECT_TRUE(PageTest::ShowsIcon(pet, pet->mBackFrames[0].mFrame.mFrameID));
        EXPECT_TRUE(PageTest::ShowsIcon(ScoreUi(page).pan_mycoin_pic_VipLogo, VeyGame::kProfileMember));
    }
    // Left set, the flag would make the next showing of the page a bonus stage's again.
    page->mIsBonusStage = false;
}

// The notice holds the controller in its committed state until the reward is taken. Collecting it
// is what moves the controller on to done.
TEST_F(ResultBonus, ACompletedDailyQuestShowsItsRewardWhichMustBeCollectedBeforeLeaving) {
    DailyQuest* quest = VeyGame::SignedInPlayer()->GetDailyQuest(0);
    // The finished task is planted in the player's quest data; a task id of -1 means there is none
    // to show.
    quest->mCompletedTaskId = 4;
    quest->mCompletedRewardKind = 1;
    quest->mCompletedRewardAmount = 30;
    quest->mCompletedTaskText = "Score 3000 points";
    AccountsComp* comp = Accounts();
    // The controller is put into the committed state and its step by hand, so that ending the
    // score leads straight to the notice without waiting for the count-up.
    comp->mCommitStatus = AccountsComp::kCommitted;
    comp->mStep = 3;
    comp->ForceScoreEnd();
    ASSERT_TRUE(Settle());
    // The id is cleared as soon as the notice is up, not when the reward is collected, so the same
    // task cannot bring up a second notice.
    EXPECT_EQ(-1, quest->mCompletedTaskId) << "shown once";
    EXPECT_TRUE(Shown("pan_TaskBonus"));
    EXPECT_EQ("+30", Label("lab_Bonus"));
    EXPECT_EQ("Score 3000 points", Label("lab_ExplainText"));
    EXPECT_FALSE(Shown("btn_Bonus")) << "not before the notice's animations";
    auto* bonus = dynamic_cast<ZoGUIPictureCondition*>(Find(PanelType_ScoreAccounts, "picc_Bonus"));
    ASSERT_NE(nullptr, bonus);
    // The icon id is 18 plus the index the page chose for the picture, so the check follows the
    // reward's kind.
    EXPECT_TRUE(PageTest::ShowsListedIcon(bonus, 18 + bonus->mIndex)) << "the reward's kind at its 64 pixels";
    EXPECT_TRUE(FramesUntil([this] { return Shown("btn_Bonus"); }, 200)) << "the notice's animations end in the reward";
    // The end of the animations must not finish the result by itself; the status changes with the
    // press below.
    EXPECT_EQ(AccountsComp::kCommitted, comp->mCommitStatus);
    Snapshot("timed_result_daily_quest");

    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Bonus"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_TaskBonus"));
    EXPECT_EQ(AccountsComp::kDone, comp->mCommitStatus);
}

// Shown again, a round's result starts without the end buttons its last showing left (they come
// back with the count-up's end); a bonus stage's result keeps them, as its money panel stands at once.
TEST_F(ResultBonus, AShownAgainRoundResultHidesTheLastEndButtonsAndABonusStagesKeepsThem) {
    ZoGUIControl* noShare = ScoreUi(page).pan_noshare;
    ASSERT_NE(nullptr, noShare);
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus stage" : "round");
        page->Hide(false);
        // The end buttons are brought back by hand to stand for what an earlier showing left, so
        // their state after Show(true) is the page's own decision.
        noShare->Show(true);
        page->mIsBonusStage = bonus;
        page->Show(true);
        Frames(1);
        EXPECT_EQ(bonus, noShare->mVisible);
    }
    page->mIsBonusStage = false;
}

// A tap inside the completed daily quest's notice, while its first animation plays, skips to its
// reward; a tap on the notice's own panel does not.
TEST_F(ResultBonus, ATapInsideTheDailyQuestNoticeSkipsItsAnimationsToTheReward) {
    DailyQuest* quest = VeyGame::SignedInPlayer()->GetDailyQuest(0);
    quest->mCompletedTaskId = 4;
    quest->mCompletedRewardKind = 1;
    quest->mCompletedRewardAmount = 30;
    quest->mCompletedTaskText = "Score 3000 points";
    AccountsComp* comp = Accounts();
    comp->mCommitStatus = AccountsComp::kCommitted;
    comp->mStep = 3;
    comp->ForceScoreEnd();
    // Two frames are enough to bring the notice up and leave its first animation running, which
    // the two asserts below make sure of before the taps.
    Frames(2);
    ASSERT_TRUE(Shown("pan_TaskBonus"));
    ASSERT_FALSE(Shown("btn_Bonus"));
    ZoGUIEventArgs onPanel(ScoreUi(page).pan_TaskBonus, 0, 0);
    // The handler goes by the control that sent the click. Both taps are alike but for that
    // sender: first the notice's panel, then a label inside it.
    page->OnEventMouseClick(onPanel);
    EXPECT_FALSE(Shown("btn_Bonus")) << "the notice's own panel skips nothing";
    ZoGUIControl* inside = Find(PanelType_ScoreAccounts, "lab_ExplainText");
    ASSERT_NE(nullptr, inside);
    ZoGUIEventArgs onText(inside, 0, 0);
    page->OnEventMouseClick(onText);
    // No frame runs between the tap and this check, so the skip has to show the reward within the
    // handler.
    EXPECT_TRUE(Shown("btn_Bonus")) << "the reward at once";
    EXPECT_EQ("+30", Label("lab_Bonus"));
}

// The page's figure: the lead pet while one is equipped (hidden with the figure), else the player's
// action line of the index asked for, none for an index outside the lines.
TEST_F(ResultBonus, TheFigureIsTheEquippedLeadPetElseThePlayersActionLineOfTheIndex) {
    PetSystem* pets = VeyGame::SignedInPlayer()->GetPetSystem();
    ASSERT_NE(nullptr, pets);
    PetAttackQueue& queue = pets->GetAttackQueue();
    // The test needs an attack slot 0 to set its pet, so one is added if the queue has none.
    if (queue.GetSlotInfo(0).slotId == -1) {
        ASSERT_TRUE(queue.AddSlot(0, 0, 0));
    }
    // A copy, taken before the slot is changed, from which the last line puts back the state and
    // the pet.
    const AQSlot kept = queue.GetSlotInfo(0);
    const Vey_AccountBinder ui = ScoreUi(page);
    // A line's place in this list is the index the page is asked for, and the control names do not
    // match it: index 2 is lab_AccBG04.
    const std::vector<ZoGUIControl*> lines = {ui.lab_AccBG01, ui.lab_AccBG03, ui.lab_AccBG04, ui.lab_AccBG06,
                                              ui.lab_AccBG07};
    // Gives the indexes of the visible lines, so one comparison shows both that the right line is
    // up and that no other is. A line that is not bound is skipped.
    auto shownLines = [&lines] {
        std::vector<int> shown;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != nullptr && lines[i]->mVisible) shown.push_back(static_cast<int>(i));
        }
        return shown;
    };
    ASSERT_NE(nullptr, ui.pic_PetAnim);

    // The slot's own pet is used if it has one, else pet 1, so the test does not depend on what
    // the sample player has equipped.
    ASSERT_TRUE(queue.SetSlotStateAndPetID(0, kSlotEquipped, kept.petId >= 0 ? kept.petId : 1));
    page->RefreshPlayerAction(2);
    EXPECT_TRUE(ui.pic_PetAnim->mVisible) << "the lead pet";
    EXPECT_EQ(std::vector<int>{}, shownLines());
    page->ShowPlayerAction(false);
    EXPECT_FALSE(ui.pic_PetAnim->mVisible);

    // An open slot with pet -1 holds no pet, which leaves the figure to the action lines.
    ASSERT_TRUE(queue.SetSlotStateAndPetID(0, kSlotOpen, -1));
    page->RefreshPlayerAction(2);
    EXPECT_FALSE(ui.pic_PetAnim->mVisible);
    EXPECT_EQ(std::vector<int>{2}, shownLines());
    page->ShowPlayerAction(false);
    EXPECT_EQ(std::vector<int>{}, shownLines());
    // The five lines have the indexes 0 to 4, so -1 and 5 are the nearest values outside on either
    // side.
    for (const int outside : {-1, 5}) {
        page->RefreshPlayerAction(outside);
        EXPECT_EQ(std::vector<int>{}, shownLines()) << outside;
    }
    queue.SetSlotStateAndPetID(0, static_cast<SlotState>(kept.state), kept.petId);
}

}  // namespace
