/*
 * Turns the rows of a tutorial script table into scenes of up to four shots each, plus two flat
 * lists of item and count pairs. LoadFile copies the rows out of the shared loader and hands over
 * to ParseFile, which picks a handler by each row's keyword; a scene row then goes through the
 * four shot parsers, each accepting only a comma-separated text led by its own letter. Rows and
 * results accumulate, so one object serves one load. The parser owns its scenes and these own
 * their shots, so a pointer from GetScene dies with the parser.
 */
#include "PuzzleNewGuidScriptParser.h"

#include <cctype>
#include <cstdlib>

#include "StringHelpers.h"
#include "XpkBinLoader.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

const char* const kScriptFolder = "GenedBin/client/";

// The number a text starts with, as atoi reads it.
std::int32_t Number(const std::string& text) { return std::atoi(text.c_str()); }

// Piece i of a split shot text, empty past the pieces present.
const std::string& Piece(const std::vector<std::string>& pieces, std::size_t i) {
    // Static because the function returns a reference: a plain local string would be gone before
    // the caller reads it. For a piece that is present the reference points into the vector, which
    // must outlive it.
    static const std::string kNone;
    return i < pieces.size() ? pieces[i] : kNone;
}

// A cell of the script ("row<separator>col", counted from 1) counted from 0.
GridPosition ScriptCell(const std::string& text, char separator) {
    // With '*' as separator "3*5" gives row 2, column 4. A missing or non-numeric part reads as 0
    // and so ends up as -1.
    const std::vector<std::string> parts = ZoStringUtil::Split(text, separator);
    return GridPosition(Number(Piece(parts, 0)) - 1, Number(Piece(parts, 1)) - 1);
}

// The pieces of a shot text when it is not empty and starts with its kind letter; else nothing.
std::vector<std::string> ShotPieces(std::string& text, const char* letter) {
    TrimString(text);
    if (text.empty()) return {};
    // The first piece is compared as a whole and with its case, so "A,1" passes for the letter A
    // while "AB,1" and "a,1" do not.
    std::vector<std::string> pieces = ZoStringUtil::Split(text, ',');
    if (pieces.empty() || pieces[0] != letter) return {};
    return pieces;
}

}  // namespace

const std::string PuzzleNewGuidScriptParser::NEWGUIDE_CONFIG_VER = "VER";
const std::string PuzzleNewGuidScriptParser::NEWGUIDE_CONFIG_TOTALSTEPS = "TOTALSTEPS";
const std::string PuzzleNewGuidScriptParser::NEWGUIDE_CONFIG_SCENE = "SCENE";
const std::string PuzzleNewGuidScriptParser::NEWGUIDE_CONFIG_ADDPROPS = "ADDPROPS";
const std::string PuzzleNewGuidScriptParser::NEWGUIDE_CONFIG_MINUSPROPS = "MINUSPROPS";

// A swipe may start from either of its two cells, so both orders count. When from and to are the
// same cell, only that cell paired with itself matches.
int NewGuideOpNextShot::CheckOp(const GridPosition& a, const GridPosition& b) const {
    return ((a == from && b == to) || (a == to && b == from)) ? 1 : 0;
}

NewGuideScene::~NewGuideScene() {
    // Deleting through the base pointer relies on the virtual destructor of NewGuideShot; without
    // it the cell vectors of the derived shots would not be freed properly.
    for (NewGuideShot* shot : shots) delete shot;
}

PuzzleNewGuidScriptParser::~PuzzleNewGuidScriptParser() {
    for (NewGuideScene* scene : mScenes) delete scene;
}

int PuzzleNewGuidScriptParser::LoadFile(const std::string& name) {
    const std::string path = kScriptFolder + name + ".bin";
    XpkBinLoader& loader = XpkBinLoader::Instance();
    // A guide stage whose script is missing plays without its tutorial; that is no broken table
    // set, so the loader's usable flag is left alone.
    const std::int32_t count = loader.LoadFileDirectly(path.c_str());
    if (count < 1) return 0;
    // Two limits apply: the row count from the loader and the bytes still left. A table shorter
    // than its count gives the whole rows it has and no partial one.
    for (std::int32_t i = 0; i < count && loader.GetRemainingBytes() >= sizeof(NewGuideConfig); ++i) {
        NewGuideConfig row;
        // The bytes land directly in the struct, so NewGuideConfig must stay plain data with the
        // same layout and size as a row of the table.
        loader.GetOneUnitData(&row, sizeof row);
        mRows.push_back(row);
    }
    loader.resetData();
    return ParseFile();
}

