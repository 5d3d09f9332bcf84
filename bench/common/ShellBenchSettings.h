#pragma once

// The shell's settings for a benchmark: the default command line, headless and unpaced on the
// sample resources, with its own data root.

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
