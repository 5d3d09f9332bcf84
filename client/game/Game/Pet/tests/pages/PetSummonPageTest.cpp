// The pet summon page in the whole game: opened by the lobby's summon entry (841) with the prices
// of the kernel table and the free summons of the base information, single summons answered by
// the fake server (642: the new pet pushed, then the reply) breaking the egg into the new pet, the
// ten-pet summon (673) with its staggered births, refusals, and the novice's first summon and
// battle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "Entity/EntityManager.h"
#include "Game.h"
#include "GameEvent.h"
#include "PageTouch.h"
#include "PetExtractBinder.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetPagesTestSupport.h"
#include "PetSummonImpl.h"
#include "ReplySets.h"
#include "TextId.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoStringUtil.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetSummon;
using VeyGame::PetSummonImpl;

// The fixture gives two starting points: Open takes a player to the ordinary page through the
// lobby, while NoviceCover takes one through the tutorial's path up to the battle button. The
// helpers that return a page or a binder report failures with EXPECT, because googletest's ASSERT
// macros return from the function and so only work where it returns void. Tests must therefore
// assert a non-null page and a successful bind themselves before they follow pointers.
class PetSummon : public PetPages {
protected:
    // Signs in and opens the summon page as the lobby's summon entry does.
    PetSummonImpl* Open() {
        // A failed sign-in or a missing page is recorded but doesn't stop the helper, so the
        // result can be null. Callers need ASSERT_NE on it before use.
        EXPECT_TRUE(InLobby());
        Post(841);
        EXPECT_TRUE(Settle());
        auto* page = PageOf<PetSummonImpl>(PanelType_PetSummon);
        EXPECT_TRUE(page != nullptr && page->mVisible);
        return page;
    }
    // Until the fire animations (the egg break, the births), which Settle leaves aside, are over.
    ::testing::AssertionResult AnimationsOver() {
        if (auto r = Settle(); !r) return r;
        // At 33 ms a frame, 24 frames are about 0.8 s, enough for an egg break or the end of the
        // births. The second Settle then waits for whatever the end of the animation set off.
        Frames(24);
        return Settle();
    }
    // The novice's first summon made and its pet shown under the cover with the battle button.
    PetSummonImpl* NoviceCover() {
        EXPECT_TRUE(InLobby());
        VeyGame::PostPetEntityEvent(425);
        EXPECT_TRUE(AnimationsOver());
        // Event 425 has to be handled first: the summon is entered through the controller of the
        // pet home page, and without that page there is none to call.
        VeyGame::PetHomeWindowComp* pets = Home() != nullptr ? Home()->mController : nullptr;
        if (pets == nullptr) return nullptr;
        // This leads to the novice form of the page, whose mState is 2. OnFirstSummonPageA then
        // makes the summon that the ordinary page would start from an egg button.
        pets->EnterSummon(true, 2, true);
        EXPECT_TRUE(AnimationsOver());
        auto* page = PageOf<PetSummonImpl>(PanelType_PetSummon);
        if (page == nullptr) return nullptr;
        page->OnFirstSummonPageA();
        EXPECT_TRUE(AnimationsOver());
        return page;
    }
    // What the summon page shows, read through a binder of its own.
    static VeyGame::PetExtractBinder Shown() {
        // Binding anew on each call means a check reads the controls the page has at that moment,
        // so calls before and after a change can be compared without keeping a binder. If a bind
        // fails, the test goes on with the controls that weren't found, which is why the tests
        // assert Binds once before they dereference any.
        VeyGame::PetExtractBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, PageOf<PetSummonImpl>(PanelType_PetSummon)));
        return shown;
    }
    // The first summoned species' card name.
    static std::string CardName(const PetSummonImpl*) {
        const ZoGUILabelCondition* name = Shown().labc_PetName;
        return name == nullptr || name->mRenderTextList.empty()
                   ? "<none>"
                   : ZoStringUtil::UnicodeToUTF8(name->mRenderTextList[0].mText);
    }
};

