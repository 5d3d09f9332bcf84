/*
 * Drives the PetSkillSystem through the notifications a server would send and checks the skills,
 * grids, requests and events that result. Skill, level and grid configurations combine with the
 * local tables, while the lists that follow fill in learnt levels and the skills carried. Order
 * matters throughout: a configuration resets what it names, so the helpers for configurations are
 * called before those for lists. Which grids are open depends on the pet in attack-queue slot 0,
 * so tests also set that pet's level. Outgoing requests are read back from the hub and events from
 * the fixture's record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AttributeRecords.h"
#include "LogicTestSupport.h"
#include "PetConfigTables.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "PetTestSupport.h"
#include "SignedInPlayer.h"
#include "TranslationConfig.h"

namespace {

using VeyGame::PetSkillSystem;

// The fixture's local tables: skills 1 to 3 (top levels 5, 5, 3), grids 1, 2 and 3 opening at pet
// levels 1, 5 and 10, level rows of skill 1 at level 1.
class PetSkillSystemTest : public LogicTest::PetFixture {
protected:
    PetSkillSystem& Skills() { return *VeyGame::SignedInPlayer()->GetPetSkillSystem(); }
    // These are the tables the skill system itself writes into, so a test can see the effect of a
    // notification on them directly.
    VeyGame::PetSkillConfig& Tables() { return *VeyGame::ConfigCenter::self->GetPetSkillConfig(); }

    // Skills as {id, top level, display value}.
    void SkillCfgPage(std::uint8_t page, std::uint16_t total, const std::vector<std::vector<int>>& skills) {
        auto ntf = LogicTest::Make<PkgCS::CSPetSkillCfgNtf>();
        ntf->pageIndex = page;
        // The total counts the skills of all pages, not of this one. Pages of two and one with a
        // total of 3 form one complete configuration, and nothing is applied before that.
        ntf->totalCount = total;
        ntf->skillCount = std::uint16_t(skills.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            ntf->skills[i].skillId = std::uint32_t(skills[i][0]);
            ntf->skills[i].value1 = std::uint32_t(skills[i][1]);
            ntf->skills[i].value3 = std::uint32_t(skills[i][2]);
        }
        Skills().OnPetSkillCfgNtf(ntf.get());
    }
    // Skills as {id, level, experience}.
    void SkillList(std::uint8_t page, std::uint16_t total, const std::vector<std::vector<int>>& skills) {
        auto ntf = LogicTest::Make<PkgCS::CSPetSkillListNtf>();
        ntf->pageIndex = page;
        // The total includes ids the player's table does not know: a list of skills 1, 9 and 2
        // needs a total of 3 although skill 9 is then left out.
        ntf->totalCount = total;
        ntf->skillCount = std::uint16_t(skills.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            ntf->skills[i].skillId = std::uint32_t(skills[i][0]);
            ntf->skills[i].skillLevel = std::uint32_t(skills[i][1]);
            ntf->skills[i].skillValue = std::uint32_t(skills[i][2]);
        }
        Skills().OnPetSkillListNtf(ntf.get());
    }
    // Grid ids with their skills, as the grid list sends them.
    void GridList(const std::vector<std::pair<int, int>>& grids) {
        // Grids left out of the list are simply not sent, and after a fresh grid configuration
        // they stay empty.
        PkgCS::CSPetSkillGridListNtf ntf{};
        ntf.gridCount = std::uint16_t(grids.size());
        for (std::size_t i = 0; i < grids.size(); ++i) {
            ntf.grids[i].gridId = std::uint32_t(grids[i].first);
            ntf.grids[i].skillId = std::uint32_t(grids[i].second);
        }
        Skills().OnPetSkillGridListNtf(&ntf);
    }
    void GridCfg(const std::vector<int>& gridIds) {
        PkgCS::CSPetSkillGridCfgNtf ntf{};
        ntf.gridCount = std::uint16_t(gridIds.size());
        for (std::size_t i = 0; i < gridIds.size(); ++i) {
            ntf.grids[i].gridId = std::uint32_t(gridIds[i]);
            // A value unlike the local opening levels 1, 5 and 10, so the test can tell that
            // GetOpenLevelReq answers from the local table.
            ntf.grids[i].value = 99;
        }
        Skills().OnPetSkillGridCfgNtf(&ntf);
    }
    // The pet in attack-queue slot 0 at that level (0: no pet).
    void CurrentPetLevel(int level) {
        VeyGame::PetSystem& pets = *VeyGame::SignedInPlayer()->GetPetSystem();
        PkgCS::CSPetColConfigNtf slots{};
        slots.slotCount = 1;
        pets.OnPetColumnConfNtf(&slots);
        // The slot configuration sent alone also takes away a pet placed by an earlier call. The
        // grid test relies on this when it goes from level 5 to 0.
        if (level == 0) return;
        PkgCS::CSPetChangeNtf pet{};
        pet.pet.petId = 3;
        pet.pet.level = std::uint16_t(level);
        pets.OnPetChangeNotify(&pet);
        PkgCS::CSPetColumnNtf columns{};
        columns.columnCount = 1;
        // The column's index stays 0 from the empty braces, which puts pet 3 into the single slot
        // configured above.
        columns.columns[0].petId = 3;
        columns.columns[0].state = 2;
        pets.OnPetColumnNtf(&columns);
    }
    // The free skill's level is looked up in the local skill table, so the configuration that sets
    // its top level should go first.
    void WeeklySkill(int id) {
        PkgCS::weekfreefullskilldata week{};
        week.skillId = std::uint32_t(id);
        week.value3 = 8;
        Skills().SetWeekFreeSkillInfo(week);
    }
    // Levels come in the order of the player's skill table, with 0 for a skill not learnt.
    std::vector<int> Levels() {
        std::vector<int> levels;
        for (int i = 0; i < Skills().GetPetSkillCount(); ++i) levels.push_back(Skills().GetPetSkillByIndex(i)->level);
        return levels;
    }
};

TEST_F(PetSkillSystemTest, AConfigurationRewritesTheSkillTableAndResetsTheLevels) {
    SkillCfgPage(0, 3, {{1, 7, 11}, {4, 2, 44}});
    EXPECT_EQ(Skills().GetPetSkillCount(), 0) << "nothing until the configuration is complete";
    // The third skill completes the total, and both pages are applied together.
    SkillCfgPage(1, 3, {{2, 6, 22}});
    ASSERT_EQ(Skills().GetPetSkillCount(), 3);
    EXPECT_EQ(Tables().GetSkillMaxLevel(1), 7);
    // The display value of the notification, its value3, lands in the row's value1, while the
    // notification's value1 becomes the top level.
    EXPECT_EQ(Tables().Skills()[1].value1, 11);
    EXPECT_EQ(Tables().GetSkillName(1), "Second Wind") << "the rest of a row stays";
    EXPECT_EQ(Tables().GetSkillMaxLevel(4), 2) << "a skill the table lacked gets a row";
    EXPECT_EQ(Tables().GetSkillName(4), "");
    EXPECT_EQ(Skills().GetPetSkillById(4)->displayValue, 44);

    // The list sets levels of configured skills only; an unknown id is left out.
    SkillList(0, 3, {{1, 3, 30}, {9, 5, 0}});
    SkillList(1, 3, {{2, 2, 20}});
    // The order is by id, not by arrival: the pages brought 1, 4 and 2, yet the levels read as
    // skills 1, 2 and 4. Skill 4 was not in the list and stays at 0.
    EXPECT_EQ(Levels(), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(Skills().GetPetSkillById(9), nullptr);
    EXPECT_EQ(Skills().GetPetSkillById(1)->exp, 30);
    PkgCS::CSPetSkillChangeNtf change{};
    change.skill.skillId = 4;
    change.skill.skillLevel = 2;
    Skills().OnPetSkillChangeNtf(&change);
    // The same record goes out again with level 2 but an unknown id, and must neither add a skill
    // nor touch another.
    change.skill.skillId = 9;
    Skills().OnPetSkillChangeNtf(&change);
    EXPECT_EQ(Levels(), (std::vector<int>{3, 2, 2}));
    // Skill 4 has reached its top level 2, but skills 1 and 2 stand at 3 of 7 and 2 of 6.
    EXPECT_FALSE(Skills().IsAllPetSkillLevelMax());

    // A configuration after the list leaves every skill it names unlearnt again.
    SkillCfgPage(0, 3, {{1, 7, 11}, {2, 6, 22}, {4, 2, 44}});
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(Skills().GetPetSkillById(1)->HasLearn());
    EXPECT_EQ(Skills().GetPetSkillById(1)->GetSkillName(), "Second Wind");
    EXPECT_TRUE(mHeard.empty());
}

TEST_F(PetSkillSystemTest, LevelRowsAreWrittenIntoTheLocalTables) {
    auto ntf = LogicTest::Make<PkgCS::CSPetSkillLevelCfgNtf>();
    ntf->totalCount = ntf->rowCount = 2;
    // Word k of each record is 100 x row + k.
    for (int row = 0; row < 2; ++row) {
        PkgCS::PetSkillLevelCfgInfo& info = ntf->rows[row];
        info.skillId = std::uint32_t(row + 1);
        info.skillLevel = 1;
        // The id and level are words 0 and 1, so word k sits at values[k - 2]. The last two words
        // have fields of their own.
        for (int k = 2; k <= 20; ++k) info.values[k - 2] = std::uint32_t(100 * row + k);
        info.value20 = std::uint32_t(100 * row + 21);
        info.value21 = std::uint32_t(100 * row + 22);
    }
    Skills().OnPetSkillLevelCfgNtf(ntf.get());

    // A record is split over three tables. Word 2 is the experience to rise, words 3 to 10 with 21
    // and 22 form the condition, and words 11 to 20 form the effect. For skill 2, in row 1, the
    // condition thus starts at 103.
    const VeyGame::PetSkillCondition* condition = Tables().GetSkillCondition(2, 1);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(std::vector<int>(condition->values, condition->values + 10),
              (std::vector<int>{103, 104, 105, 106, 107, 108, 109, 110, 121, 122}));
    // The fixture had an effect row for skill 1: its last field takes word 12; a new row keeps 0.
    const VeyGame::PetSkillEffect* known = Tables().GetSkillEffect(1, 1);
    const VeyGame::PetSkillEffect* fresh = Tables().GetSkillEffect(2, 1);
    ASSERT_NE(known, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::vector<int>(known->values, known->values + 11),
              (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 12}));
    EXPECT_EQ(fresh->values[0], 111);
    EXPECT_EQ(fresh->values[10], 0);
    EXPECT_EQ(Tables().GetSkillExpForUpGrade(1, 1), 2);
    EXPECT_EQ(Tables().GetSkillExpForUpGrade(2, 1), 102);
    const VeyGame::KeyForIdLevel one{1, 1};
    const VeyGame::KeyForIdLevel two{2, 1};
    EXPECT_STREQ(Tables().Levels()[one].description, "Revives once; lasts %d seconds.") << "the template stays";
    EXPECT_STREQ(Tables().Levels()[two].description, "");
}

TEST_F(PetSkillSystemTest, GridsFollowTheLastOfTheGridListAndTheGridConfiguration) {
    SkillCfgPage(0, 3, {{1, 5, 1}, {2, 5, 2}, {3, 3, 3}});
    GridCfg({1, 2, 3});
    // Grid 2 is left out and so carries skill 0, which means none.
    GridList({{1, 2}, {3, 1}});
    CurrentPetLevel(5);
    ASSERT_EQ(Skills().GetPetSkillGridCount(), 3);
    EXPECT_EQ(Skills().GetPetSkillGridByIndex(0)->GetSkillId(), 2);
    EXPECT_EQ(Skills().GetPetSkillGridByIndex(1)->GetSkillId(), 0);
    // Selection only asks whether some grid names the skill. Skill 1 sits in grid 3, which is
    // closed at pet level 5, so it counts as selected while that grid reports no skill.
    EXPECT_TRUE(Skills().GetPetSkillById(1)->IsSelect());
    EXPECT_FALSE(Skills().GetPetSkillGridByIndex(2)->HasPetSkill()) << "grid 3 opens at level 10";
    EXPECT_EQ(Skills().GetOpenSkillGridCount(), 2);
    EXPECT_EQ(Skills().GetOpenPetSkillGridIdList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Skills().GetPetSkillGridByIndex(2)->GetOpenLevelReq(), 10);
    EXPECT_EQ(Skills().GetPetSkillGridByIndex(3), nullptr);

    // A configuration after the list empties the grids it names.
    GridCfg({1, 2, 3, 4, 5});
    // The list has to follow the configuration: sent the other way round, as here, the skills in
    // the grids are lost and the skills are no longer selected.
    EXPECT_EQ(Skills().GetPetSkillGridByIndex(0)->GetSkillId(), 0);
    EXPECT_FALSE(Skills().GetPetSkillById(1)->IsSelect());
    EXPECT_EQ(Skills().GetPetSkillGridCount(), 3) << "five grids count as three";
    // Grids the local table does not know are open to any pet.
    CurrentPetLevel(0);
    EXPECT_EQ(Skills().GetOpenPetSkillGridIdList(), (std::vector<int>{4, 5}));
}

TEST_F(PetSkillSystemTest, SkillsGoIntoTheOpenGridsOrTheHubRefuses) {
    GridCfg({1, 2, 3});
    CurrentPetLevel(5);
    // Three skills do not fit the two grids open at level 5, so the call returns 0 in place of a
    // request id, sends nothing and shows one popup.
    EXPECT_EQ(Skills().ExPetSkillList({1, 2, 3}), 0u);
    EXPECT_TRUE(HubTest::SentRequests(668).empty());
    ASSERT_EQ(VeyGame::PopupGUI::self->GetQueue().size(), 1u);
    EXPECT_EQ(VeyGame::PopupGUI::self->GetQueue()[0].texts, (std::vector<std::string>{"Open more skill slots first"}));

    // Skills fill the open grids in the order given: 3 goes to grid 1 and 1 to grid 2. No skill is
    // configured in this test, so the ids go out without a check against the player's skills.
    EXPECT_NE(Skills().ExPetSkillList({3, 1}), 0u);
    const auto sent = HubTest::SentRequests(668);
    ASSERT_EQ(sent.size(), 1u);
    const PkgCS::CSPetSkillGridChangeReq& req = sent[0].Body().CSPetSkillGridChangeReq;
    ASSERT_EQ(req.gridCount, 2);
    EXPECT_EQ(req.grids[0].gridId, 1u);
    EXPECT_EQ(req.grids[0].skillId, 3u);
    EXPECT_EQ(req.grids[1].gridId, 2u);
    EXPECT_EQ(req.grids[1].skillId, 1u);
    // Still the popup of the refusal; a request that goes out adds none.
    EXPECT_EQ(VeyGame::PopupGUI::self->GetQueue().size(), 1u);

    mHeard.clear();
    Skills().OnExPetSkillListFailure(-7, 0);
    Skills().OnExPetSkillListSuccess();
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{417, 416}));
    EXPECT_EQ(mHeard[0].data, -7);
}

TEST_F(PetSkillSystemTest, TheWeeklyFreeSkillTakesASuitableGrid) {
    struct Case {
        const char* name;
        std::vector<int> gridIds;
        std::vector<std::pair<int, int>> skills;
        int petLevel;
        int slot;
    } cases[] = {
        {"a grid already carries it", {1, 2, 3}, {{1, 1}, {2, 3}, {3, 2}}, 10, 2},
        {"no grids", {}, {}, 10, -1},
        {"the first open empty grid", {1, 2, 3}, {{1, 1}, {2, 0}, {3, 0}}, 10, 1},
        {"open grids full: the last with a skill", {1, 2, 3}, {{1, 1}, {2, 3}, {3, 0}}, 5, 1},
        {"no grid open", {1, 2, 3}, {{1, 1}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Logging in again starts each case with a fresh player; otherwise the case with no grids
        // would still see the three of the case before.
        HubTest::LogIn("petkeeper01");
        SkillCfgPage(0, 3, {{1, 5, 1}, {2, 5, 2}, {3, 3, 3}});
        WeeklySkill(2);
        EXPECT_EQ(Skills().mWeekSkillLevel, 5) << "the top level of the local table";
        EXPECT_EQ(Skills().mWeekValue, 8);
        EXPECT_EQ(mHeard.back().id, 789);
        // The configuration comes first because it would empty the grids filled by the list.
        if (!c.gridIds.empty()) GridCfg(c.gridIds);
        GridList(c.skills);
        CurrentPetLevel(c.petLevel);
        // The answer is a zero-based grid index, not a grid id. In the third case grid 2 is the
        // first open one without a skill, giving 1. In the fourth, level 5 opens grids 1 and 2,
        // both taken, and the later one also gives 1; the empty grid 3 is closed and does not
        // count.
        EXPECT_EQ(Skills().ProvidedSuitableSlotForWeekFreeSkill(), c.slot);
    }
}

TEST_F(PetSkillSystemTest, CarriedSkillsPutTheFreeSkillInItsOpenGridOnly) {
    SkillCfgPage(0, 3, {{1, 5, 1}, {2, 5, 2}, {3, 3, 3}});
    SkillList(0, 2, {{1, 4, 0}, {3, 2, 0}});
    GridCfg({1, 2, 3});
    // Skill 3 is in grids 2 and 3, but grid 3 is closed at pet level 5, so it shows up once among
    // the carried skills.
    GridList({{1, 1}, {2, 3}, {3, 3}});
    CurrentPetLevel(5);
    WeeklySkill(2);
    auto carried = [this]() {
        std::vector<std::pair<int, int>> out;
        for (const VeyGame::SkillInfo& s : Skills().GetCarrySkillsWithWeekFree()) out.push_back({s.skillId, s.level});
        return out;
    };
    EXPECT_EQ(carried(), (std::vector<std::pair<int, int>>{{1, 4}, {3, 2}}));
    Skills().mWeekSlot = 2;  // grid 3 is closed at pet level 5
    EXPECT_EQ(carried(), (std::vector<std::pair<int, int>>{{1, 4}, {3, 2}}));
    // Index 1 is the open grid 2. The free skill takes the place of skill 3 there and comes with
    // its top level 5, although the player never learnt it.
    Skills().mWeekSlot = 1;
    EXPECT_EQ(carried(), (std::vector<std::pair<int, int>>{{1, 4}, {2, 5}}));
    EXPECT_EQ(Skills().EnableWeekFreeSkill(false), -1);
    // Turning it on returns the slot chosen: grids 1 and 2 are open and full, so the last of them,
    // index 1, is taken. Turning it off returns -1.
    EXPECT_EQ(Skills().EnableWeekFreeSkill(true), 1);
}

TEST_F(PetSkillSystemTest, LearnAndUpgradeSerialsSurviveOnlyATimeOut) {
    // Each failure comes as the session gives it up: the request is over, and may go out again.
    sClock = 0x1234567890LL;
    Skills().LearnPetSkill(0);
    HubTest::AnsweredAll(662);
    // 10001 is the time-out outcome, which keeps the serial. The next request repeats it although
    // the clock has moved on by 10.
    Skills().OnLearnPetSkillFailure(10001, 1);
    sClock += 10;
    Skills().LearnPetSkill(0);
    HubTest::AnsweredAll(662);
    // Another failure code ends the attempt, so the third request takes a new serial from the
    // clock: 20 past the start, 0x90 + 0x14 = 0xA4 in the lowest byte.
    Skills().OnLearnPetSkillFailure(-3, 2);
    sClock += 10;
    Skills().LearnPetSkill(0);
    Skills().OnLearnPetSkillSuccess(12);
    std::vector<PkgCS::CSLearnPetSkillReq> learns;
    for (const auto& sent : HubTest::SentRequests(662)) learns.push_back(sent.Body().CSLearnPetSkillReq);
    ASSERT_EQ(learns.size(), 3u);
    EXPECT_EQ(learns[0].learnType, 0x34567890u);
    EXPECT_EQ(learns[1].learnType, learns[0].learnType);
    EXPECT_EQ(learns[2].learnType, 0x345678A4u);
    EXPECT_EQ(Skills().mLearnSerial, 0u);

    Skills().UpgradePetSkill(2);
    HubTest::AnsweredAll(675);
    Skills().OnUpgradePetSkillFailed(10001, 4);
    Skills().UpgradePetSkill(2);
    std::vector<int> words;
    // The two words are copied while the event is being handled, so the check below does not
    // depend on the event's data living on.
    mOnEvent = [&words](Talum::Event* event) {
        if (event->mID == 418) words.assign(static_cast<int*>(event->mData), static_cast<int*>(event->mData) + 2);
    };
    Skills().OnUpgradePetSkillSuccess(5, 2);
    std::vector<PkgCS::CSAssignPetSkillUpReq> upgrades;
    for (const auto& sent : HubTest::SentRequests(675)) upgrades.push_back(sent.Body().CSAssignPetSkillUpReq);
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[1].longValue, upgrades[0].longValue);
    EXPECT_EQ(upgrades[1].value, 2u);
    // The event carries both arguments of the success call in the order they were passed.
    EXPECT_EQ(words, (std::vector<int>{5, 2}));
    EXPECT_EQ(Skills().mUpgradeSerial, 0u);
    // Two learn failures and a learn success, then one upgrade failure and its success, in the
    // order they were raised.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{414, 414, 413, 419, 418}));
    EXPECT_EQ(Skills().GetLearnPetSkillPrice(), 60);
}

}  // namespace
