// The level controller's game events: the rules' interface and sound translations, the buy pages,
// the star celebrations, the floating numbers and the board items' finish reports.
#include <cstdlib>
#include <cstring>
#include <string>

#include "AnalysisAnimationBatch.h"
#include "PuzzleChessRes.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameSources.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SignedInPlayer.h"
#include "SodaLayerAnimationController.h"
#include "VeyGameConfig.h"
#include "VeyTextHUD.h"
#include "WeekGameBossAnimationController.h"
#include "ubxTimer.h"

namespace VeyGame {

using PuzzleSources::BuyStepRow;
using PuzzleSources::Tables;

namespace {

// Value i of a translation read as T, or fallback when the list is shorter.
template <typename T>
T ValueAt(const std::vector<Any>& args, std::size_t i, T fallback) {
    // Only the length is checked, not the type held, so the caller must ask for the type the
    // translation stores at this place.
    return i < args.size() ? args[i].get<T>() : fallback;
}

// The animals are tested as a range, so MOVING_ANIMAL_0 to MOVING_ANIMAL_5 have to stay adjacent
// in the enum. The sound methods read wave, hurricane, bonus and similar attributes only on pieces
// that pass this test.
bool IsAnimalOrGas(MovingItemType type) {
    return (type >= MOVING_ANIMAL_0 && type <= MOVING_ANIMAL_5) || type == MOVING_GAS;
}

// One line of a translation table. The key is an enum value widened to an integer, so a table must
// hold keys of a single enum: equal numbers from two enums could not be told apart. The same row
// type also serves the goal events in UIShowPassCondition.
struct SoundRow {
    std::int32_t key;
    std::int32_t event;
};

// The event of the first row whose key equals value, 0 when none.
template <std::size_t N>
std::int32_t Lookup(const SoundRow (&rows)[N], std::int32_t value) {
    // The scan stops at the first match, so a second row with the same key would never be reached.
    // Since 0 means no row, 0 cannot be used as a real event id in a table.
    for (const SoundRow& row : rows) {
        if (row.key == value) return row.event;
    }
    return 0;
}

// Dropping 0 here lets callers pass on the result of Lookup or CollectSound unchecked; a piece
// without a sound simply posts nothing.
void PostSound(std::int32_t event) {
    if (event != 0) PuzzlePost::Entities(event);
}

// The sound of a collectable piece: its kind together with its own attribute.
std::int32_t CollectSound(MovingItemType type, CMovingItemAttr attr, std::int32_t first, std::int32_t second) {
    // Kind and attribute must agree: MOVING_COLLECT_1 with any attribute but ATTR_COLLECT_1 falls
    // through to 0, which PostSound drops.
    if (type == MOVING_COLLECT_1 && attr == ATTR_COLLECT_1) return first;
    if (type == MOVING_COLLECT_2 && attr == ATTR_COLLECT_2) return second;
    return 0;
}

}  // namespace

// ---- Interface translations ----

void PuzzleGameManager::UIEventHandler(UIEventTranslation event, const std::vector<Any>& args) {
    // Shared by the cases that take a single number. An empty list gives -1, which the star case
    // treats as no star reached.
    const std::int32_t first = ValueAt<std::int32_t>(args, 0, -1);
    switch (event) {
        case UI_EVENT_PASS_SCORE: {
            const std::int32_t score = CurrentScore();
            WriteRecordLine(score, "allSocre:%d", score);
            PuzzlePost::AI(EVENT_PUZZLE_STAGE_OVER);
            break;
        }
        case UI_EVENT_PASS_FAILED:
            PassGameConditionFailed(ValueAt<bool>(args, 0, false));
            break;
        case UI_EVENT_LAST_BLIK_STEP: {
            // The event carries the address of this local, so a receiver has to read the number
            // before the post returns and must not keep the pointer.
            std::int32_t steps = first;
            PuzzlePost::AI(EVENT_PUZZLE_STEPS_SET, &steps);
            break;
        }
        case UI_EVENT_STEP_CHANGE: {
            std::int32_t steps = first;
            PuzzlePost::AI(EVENT_PUZZLE_STEPS_CHANGED, &steps);
            break;
        }
        case UI_EVENT_BOMB_WARNING:
            PuzzlePost::Entities(EVENT_PUZZLE_BOMB_WARNING);
            break;
        case UI_EVENT_TOOL_COUNT_CHANGE:
            PuzzlePost::Entities(EVENT_PUZZLE_ITEMS_CHANGED);
            break;
        case UI_EVENT_TIME_BONUS_FLY:
        case UI_EVENT_STEP_BONUS_FLY:
        case UI_EVENT_SODA_BOTTLE_FLY: {
            if (args.empty()) break;
            // The three fly events differ only in the id they become. The last branch needs no
            // test, because the case labels admit nothing but the soda bottle there.
            const std::int32_t id = event == UI_EVENT_TIME_BONUS_FLY   ? EVENT_PUZZLE_TIME_BONUS_CRUSH
                                    : event == UI_EVENT_STEP_BONUS_FLY ? EVENT_PUZZLE_STEP_BONUS_CRUSH
                                                                       : EVENT_PUZZLE_SODA_BOTTLE_CRUSH;
            PuzzlePost::Entities(id, args[0].get<GridPosition*>());
            break;
        }
        case UI_EVENT_GIFT_FLY: {
            // The gift needs all three values, which are passed on in their order; with a shorter
            // list nothing is posted.
            if (args.size() < 3) break;
            CommonEvent gift(Talum::kEventTypeEntity, EVENT_PUZZLE_GIFT_SHOOT, nullptr, true);
            gift.Add(args[0]).Add(args[1]).Add(args[2]);
            PuzzlePost::ToEntities(gift);
            break;
        }
        case UI_EVENT_BOARD_REDRAW:
            PuzzlePost::Entities(EVENT_PUZZLE_READY_GO);
            break;
        case UI_EVENT_SHOW_NUMBER:
            // The six values are row, column, number and three colour components; the fourth
            // component is fixed at 1. A shorter list still shows a text, with -1 for row, column
            // and number.
            if (args.size() < 6) {
                ShowNumOnChessBoard(-1, -1, -1, ZoColor(0.0f, 0.0f, 0.0f, 1.0f));
            } else {
                ShowNumOnChessBoard(args[0].get<std::int32_t>(), args[1].get<std::int32_t>(),
                                    args[2].get<std::int32_t>(),
                                    ZoColor(args[3].get<float>(), args[4].get<float>(), args[5].get<float>(), 1.0f));
            }
            break;
        case UI_EVENT_RESULT: {
            PuzzleGameData::GetInstance()->SetEndTime(static_cast<std::uint64_t>(ubxTimerGetUST()));
            RecordOperate* record = RecordOperate::GetInstance();
            if (!args.empty()) {
                // A won stage is recorded as flag 1. A lost one lists its goals after the first
                // value: a count n, then n pairs of type and sub type.
                if (args[0].get<bool>()) {
                    record->SetWinFlag(1);
                } else {
                    const std::int32_t n = ValueAt<std::int32_t>(args, 1, -1);
                    // The last index read below is 2n + 1, so the list must be longer than that:
                    // with n = 2 the pairs fill places 2 to 5 and six values are needed. The
                    // 64-bit product cannot overflow for a large n. A list that is too short
                    // leaves the win flag as it was, while a missing count gives n = -1, which
                    // passes the test and skips the loop.
                    if (static_cast<std::int64_t>(args.size()) > 2LL * n + 1) {
                        // Keeps the highest priority among the listed goals; starting at 0 means
                        // goals without a positive priority do not count.
                        std::int32_t priority = 0;
                        Player* player = SignedInPlayer();
                        VeyGameConfig* config = Tables();
                        for (std::int32_t k = 0; k < n; ++k) {
                            const std::int32_t type = args[2 + 2 * k].get<std::int32_t>();
                            const std::int32_t sub = args[3 + 2 * k].get<std::int32_t>();
                            const std::int32_t id =
                                player ? player->GetPuzzleSystem().GetIDByPuzzlePassType(type, sub) : 0;
                            const std::int32_t p = config ? config->GetPuzzlePassPriorityByID(id) : 0;
                            if (p > priority) priority = p;
                        }
                        // The shift by one keeps 1 free for a win. Priorities 3 and 5 give flag 6,
                        // a highest priority of 1 gives 2, and no positive priority gives 0.
                        record->SetWinFlag(priority > 0 ? priority + 1 : 0);
                    }
                }
            }
            // The flag is read back from the record, so the line shows the value in force even
            // when the list above was empty or too short to set it.
            WriteRecordLine(CurrentScore(), "winFlag:%d", record->GetWinFlag());
            break;
        }
        case UI_EVENT_STAR_SCORE:
            ShowStarAchievedAnimation(first);
            break;
        case UI_EVENT_COMBO_PRAISE: {
            // A praise without a combo counts as the highest one, PRAISE_5.
            if (args.empty()) {
                PuzzlePost::Entities(EVENT_PUZZLE_PRAISE_5);
                break;
            }
            if (!args[0].is<std::int32_t>()) break;
            const std::int32_t combo = args[0].get<std::int32_t>();
            // Combos 0 to 2 earn no praise. Of the rest, 3 and 4 have their own events and every
            // other number, negative ones included, gets PRAISE_5.
            if (combo >= 0 && combo <= 2) break;
            PuzzlePost::Entities(combo == 3   ? EVENT_PUZZLE_PRAISE_3
                                 : combo == 4 ? EVENT_PUZZLE_PRAISE_4
                                              : EVENT_PUZZLE_PRAISE_5);
            break;
        }
        case UI_EVENT_COLLECT_1_FLY:
        case UI_EVENT_COLLECT_2_FLY:
            if (args.empty()) break;
            // Unlike the crush events above, these go to the GUI side, and the cell pointer from
            // the list is handed on as it is.
            PuzzlePost::GUI(
                event == UI_EVENT_COLLECT_1_FLY ? EVENT_PUZZLE_COLLECT_REACH_1 : EVENT_PUZZLE_COLLECT_REACH_2,
                args[0].get<GridPosition*>());
            break;
        case UI_EVENT_GIFT_CONTENT: {
            if (args.size() < 2) break;
            CommonEvent gift(Talum::kEventTypeEntity, EVENT_PUZZLE_GIFT_ITEM, nullptr, true);
            gift.Add(args[0]).Add(args[1]);
            PuzzlePost::ToEntities(gift);
            break;
        }
        case UI_EVENT_BOSS_SKILL_USED:
            // The boss controller is optional, so each boss case tests it first; without one these
            // events have no effect.
            if (mWeekBossController) mWeekBossController->BossUseSkill();
            break;
        case UI_EVENT_BOSS_STATE:
            if (mWeekBossController)
                mWeekBossController->ChangeWeekGameBossLogicState(static_cast<WeekGameBossStatus>(first));
            break;
        case UI_EVENT_BOSS_SHIELD_ON:
        case UI_EVENT_BOSS_SHIELD_OFF:
            if (mWeekBossController) mWeekBossController->SetBossShield(event == UI_EVENT_BOSS_SHIELD_ON);
            break;
        case UI_EVENT_BOSS_SKILL_STEPS:
            if (mWeekBossController) mWeekBossController->UpdateBossUseSkillStatus(first);
            break;
        case UI_EVENT_WEEK_LEVEL_DONE:
            ReportWeekGameLevel();
            break;
        default:
            break;
    }
}

void PuzzleGameManager::BlockUIEventHandler(UIEventTranslation event, const std::vector<Any>& args,
                                            std::int32_t batchId) {
    (void)args;
    // A copy whose address can be posted. The display sends this batch id back with
    // EVENT_PUZZLE_BATCH_ANIM_OVER once its banner has ended, which is how the batch learns that
    // it may finish.
    std::int32_t id = batchId;
    switch (event) {
        case UI_EVENT_PASS_SHOW:
            PuzzlePost::GUI(EVENT_PUZZLE_PASS_BANNER, &id);
            break;
        case UI_EVENT_LAST_BLIK_SHOW:
            SecurityFlowUtil::Instance()->AddLastBlikUseCount(1);
            PuzzlePost::GUI(EVENT_PUZZLE_LAST_BLIK_BANNER, &id);
            break;
        case UI_EVENT_FAIL_SHOW:
            PuzzlePost::GUI(EVENT_PUZZLE_FAIL_BANNER, &id);
            break;
        case UI_EVENT_THREE_STEP_SHOW:
            PuzzlePost::AI(EVENT_PUZZLE_THREE_STEP_SHOW, &id);
            break;
        case UI_EVENT_REARRANGE_SHOW:
            PuzzlePost::GUI(EVENT_PUZZLE_REARRANGE_SHOW, &id);
            break;
        case UI_EVENT_ROLLBACK_SHOW:
            PuzzlePost::GUI(EVENT_PUZZLE_ROLLBACK_SHOW, &id);
            break;
        case UI_EVENT_SODA_PAGE: {
            // The soda layer holds the batch while its water rises and reports it back then;
            // otherwise nobody would, so it ends at once.
            SodaLayerAnimationController* soda = mBatchPlayer->GetSodaLayerController();
            if (!soda || !soda->SetSodaAnimationBatchID(batchId)) mBatchPlayer->CollectBatchAnimation(batchId, -1);
            break;
        }
        default:
            break;
    }
}

// ---- Buy pages, pass conditions, tool buttons, positions ----

void PuzzleGameManager::PassGameConditionFailed(bool tickBomb) {
    // Posted before anything can return, so input resumes even when no price row is found and no
    // buy page opens.
    PuzzlePost::AI(EVENT_PUZZLE_INPUT_RESUME);
    Player* player = SignedInPlayer();
    // The number of purchases so far selects the price row; without a signed-in player the first
    // price, for 0 purchases, applies.
    const std::int32_t n = player ? player->GetPuzzleSystem().mBuyTimes : 0;
    if (IsTimeLimitBoard()) {
        // Time boards take their prices from group 3 and step boards, further down, from group 0.
        // A missing row means no page is shown.
        const VeyGameConfig::PuzzleBuyStepData* row = BuyStepRow(3, n);
        if (!row) return;
        const std::int32_t limit = PuzzleCompute::GetInstance()->GetInitTimeLimit();
        const std::int32_t value = player ? player->GetPuzzleSystem().mTimePurchaseValue : 0;
        CommonEvent page(Talum::kEventTypeEntity, EVENT_PUZZLE_BUY_TIME_PAGE, nullptr, true);
        // The purchase value is in thousandths of the board's time limit: a value of 250 on a
        // limit of 60 offers 15. Multiplying first matters, since value / 1000 alone would be 0
        // for anything below 1000. The division drops the fraction, so 250 on a limit of 50 gives
        // 12.
        page.Add(row->currency).Add(row->price).Add(limit).Add(value * limit / 1000);
        PuzzlePost::ToEntities(page);
        return;
    }
    const VeyGameConfig::PuzzleBuyStepData* row = BuyStepRow(0, n);
    if (!row) return;
    CommonEvent page(Talum::kEventTypeEntity, EVENT_PUZZLE_BUY_STEP_PAGE, nullptr, true);
    page.Add(row->currency).Add(row->price).Add(tickBomb);
    PuzzlePost::ToEntities(page);
}

void PuzzleGameManager::UIShowPassCondition(PuzzlePassType type, std::int32_t value, std::int32_t subType) {
    // Goals that need nothing but their value. Score, steps left and collect are sorted out before
    // the lookup, because the first two go to the AI side and the third depends on subType. A type
    // found in neither place posts nothing.
    static const SoundRow kGuiRows[] = {
        {PASS_ICE, 666},         {PASS_BOX, 677},       {PASS_MUSHROOM, 773},
        {PASS_BOMB, 678},        {PASS_BLUEBERRY, 676}, {PASS_COLLECT_UNDER_ICE, 682},
        {PASS_SODA_BOTTLE, 681}, {PASS_MAOQIU, 680},    {PASS_ANIMAL_0, 667},
        {PASS_ANIMAL_1, 668},    {PASS_ANIMAL_2, 669},  {PASS_ANIMAL_3, 670},
        {PASS_ANIMAL_4, 671},    {PASS_ANIMAL_5, 672},  {PASS_WAVE, 673},
        {PASS_HURRICANE, 674},   {PASS_GAS, 675},       {PASS_CANDY_PAPER, 683},
    };
    std::int32_t data = value;
    if (type == PASS_SCORE) {
        PuzzlePost::AI(EVENT_PUZZLE_PASS_SCORE, &data);
    } else if (type == PASS_STEPS_LEFT) {
        PuzzlePost::AI(EVENT_PUZZLE_PASS_STEPS, &data);
    } else if (type == PASS_COLLECT) {
        // Only sub types 0 and 1 have an event; a collect goal with another sub type is passed
        // over.
        if (subType == 1) PuzzlePost::GUI(764, &data);
        if (subType == 0) PuzzlePost::GUI(679, &data);
    } else if (std::int32_t id = Lookup(kGuiRows, type)) {
        PuzzlePost::GUI(id, &data);
    }
}

void PuzzleGameManager::UIShowToolCanUse(ToolType tool, bool canUse) {
    std::int32_t id = 0;
    if (tool == TOOL_THREE_STEPS) id = canUse ? EVENT_PUZZLE_TOOL_ENABLE_B : EVENT_PUZZLE_TOOL_DISABLE_B;
    if (tool == TOOL_ROLLBACK) id = canUse ? EVENT_PUZZLE_TOOL_ENABLE_A : EVENT_PUZZLE_TOOL_DISABLE_A;
    // Only the three-step and rollback tools have such events; for any other tool the id is still
    // 0 and nothing is sent.
    if (id == 0) return;
    // The data word is the tool type itself.
    PuzzlePost::Entities(id, reinterpret_cast<void*>(static_cast<std::intptr_t>(tool)));
}

void PuzzleGameManager::GetUIPos(UIPosition position, float& x, float& y) {
    // Zeroed first, so a position outside the range yields (0, 0) rather than leaving the caller's
    // values in place.
    x = 0.0f;
    y = 0.0f;
    if (position < UI_POS_COLLECT_1 || position > UI_POS_ICE_COLLECT_OFFSET) return;
    float point[2] = {0.0f, 0.0f};
    // The position is added to the event id, so the query events must follow UIPosition in the
    // same order and without gaps. The receiver writes its answer into point during the post; if
    // nobody answers, the result stays (0, 0).
    PuzzlePost::GUI(EVENT_PUZZLE_QUERY_COLLECT_1_POS + position, point);
    x = point[0];
    y = point[1];
}

// ---- Stars and floating numbers ----

void PuzzleGameManager::ShowStarAchievedAnimation(std::int32_t starLevel) {
    // Forgets the stars above the present level, so a star lost when the score falls can be
    // celebrated again. Level 1 clears the second and third marks. Level -1 starts the loop at 0,
    // which the test inside skips because it has no mark.
    for (std::int32_t level = starLevel + 1; level <= 3; ++level) {
        if (level >= 1) mStarReached[level - 1] = false;
    }
    std::int32_t celebrated = 0;
    // Tested from the top down so that one call celebrates at most one star. A jump from 0 to 3
    // marks all three and shows only the third. Calling again with the same level finds the mark
    // set, falls through the lower branches, whose marks are set too, and posts nothing.
    if (starLevel >= 3 && !mStarReached[2]) {
        mStarReached[0] = mStarReached[1] = mStarReached[2] = true;
        celebrated = 3;
    } else if (starLevel >= 2 && !mStarReached[1]) {
        mStarReached[0] = mStarReached[1] = true;
        mStarReached[2] = false;
        celebrated = 2;
    } else if (starLevel >= 1 && !mStarReached[0]) {
        mStarReached[0] = true;
        mStarReached[1] = mStarReached[2] = false;
        celebrated = 1;
    }
    if (celebrated == 0) return;
    CommonEvent star(Talum::kEventTypeEntity, EVENT_PUZZLE_STAR_REACHED, nullptr, true);
    star.Add(celebrated);
    PuzzlePost::ToGUI(star);
}

void PuzzleGameManager::ShowNumOnChessBoard(std::int32_t row, std::int32_t col, std::int32_t number,
                                            const ZoColor& color) {
    // Without a board geometry CellToScreen gives (0, 0). The text is shifted by 0 to 29 units in
    // y, so numbers on one cell need not cover each other.
    const Talum::Vec2D<float> centre = CellToScreen(row, col);
    VeyTextHUDData data;
    data.text = std::to_string(number);
    // The offset is decoration only; the rules' generator is never touched here.
    data.position = ZoVector2(centre.x, centre.y + static_cast<float>(std::rand() % 30));
    data.lifeTime = 2.0f;
    data.color = color;
    VeyTextHUD::CreateInstance(SCORE_COMPUTE_TEXT, data);
}

// ---- Sounds ----

void PuzzleGameManager::PlayCrushComboSound(std::int32_t combo) {
    // Combos 0 to 3 are added to the first id, so the events from COMBO_1 on must be consecutive:
    // combo 2 plays COMBO_1 + 2. Anything else, negative numbers included, plays COMBO_5.
    PostSound(combo >= 0 && combo <= 3 ? EVENT_PUZZLE_SOUND_COMBO_1 + combo : EVENT_PUZZLE_SOUND_COMBO_5);
}

void PuzzleGameManager::PlayGenerateSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType) {
    static const SoundRow kItem[] = {
        {ATTR_VERTICAL_WAVE, 318}, {ATTR_HORIZONTAL_WAVE, 318}, {ATTR_HURRICANE, 319}, {ATTR_GAS, 320}};
    static const SoundRow kStatic[] = {{STATIC_BLUEBERRY, 792}, {STATIC_LITTLE_MUSHROOM, 782}};
    // The moving piece and the static item are looked up independently, so one call can post a
    // sound for each. Both wave directions share one sound.
    if (IsAnimalOrGas(type)) PostSound(Lookup(kItem, attr));
    PostSound(CollectSound(type, attr, EVENT_PUZZLE_SOUND_COLLECT_1_CREATE, EVENT_PUZZLE_SOUND_COLLECT_2_CREATE));
    PostSound(Lookup(kStatic, staticType));
}

