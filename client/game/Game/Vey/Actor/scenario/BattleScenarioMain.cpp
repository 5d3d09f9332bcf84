// The timed battle's visual scenario: plays every registered round headless on Mesa at a phone's
// 640 x 960 and writes pictures for a person to look at, into the folder given as the argument.
#include <cstdio>
#include <string>

#include <sys/stat.h>

#include "BattleScenario.h"
#include "BattleStage.h"

namespace VeyGame {

std::vector<ScenarioRound>& ScenarioRounds() {
    static std::vector<ScenarioRound> rounds;
    return rounds;
}

}  // namespace VeyGame

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    mkdir(folder.c_str(), 0755);
    int failures = 0;
    for (const VeyGame::ScenarioRound& round : VeyGame::ScenarioRounds()) {
        VeyGame::BattleStage stage(640, 960);
        if (!stage.IsValid()) {
            std::fprintf(stderr, "%s: no headless GL context\n", round.name);
            return 1;
        }
        round.play(stage, [&](const std::string& name) {
            const std::string file = std::string(round.name) + "_" + name;
            if (!stage.Save(folder, file)) {
                std::fprintf(stderr, "%s: cannot write %s/%s.png\n", round.name, folder.c_str(), file.c_str());
                ++failures;
            } else {
                std::printf("%s/%s.png\n", folder.c_str(), file.c_str());
            }
        });
    }
    return failures == 0 ? 0 : 1;
}