// ---- Eggs, prices and free tags ----

struct FreeCase {
    // The counts go into the sample player's base information. One free coin summon shows the tag
    // alone and three show the tag with the number, so the number belongs to counts above one.
    std::uint32_t coins;
    std::uint32_t diamonds;
    // A gift makes the diamond egg free although its count is 0: the tag shows, without a number,
    // and pressing the egg gives the free kind.
    bool gift;
    // coin tag, coin count, diamond tag, diamond count
    bool coinTag, coinCount, diamondTag, diamondCount;
    // The expected mSummonKind after pressing each egg: 0 is a paid coin summon, 1 a paid diamond
    // one, 3 a free coin one and 4 a free diamond one.
    std::int32_t coinKind, diamondKind;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FreeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FreeCase& c, std::ostream* out) {
    *out << c.coins << " coin and " << c.diamonds << " diamond summons free" << (c.gift ? ", a gift" : "");
}

// Each FreeCase runs as a test of its own, with a fresh fixture, so the sample changes of one case
// can't reach the next.
class PetSummonFree : public PetSummon, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(PetSummonFree, TheEggsShowTheirPricesFreeTagsAndTheKindTheyWouldSummon) {
    const FreeCase c = GetParam();
    // The sample has to be filled before Open signs the player in, since the page reads its free
    // summons from what the sign-in delivered.
    Sample().petFreeCoinSummons = c.coins;
    Sample().petFreeDiamondSummons = c.diamonds;
    // The two values differ only in bit 0x04, so that bit alone carries the gift and the other
    // flags stay the same in each case.
    Sample().petFlags = c.gift ? 0x1C : 0x18;
    // With no answer from the server the page stays in the middle of the summon, so the kind and
    // the hidden eggs can be checked without a new pet replacing them.
    Sample().petSummon = "none";
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    EXPECT_EQ("100", Shown().lab_Money->GetTextA());
    EXPECT_EQ("20", Shown().lab_Dia->GetTextA());
    EXPECT_EQ("180", Shown().lab_BigDia->GetTextA());
    EXPECT_EQ(c.coinTag, On(Shown().lab_MoneyFreePettag));
    EXPECT_EQ(c.coinTag, On(Shown().lab_Moneyheng));
    EXPECT_EQ(c.coinCount, On(Shown().lab_MoneyFreeNum));
    // The number is compared only where it is meant to show; the text of a hidden label says
    // nothing about the page.
    if (c.coinCount) {
        EXPECT_EQ(std::to_string(c.coins), Shown().lab_MoneyFreeNum->GetTextA());
    }
    EXPECT_EQ(c.diamondTag, On(Shown().lab_DiaFreePettag));
    EXPECT_EQ(c.diamondCount, On(Shown().lab_DiaFreeNum));

    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_MoneyGot"));
    EXPECT_EQ(c.coinKind, page->mSummonKind);
    EXPECT_FALSE(On(Shown().btn_DiaGot)) << "the eggs hide while the summon is under way";
    Frames(2);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPetSummonReq).size());
    // The page's kind 3 goes out as type 0, just like kind 0, so this field doesn't tell the
    // server whether the page took the summon for a free one.
    EXPECT_EQ(0u, Sent(PkgCS::kCmdPetSummonReq)[0]->body.CSPetSummonReq.summonType) << "a coin egg, free or not";
    // The coin summon stays unanswered: the diamond egg is pressed as the page hears it.
    ZoGUIEventArgs diamond(Shown().btn_DiaGot, 0, 0);
    // The diamond egg is hidden by now, so the click is handed to the handler directly and not
    // tapped on the screen. It still sets the kind, which lets one test check both eggs.
    page->OnEventButtonClick(diamond);
    EXPECT_EQ(c.diamondKind, page->mSummonKind);
}

