/*
 * Creates each service of the timed round when its getter is first called and hands out the same
 * object until Destroy. Callers get plain pointers that they must not delete or keep past Destroy.
 */
#include "VeyGameAngle.h"

#include "BoardController.h"
#include "GameResolver.h"
#include "ScoreComputer.h"
#include "SimpleGenerator.h"

namespace VeyGame {

VeyGameAngle::~VeyGameAngle() { Destroy(); }

GameGenerator* VeyGameAngle::GetGenerator() {
    if (generator == nullptr) generator = new SimpleGenerator();
    return generator;
}

GameResolver* VeyGameAngle::GetResolver() {
    if (resolver == nullptr) resolver = new SimpleResolver();
    return resolver;
}

ScoreComputer* VeyGameAngle::GetScoreComputer() {
    if (computer == nullptr) computer = new SimpleComputer();
    return computer;
}

BoardController* VeyGameAngle::GetBoardController() {
    if (controller == nullptr) controller = new BoardController();
    return controller;
}

// Nulling the pointers lets Destroy run again from the destructor without a double delete, and
// lets a getter build a fresh service afterwards.
void VeyGameAngle::Destroy() {
    delete generator;
    delete resolver;
    delete computer;
    delete controller;
    generator = nullptr;
    resolver = nullptr;
    computer = nullptr;
    controller = nullptr;
}

}  // namespace VeyGame
