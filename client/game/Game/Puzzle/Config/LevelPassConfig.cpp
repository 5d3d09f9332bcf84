/*
 * Reads the two level tables and converts between screen points and board cells. LoadConfig fills
 * the tables and then fits cell size and origin to the device; SetCellScale later resizes the
 * cells from that fitted base. The board's cells start 0.2 of a cell in from the origin, and the
 * transforms and the clipping rectangle all build on that margin, so a change to it has to be made
 * in each of them.
 */
#include "LevelPassConfig.h"

#include <cctype>
#include <functional>

#include "ConfigCenter.h"
#include "Core/TalumAssert.h"
#include "CsvStream.h"
#include "DeviceAdaptor.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"

namespace VeyGame {

namespace {

constexpr const char kLevelFilesPath[] = "Chess/LevelsConfig.csv";
constexpr const char kGridLayersPath[] = "Chess/GridsConfig.csv";

// The CSV reader takes any text as a number; a grid pair counts only when both are written as
// decimal integers, so that a bad pair ends the line instead of adding zeros.
bool ReadIntField(const CsvStream& csv, int column, std::int32_t& value) {
    std::string text;
    if (!csv.QueryStringValue(column, text)) {
        return false;
    }
    std::size_t at = 0;
    // The cast matters: std::isspace and std::isdigit are undefined for negative char values,
    // which non-ASCII bytes can produce.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    std::size_t end = text.size();
    while (end > at && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    std::size_t digits = at;
    if (digits < end && (text[digits] == '-' || text[digits] == '+')) {
        ++digits;
    }
    // Rejects an empty or blank field and a lone sign. " -12 " passes, while "3.5" fails in the
    // digit loop below.
    if (digits == end) {
        return false;
    }
    for (std::size_t i = digits; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    int number = 0;
    if (!csv.QueryIntValue(column, number)) {
        return false;
    }
    value = number;
    return true;
}

// Hands every line with an int key in column 0 to take; false when the file cannot be opened.
bool ReadKeyedLines(const std::string& path, const std::function<void(int, const CsvStream&)>& take) {
    CsvStream csv;
    if (!csv.Open(path)) {
        return false;
    }
    while (csv.ReadLine()) {
        int key = 0;
        if (csv.QueryIntValue(0, key)) {
            // The stream stands on the current line only, so take has to copy what it wants to
            // keep.
            take(key, csv);
        }
    }
    csv.Close();
    return true;
}

}  // namespace

void LevelPassConfig::LoadConfig() {
    LoadLevelFileConfig(kLevelFilesPath);
    LoadGridConfig();
    AdoptGridConfig();
}

bool LevelPassConfig::LoadLevelFileConfig(const std::string& path) {
    return ReadKeyedLines(path, [this](int key, const CsvStream& csv) {
        LevelFile file;
        csv.QueryStringValue(1, file.mFirst);
        csv.QueryStringValue(2, file.mSecond);
        // Stored even when a text column could not be read, so a key in the map does not prove
        // that both texts are there.
        mLevelFiles[key] = file;
    });
}

bool LevelPassConfig::LoadGridConfig() { return LoadGridConfig(kGridLayersPath); }

bool LevelPassConfig::LoadGridConfig(const std::string& path) {
    return ReadKeyedLines(path, [this](int key, const CsvStream& csv) {
        std::vector<GridLayer> layers;
        for (int column = 1;; column += 2) {
            GridLayer layer;
            // This is the loop's only exit: it relies on the read failing past the last column. A
            // half-valid pair is dropped whole, so the fields 5,1,2,3,x give key 5 the single
            // layer (1, 2).
            if (!ReadIntField(csv, column, layer.mFirst) || !ReadIntField(csv, column + 1, layer.mSecond)) {
                break;
            }
            layers.push_back(layer);
        }
        // A line with no valid pair stores an empty list, which also replaces the layers of an
        // earlier line with the same key.
        mGridLayers[key] = layers;
    });
}

void LevelPassConfig::AdoptGridConfig() {
    const DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    // Without an adaptor the geometry keeps its present values, at first the design's 74 and (11,
    // 228).
    if (!Talum::TalumAssert(adaptor != nullptr, "the board geometry needs the device adaptor")) {
        return;
    }
    const float size = kDesignCellSize * adaptor->GetScale();
    // Sets the current size along with the base, so a scale set earlier through SetCellScale is
    // lost here.
    mCellWidth = size;
    mCellHeight = size;
    mBaseCellSize = size;
    mBaseCellSize2 = size;
    const AdaptorPoint origin = adaptor->GetAdaptorPos(kDesignOriginX, kDesignOriginY);
    // Fractions of the fitted origin are cut off, as the screen points given to Trans2Grid are
    // whole numbers too.
    mOriginX = static_cast<std::int32_t>(origin.x);
    mOriginY = static_cast<std::int32_t>(origin.y);
}

void LevelPassConfig::SetCellScale(float k) {
    // Scales from the base and not from the current size, so calls do not add up: with base 74, a
    // factor of 0.5 set twice still gives 37. The origin stays where it is.
    mCellWidth = k * mBaseCellSize;
    mCellHeight = k * mBaseCellSize;
}

std::pair<std::int32_t, std::int32_t> LevelPassConfig::Trans2Grid(std::int32_t x, std::int32_t y) const {
    if (x < mOriginX || y < mOriginY) {
        return {-1, -1};
    }
    const float w = mCellWidth;
    const float h = mCellHeight;
    // Takes (x, y) but returns (row, col). With cell size 74 and origin (11, 228), the point (110,
    // 270) gives row (42 - 14.8) / 74 = 0.37 and column (99 - 14.8) / 74 = 1.14, so the cell (0,
    // 1). The cast cuts toward zero, so a point inside the 0.2 margin, slightly negative here,
    // counts as row or column 0.
    const float row = (static_cast<float>(y - mOriginY) - 0.2f * h) / w;
    const float col = (static_cast<float>(x - mOriginX) - 0.2f * w) / h;
    return {static_cast<std::int32_t>(row), static_cast<std::int32_t>(col)};
}

Talum::Vec2D<float> LevelPassConfig::Grid2Trans(std::int32_t row, std::int32_t col) const {
    const float w = mCellWidth;
    const float h = mCellHeight;
    // 0.7 is the 0.2 margin plus half a cell. With the design values, cell (0, 1) has its centre
    // at (11 + 74 + 51.8, 228 + 51.8) = (136.8, 279.8).
    return {static_cast<float>(mOriginX) + static_cast<float>(col) * w + 0.7f * w,
            static_cast<float>(mOriginY) + static_cast<float>(row) * h + 0.7f * h};
}

Talum::Vec2D<float> LevelPassConfig::BoardGrid2Trans(std::int32_t row, std::int32_t col) const {
    const float w = mCellWidth;
    const float h = mCellHeight;
    // Only the margin is added, so with the design values cell (0, 1) starts at (99.8, 242.8),
    // half a cell before its centre on both axes.
    return {static_cast<float>(mOriginX) + static_cast<float>(col) * w + 0.2f * w,
            static_cast<float>(mOriginY) + static_cast<float>(row) * w + 0.2f * h};
}

void LevelPassConfig::GetBoardScissorRect(Talum::Vec2D<float>& topLeft, Talum::Vec2D<float>& bottomRight) const {
    const PuzzleBoardData& board = PuzzleGameData::GetInstance()->mBoardData;
    const double rows = board.mPageRows;
    const double cols = board.mPageCols;
    const double w = mCellWidth;
    const double h = mCellHeight;
    const double x = mOriginX;
    const double y = mOriginY;
    // The rectangle is a little larger than the cells. With square cells it starts 0.15 of a cell
    // left of the first column and 0.2 above the first row, and ends 0.5 right of the last column
    // and 0.2 below the last row. With the design values and 8 x 8 cells it runs from (14.7, 228)
    // to (654.8, 849.6).
    topLeft =
        Talum::Vec2D<float>(static_cast<float>(x + 0.7 * w - 0.65 * w), static_cast<float>(y + 0.7 * h - 0.7 * w));
    bottomRight = Talum::Vec2D<float>(static_cast<float>(x + cols * w + 0.7 * w),
                                      static_cast<float>(y + rows * h + 0.7 * h - 0.3 * w));
}

}  // namespace VeyGame