// The cases cover nothing free, exactly one free coin summon together with a gift, and several of
// both, which are the points where tag and number change.
INSTANTIATE_TEST_SUITE_P(Counts, PetSummonFree,
                         ::testing::Values(FreeCase{0, 0, false, false, false, false, false, 0, 1},
                                           FreeCase{1, 0, true, true, false, true, false, 3, 4},
                                           FreeCase{3, 2, false, true, true, true, true, 3, 4}),
                         [](const ::testing::TestParamInfo<FreeCase>& info) {
                             // The names come out as Coins1Diamonds0 and the like. googletest
                             // needs them unique within the suite and made of letters, digits and
                             // underscores, so a new case that repeats a pair of counts needs
                             // another part in its name.
                             return "Coins" + std::to_string(info.param.coins) + "Diamonds" +
                                    std::to_string(info.param.diamonds);
                         });

// ---- A single summon ----

TEST_F(PetSummon, TheEggBreaksIntoTheNewPetAndItsButtonsFollowTheKind) {
    // One free summon gives both kinds in one test: the first press uses it up, so the next press
    // of the same egg is a paid one.
    Sample().petFreeCoinSummons = 1;
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    const int owned = VeyGame::PetHomeWindowComp::GetPackPetsCnt();

    // A free coin egg: the new pet (species 103 first) and only the way back to the eggs.
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_MoneyGot"));
    // Three frames cover the request, the pushed pet and the reply, yet are few enough to catch
    // the egg while it is still breaking.
    Frames(3);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    EXPECT_TRUE(On(Shown().lab_AniOpenEgg)) << "the egg breaks";
    ASSERT_TRUE(AnimationsOver());
    ASSERT_TRUE(page->mSummonedPet.has_value());
    // This is the id of the new pet in the pack, not its species. The sample server hands ids out
    // in order, so the third summon of this test ends with 103.
    EXPECT_EQ(101, page->mSummonedPet->petId);
    EXPECT_EQ(owned + 1, VeyGame::PetHomeWindowComp::GetPackPetsCnt());
    EXPECT_TRUE(On(Shown().pan_HavePet));
    EXPECT_EQ("Tide Turtle", CardName(page));
    // The picture index counts from 0, so index 2 is the picture with three stars.
    EXPECT_EQ(2u, Shown().pan_HavePet_picc_Star->mIndex) << "three stars";
    EXPECT_EQ("30", Shown().lab_Attack->GetTextA());
    EXPECT_TRUE(On(Shown().btn_SingleBack));
    EXPECT_FALSE(On(Shown().btn_PutInPet));
    EXPECT_FALSE(On(Shown().btn_Back));
    EXPECT_FALSE(On(Shown().lab_MoneyFreePettag)) << "the free summon was used";
    // The page must be free again once the pet is shown; a busy flag left set would outlast this
    // summon and spoil the next press.
    EXPECT_FALSE(page->mBusy);
    EXPECT_TRUE(Shown().btn_MoneyGot->mAcceptHits);
    EXPECT_TRUE(Snapshot("pet-summon-new-pet"));
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_SingleBack"));
    // Going back drops the summoned pet at once, while the panel that showed it only disappears
    // after its animation. That is why the panel is checked after the wait.
    EXPECT_FALSE(page->mSummonedPet.has_value());
    ASSERT_TRUE(AnimationsOver());
    EXPECT_FALSE(On(Shown().pan_HavePet));

    // A paid coin egg: summon again with the same kind, then take the pet along.
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_MoneyGot"));
    // The kind is 0 and no longer 3, since the only free summon went into the first egg.
    EXPECT_EQ(0, page->mSummonKind);
    ASSERT_TRUE(AnimationsOver());
    EXPECT_TRUE(On(Shown().btn_PutInPet));
    EXPECT_TRUE(On(Shown().btn_Back));
    EXPECT_FALSE(On(Shown().btn_SingleBack));
    // This button summons again with the kind of the last summon, without a return to the eggs.
    // Together with the free and the paid egg that makes three requests.
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_PutInPet"));
    ASSERT_TRUE(AnimationsOver());
    ASSERT_EQ(3u, Sent(PkgCS::kCmdPetSummonReq).size());
    ASSERT_TRUE(page->mSummonedPet.has_value());
    const int newest = page->mSummonedPet->petId;
    EXPECT_EQ(103, newest);
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_Change"));
    Frames(2);
    const auto equips = Sent(PkgCS::kCmdPetColumnSetReq);
    ASSERT_EQ(1u, equips.size());
    // Taking the pet along puts it in the first column of the set request, which must name the pet
    // shown last and not one of the two summoned before it.
    EXPECT_EQ(static_cast<std::uint32_t>(newest), equips[0]->body.CSPetColumnSetReq.columns[0].petId);
    EXPECT_FALSE(page->mSummonedPet.has_value()) << "back to the eggs";

    // Without a summoned pet the take-along button does nothing at all.
    ClearEvents();
    // The click goes straight to the handler, so the result doesn't depend on whether the button
    // can be tapped. What is checked is the handler's own test for a summoned pet, which comes
    // even before the click sound.
    ZoGUIEventArgs press(Shown().btn_Change, 0, 0);
    page->OnEventButtonClick(press);
    Frames(2);
    EXPECT_FALSE(Heard(VeyGame::GameEvent_UiClickSound));
    EXPECT_EQ(1u, Sent(PkgCS::kCmdPetColumnSetReq).size());

    // Close: back to where the page was opened from.
    ASSERT_TRUE(AnimationsOver());
    // Cleared so that HeardAt gives positions for this press alone. The close sound has to come
    // before the event that leads back.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_Closed"));
    EXPECT_LT(HeardAt(VeyGame::GameEvent_UiCloseSound), HeardAt(VeyGame::GameEvent_PetBack));
}

