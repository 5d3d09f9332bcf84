#pragma once

// The shell's settings for a benchmark: the default command line, headless and unpaced on the
// sample resources, with its own data root.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ShellSettings.h"

inline ShellSettings HeadlessBenchSettings(const std::string& dataRoot) {
    ShellSettings settings;
    char program[] = "veygame";
    char* argv[] = {program};
    std::string error;
    settings.Parse(1, argv, &error);
    settings.headless = true;
    settings.unpaced = true;
    settings.resources = VEYGAME_RESOURCES_DIR;
    settings.dataRoot = dataRoot;
    return settings;
}

// The same settings with the shell's stored level: the data root is made afresh with the sample
// stored stages, and the level option plays stage with seed.
inline ShellSettings StoredLevelBenchSettings(const std::string& dataRoot, int32_t stage, int32_t seed) {
    const std::string stages = dataRoot + "/Documents/LocalGame/PassGame/Stage";
    std::system(("rm -rf '" + dataRoot + "' && mkdir -p '" + stages +
                 "' && cp '" VEYGAME_RESOURCES_DIR "'/LocalGame/PassGame/Stage/*.bin '" + stages + "'")
                    .c_str());
    ShellSettings settings = HeadlessBenchSettings(dataRoot);
    settings.levelStage = stage;
    settings.levelSeed = seed;
    return settings;
}
