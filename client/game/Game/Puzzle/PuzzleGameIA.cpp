/*
 * Routes touches from the framework to the level controller on the same entity and to the tool
 * states. OnEvent unpacks the input, a press decides through mDragging whether later moves are
 * forwarded, and a release ends that. The controller is looked up anew for each touch, so none is
 * kept here that could go stale.
 */
#include "PuzzleGameIA.h"

#include "ConfigCenter.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/InterAction/IAData.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "State/StateManage.h"

namespace VeyGame {

const Talum::RTTI PuzzleGameIA::sRTTI("PuzzleGameIA", &Talum::IAComponent::sRTTI);

void PuzzleGameIA::OnEvent(Talum::Event* event) {
    Talum::IAComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeInput || event->mData == nullptr) {
        return;
    }
    const Talum::InputData* input = static_cast<const Talum::InputData*>(event->mData);
    const Talum::Vec2D<int> point(input->mCurrent.x, input->mCurrent.y);
    switch (event->mID) {
        case Talum::kInputEventDown:
            OnMouseDown(point);
            break;
        case Talum::kInputEventUp:
            OnMouseUp(point);
            break;
        case Talum::kInputEventMove:
            OnMouseMove(point);
            break;
        default:
            break;
    }
}

PuzzleGameManager* PuzzleGameIA::GetController() const {
    Talum::Component* ai = mEntity != nullptr ? mEntity->GetComponent(Talum::kFamilyAI) : nullptr;
    if (ai == nullptr || !ai->GetRTTI()->IsKindOf(&PuzzleGameManager::sRTTI)) {
        return nullptr;
    }
    return static_cast<PuzzleGameManager*>(ai);
}

void PuzzleGameIA::OnMouseDown(const Talum::Vec2D<int>& point) {
    PuzzleGameManager* controller = GetController();
    StateManage* states = controller != nullptr ? controller->GetStateManage() : nullptr;
    const BaseToolState* state = states != nullptr ? states->GetCurState() : nullptr;
    const std::int32_t name = state != nullptr ? state->GetStateName() : -1;
    // The tool state is read before the controller sees the touch, so both decisions below rest on
    // the same state. While a tool is active or in use no drag starts, though one already running
    // is not ended.
    if (state == nullptr || (name != BaseToolState::kNameActive && name != BaseToolState::kNameUsing)) {
        mDragging = true;
    }
    // Stricter than the drag test: a state with any further name starts a drag but keeps the press
    // from the controller.
    if (controller != nullptr &&
        (state == nullptr || name == BaseToolState::kNameEnded || name == BaseToolState::kNameCancelled)) {
        controller->OnMouseDown(point);
    }
    // Stays (-1, -1) when there is no board geometry, and the event is still sent.
    GridPosition cell(-1, -1);
    const LevelPassConfig* geometry =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetLevelPassConfig() : nullptr;
    if (geometry != nullptr) {
        const auto grid = geometry->Trans2Grid(point.x, point.y);
        cell = GridPosition(grid.first, grid.second);
    }
    if (Talum::AIManager::self != nullptr) {
        Talum::Event touched(Talum::kEventTypeEntity, EVENT_PUZZLE_CELL_TOUCHED, &cell);
        Talum::AIManager::self->OnEvent(&touched);
    }
}

void PuzzleGameIA::OnMouseUp(const Talum::Vec2D<int>& point) {
    (void)point;
    // Cleared before the lookup, so the drag ends even without a controller.
    mDragging = false;
    if (PuzzleGameManager* controller = GetController()) {
        controller->mPressed = false;
    }
}

void PuzzleGameIA::OnMouseMove(const Talum::Vec2D<int>& point) {
    if (!mDragging) {
        return;
    }
    if (PuzzleGameManager* controller = GetController()) {
        controller->OnMouseMove(point);
    }
}

}  // namespace VeyGame
