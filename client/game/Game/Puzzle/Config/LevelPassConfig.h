#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Core/Vec2D.h"

namespace VeyGame {

// One pair of "Chess/GridsConfig.csv".
struct GridLayer {
    std::int32_t mFirst = 0;
    std::int32_t mSecond = 0;
};

// One row of "Chess/LevelsConfig.csv": two texts kept by key.
struct LevelFile {
    std::string mFirst;
    std::string mSecond;
};

// The level board's geometry, owned by the configuration centre for the whole run: the cell size,
// the board origin on the screen (screen units), the transforms between screen points and cells,
// the board's clipping rectangle and the two small CSV tables read at start-up. Main thread only.
class LevelPassConfig {
public:
    static constexpr float kDesignCellSize = 74.0f;
    static constexpr std::int32_t kDesignOriginX = 11;
    static constexpr std::int32_t kDesignOriginY = 228;

    LevelPassConfig() = default;
    virtual ~LevelPassConfig() {}

    // The level files, the grid layers, then the geometry of the device adaptor. Missing files
    // leave their tables empty.
    void LoadConfig();
    // Column 0 an int key, columns 1 and 2 texts; a later line replaces an earlier one of the
    // same key. False when the file cannot be opened.
    bool LoadLevelFileConfig(const std::string& path);
    // "Chess/GridsConfig.csv": column 0 an int key, then pairs of int columns until the first
    // pair that is not two ints. False when the file cannot be opened.
    bool LoadGridConfig();
    // Same as LoadGridConfig, from another file.
    bool LoadGridConfig(const std::string& path);
    // Cell size 74 and origin (11, 228) of the design, fitted by the configuration centre's device
    // adaptor, which must exist.
    void AdoptGridConfig();

    // Cells become k times the base cell size.
    void SetCellScale(float k);
    // The cell (row, col) under a screen point; (-1, -1) left of or above the origin. No upper
    // bound: callers compare with the board's rows and columns.
    std::pair<std::int32_t, std::int32_t> Trans2Grid(std::int32_t x, std::int32_t y) const;
    // The screen point of a cell's centre.
    Talum::Vec2D<float> Grid2Trans(std::int32_t row, std::int32_t col) const;
    // The screen point of a cell's top-left corner.
    Talum::Vec2D<float> BoardGrid2Trans(std::int32_t row, std::int32_t col) const;
    // The clipping rectangle of one visible page of the current stage (stage session data).
    void GetBoardScissorRect(Talum::Vec2D<float>& topLeft, Talum::Vec2D<float>& bottomRight) const;

    const std::map<std::int32_t, std::vector<GridLayer>>& GetGridLayers() const { return mGridLayers; }
    const std::map<std::int32_t, LevelFile>& GetLevelFiles() const { return mLevelFiles; }
    float GetCellWidth() const { return mCellWidth; }
    float GetCellHeight() const { return mCellHeight; }
    float GetBaseCellSize() const { return mBaseCellSize; }
    std::int32_t GetOriginX() const { return mOriginX; }
    std::int32_t GetOriginY() const { return mOriginY; }

private:
    std::map<std::int32_t, std::vector<GridLayer>> mGridLayers;
    std::map<std::int32_t, LevelFile> mLevelFiles;
    float mCellWidth = kDesignCellSize;
    float mCellHeight = kDesignCellSize;
    float mBaseCellSize = kDesignCellSize;
    float mBaseCellSize2 = kDesignCellSize;
    std::int32_t mOriginX = kDesignOriginX;
    std::int32_t mOriginY = kDesignOriginY;
};

}  // namespace VeyGame