void PuzzleGameManager::PlayEliminateSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType) {
    static const SoundRow kItem[] = {{ATTR_VERTICAL_WAVE, 321}, {ATTR_HORIZONTAL_WAVE, 321}, {ATTR_HURRICANE, 322},
                                     {ATTR_GIFT, 793},          {ATTR_TICK_BOMB, 795},       {ATTR_TIME_BONUS, 797},
                                     {ATTR_SODA_BOTTLE, 815},   {ATTR_STEP_BONUS, 798}};
    // Every layer of a box, ice or candy paper has its own row, although the sound is shared,
    // because Lookup matches exact values; a new layer stays silent until it gets a row.
    static const SoundRow kStatic[] = {{STATIC_ICE, 327},
                                       {STATIC_DEEP_ICE, 327},
                                       {STATIC_ICE_WITH_BEAR_UNDER, 327},
                                       {STATIC_BOX_TWO, 326},
                                       {STATIC_BOX, 326},
                                       {STATIC_BOX_THREE, 326},
                                       {STATIC_BOX_FOUR, 326},
                                       {STATIC_CAGE, 328},
                                       {STATIC_BOMB, 776},
                                       {STATIC_MUSHROOM, 785},
                                       {STATIC_LITTLE_MUSHROOM, 783},
                                       {STATIC_MAOQIU_1, 822},
                                       {STATIC_COLLECT_UNDER_ICE, 821},
                                       {STATIC_CANDY_PAPER_1, 844},
                                       {STATIC_CANDY_PAPER_2, 844},
                                       {STATIC_CANDY_PAPER_3, 844},
                                       {STATIC_CANDY_PAPER_4, 844},
                                       {STATIC_CANDY_PAPER_5, 844}};
    if (IsAnimalOrGas(type)) PostSound(Lookup(kItem, attr));
    // The clods are not among the pieces IsAnimalOrGas accepts, so they are matched here, each by
    // its kind together with its own attribute.
    if (type == MOVING_CLODS_0 && attr == ATTR_CLODS_0) PostSound(EVENT_PUZZLE_SOUND_CLODS_0_CRUSH);
    if (type == MOVING_CLODS_1 && attr == ATTR_CLODS_1) PostSound(EVENT_PUZZLE_SOUND_CLODS_1_CRUSH);
    PostSound(Lookup(kStatic, staticType));
}