TEST_F(PetSummon, ARefusedSummonLeavesTheEggsTouchableAndBreaksNoEgg) {
    // The server answers, but with a refusal. Unlike a missing answer, this has to end the summon
    // and release the page.
    Sample().petSummon = "refuse";
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_DiaGot"));
    EXPECT_EQ(1, page->mSummonKind);
    Frames(3);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPetSummonReq).size());
    // The flag and the hit setting are checked apart, because an egg that is visible but takes no
    // hits would leave the player stuck on the page.
    EXPECT_FALSE(page->mBusy);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    EXPECT_TRUE(On(Shown().btn_DiaGot));
    EXPECT_TRUE(Shown().btn_DiaGot->mAcceptHits);
    EXPECT_FALSE(On(Shown().lab_AniOpenEgg));
    EXPECT_FALSE(page->mSummonedPet.has_value());
    EXPECT_FALSE(Boxes().empty()) << "the controller's error message";
}

// ---- Ten pets ----

TEST_F(PetSummon, TenPetsAreBornATenthOfASecondApartAndOkWaitsForTheLast) {
    // One pet is left in the pack before ten more arrive, and 500 diamonds cover the price of 180.
    Sample().pets.resize(1);
    Sample().diamonds = 500;
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_BigDiaGot"));
    Frames(2);  // the request, then the ten pets and the reply
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPetBatchSummonReq).size());
    ASSERT_EQ(10u, page->mBatchPets.size());
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    EXPECT_TRUE(On(Shown().pan_10pet));
    // At 33 ms a frame cell i is born on the frame that crosses i tenths of a second.
    std::vector<int> bornBy;
    // The count is taken before each frame is run, so bornBy[k] is the state after k + 1 frames of
    // the animation. The limit of 40 keeps the test from hanging should the animation never end.
    for (int frame = 0; frame < 40 && page->mBatchAnim; ++frame) {
        int born = 0;
        for (ZoGUILabel* name : Shown().lab_PetNameTrue) born += On(name) ? 1 : 0;
        bornBy.push_back(born);
        EXPECT_FALSE(On(Shown().btn_OK));
        Frames(1);
    }
    ASSERT_GE(bornBy.size(), 28u);
    // Cell 0 is due at time 0 and is born on the first frame. Cell 1 needs 0.1 s: three frames
    // give 0.099 s and the fourth 0.132 s, hence index 3.
    EXPECT_EQ(1, bornBy[0]);
    EXPECT_EQ(2, bornBy[3]) << "0.1 s crossed on the fourth frame";
    // The last cell is due at 0.9 s: 27 frames give 0.891 s and 28 give 0.924 s, so index 27 is
    // the first with ten names.
    EXPECT_EQ(10, bornBy[27]);
    ASSERT_TRUE(AnimationsOver());
    EXPECT_TRUE(On(Shown().btn_OK));
    // After the births each cell must have swapped its birth animation for the pet's head.
    for (int i = 0; i < PetSummonImpl::kBatchCells; ++i) {
        EXPECT_TRUE(On(Shown().lab_pethead[i])) << i;
        EXPECT_FALSE(On(Shown().lab_anim_PetBirth[i])) << i;
    }
    EXPECT_TRUE(Snapshot("pet-summon-ten"));
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_OK"));
    ASSERT_TRUE(AnimationsOver());
    EXPECT_FALSE(On(Shown().pan_10pet));
    EXPECT_TRUE(On(Shown().btn_BigDiaGot));
    EXPECT_EQ("180", Shown().lab_BigDia->GetTextA());
}

