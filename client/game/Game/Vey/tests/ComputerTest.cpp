/*
 * Checks how erased patches become combo grades, points and bullets, and how a rival's logged
 * attacks are played back. A hand-built patch or a prepared rival goes into the computer, and the
 * outcome is read from the return value, from the fields of Values(), or from events that probe
 * entities and the AI event list caught. Combo, score and rival state carry over between calls, so
 * the order of calls inside a test is part of what it checks. Combos also depend on the timer
 * singleton, which moves only when a test updates it.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "Bullet_Data.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "PlayerData.h"
#include "Random.h"
#include "ScoreComputer.h"
#include "TalumTestSupport.h"
#include "TimerManager.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"

namespace VeyGame {
namespace {

// The computer under test and the list that its bullet events are recorded into. The recorder
// keeps a pointer to that list, so a test has to clear it before it counts a new volley.
class ComputerTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        TimerManager::Create();
        TimerManager::self->RegisterTimer();
        // With a maximum of 5 s on these timers, calls made back to back stay inside the windows,
        // while a single Update(6.0f) runs past them.
        for (int type : {kTimerCombo, kTimerGoodErase, kTimerPerfectErase})
            TimerManager::self->InitTimerMax(type, 5.0f);
        TimerManager::self->StartTimer(kTimerCombo);
        Talum::Entity* probe = new Talum::Entity(9001, "Bullets", nullptr);
        probe->AddComponent(new BulletRecorder(&bullets, {kEvtMyPetBulletsFire, kEvtEnemyBulletsFire}));
        Talum::EntityManager::self->AddEntity(probe);
        // The manager is updated once with no time passing after the probe is added, before a test
        // fires its first bullet.
        Talum::EntityManager::self->Update(0.0f);
        computer.Initialize(nullptr, board.get());
    }
    void TearDown() override {
        delete TimerManager::self;
        // The pointer is cleared with the delete, because the singleton is global and would
        // otherwise dangle into the next test.
        TimerManager::self = nullptr;
        VeyBoardTest::TearDown();
    }
    // Builds a patch with one type detail for each entry of types and a row of items. Item i sits
    // in column i and has erase delay i, so a delay found later on a bullet tells which item it
    // came from.
    static PatchDetails Patch(int kind, std::vector<int> types, int items) {
        PatchDetails patch;
        patch.kind = kind;
        for (int type : types) {
            PatchDetails::PatchTypeDetail detail;
            detail.type = type;
            patch.types.push_back(detail);
        }
        for (int i = 0; i < items; ++i) {
            ItemDetails item;
            item.col = i;
            item.eraseDelay = static_cast<float>(i);
            patch.items.push_back(item);
        }
        return patch;
    }
    SimpleComputer computer;
    std::vector<Bullet_Data> bullets;
};

// Grades three moves in a row: the first starts the combo as good, the second is perfect, and the
// third, of kind 1, is cool. The 6 s update then outlasts the 5 s combo timer, so the fourth move
// sets the combo to 0 and leaves the grade counts alone.
TEST_F(ComputerTest, CombosGradeGoodThenPerfectThenCoolAfterDrops) {
    computer.Compute(Patch(0, {0}, 3), false);
    EXPECT_EQ(1, Values().currNormalCombo);
    EXPECT_EQ(1, Values().goodCount);
    computer.Compute(Patch(0, {0}, 3), false);
    EXPECT_EQ(2, Values().currNormalCombo);
    EXPECT_EQ(1, Values().perfectCount);
    // Without a player model no quick-erase bonus is added.
    EXPECT_EQ(-1, computer.quickEraseBonus);
    computer.Compute(Patch(1, {0}, 3), false);
    EXPECT_EQ(3, Values().currNormalCombo);
    EXPECT_EQ(1, Values().coolCount);
    EXPECT_EQ(3, Values().currNormalComboMax);
    // A patch after drops never gets a quick-erase bonus.
    EXPECT_EQ(0, computer.quickEraseBonus);
    // The combo timer ran out: the combo breaks without a grade.
    TimerManager::self->Update(6.0f);
    computer.Compute(Patch(0, {0}, 3), false);
    EXPECT_EQ(0, Values().currNormalCombo);
    EXPECT_EQ(1, Values().perfectCount);
    EXPECT_EQ(1, Values().coolCount);
}

// counters4[0] holds the running streak of perfect moves and counters4[1] the longest one. After
// two perfects both are 2; the cool move resets only the first, and the next perfect brings it to
// 1, which does not beat 2.
TEST_F(ComputerTest, TheBestPerfectStreakOutlastsACoolMove) {
    struct Step {
        int kind;
        int perfectStreak;
        int bestStreak;
    };
    const Step steps[] = {
        {0, 0, 0},  // good: the combo starts
        {0, 1, 1},  // perfect
        {0, 2, 2},  // perfect again: the best streak grows with it
        {1, 0, 2},  // a cool move after drops ends the streak, not the best
        {0, 1, 2},
    };
    for (const Step& s : steps) {
        computer.Compute(Patch(s.kind, {0}, 3), false);
        EXPECT_EQ(s.perfectStreak, Values().counters4[0]) << Values().currNormalCombo;
        EXPECT_EQ(s.bestStreak, Values().counters4[1]) << Values().currNormalCombo;
    }
    // Steps two, three and five were perfect; the total does not fall back when the streak ends.
    EXPECT_EQ(3, Values().perfectCount);
}

// With the second argument true, kinds 1 to 5 raise the combo from 4 to 5, kinds 0 and 6 leave it
// at 4, and no kind is graded. The combo is set back to 4 on each pass so that the kinds do not
// add up.
TEST_F(ComputerTest, TheClosingBonusCountsAComboForKindsOneToFive) {
    for (int kind = 0; kind <= 6; ++kind) {
        Values().currNormalCombo = 4;
        computer.Compute(Patch(kind, {0}, 3), true);
        EXPECT_EQ(kind >= 1 && kind <= 5 ? 5 : 4, Values().currNormalCombo) << kind;
        EXPECT_EQ(0, Values().goodCount + Values().perfectCount + Values().coolCount) << kind;
    }
}

// The extra is 500 for each piece of spread above four: a spread of 6 gives (6 - 4) x 500 = 1000,
// and 4 or less gives nothing.
TEST_F(ComputerTest, ADizzyAddsFiveHundredAPieceFromASpreadOfFive) {
    PatchDetails::PatchTypeDetail detail;
    detail.type = 9;
    const int base = computer.ComputeDizzy(detail);
    const struct {
        int spread;
        int extra;
    } rows[] = {{0, 0}, {4, 0}, {5, 500}, {6, 1000}};
    for (const auto& r : rows) {
        detail.superSpread = r.spread;
        EXPECT_EQ(base + r.extra, computer.ComputeDizzy(detail)) << r.spread;
    }
    // A windmill's further type details add their dizzies; its own first one does not.
    PatchDetails wind = Patch(0, {11, 9}, 3);
    // Both details get a spread of 6, but only the second may show in the score, as one dizzy's
    // base plus 1000.
    wind.types[0].superSpread = 6;
    wind.types[1].superSpread = 6;
    const int alone = computer.ComputeWind(Patch(0, {11}, 3));
    EXPECT_EQ(alone + base + 1000, computer.ComputeWind(wind));
}

// Going from 9 to 10 announces 10. When the timer has run out, the next move breaks the combo and
// announces 0 through the same event, so a listener has to treat 0 as the end of a combo.
TEST_F(ComputerTest, EveryTenthComboAndABrokenComboAreAnnounced) {
    std::vector<int> announced;
    TalumTest::EventProbe::AddProbedEntity(9002, [&announced](Talum::Event* event) {
        if (event->mType == 10 && event->mID == kEvtComboTenReached)
            announced.push_back(*static_cast<int*>(event->mData));
    });
    Talum::EntityManager::self->Update(0.0f);
    Values().currNormalCombo = 9;
    computer.Compute(Patch(0, {0}, 3), false);
    EXPECT_EQ(10, Values().currNormalCombo);
    TimerManager::self->Update(6.0f);
    computer.Compute(Patch(0, {0}, 3), false);
    EXPECT_EQ((std::vector<int>{10, 0}), announced);
}

TEST_F(ComputerTest, OneSlideNeverMultipliesByMoreThanTwentyFour) {
    std::vector<PatchDetails::PatchTypeDetail> types(2);
    types[0].type = 4;
    types[0].smiles = 2;
    types[1].type = 3;
    // (8 x 2 x 2) + 6 = 38, capped at 24; combo 0 has base 100 in the fixture.
    EXPECT_EQ(24 * 100, computer.ComputeOneSlide(types));
    // Only the first detail is left, now in super mode: 4 x 100 for the slide plus 3 x 150 for its
    // spread makes 850, well under the cap.
    types.resize(1);
    types[0].type = 1;
    types[0].smiles = 0;
    types[0].superMode = true;
    types[0].superSpread = 3;
    EXPECT_EQ(4 * 100 + 3 * 150, computer.ComputeOneSlide(types));
}

// Compute returns the points really added, not the points earned. From 50 below the cap it returns
// 50, and at the cap it returns 0. A patch without any type details is accepted too and returns 0.
TEST_F(ComputerTest, ScoresStopAtTheCap) {
    Values().score = 1000000 - 50;
    EXPECT_EQ(50, computer.Compute(Patch(0, {0}, 3), false));
    EXPECT_EQ(1000000, Values().score);
    EXPECT_EQ(0, computer.Compute(Patch(0, {0}, 3), false));
    EXPECT_EQ(0, computer.Compute(Patch(0, {}, 3), false));
}

// Seven attacks over three items give 3, 2 and 2: each item gets 7 / 3 = 2 and the first bullet
// takes the one left over. Damage is count times attack power, so 3 x 10 = 30.
TEST_F(ComputerTest, BulletsSpreadOverTheErasedItems) {
    Values().attacksOn = 1;
    Values().myPets.attackPower = 10;
    // Several seeds are tried because the order of the items is random, yet the first bullet must
    // not get delay 0, which is the delay of item 0.
    for (int seed = 1; seed <= 10; ++seed) {
        Srand(seed);
        bullets.clear();
        computer.FireNormalAttacks(Patch(0, {0}, 3), 7);
        ASSERT_EQ(3u, bullets.size());
        EXPECT_EQ(3, bullets[0].count);
        EXPECT_NE(0.0f, bullets[0].delay);
        EXPECT_EQ(30, bullets[0].damage);
        EXPECT_EQ(2, bullets[1].count);
        EXPECT_EQ(2, bullets[2].count);
    }
    bullets.clear();
    computer.FireNormalAttacks(Patch(0, {0}, 2), 1);
    ASSERT_EQ(1u, bullets.size());
    // A single attack makes a single bullet, and its delay of 1 is that of item 1.
    EXPECT_EQ(1.0f, bullets[0].delay);
}

// Ten attacks at power 3 make 30 damage, sent as three bullets in two groups. The first group has
// 3 / 2 + 1 = 2 bullets with 20 damage; the last takes the one bullet and the 10 damage that
// remain, so nothing is lost in the split. Zero attacks fire nothing.
TEST_F(ComputerTest, ARivalVolleyGoesInGroupsOfHalfPlusOne) {
    Values().rivalPets.attackPower = 3;
    computer.FireEneNormalAttacks(10);
    ASSERT_EQ(2u, bullets.size());
    EXPECT_EQ(2, bullets[0].count);
    EXPECT_EQ(2 * 10, bullets[0].damage);
    EXPECT_EQ(1, bullets[1].count);
    EXPECT_EQ(30 - 20, bullets[1].damage);
    bullets.clear();
    computer.FireEneNormalAttacks(0);
    EXPECT_TRUE(bullets.empty());
}

// A patch of 90 items is counted in the last slot of patchCounts, which keeps the index inside the
// array.
TEST_F(ComputerTest, AttacksCountTheHistogramEvenPastItsEnd) {
    Values().attacksOn = 1;
    PatchDetails patch = Patch(0, {0}, 90);
    computer.ComputeAttacks(patch);
    EXPECT_EQ(1, Values().myPets.patchCounts[BattlePetVO::kPatchCountSize - 1]);
    const int points = computer.ComputeAttacks(Patch(0, {0}, 3));
    EXPECT_EQ(1, points);
}

TEST_F(ComputerTest, RandomPropsAddTheirFractions) {
    computer.UseUpUP(14);
    computer.UseUpUP(19);
    computer.UseUpUP(20);
    // The fractions of the three props are summed, not replaced by the latest one. The tolerance
    // allows for float rounding in the sum.
    EXPECT_NEAR(0.05f, computer.propScoreFactor, 1e-6);
}

TEST_F(ComputerTest, RivalAttacksPlayBackWhenTheirConditionsHold) {
    // One logged attack, the rival state it meets, the events expected from one playback frame,
    // and whether the attack stays in the log for a later frame.
    struct Case {
        const char* name;
        AttackType type;
        std::function<void(BattlePetVO&)> prepare;
        std::vector<std::pair<int, int>> toAI;        // event id, first word
        std::vector<std::pair<int, int>> toEntities;  // event id, int payload
        bool stillLogged;
    };
    const Case cases[] = {
        {"normal",
         kAttackNormal,
         [](BattlePetVO&) {},
         {{kEvtEnemyBulletsFire, 0}, {kEvtEnemyBulletsFire, 0}},
         {},
         false},
        {"normal while the last volley flies", kAttackNormal, [](BattlePetVO& p) { p.damage = 1; }, {}, {}, true},
        {"slipper", kAttackSlipper, [](BattlePetVO&) {}, {}, {{470, 1}}, false},
        {"slipper while one is pending", kAttackSlipper, [](BattlePetVO& p) { p.valueL = 1; }, {}, {}, true},
        {"pet", kAttackPet, [](BattlePetVO&) {}, {{447, 0}}, {}, false},
        {"pet while dyed", kAttackPet, [](BattlePetVO& p) { p.timeA = 5.0f; }, {}, {}, true},
        // A blocked pet attack ends the frame: not even the unlock below is posted.
        {"pet blocked",
         kAttackPet,
         [](BattlePetVO& p) {
             p.valueH = 1;
             // Less than the 0.1 s frame played below, so the lock would end in this very call if
             // the frame went on.
             p.timeB = 0.05f;
         },
         {},
         {},
         true},
        {"dye", kAttackDye, [](BattlePetVO&) {}, {{283, 3}}, {{471, 3}}, false},
        {"dye on a dye", kAttackDye, [](BattlePetVO& p) { p.timeA = 2.0f; }, {}, {}, false},
        {"lock", kAttackLock, [](BattlePetVO&) {}, {{284, 1}}, {{471, 4}}, false},
        {"lock ending this frame", kAttackLock, [](BattlePetVO& p) { p.timeB = 0.05f; }, {{284, 2}}, {}, false},
    };
    std::vector<std::pair<int, int>> toEntities;
    TalumTest::EventProbe::AddProbedEntity(9005, [&toEntities](Talum::Event* event) {
        if (event->mType == 10 && (event->mID == 470 || event->mID == 471)) {
            toEntities.push_back({event->mID, *static_cast<int*>(event->mData)});
        }
    });
    Talum::EntityManager::self->Update(0.0f);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh rival for each case, so that no timer, pending flag or logged attack leaks in
        // from the case before.
        Values().rivalPets = BattlePetVO();
        Values().attacksOn = 1;
        BattlePetVO& rival = Values().rivalPets;
        rival.attackPower = 3;
        ASSERT_TRUE(rival.AddAttacksCount(1, test.type, test.type == kAttackNormal ? 10 : 1));
        test.prepare(rival);
        const float dyeBefore = rival.timeA;
        // Drops events posted earlier, so the list taken after the call holds only what this frame
        // posted.
        TakeAIEvents();
        toEntities.clear();
        computer.ComputeEneAttacks(0.1f);
        std::vector<std::pair<int, int>> toAI;
        for (const auto& event : TakeAIEvents()) {
            if (event.id == 283 || event.id == 284 || event.id == 447 || event.id == kEvtEnemyBulletsFire) {
                // The first word of a bullet event is not compared, only that the event came; 0
                // stands in for it on both sides.
                toAI.push_back({event.id, event.id == kEvtEnemyBulletsFire ? 0 : event.firstWord});
            }
        }
        EXPECT_EQ(test.toAI, toAI);
        EXPECT_EQ(test.toEntities, toEntities);
        PvpAttack left;
        EXPECT_EQ(test.stillLogged, rival.GetAttactCount(left));
        if (test.type == kAttackNormal && !test.stillLogged) {
            // Ten attacks at power 3; the damage in flight is what holds back the next normal
            // volley.
            EXPECT_EQ(30, rival.damage);
            EXPECT_EQ(10, rival.attackCount);
        }
        if (test.type == kAttackSlipper && !test.stillLogged) {
            EXPECT_EQ(1, rival.valueL);
        }
        // Without a rival shield the dye adds nothing to a running dye.
        if (test.type == kAttackDye) {
            EXPECT_EQ(dyeBefore, rival.timeA);
        }
    }
}

// Damage of 1 is over the rival's limit, so the volley waits in the log. Raising damageLimit to 1
// lets the same entry through on the next call without logging it again, and its 30 damage is
// added to the 1 already there.
TEST_F(ComputerTest, AHeldRivalAttackIsOfferedAgainAndADyeEndingThisFrameRestoresTheSkin) {
    Values().attacksOn = 1;
    Values().skinIndex = 2;
    BattlePetVO& rival = Values().rivalPets;
    rival.attackPower = 3;
    rival.damage = 1;
    ASSERT_TRUE(rival.AddAttacksCount(1, kAttackNormal, 10));
    computer.ComputeEneAttacks(0.1f);
    EXPECT_TRUE(bullets.empty());
    rival.damageLimit = 1;
    computer.ComputeEneAttacks(0.1f);
    EXPECT_EQ(2u, bullets.size());
    EXPECT_EQ(31, rival.damage);
    TakeAIEvents();
    // The dye has less time left than the frame lasts. The update posts 283 with the player's own
    // skin index, 2, and stops the time at 0 instead of letting it go negative.
    rival.timeA = 0.05f;
    computer.OnUpdate(0.1f);
    const auto events = TakeAIEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(283, events[0].id);
    EXPECT_EQ(2, events[0].firstWord);
    EXPECT_EQ(0.0f, rival.timeA);
    // Off: nothing is played back.
    Values().attacksOn = 0;
    ASSERT_TRUE(rival.AddAttacksCount(2, kAttackLock, 1));
    computer.OnUpdate(0.1f);
    EXPECT_TRUE(TakeAIEvents().empty());
}

}  // namespace
}  // namespace VeyGame
