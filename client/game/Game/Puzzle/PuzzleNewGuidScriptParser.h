#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NewGuideConfig.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

// One shot of a tutorial scene; the kind tells which of the four classes below it is.
class NewGuideShot {
public:
    static constexpr std::int32_t kMask = 1;
    static constexpr std::int32_t kDialog = 2;
    static constexpr std::int32_t kAnim = 3;
    static constexpr std::int32_t kOpNext = 4;

    explicit NewGuideShot(std::int32_t kind) : shotKind(kind) {}
    virtual ~NewGuideShot() = default;
    NewGuideShot(const NewGuideShot&) = delete;
    NewGuideShot& operator=(const NewGuideShot&) = delete;

    std::int32_t shotKind;
};

// A shadow or highlight: 1 the full shadow, 2 the shadow with the listed cells lifted above it,
// 3 the hollow highlight hollowIndex.
class NewGuideMaskShot : public NewGuideShot {
public:
    NewGuideMaskShot() : NewGuideShot(kMask) {}
    std::int32_t maskType = 0;
    std::vector<GridPosition> cells;  // from 0
    std::int32_t hollowIndex = 0;
};

// A dialog at (x, y) of the design resolution with a translated text and a speaker icon.
class NewGuideDialogShot : public NewGuideShot {
public:
    NewGuideDialogShot() : NewGuideShot(kDialog) {}
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t textId = 0;
    std::int32_t iconIndex = 0;
};

// A hint: 1 the touch animation at the design point (value1, value2); 2 the swipe hand on cell
// (value1, value2) (from 0) in direction parameter (1 right, 2 left, 3 down, 4 up); 3 the pointing
// hand at the centre of highlight parameter.
class NewGuideAnimShot : public NewGuideShot {
public:
    NewGuideAnimShot() : NewGuideShot(kAnim) {}
    std::int32_t animType = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t parameter = 1;
};

// The operation that leaves the scene: 1 a touch anywhere, 2 the swipe between from and to, 3 a
// click in highlight hollowIndex, 4 a tap on one of cells. nextMode 0 starts the next scene at
// once, 1 when the board has settled.
class NewGuideOpNextShot : public NewGuideShot {
public:
    NewGuideOpNextShot() : NewGuideShot(kOpNext) {}
    // 1 when (a, b) is the awaited pair in either order.
    int CheckOp(const GridPosition& a, const GridPosition& b) const;

    std::int32_t opType = 0;
    GridPosition from{-1, -1};
    GridPosition to{-1, -1};
    std::vector<GridPosition> cells;  // from 0, at most three
    std::int32_t hollowIndex = 0;
    std::int32_t nextMode = 0;
};

// One scene of a tutorial: the id of its row and its shots (owned) in the order mask, dialog,
// anim, op-next.
class NewGuideScene {
public:
    explicit NewGuideScene(std::int32_t sceneId) : id(sceneId) {}
    ~NewGuideScene();
    NewGuideScene(const NewGuideScene&) = delete;
    NewGuideScene& operator=(const NewGuideScene&) = delete;

    std::int32_t id;
    std::vector<NewGuideShot*> shots;
};

// Reads a guide stage's tutorial script, "GenedBin/client/<name>.bin", once, and keeps its scenes,
// the props it lends and the number of scenes it plays. Owned by the tutorial runner.
class PuzzleNewGuidScriptParser {
public:
    static const std::string NEWGUIDE_CONFIG_VER;
    static const std::string NEWGUIDE_CONFIG_TOTALSTEPS;
    static const std::string NEWGUIDE_CONFIG_SCENE;
    static const std::string NEWGUIDE_CONFIG_ADDPROPS;
    static const std::string NEWGUIDE_CONFIG_MINUSPROPS;

    PuzzleNewGuidScriptParser() = default;
    virtual ~PuzzleNewGuidScriptParser();
    PuzzleNewGuidScriptParser(const PuzzleNewGuidScriptParser&) = delete;
    PuzzleNewGuidScriptParser& operator=(const PuzzleNewGuidScriptParser&) = delete;

    // 0 when the table is missing or has no row, else the result of ParseFile.
    int LoadFile(const std::string& name);
    // Handles the held rows in file order; 0 when there is none.
    int ParseFile();
    void ParseScene(const NewGuideConfig& row);
    void ParseAddProps(const std::string& param1, const std::string& param2);
    void ParseMinusProps(const std::string& param1, const std::string& param2);
    // Each returns a new shot (the caller owns it) or null when the text is empty, of another
    // kind or too short for its type.
    NewGuideShot* ParseMaskShot(std::string text);
    NewGuideShot* ParseDialogShot(std::string text);
    NewGuideShot* ParseAnimShot(std::string text);
    NewGuideShot* ParseOp2NextShot(std::string text);

    // 1 with the i-th lent prop's item number and count, 0 when there is no such pair.
    int GetAddPropsConfig(int i, int& item, int& count) const;
    int GetAddPropsCount() const { return static_cast<int>(mAddProps.size() / 2); }
    int GetMinusPropsCount() const { return static_cast<int>(mMinusProps.size() / 2); }
    // The number of scenes the script says it plays; it may exceed the scenes present.
    int GetTotalSteps() const { return mTotalSteps; }
    int GetSceneCount() const { return static_cast<int>(mScenes.size()); }
    // Null outside the scene list.
    NewGuideScene* GetScene(int index) const;
    const std::string& GetVersion() const { return mVersion; }
    // The rows as read, for tests: a script can be fed without a file.
    std::vector<NewGuideConfig>& Rows() { return mRows; }

private:
    std::string mVersion;
    std::int32_t mTotalSteps = 0;
    std::vector<NewGuideScene*> mScenes;  // owned
    std::vector<NewGuideConfig> mRows;
    std::vector<std::int32_t> mAddProps;    // item, count, item, count, ...
    std::vector<std::int32_t> mMinusProps;  // item, count, item, count, ...
};

}  // namespace VeyGame
