/*
 * These tests pin down how the level controller turns requests from the board into numbered game
 * events, and which requests it leaves silent. Each one calls a controller method or posts an
 * event on a running stage, then compares what the recorder in mEvents caught: ids, the int value,
 * the data pointer or the argument list. Some cases also follow the way back, where a finished
 * banner or effect reports to the player or changes stored game data. Event ids are written as
 * plain numbers, so renumbering an event shows up here.
 */
#include <algorithm>
#include <cstdint>

#include "LevelTestSupport.h"
#include "VeyTextHUD.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::Any;
using VeyGame::GridPosition;
using VeyGame::RecordOperate;

// The recorder is cleared last, after the stage has started and is ready, so that events posted
// during loading don't count towards a test's expectations.
class LevelEvents : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        Start("step_stage.txt");
        Ready();
        mEvents->mSeen.clear();
    }
};

// One translation and the first event it posts (0: none), with the int its data carried.
struct TranslationCase {
    const char* name;
    VeyGame::UIEventTranslation translation;
    std::vector<Any> args;
    // Selects BlockUIEventHandler, which also takes a batch number, instead of UIEventHandler.
    bool block;
    std::int32_t event;
    // 0 switches the comparison off, so such a row pins only the event id. The -1 for steps
    // without a value is compared.
    std::int32_t value;
};

