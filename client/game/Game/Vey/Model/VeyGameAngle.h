#pragma once

#include "Core/Singleton.h"

namespace VeyGame {

class BoardController;
class GameGenerator;
class GameResolver;
class ScoreComputer;

// The timed round's service factory: one generator, resolver, score computer and board
// controller, made on first demand and reused by every round; it owns them.
class VeyGameAngle : public Talum::Singleton<VeyGameAngle> {
public:
    VeyGameAngle() = default;
    ~VeyGameAngle() override;
    VeyGameAngle(const VeyGameAngle&) = delete;
    VeyGameAngle& operator=(const VeyGameAngle&) = delete;

    void Initialize() {}
    GameGenerator* GetGenerator();
    GameResolver* GetResolver();
    ScoreComputer* GetScoreComputer();
    BoardController* GetBoardController();
    // The generator when one was made, without making it.
    const GameGenerator* PeekGenerator() const { return generator; }
    void Destroy();

private:
    GameGenerator* generator = nullptr;
    GameResolver* resolver = nullptr;
    ScoreComputer* computer = nullptr;
    BoardController* controller = nullptr;
};

}  // namespace VeyGame