TEST_F(PetSummon, ALongFirstFrameStartsSeveralBirthsAtOnce) {
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    std::vector<VeyGame::PetInfo> pets;
    for (int i = 0; i < 10; ++i) pets.emplace_back(200 + i, 101, 1, 0, "P" + std::to_string(i));
    // The result is handed to the page directly and the timer is driven by hand, so the frame
    // lengths are exact and no server is involved.
    page->ShowPetBatchResult(pets);
    page->TryPetBatchAni(0.25f);
    for (int i = 0; i < PetSummonImpl::kBatchCells; ++i) {
        ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
        // After 0.25 s the cells due at 0, 0.1 and 0.2 s are born in the same call, and cell 3 at
        // 0.3 s is not. A page that started one cell a call would fall behind on slow frames.
        EXPECT_EQ(i <= 2, On(Shown().lab_PetNameTrue[i])) << i;
    }
    // This brings the time to 1.15 s. The call that crosses the second still counts as running,
    // and the following one ends the animation and sets the time back to 0 for the next batch.
    page->TryPetBatchAni(0.9f);
    EXPECT_TRUE(page->mBatchAnim) << "the timer stops only once past a second";
    page->TryPetBatchAni(0.033f);
    EXPECT_FALSE(page->mBatchAnim);
    EXPECT_EQ(0.0f, page->mBatchTime);
}

TEST_F(PetSummon, TenPetsWithTooFewDiamondsSayWhyOverTheDiamondShop) {
    Sample().pets.resize(1);
    // One diamond short is the tightest case: a comparison that is off by one would let the
    // request through.
    Sample().diamonds = 179;  // ten pets cost 180
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    ASSERT_EQ("180", Shown().lab_BigDia->GetTextA());
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_BigDiaGot"));
    Frames(3);
    EXPECT_TRUE(Sent(PkgCS::kCmdPetBatchSummonReq).empty()) << "nothing is asked of the server";
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(530082)}, Boxes()[0].texts);
    auto* shop = PageOf<VeyGame::BuyShopImpl>(VeyGame::PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    EXPECT_TRUE(shop->mVisible);
    // The shop must open on its diamond page, since diamonds are what the player lacks.
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageDiamond, shop->mOpenPage);
    EXPECT_FALSE(page->mBusy);
    EXPECT_TRUE(Shown().btn_BigDiaGot->mAcceptHits) << "the eggs stay touchable";
}