void PuzzleGameManager::PlayAttackedSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType) {
    (void)type;
    (void)attr;
    // Only these two static items sound when they are hit without being removed; the moving piece
    // on the cell plays no part.
    static const SoundRow kStatic[] = {{STATIC_MUSHROOM, 784}, {STATIC_CANDY_POT, 754}};
    PostSound(Lookup(kStatic, staticType));
}

void PuzzleGameManager::PlayObjectFlyingSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType) {
    static const SoundRow kItem[] = {{ATTR_STEP_BONUS, 801}, {ATTR_TIME_BONUS, 799}};
    if (IsAnimalOrGas(type)) PostSound(Lookup(kItem, attr));
    PostSound(CollectSound(type, attr, EVENT_PUZZLE_SOUND_COLLECT_1_FLY, EVENT_PUZZLE_SOUND_COLLECT_2_FLY));
    if (staticType == STATIC_COLLECT_UNDER_ICE) PostSound(EVENT_PUZZLE_SOUND_ICE_COLLECT_FLY);
}

void PuzzleGameManager::PlayObjectCollectedSound(MovingItemType type, CMovingItemAttr attr, StaticItemType staticType) {
    PostSound(CollectSound(type, attr, EVENT_PUZZLE_SOUND_COLLECT_1_DONE, EVENT_PUZZLE_SOUND_COLLECT_2_DONE));
    if (staticType == STATIC_COLLECT_UNDER_ICE) PostSound(EVENT_PUZZLE_SOUND_ICE_COLLECT_DONE);
}

