/*
 * Replies to the level controller's events so that a stage can run without a real display. OnEvent
 * picks the reply and Answer logs its id and posts it to the AI side, where the controller sits.
 * One reply is put off: after stage ready on an ordinary board, mWaitBuildUp is set and OnUpdate
 * sends the ready-go once the controller's batches stop playing.
 */
#include "PuzzleGameHudStandIn.h"

#include "AnalysisAnimationBatch.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"

namespace VeyGame {

const Talum::RTTI PuzzleGameHudStandIn::sRTTI("PuzzleGameHudStandIn", &Talum::GUIComponent::sRTTI);

namespace {

PuzzleGameManager* Controller(Talum::Entity* entity) {
    // The kind check is what makes the cast valid, as the entity's AI component may be of another
    // class.
    Talum::Component* ai = entity ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
    return ai && ai->GetRTTI()->IsKindOf(&PuzzleGameManager::sRTTI) ? static_cast<PuzzleGameManager*>(ai)
                                                                    : nullptr;
}

}  // namespace

void PuzzleGameHudStandIn::Answer(std::int32_t id, void* data) {
    // Logged before posting, so answers set off by this post come after it in the list.
    mAnswered.push_back(id);
    PuzzlePost::AI(id, data);
}

void PuzzleGameHudStandIn::OnEvent(Talum::Event* event) {
    if (!event || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case EVENT_PUZZLE_STAGE_READY: {
            // Stays -1 if nobody answers the query, and the board then counts as an ordinary one.
            std::int32_t type = -1;
            PuzzlePost::AI(EVENT_PUZZLE_QUERY_BOARD_TYPE, &type);
            if (type == 1 || type == 4) {
                Answer(EVENT_PUZZLE_DIGGER_VIEW_RESET);
            } else {
                // Starting play at once would clear the build-up batches before they are shown.
                mWaitBuildUp = true;
            }
            if (PuzzleGameData::GetInstance()->mIsWeekGame) Answer(EVENT_WEEK_GAME_BOSS_ENTER);
            break;
        }
        case EVENT_PUZZLE_READY_GO:
            Answer(EVENT_PUZZLE_READY_GO_OVER);
            break;
        case EVENT_PUZZLE_PASS_BANNER:
        case EVENT_PUZZLE_FAIL_BANNER:
        case EVENT_PUZZLE_LAST_BLIK_BANNER:
        case EVENT_PUZZLE_ROLLBACK_SHOW:
        case EVENT_PUZZLE_REARRANGE_SHOW:
        case EVENT_PUZZLE_THREE_STEP_SHOW: {
            std::int32_t batchId = event->mData ? *static_cast<const std::int32_t*>(event->mData) : -1;
            const std::int32_t id = event->mID;
            Answer(EVENT_PUZZLE_BATCH_ANIM_OVER, &batchId);
            if (id == EVENT_PUZZLE_FAIL_BANNER) Answer(EVENT_PUZZLE_STAGE_OVER);
            break;
        }
        case EVENT_PUZZLE_BUY_TIME_PAGE:
        case EVENT_PUZZLE_BUY_STEP_PAGE:
            Answer(EVENT_PUZZLE_BUY_STEP_CANCEL);
            break;
        default:
            break;
    }
}

void PuzzleGameHudStandIn::OnUpdate(float seconds) {
    (void)seconds;
    if (!mWaitBuildUp) return;
    PuzzleGameManager* controller = Controller(mEntity);
    // Only a playing batch delays the start; without a controller the ready-go is sent at once.
    if (controller && controller->GetAnaslysisAnimationBatch()->IsPlaying()) return;
    mWaitBuildUp = false;
    Answer(EVENT_PUZZLE_READY_GO_OVER);
}

}  // namespace VeyGame
