#pragma once

#include <cstdint>

#include "Core/Vec2D.h"
#include "Entity/Component/InterAction/IAComponent.h"

namespace VeyGame {

class PuzzleGameManager;

// The level entity's touch component: hands the framework's touches to the level controller (the
// AI component of the same entity) and, as a cell, to the tool-state manager. The gestures are the
// controller's; this only routes. Points are in screen units.
class PuzzleGameIA : public Talum::IAComponent {
public:
    static const Talum::RTTI sRTTI;
    // A touch went down on the board; data: the cell (GridPosition, row then col), -1s off the
    // board's top-left. Sent to the AI manager.
    static constexpr std::int32_t EVENT_PUZZLE_CELL_TOUCHED = 691;

    PuzzleGameIA() = default;
    ~PuzzleGameIA() override {}

    // After the base's handling, raw touches down, up and moved become OnMouseDown, OnMouseUp and
    // OnMouseMove with the touch's current point.
    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameIA(); }
    void OnFinalize() override { Talum::IAComponent::OnFinalize(); }

    // Starts a drag unless a tool is chosen or being aimed; lets the controller see the touch when
    // no tool use is in progress; always posts the cell to the tool states.
    void OnMouseDown(const Talum::Vec2D<int>& point);
    // Ends the drag and clears the controller's pressed flag.
    void OnMouseUp(const Talum::Vec2D<int>& point);
    // Forwards the move to the controller while a drag runs.
    void OnMouseMove(const Talum::Vec2D<int>& point);

    bool IsDragging() const { return mDragging; }

private:
    // The level controller of this entity, or null.
    PuzzleGameManager* GetController() const;

    bool mDragging = false;
};

}  // namespace VeyGame