// All rows run on one stage in table order, so state left by a row carries on into the next, and
// the two checks after the loop look at the result of the whole table.
TEST_F(LevelEvents, TranslationsBecomeGameEvents) {
    // Rows pass the address of this cell, and the event has to hand back the same pointer, so it
    // must outlive the loop.
    GridPosition cell(2, 3);
    // The praise rows show how one translation fans out by its argument: 3 gives 353, 4 gives 354,
    // 9 gives 355, and no argument at all also gives 355, while 2 or a bool posts nothing. Rows
    // with missing arguments, such as a gift flight with two of its three values, expect silence
    // too.
    const std::vector<TranslationCase> cases = {
        {"last blik steps", VeyGame::UI_EVENT_LAST_BLIK_STEP, {Any(7)}, false, 520, 7},
        {"steps left", VeyGame::UI_EVENT_STEP_CHANGE, {Any(12)}, false, 519, 12},
        {"steps without a value", VeyGame::UI_EVENT_STEP_CHANGE, {}, false, 519, -1},
        {"steps of the wrong type", VeyGame::UI_EVENT_STEP_CHANGE, {Any(3.5f)}, false, 519, 0},
        {"bomb warning", VeyGame::UI_EVENT_BOMB_WARNING, {}, false, 811, 0},
        {"tool counts", VeyGame::UI_EVENT_TOOL_COUNT_CHANGE, {}, false, 791, 0},
        {"time bonus", VeyGame::UI_EVENT_TIME_BONUS_FLY, {Any(&cell)}, false, 804, 0},
        {"step bonus", VeyGame::UI_EVENT_STEP_BONUS_FLY, {Any(&cell)}, false, 806, 0},
        {"soda bottle", VeyGame::UI_EVENT_SODA_BOTTLE_FLY, {Any(&cell)}, false, 808, 0},
        {"bonus without a cell", VeyGame::UI_EVENT_TIME_BONUS_FLY, {}, false, 0, 0},
        {"gift flight", VeyGame::UI_EVENT_GIFT_FLY, {Any(1), Any(2), Any(3)}, false, 809, 0},
        {"gift flight too short", VeyGame::UI_EVENT_GIFT_FLY, {Any(1), Any(2)}, false, 0, 0},
        {"board redraw", VeyGame::UI_EVENT_BOARD_REDRAW, {}, false, 727, 0},
        {"praise empty", VeyGame::UI_EVENT_COMBO_PRAISE, {}, false, 355, 0},
        {"praise 2", VeyGame::UI_EVENT_COMBO_PRAISE, {Any(2)}, false, 0, 0},
        {"praise 3", VeyGame::UI_EVENT_COMBO_PRAISE, {Any(3)}, false, 353, 0},
        {"praise 4", VeyGame::UI_EVENT_COMBO_PRAISE, {Any(4)}, false, 354, 0},
        {"praise 9", VeyGame::UI_EVENT_COMBO_PRAISE, {Any(9)}, false, 355, 0},
        {"praise not an int", VeyGame::UI_EVENT_COMBO_PRAISE, {Any(true)}, false, 0, 0},
        {"collect 1", VeyGame::UI_EVENT_COLLECT_1_FLY, {Any(&cell)}, false, 709, 0},
        {"collect 2", VeyGame::UI_EVENT_COLLECT_2_FLY, {Any(&cell)}, false, 711, 0},
        {"gift content", VeyGame::UI_EVENT_GIFT_CONTENT, {Any(5), Any(2)}, false, 703, 0},
        {"unknown", static_cast<VeyGame::UIEventTranslation>(99), {Any(1)}, false, 0, 0},
        {"pass banner", VeyGame::UI_EVENT_PASS_SHOW, {}, true, 684, 41},
        {"last blik banner", VeyGame::UI_EVENT_LAST_BLIK_SHOW, {}, true, 686, 41},
        {"fail banner", VeyGame::UI_EVENT_FAIL_SHOW, {}, true, 685, 41},
        {"three steps", VeyGame::UI_EVENT_THREE_STEP_SHOW, {}, true, 701, 41},
        {"rearrange", VeyGame::UI_EVENT_REARRANGE_SHOW, {}, true, 700, 41},
        {"rollback", VeyGame::UI_EVENT_ROLLBACK_SHOW, {}, true, 698, 41},
        {"block of another kind", VeyGame::UI_EVENT_STEP_CHANGE, {}, true, 0, 0},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.name);
        mEvents->mSeen.clear();
        // Reports add up over the rows, so each row compares against the count taken just before
        // its own call.
        const std::int32_t collected = Player()->GetReportCount();
        if (c.block) {
            mController->BlockUIEventHandler(c.translation, c.args, 41);
        } else {
            mController->UIEventHandler(c.translation, c.args);
        }
        // Silence is strict here: not one event of whatever id may have been recorded.
        if (c.event == 0) {
            EXPECT_TRUE(mEvents->mSeen.empty());
            continue;
        }
        // Answers posted while the event is delivered reach the recorder first.
        const LevelTest::Seen* found = mEvents->Last(c.event);
        // A failed assert leaves the whole test, not just this row, which keeps the reference
        // below from binding to null.
        ASSERT_NE(nullptr, found);
        const LevelTest::Seen& first = *found;
        if (c.value != 0) {
            EXPECT_EQ(c.value, first.value);
        }
        // Within this range the table uses 804, 806 and 808, the three flights that start from a
        // cell. 809 lies outside because it carries an argument list instead.
        if ((c.event >= 804 && c.event <= 808) || c.event == 709 || c.event == 711) {
            EXPECT_EQ(&cell, first.data);
        }
        if (c.event == 809) {
            ASSERT_EQ(3u, first.args.size());
            EXPECT_EQ(3, first.args[2].get<int>());
        }
        if (c.block) {
            // The HUD reports the batch back once its banner's animation has played.
            EXPECT_EQ(collected, Player()->GetReportCount());
            ASSERT_TRUE(HudFrames([&] { return Player()->GetReportCount() > collected; }));
            // The wait above ends as soon as the count exceeds the old one, so this equality is
            // what rules out a batch reported twice.
            EXPECT_EQ(collected + 1, Player()->GetReportCount());
            // 41 is the batch number handed to BlockUIEventHandler, which has to come back
            // unchanged.
            EXPECT_EQ(41, Player()->GetLastReport().first);
        }
    }
    // This total covers every row above, so adding a row that counts another last blik use changes
    // it.
    EXPECT_EQ(1, VeyGame::SecurityFlowUtil::Instance()->GetLastBlikUseCount());
    EXPECT_TRUE(mController->IsLeaveDelayActive()) << "the HUD ends a lost stage after its banner";
}