TEST_F(PetSummon, AReplyNamingAPetNotInThePackShowsOnlyThePetsFound) {
    Sample().pets.resize(1);
    Sample().diamonds = 500;
    // The reply names ten pets, but one of them never reached the pack. The page looks each one up
    // there and keeps the nine it finds.
    Sample().petBatchSummon = "short";
    PetSummonImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_BigDiaGot"));
    Frames(2);
    ASSERT_EQ(9u, page->mBatchPets.size());
    Frames(30);  // the births, a tenth of a second apart
    ASSERT_TRUE(AnimationsOver());
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    EXPECT_TRUE(On(Shown().btn_OK)) << "after the last pet found";
    // Nine pets fill cells 0 to 8, so cell 9 has to stay hidden and the OK button must follow the
    // ninth birth without waiting for a tenth.
    EXPECT_TRUE(On(Shown().lab_pethead[8]));
    EXPECT_FALSE(On(Shown().pan_pet[9]));

    // With none found the way back shows at once.
    page->ShowPetBatchResult({});
    EXPECT_TRUE(On(Shown().btn_OK));
}

// ---- The novice ----

TEST_F(PetSummon, TheNovicesSummonIsFreeOfPricesAndLeadsToTheFirstBattle) {
    // With no gold a priced summon would fail, so the request seen below proves that the first
    // summon skips the price.
    Sample().gold = 0;
    ASSERT_TRUE(InLobby());
    VeyGame::PostPetEntityEvent(425);
    ASSERT_TRUE(AnimationsOver());
    VeyGame::PetHomeWindowComp* pets = Home()->mController;
    ASSERT_NE(nullptr, pets);
    pets->EnterSummon(true, 2, true);
    ASSERT_TRUE(AnimationsOver());
    auto* page = PageOf<PetSummonImpl>(PanelType_PetSummon);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    // The casts give the list a single element type, which the braces need because the controls
    // are of different classes.
    for (ZoGUIControl* hidden :
         {static_cast<ZoGUIControl*>(Shown().btn_MoneyGot), static_cast<ZoGUIControl*>(Shown().btn_Closed),
          static_cast<ZoGUIControl*>(Shown().lab_Money)}) {
        EXPECT_FALSE(On(hidden));
    }
    // Tutorial action 28 is over: the first summon, not priced.
    page->OnFirstSummonPageA();
    Frames(2);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPetSummonReq).size());
    ASSERT_TRUE(AnimationsOver());
    EXPECT_TRUE(page->mNovicePet);
    EXPECT_TRUE(On(Shown().pan_petguidegot2));
    EXPECT_TRUE(On(Shown().btn_FightGuide));
    EXPECT_FALSE(On(Shown().btn_MoneyGot)) << "the eggs stay hidden";
    EXPECT_FALSE(On(Shown().btn_PutInPet));

    // The battle cannot start: -3 asks for an update.
    Server().SetReply(600, [](FakeReplies::Request request) {
        return FakeReplies::Steps{FakeReplies::Answer(request, 601, [](PkgCS::CSPKGBody& body) {
            body.CSBattleStartRes.result = static_cast<std::uint32_t>(-3);
        })};
    });
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_FightGuide"));
    // The button is disabled while the reply is awaited, which keeps a second tap from sending
    // another battle request.
    EXPECT_FALSE(Shown().btn_FightGuide->mEnable);
    Frames(3);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdBattleStartReq).size());
    ASSERT_TRUE(AnimationsOver());
    EXPECT_TRUE(Shown().btn_FightGuide->mEnable) << "the button is usable again";
    EXPECT_TRUE(On(Shown().lab_moretips));
    EXPECT_EQ(Text(VeyGame::kTextNeedUpdate), Shown().lab_moretips->GetTextA());

    // A skipped tutorial turns the page into the plain one.
    Post(771);
    // State 0 is the ordinary page, so the eggs that the novice's state 2 kept hidden come back.
    EXPECT_EQ(0, page->mState);
    EXPECT_TRUE(On(Shown().btn_MoneyGot));
}

