#pragma once

#include <functional>
#include <string>
#include <vector>

namespace VeyGame {

class BattleStage;

// One scripted round of the visual scenario: it plays on a fresh stage and saves pictures through
// shot(name), which writes "<round>_<name>.png" into the scenario's folder.
struct ScenarioRound {
    const char* name;
    void (*play)(BattleStage& stage, const std::function<void(const std::string&)>& shot);
};

// Every round of the scenario, in the order they were registered.
std::vector<ScenarioRound>& ScenarioRounds();

// Registers a round at start-up: a file of the scenario defines one static registrar per round.
struct ScenarioRegistrar {
    explicit ScenarioRegistrar(const ScenarioRound& round) { ScenarioRounds().push_back(round); }
};

}  // namespace VeyGame
