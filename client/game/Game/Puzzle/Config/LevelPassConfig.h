#pragma once

namespace VeyGame {

// The level screen's geometry, owned by the configuration centre. It reads nothing yet.
class LevelPassConfig {
public:
    LevelPassConfig() {}
    virtual ~LevelPassConfig() {}

    // Reads the level file list and the grid layers; nothing to read so far.
    void LoadConfig() {}
};

}  // namespace VeyGame