TEST_F(PetSummon, TheTutorialsActionsOpenTheNovicesPageAndMakeItsFirstSummon) {
    Sample().gold = 0;
    ASSERT_TRUE(InLobby());
    VeyGame::PostPetEntityEvent(425);
    ASSERT_TRUE(AnimationsOver());
    // The tutorial runner reports its actions over (279, the action in the data).
    const auto actionOver = [](int action) {
        // The event carries the address of the lambda's own parameter, which is valid only until
        // the lambda returns. The listeners must read it during OnEvent.
        Talum::Event event(Talum::kEventTypeEntity, 279, &action);
        Talum::EntityManager::self->OnEvent(&event);
    };
    // Action 27 opens the novice's page and action 28 makes its summon. The order matters, since
    // the second one needs the page that the first one opened.
    actionOver(27);
    ASSERT_TRUE(AnimationsOver());
    auto* page = PageOf<PetSummonImpl>(PanelType_PetSummon);
    ASSERT_TRUE(page != nullptr && page->mVisible);
    EXPECT_EQ(2, page->mState);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    EXPECT_FALSE(On(Shown().lab_Money)) << "no prices for the novice";
    actionOver(28);
    Frames(2);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPetSummonReq).size()) << "summoned without a price check, with no gold";
    ASSERT_TRUE(AnimationsOver());
    EXPECT_TRUE(On(Shown().btn_FightGuide));
}

struct BattleCase {
    std::int32_t result;
    bool gameEntered;
};
void PrintTo(const BattleCase& c, std::ostream* out) { *out << "result " << c.result; }

class PetSummonBattle : public PetSummon, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(PetSummonBattle, TheNovicesBattleStartsOrLeavesTheCoverUsable) {
    const BattleCase c = GetParam();
    PetSummonImpl* page = NoviceCover();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetExtractBinder>(PageOf<PetSummonImpl>(PanelType_PetSummon)));
    ASSERT_TRUE(On(Shown().btn_FightGuide));
    // For result 0 the fake server's usual reply is left alone; only the failing case replaces it.
    if (c.result != 0) {
        Server().SetReply(600, [c](FakeReplies::Request request) {
            return FakeReplies::Steps{FakeReplies::Answer(request, 601, [c](PkgCS::CSPKGBody& body) {
                body.CSBattleStartRes.result = static_cast<std::uint32_t>(c.result);
            })};
        });
    }
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSummon, "btn_FightGuide"));
    Frames(3);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdBattleStartReq).size());
    // Exactly one of the two events is heard: 262 when the battle is entered, 263 when it isn't.
    // Events from before the press were cleared, so neither can come from the novice's way here.
    EXPECT_EQ(c.gameEntered, Heard(262));
    EXPECT_EQ(!c.gameEntered, Heard(263));
    if (c.gameEntered) {
        // The battle's world loads in place of the lobby.
        Frames(10);
        ASSERT_NE(nullptr, VeyGame::Game::self);
        EXPECT_EQ(VeyGame::LOAD_GAME, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
        return;
    }
    ASSERT_TRUE(AnimationsOver());
    EXPECT_TRUE(Shown().btn_FightGuide->mEnable) << "the button is usable again";
    EXPECT_TRUE(On(Shown().lab_moretips));
    // Result 5 still shows a message, but a different one from the update text that -3 brings.
    EXPECT_NE(Text(VeyGame::kTextNeedUpdate), Shown().lab_moretips->GetTextA()) << "only -3 asks for an update";
}

INSTANTIATE_TEST_SUITE_P(Results, PetSummonBattle, ::testing::Values(BattleCase{5, false}, BattleCase{0, true}),
                         [](const ::testing::TestParamInfo<BattleCase>& info) {
                             // Results here must not be negative: a minus sign isn't allowed in a
                             // googletest name, which is why -3 has its check in the novice test
                             // above.
                             return "Result" + std::to_string(info.param.result);
                         });

}  // namespace
}  // namespace PetPagesTest