void PuzzleGameManager::PlaySound(SoundTranslation sound) {
    // A sound value without a row here is silently skipped, so a new SoundTranslation needs its
    // row to be heard.
    static const SoundRow kRows[] = {{SOUND_LAST_BLIK, 324},    {SOUND_RAY_CRUSH, 357},     {SOUND_DROP_LAND, 43},
                                     {SOUND_GAS, 344},          {SOUND_GAS_CLEAR, 345},     {SOUND_SPECIAL_GAS, 346},
                                     {SOUND_GAS_CLEAR_2, 347},  {SOUND_SODA_RISE, 818},     {SOUND_STATIC_WALK, 823},
                                     {SOUND_MAOQIU_SPLIT, 824}, {SOUND_TICK_BOMB_FIRE, 796}};
    PostSound(Lookup(kRows, sound));
}

// ---- A board item's animation ended ----

void PuzzleGameManager::HandleItemAnimOver(const void* data) {
    if (!data) return;
    const AnimationRenturnInfo& info = *static_cast<const AnimationRenturnInfo*>(data);
    // The batch is told first, ahead of the gift checks, because most of those return early and
    // the batch would then miss this item's end.
    mBatchPlayer->CollectBatchAnimation(info.mBatchId, info.mSubPointId);
    if (info.mClearPoint) mBatchPlayer->ClearPointAnimation(info.mPointId);
    if (info.mSubType != 3 || info.mAnimName.empty()) return;
    // The finished effect is told by its actor name in the appearance table.
    static const std::string* const gifts[] = {
        &PuzzleChessRes::CHESS_CRASH_GIFT_1, &PuzzleChessRes::CHESS_CRASH_GIFT_2, &PuzzleChessRes::CHESS_CRASH_GIFT_3,
        &PuzzleChessRes::CHESS_CRASH_GIFT_4, &PuzzleChessRes::CHESS_CRASH_GIFT_5, &PuzzleChessRes::CHESS_CRASH_GIFT_6};
    // The table holds the addresses of the names, so no strings are copied, and each comparison
    // reads the name as it stands at that moment.
    bool giftEffect = false;
    for (const std::string* name : gifts) giftEffect = giftEffect || *name == info.mAnimName;
    const bool lastBlik = PuzzleChessRes::LASTBLIK_CRUSH == info.mAnimName;
    // A gift is announced only for one of the named effects, with a type from 4 to 9 and a count
    // of at least 1.
    if (!(giftEffect || lastBlik) || info.mGiftType < 4 || info.mGiftType > 9 || info.mGiftCount < 1) return;
    CommonEvent gift(Talum::kEventTypeEntity, EVENT_PUZZLE_GIFT_ITEM, nullptr, true);
    gift.Add(info.mGiftType).Add(info.mGiftCount);
    PuzzlePost::ToEntities(gift);
    // Only the last-blik effect adds its gift to the stage's items here; the six gift effects are
    // just announced. The change event follows the addition so that listeners find the new count.
    if (lastBlik) {
        PuzzleGameData::GetInstance()->AddStageGiftItem(info.mGiftType, info.mGiftCount);
        PuzzlePost::Entities(EVENT_PUZZLE_ITEMS_CHANGED);
    }
}

}  // namespace VeyGame