int PuzzleNewGuidScriptParser::ParseFile() {
    if (mRows.empty()) return 0;
    for (const NewGuideConfig& row : mRows) {
        std::string keyword = NewGuideConfig::FieldText(row.keyword);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        TrimString(keyword);
        const std::string param1 = NewGuideConfig::FieldText(row.param1);
        const std::string param2 = NewGuideConfig::FieldText(row.param2);
        // A keyword that matches none of the branches is skipped without an error. For the version
        // and the step count the last non-empty value wins.
        if (keyword == NEWGUIDE_CONFIG_VER) {
            if (!param1.empty()) mVersion = param1;
        } else if (keyword == NEWGUIDE_CONFIG_TOTALSTEPS) {
            if (!param1.empty()) mTotalSteps = Number(param1);
        } else if (keyword == NEWGUIDE_CONFIG_SCENE) {
            ParseScene(row);
        } else if (keyword == NEWGUIDE_CONFIG_ADDPROPS) {
            ParseAddProps(param1, param2);
        } else if (keyword == NEWGUIDE_CONFIG_MINUSPROPS) {
            ParseMinusProps(param1, param2);
        }
    }
    return 1;
}

void PuzzleNewGuidScriptParser::ParseScene(const NewGuideConfig& row) {
    auto* scene = new NewGuideScene(row.id);
    // Each cell may hold one kind of shot only: a dialog text in param1 is refused by
    // ParseMaskShot, not passed on to ParseDialogShot.
    NewGuideShot* shots[] = {
        ParseMaskShot(NewGuideConfig::FieldText(row.param1)), ParseDialogShot(NewGuideConfig::FieldText(row.param2)),
        ParseAnimShot(NewGuideConfig::FieldText(row.param3)), ParseOp2NextShot(NewGuideConfig::FieldText(row.param4))};
    // Null shots are left out, so a position in the list does not tell the kind. Without a mask
    // the dialog comes first; readers have to go by shotKind.
    for (NewGuideShot* shot : shots) {
        if (shot) scene->shots.push_back(shot);
    }
    // A scene is kept even when none of its shots could be read, so scene indexes still follow the
    // order of the SCENE rows.
    mScenes.push_back(scene);
}

void PuzzleNewGuidScriptParser::ParseAddProps(const std::string& param1, const std::string& param2) {
    // Half a pair would shift every later one, since GetAddPropsConfig finds pair i at positions
    // 2*i and 2*i+1.
    if (param1.empty() || param2.empty()) return;
    mAddProps.push_back(Number(param1));
    mAddProps.push_back(Number(param2));
}

void PuzzleNewGuidScriptParser::ParseMinusProps(const std::string& param1, const std::string& param2) {
    if (param1.empty() || param2.empty()) return;
    mMinusProps.push_back(Number(param1));
    mMinusProps.push_back(Number(param2));
}

// A,maskType[,arg]
NewGuideShot* PuzzleNewGuidScriptParser::ParseMaskShot(std::string text) {
    const std::vector<std::string> pieces = ShotPieces(text, "A");
    if (pieces.size() < 2) return nullptr;
    auto* shot = new NewGuideMaskShot();
    shot->maskType = Number(pieces[1]);
    if (shot->maskType == 2) {
        // "A,2,1*1|2*3" lifts the cells (0,0) and (1,2).
        for (const std::string& part : ZoStringUtil::Split(Piece(pieces, 2), '|')) {
            shot->cells.push_back(ScriptCell(part, '*'));
        }
    } else if (shot->maskType == 3) {
        shot->hollowIndex = Number(Piece(pieces, 2));
    }
    return shot;
}