// The arguments are the two cell coordinates, the number, then red, green and blue. 120 must
// appear as the text "120", and the colour 0.5, 0.25, 1.0 gets an alpha of 1.
TEST_F(LevelEvents, ANumberFloatsOverItsCell) {
    mController->UIEventHandler(VeyGame::UI_EVENT_SHOW_NUMBER,
                                {Any(2), Any(3), Any(120), Any(0.5f), Any(0.25f), Any(1.0f)});
    VeyGame::VeyTextHUD* text = nullptr;
    // The floating text is found by its type among the desktop's children, and with several
    // matches the last one wins.
    for (auto* child : ZoGUIDesktop::sInstance->mChildren) {
        if (auto* hud = dynamic_cast<VeyGame::VeyTextHUD*>(child)) text = hud;
    }
    ASSERT_NE(nullptr, text);
    ASSERT_NE(nullptr, text->GetLabel()) << "the style's label template";
    EXPECT_EQ("120", text->GetLabel()->GetTextA());
    EXPECT_EQ(ZoColor(0.5f, 0.25f, 1.0f, 1.0f), text->GetLabel()->mColor);
}

// The flag is 1 for a pass and 0 when no known reason is found. Otherwise it is the highest
// priority among the failed conditions plus one: type 5 alone has priority 2 and gives 3, while
// types 5 and 6 together have priorities 2 and 7 and give 8.
TEST_F(LevelEvents, TheWinFlagTakesTheMostImportantFailedCondition) {
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    // Condition types 5 and 6 are pass entries 2 (priority 2 in the sample table) and 5, here of
    // priority 7.
    auto& passes = Tables()->puzzlePasses;
    // Entries that already have id 5 go first, so the one added below is the only match and its
    // priority of 7 decides.
    passes.erase(std::remove_if(passes.begin(), passes.end(), [](const auto& pass) { return pass.passId == 5; }),
                 passes.end());
    passes.push_back({5, "", "", 7});
    struct Case {
        const char* name;
        // Layout: the passed flag, the number of reasons, then two values per reason, the first
        // being the condition type. Two reasons therefore need 2 + 2 * 2 = 6 values; with only
        // four the flag stays untouched.
        std::vector<Any> args;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"empty leaves it", {}, 55},
        {"passed", {Any(true)}, 1},
        {"two reasons", {Any(false), Any(2), Any(5), Any(0), Any(6), Any(0)}, 8},
        {"one reason", {Any(false), Any(1), Any(5), Any(0)}, 3},
        {"two announced, four values", {Any(false), Any(2), Any(5), Any(0)}, 55},
        {"no known reason", {Any(false), Any(1), Any(99), Any(9)}, 0},
        {"no count", {Any(false)}, 0},
        {"passed as an int is not passed", {Any(1), Any(0)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 55 is none of the results the handler should produce, so finding it afterwards means the
        // flag was not written.
        RecordOperate::GetInstance()->SetWinFlag(55);
        mController->UIEventHandler(VeyGame::UI_EVENT_RESULT, c.args);
        EXPECT_EQ(c.expected, RecordOperate::GetInstance()->GetWinFlag());
    }
}

// A level is celebrated when its star was not already set, and the flags then follow the level
// down as well as up. Going from 3 to 2 clears the third star without an event, so the next 3 is
// celebrated again.
TEST_F(LevelEvents, AStarLevelIsCelebratedOnce) {
    struct Step {
        std::int32_t level;
        std::int32_t celebrated;  // 0: none
        bool flags[3];
    };
    // This is a sequence, not a set of independent cases: each expectation depends on the flags
    // left by the step before, so reordering rows changes the results.
    const Step steps[] = {
        {1, 1, {true, false, false}}, {1, 0, {true, false, false}},   {3, 3, {true, true, true}},
        {2, 0, {true, true, false}},  {3, 3, {true, true, true}},     {0, 0, {false, false, false}},
        {2, 2, {true, true, false}},  {-1, 0, {false, false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        mEvents->mSeen.clear();
        mController->UIEventHandler(VeyGame::UI_EVENT_STAR_SCORE, {Any(step.level)});
        const LevelTest::Seen* star = mEvents->Last(VeyGame::EVENT_PUZZLE_STAR_REACHED);
        if (step.celebrated == 0) {
            EXPECT_EQ(nullptr, star);
        } else {
            ASSERT_NE(nullptr, star);
            ASSERT_EQ(1u, star->args.size());
            EXPECT_EQ(step.celebrated, star->args[0].get<int>());
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(step.flags[i], mController->GetStarReached()[i]) << i;
    }
}

TEST_F(LevelEvents, PassConditionsToolButtonsPositionsAndSounds) {
    struct Case {
        VeyGame::PuzzlePassType type;
        // Tells the PASS_COLLECT rows apart: 0 gives 679, 1 gives 764 and 2 posts nothing.
        std::int32_t sub;
        std::int32_t event;
    };
    const Case passes[] = {{VeyGame::PASS_SCORE, 0, 528},       {VeyGame::PASS_ICE, 0, 666},
                           {VeyGame::PASS_COLLECT, 1, 764},     {VeyGame::PASS_COLLECT, 0, 679},
                           {VeyGame::PASS_COLLECT, 2, 0},       {VeyGame::PASS_STEPS_LEFT, 0, 530},
                           {VeyGame::PASS_MAOQIU, 0, 680},      {VeyGame::PASS_ANIMAL_3, 0, 670},
                           {VeyGame::PASS_CANDY_PAPER, 0, 683}, {VeyGame::PASS_BOSS, 0, 0}};
    for (const Case& c : passes) {
        SCOPED_TRACE(c.type);
        mEvents->mSeen.clear();
        mController->UIShowPassCondition(c.type, 17, c.sub);
        if (c.event == 0) {
            EXPECT_TRUE(mEvents->mSeen.empty());
            continue;
        }
        ASSERT_EQ(1u, mEvents->mSeen.size());
        EXPECT_EQ(c.event, mEvents->mSeen[0].id);
        // In these two events the amount 17 passed above arrives as the value; for the others only
        // the id is compared.
        if (c.event == 528 || c.event == 530) {
            EXPECT_EQ(17, mEvents->mSeen[0].value);
        }
    }

    mEvents->mSeen.clear();
    mController->UIShowToolCanUse(VeyGame::TOOL_ROLLBACK, false);
    mController->UIShowToolCanUse(VeyGame::TOOL_ROLLBACK, true);
    mController->UIShowToolCanUse(VeyGame::TOOL_THREE_STEPS, true);
    mController->UIShowToolCanUse(VeyGame::TOOL_THREE_STEPS, false);
    mController->UIShowToolCanUse(VeyGame::TOOL_HAMMER, true);
    // Five calls give four ids because the hammer posts nothing. The pairs run in opposite
    // directions: for the rollback 628 is false and 629 true, for the three steps 630 is true and
    // 631 false.
    EXPECT_EQ((std::vector<std::int32_t>{628, 629, 630, 631}), mEvents->Ids());
    // The number 8 travels in the pointer itself, so this word is not an address and must not be
    // dereferenced.
    EXPECT_EQ(reinterpret_cast<void*>(8), mEvents->mSeen[0].data) << "the data word is the tool";

    // Starting from 5 shows that this position writes zeros rather than leaving the caller's
    // values alone.
    float x = 5.0f, y = 5.0f;
    mController->GetUIPos(static_cast<VeyGame::UIPosition>(6), x, y);
    EXPECT_EQ(0.0f, x);
    EXPECT_EQ(0.0f, y);

    struct Sound {
        const char* name;
        std::int32_t kind;  // 0 generate, 1 eliminate, 2 attacked, 3 flying, 4 collected
        VeyGame::MovingItemType type;
        VeyGame::CMovingItemAttr attr;
        VeyGame::StaticItemType staticType;
        // The ids are compared in posting order, and an empty list means the call must stay
        // silent.
        std::vector<std::int32_t> events;
    };
    // Type and attribute decide together: a vertical wave sounds 318 on MOVING_ANIMAL_2 but
    // nothing on MOVING_COLLECT_1, which gives 335 with its own attribute. A static item can go
    // with a second event, as in the gas row with 320 and then 792.
    const Sound sounds[] = {
        {"wave made", 0, VeyGame::MOVING_ANIMAL_2, VeyGame::ATTR_VERTICAL_WAVE, VeyGame::STATIC_NONE, {318}},
        {"gas piece made", 0, VeyGame::MOVING_GAS, VeyGame::ATTR_GAS, VeyGame::STATIC_BLUEBERRY, {320, 792}},
        {"wave on a balloon", 0, VeyGame::MOVING_COLLECT_1, VeyGame::ATTR_VERTICAL_WAVE, VeyGame::STATIC_NONE, {}},
        {"balloon made", 0, VeyGame::MOVING_COLLECT_1, VeyGame::ATTR_COLLECT_1, VeyGame::STATIC_NONE, {335}},
        {"gift and ice", 1, VeyGame::MOVING_ANIMAL_0, VeyGame::ATTR_GIFT, VeyGame::STATIC_DEEP_ICE, {793, 327}},
        {"clods", 1, VeyGame::MOVING_CLODS_1, VeyGame::ATTR_CLODS_1, VeyGame::STATIC_CANDY_PAPER_4, {774, 844}},
        {"mushroom hit", 2, VeyGame::MOVING_ANIMAL_0, VeyGame::ATTR_NORMAL, VeyGame::STATIC_MUSHROOM, {784}},
        {"step bonus flies", 3, VeyGame::MOVING_ANIMAL_1, VeyGame::ATTR_STEP_BONUS, VeyGame::STATIC_NONE, {801}},
        {"candy collected",
         4,
         VeyGame::MOVING_COLLECT_2,
         VeyGame::ATTR_COLLECT_2,
         VeyGame::STATIC_COLLECT_UNDER_ICE,
         {757, 820}},
    };
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        mEvents->mSeen.clear();
        switch (s.kind) {
            case 0:
                mController->PlayGenerateSound(s.type, s.attr, s.staticType);
                break;
            case 1:
                mController->PlayEliminateSound(s.type, s.attr, s.staticType);
                break;
            case 2:
                mController->PlayAttackedSound(s.type, s.attr, s.staticType);
                break;
            case 3:
                mController->PlayObjectFlyingSound(s.type, s.attr, s.staticType);
                break;
            default:
                mController->PlayObjectCollectedSound(s.type, s.attr, s.staticType);
                break;
        }
        EXPECT_EQ(s.events, mEvents->Ids());
    }
    mEvents->mSeen.clear();
    // Combos 0 and 3 give 348 and 351, and 7 gives 352. The last call below passes 2 cast to the
    // enum and is expected to add no id.
    mController->PlayCrushComboSound(0);
    mController->PlayCrushComboSound(3);
    mController->PlayCrushComboSound(7);
    mController->PlaySound(VeyGame::SOUND_DROP_LAND);
    mController->PlaySound(static_cast<VeyGame::SoundTranslation>(2));
    EXPECT_EQ((std::vector<std::int32_t>{348, 351, 352, 43}), mEvents->Ids());
}

TEST_F(LevelEvents, AGiftEffectEndingAddsTheGiftOnlyForTheLastBlikCrush) {
    VeyGame::AnimationRenturnInfo info;
    info.mBatchId = 12;
    info.mSubPointId = 3;
    info.mClearPoint = true;
    info.mPointId = 77;
    info.mSubType = 3;
    info.mAnimName = "box_open2";
    info.mGiftType = 5;
    info.mGiftCount = 2;
    // Later checks are relative to this count, so they don't depend on what the shared game data
    // held before.
    const int before = VeyGame::PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(5);
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_ITEM_ANIM_OVER, &info);
    EXPECT_EQ(12, Player()->GetLastReport().first);
    EXPECT_EQ(3, Player()->GetLastReport().second);
    EXPECT_EQ(0u, Player()->GetRetiredCount()) << "no effect is kept under key 77";
    // The effect is announced as 703 and 812, but without 791, which appears below together with
    // the changed gift count.
    EXPECT_EQ((std::vector<std::int32_t>{703, 812}), mEvents->Ids());
    EXPECT_EQ(before, VeyGame::PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(5));

    mEvents->mSeen.clear();
    // Only the animation name changes, so the name alone decides that the gift is added: the count
    // rises by mGiftCount, here 2.
    info.mAnimName = "Last_02";
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_ITEM_ANIM_OVER, &info);
    EXPECT_EQ((std::vector<std::int32_t>{703, 791, 812}), mEvents->Ids());
    EXPECT_EQ(before + 2, VeyGame::PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(5));

    mEvents->mSeen.clear();
    // The name still is the one that adds a gift, so the type alone now suppresses 703 and 791,
    // while 812 is posted all the same.
    info.mGiftType = 10;
    VeyGame::PuzzlePost::AI(VeyGame::EVENT_PUZZLE_ITEM_ANIM_OVER, &info);
    EXPECT_EQ((std::vector<std::int32_t>{812}), mEvents->Ids()) << "gift types are 4 to 9";
}

}  // namespace
