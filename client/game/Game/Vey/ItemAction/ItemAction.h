#pragma once

#include "Board.h"
#include "Core/Vec2D.h"
#include "PatchDetails.h"

namespace VeyGame {

// One timed motion of one board item, refering to it by entity id only: copied by value, owns
// nothing. The item's visual copies a handed action, starts it and updates it every frame; the
// end is reported one update after the item reaches its final point.
class ItemAction {
public:
    enum Kind {
        kNone = 0,
        kEnter = 1,
        kNeighborMove = 2,
        kFailedNeighborMove = 3,
        kDrop = 4,
        kDyeDrop = 5,
        kDead = 6,
    };

    virtual ~ItemAction() = default;

    virtual void Update(float dt) = 0;
    virtual void Start() { finished = false; }
    // Forgets the item and patch; kind, cell and the motion stay.
    virtual void Clear();
    virtual Talum::Vec2D<float> CurrentPosition() const = 0;
    // Tells the item's entity that the action is over (event 111, payload this action).
    virtual void OnActionOver();

    int kind = kNone;
    unsigned entityId = 0;
    bool finished = false;
    int patch = -1;
    Board::GPosition cell{0, 0};
    bool taken = false;
};

// A motion from start to end over duration seconds.
class BaseMoveAction : public ItemAction {
public:
    void Start() override;
    Talum::Vec2D<float> CurrentPosition() const override { return current; }
    // Places the item's entity at the current point.
    void OnPosChanged();

    Talum::Vec2D<float> start;
    Talum::Vec2D<float> end;
    Talum::Vec2D<float> current;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool running = false;

protected:
    // The common frame: fraction gives the share of the road at the elapsed time; final is the
    // point the item rests on at the end.
    template <class Fraction>
    void Step(float dt, Fraction fraction, bool outAndBack);
};

class ConstantMoveAction : public BaseMoveAction {
public:
    void Set(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float seconds);
    void Start() override;
    void Update(float dt) override;
};

// Accelerated road: acceleration and startSpeed in fractions of the road per second (squared).
class AccelMoveAction : public BaseMoveAction {
public:
    void SetRoad(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float seconds, float accel);
    void Update(float dt) override;

    float acceleration = 0.0f;
    float startSpeed = 0.0f;
};

// Out to the end point at half time and back to the start.
class MoveBackAction : public BaseMoveAction {
public:
    void Set(const Talum::Vec2D<float>& from, const Talum::Vec2D<float>& to, float seconds);
    void Start() override { running = true; }
    void Update(float dt) override;
};

class ItemEnterAction : public ConstantMoveAction {
public:
    ItemEnterAction() { kind = kEnter; }
};

// One leg of a swap; cell is where the item goes, originCell where it comes from.
class NeighborMoveAction : public ConstantMoveAction {
public:
    NeighborMoveAction() { kind = kNeighborMove; }
    Board::GPosition originCell{0, 0};
    bool leading = false;
};

// A refused swap: the item heads for neighbourCell and comes back.
class FailedNeighborMoveAction : public MoveBackAction {
public:
    FailedNeighborMoveAction() { kind = kFailedNeighborMove; }
    Board::GPosition neighbourCell{0, 0};
    bool leading = false;
};

class ItemDropAction : public AccelMoveAction {
public:
    ItemDropAction() { kind = kDrop; }
};

// The drop of a dyed item; the visual hands the replaced entity back when it ends.
class DyeItemDropAction : public ItemDropAction {
public:
    DyeItemDropAction() { kind = kDyeDrop; }
    int replacedKind = -1;
    unsigned replacedEntityId = 0;
};

// A death: waits details.eraseDelay seconds, reports the crash (event 112), then runs the road
// the visual gives it. Its end is reported by the visual, not by the action.
class ItemDeadAction : public ConstantMoveAction {
public:
    ItemDeadAction() { kind = kDead; }
    void Start() override { ConstantMoveAction::Start(); }
    void Update(float dt) override;
    void OnActionOver() override {}

    float waited = 0.0f;
    bool waiting = false;
    ItemDetails details;
    bool reported = false;
};

}  // namespace VeyGame