// B,icon,x|y,textId
NewGuideShot* PuzzleNewGuidScriptParser::ParseDialogShot(std::string text) {
    const std::vector<std::string> pieces = ShotPieces(text, "B");
    if (pieces.size() < 4) return nullptr;
    auto* shot = new NewGuideDialogShot();
    shot->iconIndex = Number(pieces[1]);
    // "B,1,320|480,7" puts icon 1 and text 7 at (320, 480). These are plain coordinates, so
    // nothing is subtracted as it is for cells.
    const std::vector<std::string> point = ZoStringUtil::Split(pieces[2], '|');
    shot->x = Number(Piece(point, 0));
    shot->y = Number(Piece(point, 1));
    shot->textId = Number(pieces[3]);
    return shot;
}

// C,animType,arg[,dir]
NewGuideShot* PuzzleNewGuidScriptParser::ParseAnimShot(std::string text) {
    const std::vector<std::string> pieces = ShotPieces(text, "C");
    if (pieces.size() < 2) return nullptr;
    auto* shot = new NewGuideAnimShot();
    shot->animType = Number(pieces[1]);
    if (shot->animType == 1) {
        const std::vector<std::string> point = ZoStringUtil::Split(Piece(pieces, 2), '|');
        shot->value1 = Number(Piece(point, 0));
        shot->value2 = Number(Piece(point, 1));
    } else if (shot->animType == 2) {
        // "C,2,3|4,2" gives row 2, column 3 and direction 2. Without the last piece parameter
        // keeps its default of 1.
        const GridPosition cell = ScriptCell(Piece(pieces, 2), '|');
        shot->value1 = cell.mRow;
        shot->value2 = cell.mCol;
        if (pieces.size() > 3) shot->parameter = Number(pieces[3]);
    } else if (shot->animType == 3) {
        if (pieces.size() > 2) shot->parameter = Number(pieces[2]);
    }
    return shot;
}

// D,opType,nextMode[,arg[,dir]]
NewGuideShot* PuzzleNewGuidScriptParser::ParseOp2NextShot(std::string text) {
    const std::vector<std::string> pieces = ShotPieces(text, "D");
    if (pieces.size() < 3) return nullptr;
    auto* shot = new NewGuideOpNextShot();
    shot->opType = Number(pieces[1]);
    shot->nextMode = Number(pieces[2]);
    if (shot->opType == 2) {
        // "D,2,1,3|4,1" waits for a swipe between (2,3) and (2,4): to starts as a copy of from and
        // the direction moves it by one cell.
        const GridPosition cell = ScriptCell(Piece(pieces, 3), '|');
        shot->from = cell;
        shot->to = cell;
        switch (Number(Piece(pieces, 4))) {
            case 1:
                shot->to.mCol += 1;
                break;
            case 2:
                shot->to.mCol -= 1;
                break;
            case 3:
                shot->to.mRow += 1;
                break;
            case 4:
                shot->to.mRow -= 1;
                break;
            default:
                break;
        }
    } else if (shot->opType == 3) {
        shot->hollowIndex = Number(Piece(pieces, 3));
    } else if (shot->opType == 4) {
        for (const std::string& part : ZoStringUtil::Split(Piece(pieces, 3), '|')) {
            // Checked before adding, so the fourth and later cells of the script are dropped.
            if (shot->cells.size() >= 3) break;
            shot->cells.push_back(ScriptCell(part, '*'));
        }
    }
    return shot;
}

int PuzzleNewGuidScriptParser::GetAddPropsConfig(int i, int& item, int& count) const {
    // The bound counts pairs, not numbers: four stored numbers allow i of 0 and 1. On failure item
    // and count stay untouched.
    if (i < 0 || i >= GetAddPropsCount()) return 0;
    item = mAddProps[static_cast<std::size_t>(2 * i)];
    count = mAddProps[static_cast<std::size_t>(2 * i + 1)];
    return 1;
}

NewGuideScene* PuzzleNewGuidScriptParser::GetScene(int index) const {
    if (index < 0 || index >= GetSceneCount()) return nullptr;
    return mScenes[static_cast<std::size_t>(index)];
}

}  // namespace VeyGame
