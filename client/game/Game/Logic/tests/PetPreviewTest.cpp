/*
 * Exercises the pet upgrade preview, which adds the experience of chosen material pets to a host
 * and works out the levels gained, along with its candidate ordering and the grid cells that look
 * pets up. The fixture sends species and level tables through the PetSystem's own notification
 * handlers, and each test then adds pets the same way. A preview is driven by Initialize, then
 * addVicePet or removeVicePet, then caculateVirtualData, which must run again after a change of
 * materials. The expected numbers follow from the fixture's tables.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogicTestSupport.h"
#include "PetGrids.h"
#include "PetRecords.h"
#include "PetSystem.h"
#include "PetTestSupport.h"
#include "PetUpgradeVirtualInfo.h"
#include "SignedInPlayer.h"

namespace {

using VeyGame::PetPackGrid;
using VeyGame::PetUpgradeVirtualInfo;

// Species 1 (feed kind, one star), 2 (two stars), 3 (two stars), 4 (three stars, top level 5,
// gold bonus 10 + the level row's); levels 1 to 4 with 100, 100, 100 and 200 to rise and 400
// provided by a level-9 pet.
class PetPreviewTest : public LogicTest::PetFixture {
protected:
    // The base setup comes first because Pets() dereferences the signed-in player.
    void SetUp() override {
        LogicTest::PetFixture::SetUp();
        auto species = LogicTest::Make<PkgCS::CSPetConfigListNtf>();
        const int rows[][3] = {{1, 1, 1}, {2, 2, 0}, {3, 2, 0}, {4, 3, 0}};  // type, star, feed
        species->totalCount = species->typeCount = 4;
        for (int i = 0; i < 4; ++i) {
            species->types[i].petType = std::uint16_t(rows[i][0]);
            species->types[i].starLevel = std::uint16_t(rows[i][1]);
            species->types[i].flag1 = std::uint8_t(rows[i][2]);
            species->types[i].value4 = 5;
            species->types[i].moneyAdd = 10;
        }
        Pets().OnPetTypeListNtf(species.get());
        auto levels = LogicTest::Make<PkgCS::CSPetLevelConfigListNtf>();
        // Columns are level, experience to rise and experience provided as a material. The level
        // also serves as the row's gold bonus, so a level-3 pet of these species gives 10 + 3 =
        // 13. Levels 5 to 8 have no row.
        const int table[][3] = {{1, 100, 0}, {2, 100, 0}, {3, 100, 0}, {4, 200, 0}, {9, 0, 400}};
        levels->totalCount = levels->rowCount = 5;
        for (int i = 0; i < 5; ++i) {
            levels->rows[i].level = std::uint16_t(table[i][0]);
            levels->rows[i].levelUpExp = std::uint32_t(table[i][1]);
            levels->rows[i].provideExp = std::uint32_t(table[i][2]);
            levels->rows[i].moneyAdd = std::uint16_t(table[i][0]);
        }
        Pets().OnPetTypeLevelConfigNtf(levels.get());
        // Cells take their ids from static counters that outlive a test; without this reset the
        // grid id checked further down would depend on the tests run before.
        PetPackGrid::curPetPackGridID = 0;
        VeyGame::PetBattleGrid::curPetBattleGridID = 0;
    }
    VeyGame::PetSystem& Pets() { return *VeyGame::SignedInPlayer()->GetPetSystem(); }
    // Sending an id again changes that pet instead of adding another, which lets the case loop
    // reuse pet 1 as host and ids from 10 as materials.
    void Pet(int id, int type, int level, int exp = 0) {
        PkgCS::CSPetChangeNtf change{};
        change.pet.petId = std::uint32_t(id);
        change.pet.petType = std::uint16_t(type);
        change.pet.level = std::uint16_t(level);
        change.pet.exp = std::uint32_t(exp);
        Pets().OnPetChangeNotify(&change);
    }
};

TEST_F(PetPreviewTest, TheWorkedExampleReachesTheTopLevel) {
    Pet(1, 4, 3, 50);
    Pet(2, 2, 9);
    PetUpgradeVirtualInfo preview;
    preview.Initialize(Pets().FindPetInfo(1), {});
    EXPECT_EQ(preview.mExpAfter, 50);
    EXPECT_EQ(preview.mMoneyAdd, 13);
    EXPECT_FALSE(preview.IsLevelUp());
    EXPECT_TRUE(preview.addVicePet(2));
    EXPECT_FALSE(preview.addVicePet(2)) << "a material is chosen once";
    preview.caculateVirtualData();
    // The host has 50 of 100 at level 3, and the level-9 material brings 400. From 450, 100 go on
    // reaching level 4 and 200 on reaching level 5, the top. The 150 left over are dropped, so the
    // experience shown is 0.
    EXPECT_EQ(preview.mMaterialExp, 400);
    EXPECT_TRUE(preview.mAtMax);
    EXPECT_EQ(preview.mLevelGain, 2);
    EXPECT_EQ(preview.mExpAfter, 0);
    EXPECT_EQ(preview.mMoneyAdd, 13) << "the bonus of the present level";
    // At the top no material is added; removing still works.
    Pet(3, 2, 9);
    EXPECT_FALSE(preview.addVicePet(3));
    EXPECT_TRUE(preview.removeVicePet(2));
    EXPECT_FALSE(preview.removeVicePet(2));
    // Without pet 2 the sum starts again from the host's own level and experience, not from the
    // last result.
    preview.caculateVirtualData();
    EXPECT_FALSE(preview.mAtMax);
    EXPECT_EQ(preview.mLevelGain, 0);
    EXPECT_EQ(preview.mExpAfter, 50);
}

TEST_F(PetPreviewTest, PreviewCases) {
    struct Case {
        const char* name;
        int hostLevel;
        int hostExp;
        std::vector<int> materialLevels;  // each a species-2 pet at that level
        int gain;
        int expAfter;
        bool atMax;
    } cases[] = {
        {"one level and some over", 1, 60, {9}, 3, 160, false},     // 460: rises 1->2->3->4, 160 < 200
        {"a missing row stops the count", 1, 0, {4}, 0, 0, false},  // level 4 provides nothing
        {"already at the top", 5, 30, {9, 9}, 0, 0, true},
        {"a pet no longer owned adds nothing", 2, 40, {}, 0, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pet(1, 4, c.hostLevel, c.hostExp);
        PetUpgradeVirtualInfo preview;
        preview.Initialize(Pets().FindPetInfo(1), {});
        int id = 10;
        for (int level : c.materialLevels) {
            Pet(id, 2, level);
            preview.addVicePet(id++);
        }
        // Id 99 was never sent, so it stands for a pet that is gone by the time of the
        // calculation; the host keeps its 40 experience.
        if (c.materialLevels.empty()) preview.addVicePet(99);
        preview.caculateVirtualData();
        EXPECT_EQ(preview.mLevelGain, c.gain);
        EXPECT_EQ(preview.mExpAfter, c.expAfter);
        EXPECT_EQ(preview.mAtMax, c.atMax);
    }
    // A host of an unknown species keeps the values of Initialize.
    Pet(1, 8, 2, 70);
    PetUpgradeVirtualInfo preview;
    preview.Initialize(Pets().FindPetInfo(1), {});
    EXPECT_EQ(preview.mExpAfter, 70);
    EXPECT_EQ(preview.mMoneyAdd, 0);
}

TEST_F(PetPreviewTest, CandidatesListFeedPetsThenTheCheapest) {
    // id: type, level. Pets 20 and 21 tie on every rule.
    Pet(20, 3, 2);
    Pet(21, 3, 2);
    Pet(22, 2, 4);
    Pet(23, 1, 7);
    Pet(24, 4, 1);
    Pet(25, 2, 1);
    // The cells are copied from the braces into the vector, and a copy keeps its number, which is
    // why the last one still has id 5.
    std::vector<PetPackGrid> cells = {PetPackGrid(20), PetPackGrid(21), PetPackGrid(22),
                                      PetPackGrid(23), PetPackGrid(24), PetPackGrid(25)};
    EXPECT_EQ(cells[5].mGridId, 5) << "cells are numbered in the order made";
    // These point into the vector above, so it must not grow while the preview uses them. The null
    // entry is skipped and leaves six candidates.
    std::vector<PetPackGrid*> pointers = {&cells[0], &cells[1], nullptr, &cells[2], &cells[3], &cells[4], &cells[5]};
    PetUpgradeVirtualInfo preview;
    // Chosen before the list is set, so that the cell of pet 22 comes out selected.
    preview.addVicePet(22);
    preview.setpetBackList(pointers);
    // The feed species 1 leads in spite of its level 7. The others go by stars and then level: 25
    // is at level 1, 20 and 21 at level 2, 22 at level 4, and 24 comes last with three stars
    // although its level is only 1.
    std::vector<int> order;
    for (const PetPackGrid* cell : preview.mCandidates) order.push_back(cell->mPetId);
    // Equal candidates 20 and 21 keep the order the quicksort's moves leave them in.
    EXPECT_EQ(order, (std::vector<int>{23, 25, 21, 20, 22, 24}));
    EXPECT_TRUE(cells[2].IsSelect());
    EXPECT_FALSE(cells[0].IsSelect());
    EXPECT_EQ(preview.Compare(Pets().FindPetInfo(20), Pets().FindPetInfo(21)), 0);
    EXPECT_EQ(preview.Compare(Pets().FindPetInfo(20), nullptr), 0);
}

TEST_F(PetPreviewTest, CellsAndTheCurrentPetAskThePetModel) {
    Pet(20, 4, 2);
    PkgCS::CSPetColConfigNtf slots{};
    slots.slotCount = 3;
    slots.slots[1].slotIndex = 1;
    slots.slots[2].slotIndex = 2;
    Pets().OnPetColumnConfNtf(&slots);
    PkgCS::CSPetColumnNtf columns{};
    columns.columnCount = 2;
    columns.columns[0] = {20, 0, 2};
    columns.columns[1] = {0, 1, 1};
    // Set apart from the braces above because a negative constant there would be a narrowing
    // conversion, which does not compile for an unsigned field.
    columns.columns[1].petId = std::uint32_t(-1);
    Pets().OnPetColumnNtf(&columns);

    PetPackGrid owned(20), stranger(30), empty(-1);
    EXPECT_TRUE(owned.HasPet());
    EXPECT_TRUE(owned.IsUpload());
    EXPECT_FALSE(stranger.HasPet());
    EXPECT_EQ(empty.GetPetInfo(), nullptr);
    VeyGame::PetBattleGrid first(20), open(-1), locked(30);
    EXPECT_FALSE(first.IsLock());
    EXPECT_FALSE(open.IsLock()) << "an empty cell while a slot is open and empty";
    EXPECT_TRUE(locked.IsLock());
    VeyGame::PetSpeciesGrid known(4), none(0);
    EXPECT_TRUE(known.HasPetSpecies());
    EXPECT_FALSE(none.HasPetSpecies());

    EXPECT_EQ(VeyGame::PetUtil::GetCurPetID(), 20);
    EXPECT_EQ(VeyGame::PetUtil::GetCurPetTypeID(), 4);
    // Both start at -1, so the 0 expected for the score shows that it was written.
    int score = -1, money = -1;
    VeyGame::PetUtil::GetPetAdds(score, money);
    // Species 4 gives 10 and the level-2 row adds 2; the bonus below is the same 12 divided by
    // 1000.
    EXPECT_EQ(money, 12);
    EXPECT_EQ(score, 0);
    EXPECT_FLOAT_EQ(VeyGame::PetUtil::GetPetMoneyAddBonus(), 0.012f);
    // The cell made before the logout now finds no pet, since it asks the model on each call and
    // stores no answer.
    Hub().Logout();
    EXPECT_FALSE(VeyGame::PetUtil::HavePet());
    EXPECT_FALSE(owned.HasPet());
}

}  // namespace
