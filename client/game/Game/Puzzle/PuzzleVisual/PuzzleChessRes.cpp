/*
 * Turns the state of a puzzle piece or board tile into the animation to play: the id of a resource
 * file plus the name of a clip in it. Initialize looks the file ids up once and stores them in
 * members, so it has to run before the getters are used. The moving-piece getters pick a name by
 * attribute and pair it with the file of the piece's kind or with a shared file. Results leave
 * through reference parameters, which stay untouched when nothing matches, so callers should
 * preset them. Some tile getters return a pointer to a name instead, with null for no match.
 */
#include "PuzzleChessRes.h"

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "ubxDebug.h"

namespace VeyGame {

// These strings are built during static initialisation, so code in another source file that runs
// before main cannot count on them yet. After that they live until the program exits, which is
// what lets the name getters further down return their addresses.
const std::string PuzzleChessRes::CHESS_NORMAL = "normal";
// Number 1 goes with the horizontal wave, 2 with the vertical wave and 3 with the hurricane. The
// pressed and drop sets keep that order, but their literals run one higher: CHESS_PRESS_GLASS1 is
// "press2" and CHESS_DROP_GLASS1 is "Tan2".
const std::string PuzzleChessRes::CHESS_GLASS_1 = "glass_1";
const std::string PuzzleChessRes::CHESS_GLASS_2 = "glass_2";
const std::string PuzzleChessRes::CHESS_GLASS_3 = "glass_3";
const std::string PuzzleChessRes::GAS = "ghost";
const std::string PuzzleChessRes::COLLECD1 = "banyun";
const std::string PuzzleChessRes::COLLECD2 = "tang02";
// The digits in the literals run against those in the constants: CLODS0 is "zhangai2" and CLODS1
// is "zhangai1". The explosion clips follow the same pattern, with "wajue_boom2" for attribute 0
// and "wajue_boom1" for attribute 1.
const std::string PuzzleChessRes::CLODS0 = "zhangai2";
const std::string PuzzleChessRes::CLODS1 = "zhangai1";
const std::string PuzzleChessRes::CHESS_GIFT = "box1";
// A clip name means something only together with a file id. "boom1" is the ticking bomb's face
// when paired with a kind file, but GetMovingAnimCrushFace also pairs it with the effect file as
// its fallback explosion, and TILE_BOMB holds the same text for a board tile.
const std::string PuzzleChessRes::TICKBOMBNORMAL = "boom1";
const std::string PuzzleChessRes::TICKBOMBEMER = "boom2";
const std::string PuzzleChessRes::TIMEBONUSNORMAL = "clock1";
const std::string PuzzleChessRes::CHESS_SODA_BOTTLE = "soda";
const std::string PuzzleChessRes::STEPBONUSNORMAL = "addstep";
const std::string PuzzleChessRes::CHESS_PRESS = "press";
const std::string PuzzleChessRes::CHESS_PRESS_GLASS1 = "press2";
const std::string PuzzleChessRes::CHESS_PRESS_GLASS2 = "press3";
const std::string PuzzleChessRes::CHESS_PRESS_GLASS3 = "press4";
const std::string PuzzleChessRes::CHESS_GIFT_ACTIVE = "box_press";
const std::string PuzzleChessRes::TICKBOMBNORMAL_ACTIVE = "boom1_press";
const std::string PuzzleChessRes::TICKBOMBEMER_ACTIVE = "boom2_press";
const std::string PuzzleChessRes::TIMEBONUSNORMAL_ACTIVE = "clock_press";
const std::string PuzzleChessRes::CHESS_SODA_BOTTLE_ACTIVE = "soda_press";
const std::string PuzzleChessRes::STEPBONUSNORMAL_ACTIVE = "addstep_press";
const std::string PuzzleChessRes::CHESS_DROP_NORMAL = "Tan1";
const std::string PuzzleChessRes::CHESS_DROP_GLASS1 = "Tan2";
const std::string PuzzleChessRes::CHESS_DROP_GLASS2 = "Tan3";
const std::string PuzzleChessRes::CHESS_DROP_GLASS3 = "Tan4";
const std::string PuzzleChessRes::CHESS_DROP_GIFT = "box_tan";
const std::string PuzzleChessRes::TICKBOMBTAN = "boom_tan1";
const std::string PuzzleChessRes::TICKBOMBEMERTAN = "boom_tan2";
const std::string PuzzleChessRes::TIMEBONUSTAN = "clock_tan";
const std::string PuzzleChessRes::CHESS_SODA_BOTTLE_DROP = "soda_tan";
const std::string PuzzleChessRes::STEPBONUSTAN = "addstep_tan";
const std::string PuzzleChessRes::CHESS_CRASH_3 = "crash3";
const std::string PuzzleChessRes::VERTICAL_WAVE_CHESS_EXPLOSION = "chongji02";
const std::string PuzzleChessRes::HORIZONTAL_WAVE_CHESS_EXPLOSION = "chongji01";
const std::string PuzzleChessRes::HURRICANE_EXPLOSION = "Rotary_1";
const std::string PuzzleChessRes::Kong = "kong";
const std::string PuzzleChessRes::ANI_CHOCOLATE_EXPLOSION = "wajue_boom2_ani";
const std::string PuzzleChessRes::ANI_CHOCOLATE_SECOND_EXPLOSION = "wajue_boom1_ani";
const std::string PuzzleChessRes::CHESS_CRASH_GIFT_1 = "box_open1";
const std::string PuzzleChessRes::CHESS_CRASH_GIFT_2 = "box_open2";
const std::string PuzzleChessRes::CHESS_CRASH_GIFT_3 = "box_open3";
const std::string PuzzleChessRes::CHESS_CRASH_GIFT_4 = "box_open4";
const std::string PuzzleChessRes::CHESS_CRASH_GIFT_5 = "box_open5";
const std::string PuzzleChessRes::CHESS_CRASH_GIFT_6 = "box_open6";
const std::string PuzzleChessRes::CHESS_CRASH_4 = "crash4";
const std::string PuzzleChessRes::TICKBOMBNORMALCRUSH = "boom3";
const std::string PuzzleChessRes::TICKBOMBEMERCRUSH = "boom5";
const std::string PuzzleChessRes::TIMEBONUSCRUSH = "clock2";
const std::string PuzzleChessRes::CHESS_SODA_BOTTLE_CRASH = "soda_crush";
const std::string PuzzleChessRes::STEPBONUSCRUSH = "addstep_eff";
const std::string PuzzleChessRes::TICKBOMBTICKOUTCRUSH = "boom4";
// This and the next two constants are prefixes, not whole clip names. The value getters append a
// decimal number, so "count" with 5 becomes "count5".
const std::string PuzzleChessRes::TICKBOMBTICKNUM = "count";
const std::string PuzzleChessRes::TIMEBONUSNUM = "time";
// Same prefix as TIMEBONUSNUM, and both getters use the shared piece file, so a step bonus of 5
// and a time bonus of 5 both resolve to "time5".
const std::string PuzzleChessRes::STEPBONUSNUM = "time";
const std::string PuzzleChessRes::Cross_Shock_Wave_Explosion = "chongji_maxBAK";
const std::string PuzzleChessRes::THICKCROSS_WAVE_CHESS_EXPLOSION = "chongji_max";
const std::string PuzzleChessRes::ANI_CHOCOLATE_SECOND_EFFICATION = "wajue_boom1_eff";
const std::string PuzzleChessRes::ANI_CHOCOLATE_EFFICATION = "wajue_boom2_eff";
const std::string PuzzleChessRes::GAS_NORMAL_EXPLOSION = "ghost1";
const std::string PuzzleChessRes::GAS_EXPLOSION_AROUND = "ghost2";
const std::string PuzzleChessRes::GAS_SPECIAL_EXPLOSION = "ghost5";
const std::string PuzzleChessRes::GAS_SPECIAL_EXPLOSION_AROUND = "ghost6";
const std::string PuzzleChessRes::DISAPPER_TOOL_BEGIN = "daojuEff_01";
const std::string PuzzleChessRes::DISAPPER_TOOL_END = "daojuEff_02";
const std::string PuzzleChessRes::CHANGE_TOOL_BEGIN = "ghost4";
const std::string PuzzleChessRes::CHANGE_TOOL_END = "ghost4.2";
const std::string PuzzleChessRes::CHANGE_TOOL_SEL = "select_Eff";
const std::string PuzzleChessRes::WAVE_LINE_BOTTOM_RIGHT = "xiexian1";
const std::string PuzzleChessRes::WAVE_LINE_BOTTOM_LEFT = "xiexian2";
const std::string PuzzleChessRes::WAVE_LINE_TOP_RIGHT = "xiexian4";
const std::string PuzzleChessRes::WAVE_LINE_TOP_LEFT = "xiexian3";
const std::string PuzzleChessRes::ANI_LASTBLIK_RAY = "Last_01";
const std::string PuzzleChessRes::ANI_LASTBLIK_RAY_CRUSH = "Last_02";
// Holds the same text as ANI_LASTBLIK_RAY_CRUSH, but GetRayEffectCrushFace reads that other
// constant, so a change made here does not reach it.
const std::string PuzzleChessRes::LASTBLIK_CRUSH = "Last_02";
const std::string PuzzleChessRes::ANI_CANDY_POT_ROTATION = "tang_ani02";
const std::string PuzzleChessRes::COLLECD2_DROP = "tang_ani03";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_BORN = "mogu04_born1";
const std::string PuzzleChessRes::ANI_IceBearCollect = "pandaUP";
const std::string PuzzleChessRes::ANI_MAOQIU_JUMP = "maoqiu01_jump";
const std::string PuzzleChessRes::ANI_MAOQIU2_JUMP = "maoqiu02_jump";
const std::string PuzzleChessRes::TILE_ICE1 = "ice1";
const std::string PuzzleChessRes::TILE_ICE2 = "ice2";
const std::string PuzzleChessRes::TILE_BOX2 = "wood2";
const std::string PuzzleChessRes::TILE_CAGE = "lock";
const std::string PuzzleChessRes::TILE_BOX = "wood";
const std::string PuzzleChessRes::TILE_COLLECT_POINT = "here";
const std::string PuzzleChessRes::TILE_CHONGDONG1 = "chongdong1";
const std::string PuzzleChessRes::TILE_CHONGDONG2 = "chongdong2";
const std::string PuzzleChessRes::TILE_COULD = "tang01";
const std::string PuzzleChessRes::TILE_WATER_COLLECT_POINT = "here_2";
const std::string PuzzleChessRes::TILE_BOMB = "boom1";
const std::string PuzzleChessRes::TILE_MUSHROOM_NORMAL = "mogu01";
const std::string PuzzleChessRes::TILE_MUSHROOM_SECOND = "mogu02";
const std::string PuzzleChessRes::TILE_MUSHROOM_THIRD = "mogu03";
const std::string PuzzleChessRes::TILE_LITTLE_MUSHROOM = "mogu04";
const std::string PuzzleChessRes::TILE_BOX3 = "wood3";
const std::string PuzzleChessRes::TILE_BOX4 = "wood4";
const std::string PuzzleChessRes::TILE_BLUEBERRY2_GROW = "caodi_grow2";
const std::string PuzzleChessRes::TILE_BLUEBERRY2 = "lanmei2";
const std::string PuzzleChessRes::TILE_BLUEBERRY_GROW = "caodi_grow1";
const std::string PuzzleChessRes::TILE_BLUEBERRY = "lanmei";
const std::string PuzzleChessRes::TILE_MAOQIU1_BORN = "maoqiu_0to1";
const std::string PuzzleChessRes::TILE_MAOQIU1 = "maoqiu01";
const std::string PuzzleChessRes::TILE_MAOQIU2 = "maoqiu02";
const std::string PuzzleChessRes::TILE_COLLECT_POINT_SODA = "water_souji_mid";
const std::string PuzzleChessRes::TILE_COLLECT_POINT_SODA_LEFT = "water_souji_left";
const std::string PuzzleChessRes::TILE_COLLECT_POINT_SODA_RIGHT = "water_souji_right";
const std::string PuzzleChessRes::TILE_COLLECT_POINT_SODA_BOTH = "water_souji_both";
// The digits in these constants give width then height, while the literals put the longer side
// first and mark the direction with h or v. So _2_1 is "hFrozen_2x1" and _1_2 is "vFrozen_2x1".
// GetStaticAnimName picks the h form for a lying item.
const std::string PuzzleChessRes::ANI_CollectUnderIce_2_1 = "hFrozen_2x1";
const std::string PuzzleChessRes::ANI_CollectUnderIce_1_2 = "vFrozen_2x1";
const std::string PuzzleChessRes::ANI_CollectUnderIce_3_2 = "hFrozen_3x2";
const std::string PuzzleChessRes::ANI_CollectUnderIce_2_3 = "vFrozen_3x2";
const std::string PuzzleChessRes::ANI_CollectUnderIce_5_3 = "hFrozen_5x3";
const std::string PuzzleChessRes::ANI_CollectUnderIce_3_5 = "vFrozen_5x3";
const std::string PuzzleChessRes::TILE_ICE3 = "ice3";
const std::string PuzzleChessRes::TILE_CANDYPAPER1 = "tangzhi1";
const std::string PuzzleChessRes::TILE_CANDYPAPER2 = "tangzhi2";
const std::string PuzzleChessRes::TILE_CANDYPAPER3 = "tangzhi3";
const std::string PuzzleChessRes::TILE_CANDYPAPER4 = "tangzhi4";
const std::string PuzzleChessRes::TILE_CANDYPAPER5 = "tangzhi5";
const std::string PuzzleChessRes::ANI_ICE_BREAK = "ice_Break";
const std::string PuzzleChessRes::ANI_ICE2_BREAK = "ice2_Break";
const std::string PuzzleChessRes::ANI_BOX2_BREAK = "NexBox_Break";
const std::string PuzzleChessRes::ANI_CAGE_BREAK = "lock_Break";
const std::string PuzzleChessRes::ANI_BOX_BREAK = "boommm";
// Same clip as ANI_BOX2_BREAK under a constant of its own, so the candy pot's break can be changed
// without touching the boxes that share the other one.
const std::string PuzzleChessRes::ANI_COULD_BREAK = "NexBox_Break";
const std::string PuzzleChessRes::ANI_SWEET_RING_EXPLOSION = "wajue_boom3_eff";
const std::string PuzzleChessRes::ANI_MUSHROOM_DIE = "mogu03_die";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_DIE = "mogu04_die";
const std::string PuzzleChessRes::ANI_BOX4_BREAK = "NexBox4_3_Break";
const std::string PuzzleChessRes::ANI_MAOQIU_BREAK = "maoqiu_boom";
const std::string PuzzleChessRes::ANI_MAOQIU2_BREAK = "maoqiu_2to1";
// The break clips come in one form per size, unlike the frozen ones above, so a lying and an
// upright item of the same size get the same name.
const std::string PuzzleChessRes::ANI_CrushCollectUnderIce_1_2 = "vunFrozen_2x1";
const std::string PuzzleChessRes::ANI_CrushCollectUnderIce_2_3 = "vunFrozen_3x2";
const std::string PuzzleChessRes::ANI_CrushCollectUnderIce_3_5 = "vunFrozen_5x3";
const std::string PuzzleChessRes::ANI_ICE_BEAR_UNDER_BREAK = "ice3_Break";
const std::string PuzzleChessRes::ANI_CANDYPAPER_BREAK = "tangzhiBreak";
const std::string PuzzleChessRes::ANI_CANDY_POT_ATTACK = "tang_ani01";
const std::string PuzzleChessRes::ANI_MAOQIU2_ATTACK = "maoqiu_hit";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_HIT_ONE = "mogu01_hit";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_HIT_TWO = "mogu02_hit";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_HIT_THREE = "mogu03_hit";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_GEN_ONE = "mogu01_sheng";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_GEN_TWO = "mogu02_sheng";
const std::string PuzzleChessRes::ANI_LITTLE_MUSHROOM_GEN_THREE = "mogu03_sheng";
const std::string PuzzleChessRes::ANI_MUSHROOM_BLOOD = "mogu_blood";
const std::string PuzzleChessRes::BOARDBLANK_MIDDLE = "board_middle_";
const std::string PuzzleChessRes::BOARDBLANK_LEFT = "board_left_";
const std::string PuzzleChessRes::BOARDBLANK_TOP = "board_top_";
const std::string PuzzleChessRes::BOARDBLANK_RIGHT = "board_right_";
const std::string PuzzleChessRes::BOARDBLANK_BOTTOM = "board_bottom_";
const std::string PuzzleChessRes::BOARDBLANK_LEFTTOP = "board_lefttop_";
const std::string PuzzleChessRes::BOARDBLANK_LEFTBOTTOM = "board_leftbottom_";
const std::string PuzzleChessRes::BOARDBLANK_RIGHTTOP = "board_righttop_";
const std::string PuzzleChessRes::BOARDBLANK_RIGHTBOTTOM = "board_rightbottom_";
const std::string PuzzleChessRes::BOARDBLANK_TOPLEFTRIGHT = "board_topleftright_";
const std::string PuzzleChessRes::BOARDBLANK_BOTTOMLEFTRIGHT = "board_bottomleftright_";
const std::string PuzzleChessRes::BOARDBLANK_LEFTTOPBOTTOM = "board_lefttopbottom_";
const std::string PuzzleChessRes::BOARDBLANK_RIGHTTOPBOTTOM = "board_righttopbottom_";
const std::string PuzzleChessRes::BOARDBLANK_LEFTRIGHT = "board_leftright_";
const std::string PuzzleChessRes::BOARDBLANK_TOPBOTTOM = "board_topbottom_";
const std::string PuzzleChessRes::BOARDBLANK_INTERLEFTTOP = "board_interlefttop_";
const std::string PuzzleChessRes::BOARDBLANK_INTERRIGHTTOP = "board_interrighttop_";
const std::string PuzzleChessRes::BOARDBLANK_INTERLEFTBOTTOM = "board_interleftbottom_";
const std::string PuzzleChessRes::BOARDBLANK_INTERRIGHTBOTTOM = "board_interrightbottom_";
const std::string PuzzleChessRes::BOARDBLANK_FULL = "board_full_";
const std::string PuzzleChessRes::BOARDBLANK_INTERFULL = "board_interfull_";
const std::string PuzzleChessRes::BOARDBLANK_CONER_LEFTTOP = "board_cornerlefttop_";
const std::string PuzzleChessRes::BOARDBLANK_CONER_RIGHTTOP = "board_cornerrighttop_";
const std::string PuzzleChessRes::BOARDBLANK_CONER_LEFTBOTTOM = "board_cornerleftbottom_";
const std::string PuzzleChessRes::BOARDBLANK_CONER_RIGHTBOTTOM = "board_cornerrightbottom_";
const std::string PuzzleChessRes::BOARDBLANK_INTERLEFTRIGHT = "board_interleftright_";
const std::string PuzzleChessRes::BOARDBLANK_INTERTOPBOTTOM = "board_intertopbottom_";

namespace {

// The trailing slash belongs to the value: the log messages in LookUp print folder and file name
// back to back with nothing between them.
const char* const kActionFolder = "Game/Action/";
const char* const kSpriteFolder = "Game/Sprite/";

// A table file id as the getters hand it out: -1 stays -1 in the wider type.
unsigned long OutId(std::int32_t file) { return static_cast<unsigned long>(static_cast<long>(file)); }

// Writes id and name as a pair, so a caller doesn't end up with a new name beside an old file id.
// The pair is written even when the file was not found: the name is then filled in but the id is
// the converted -1, so a non-empty name alone does not prove that the clip can be loaded.
void Put(unsigned long& fileId, std::string& name, std::int32_t file, const std::string& value) {
    fileId = OutId(file);
    name = value;
}

// For clips whose getter also reports whether they repeat. Getters without a loop parameter use
// the shorter overload and leave that choice to their caller.
void Put(unsigned long& fileId, std::string& name, bool& loop, std::int32_t file, const std::string& value,
         bool loops) {
    Put(fileId, name, file, value);
    loop = loops;
}

// Turns both failures, a null manager and a file absent from the table, into a logged -1. A
// missing resource therefore does not stop Initialize, and the other lookups still run.
std::int32_t LookUp(Zo2DSAssetFileMgr* mgr, const char* folder, const std::string& file) {
    if (!mgr) {
        ubxDebug("PuzzleChessRes: no sprite file manager for \"%s%s\"", folder, file.c_str());
        return -1;
    }
    const std::uint32_t index = mgr->GetFileID(folder, file, false);
    // The invalid marker is compared while the index is still unsigned, before the cast, so
    // callers have a single failure value, -1, to deal with.
    if (index == Zo2DSAssetFileMgr::kInvalidIndex) {
        ubxDebug("PuzzleChessRes: \"%s%s\" is not in the resource table", folder, file.c_str());
        return -1;
    }
    return static_cast<std::int32_t>(index);
}

}  // namespace

// Reads the manager instances at the moment of the call. If they are not set up yet, the ids
// become -1 and stay so until this runs again. A repeated call simply overwrites the stored ids,
// which is also the way to refresh them if the resource tables change.
void PuzzleChessRes::Initialize() {
    Zo2DSAssetFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    for (int kind = 0; kind < kAnimalFileCount; ++kind) {
        // File numbers start at 1 while kinds start at 0, so kind 0 loads
        // "puzzle_blik_box1.zoAction". Number 0 is left for the shared piece file looked up after
        // the loop.
        mAnimalFiles[kind] = LookUp(actors, kActionFolder, "puzzle_blik_box" + std::to_string(kind + 1) + ".zoAction");
    }
    mPieceFile = LookUp(actors, kActionFolder, "puzzle_blik_box0.zoAction");
    // Copies the id just found, so it has to come after the lookup. Board tiles and shared pieces
    // use one file under two members.
    mStaticFile = mPieceFile;
    mEffectFile = LookUp(actors, kActionFolder, "pveEff_1.zoAction");
    // Another alias that depends on the line before it. GetStaticAnimCrushFace reads mEffectFile
    // directly, so giving static effects a file of their own would mean changing that method as
    // well.
    mStaticEffectFile = mEffectFile;
    mSodaFile = LookUp(actors, kActionFolder, "langA.zoAction");
    // This id comes from the frame file manager, not the actor file manager used above, so it must
    // not be looked up among the action files.
    mBoardFrameFile = LookUp(Zo2DSFrameFileMgr::sInstance, kSpriteFolder, "bg_bang3.zoSprite");
}

// Picks the resting face in two steps. Most attributes just select a name, which the last line
// pairs with the file of the piece's kind. Gas, collect and clods pieces look the same whatever
// their colour, so they write their result from the shared piece file and return early. Faces
// found here loop.
void PuzzleChessRes::GetNormalFace(unsigned long& fileId, std::string& name, bool& loop, MovingItemType kind,
                                   CMovingItemAttr attr, int count) const {
    // Tested before the attribute, because the shared-file branches below do not check for an
    // empty cell and would give it a face.
    if (kind == MOVING_NONE || kind == MOVING_EMPTY) {
        return;
    }
    const std::string* face = nullptr;
    switch (attr) {
        case ATTR_NORMAL:
            face = &CHESS_NORMAL;
            break;
        case ATTR_VERTICAL_WAVE:
            face = &CHESS_GLASS_2;
            break;
        case ATTR_HORIZONTAL_WAVE:
            face = &CHESS_GLASS_1;
            break;
        case ATTR_HURRICANE:
            face = &CHESS_GLASS_3;
            break;
        case ATTR_GIFT:
            face = &CHESS_GIFT;
            break;
        case ATTR_TICK_BOMB:
            // The bomb switches to its second face when two or fewer counts remain: 3 gives
            // "boom1", 2 gives "boom2". The pressed, drop and crush getters split at the same
            // point, some written as count >= 3, and the limits have to move together or the bomb
            // would change looks between states.
            face = count > 2 ? &TICKBOMBNORMAL : &TICKBOMBEMER;
            break;
        case ATTR_TIME_BONUS:
            face = &TIMEBONUSNORMAL;
            break;
        case ATTR_SODA_BOTTLE:
            face = &CHESS_SODA_BOTTLE;
            break;
        case ATTR_STEP_BONUS:
            face = &STEPBONUSNORMAL;
            break;
        case ATTR_GAS:
            Put(fileId, name, loop, mPieceFile, GAS, true);
            return;
        case ATTR_COLLECT_1:
            Put(fileId, name, loop, mPieceFile, COLLECD1, true);
            return;
        case ATTR_COLLECT_2:
            Put(fileId, name, loop, mPieceFile, COLLECD2, true);
            return;
        case ATTR_CLODS_0:
            // The clods attributes count only on a piece of the matching kind. With another kind
            // the outputs keep what the caller put in them.
            if (kind == MOVING_CLODS_0) {
                Put(fileId, name, loop, mPieceFile, CLODS0, true);
            }
            return;
        case ATTR_CLODS_1:
            if (kind == MOVING_CLODS_1) {
                Put(fileId, name, loop, mPieceFile, CLODS1, true);
            }
            return;
        default:
            return;
    }
    // A kind without a kind file (past the seventh) has no face.
    if (kind < 0 || kind >= kAnimalFileCount) {
        return;
    }
    // Reached only with a kind that has its own file and a face chosen by the switch, so the
    // pointer is not null here.
    Put(fileId, name, loop, KindFile(kind), *face, true);
}

// Gives the face of a piece being pressed. Gas, collect and clods attributes have no case here, so
// for them the outputs stay as they were, and a caller that passes in the current face keeps it.
// The range check comes first because each clip here is in a kind file.
void PuzzleChessRes::GetActiveFace(unsigned long& fileId, std::string& name, bool& loop, MovingItemType kind,
                                   CMovingItemAttr attr, int count) const {
    if (kind < 0 || kind >= kAnimalFileCount) {
        return;
    }
    const std::int32_t file = KindFile(kind);
    switch (attr) {
        case ATTR_NORMAL:
            // The plain piece plays its press clip once, while the special pieces below loop
            // theirs.
            Put(fileId, name, loop, file, CHESS_PRESS, false);
            break;
        case ATTR_VERTICAL_WAVE:
            Put(fileId, name, loop, file, CHESS_PRESS_GLASS2, true);
            break;
        case ATTR_HORIZONTAL_WAVE:
            Put(fileId, name, loop, file, CHESS_PRESS_GLASS1, true);
            break;
        case ATTR_HURRICANE:
            Put(fileId, name, loop, file, CHESS_PRESS_GLASS3, true);
            break;
        case ATTR_GIFT:
            Put(fileId, name, loop, file, CHESS_GIFT_ACTIVE, true);
            break;
        case ATTR_TICK_BOMB:
            Put(fileId, name, loop, file, count >= 3 ? TICKBOMBNORMAL_ACTIVE : TICKBOMBEMER_ACTIVE, true);
            break;
        case ATTR_TIME_BONUS:
            Put(fileId, name, loop, file, TIMEBONUSNORMAL_ACTIVE, true);
            break;
        case ATTR_SODA_BOTTLE:
            Put(fileId, name, loop, file, CHESS_SODA_BOTTLE_ACTIVE, true);
            break;
        case ATTR_STEP_BONUS:
            Put(fileId, name, loop, file, STEPBONUSNORMAL_ACTIVE, true);
            break;
        default:
            break;
    }
}

// Gives the clip for a piece that has just landed. Attributes without a drop clip, such as gas or
// the collect pieces, fall back to the resting face from GetNormalFace. The loop flag shows which
// happened: false for a drop clip, true for the fallback.
void PuzzleChessRes::GetDropEndFace(unsigned long& fileId, std::string& name, bool& loop, MovingItemType kind,
                                    CMovingItemAttr attr, bool underSoda, int count) const {
    const std::string* face = nullptr;
    switch (attr) {
        case ATTR_NORMAL:
            face = &CHESS_DROP_NORMAL;
            break;
        case ATTR_VERTICAL_WAVE:
            face = &CHESS_DROP_GLASS2;
            break;
        case ATTR_HORIZONTAL_WAVE:
            face = &CHESS_DROP_GLASS1;
            break;
        case ATTR_HURRICANE:
            face = &CHESS_DROP_GLASS3;
            break;
        case ATTR_GIFT:
            face = &CHESS_DROP_GIFT;
            break;
        case ATTR_TICK_BOMB:
            face = count >= 3 ? &TICKBOMBTAN : &TICKBOMBEMERTAN;
            break;
        case ATTR_TIME_BONUS:
            face = &TIMEBONUSTAN;
            break;
        case ATTR_SODA_BOTTLE:
            face = &CHESS_SODA_BOTTLE_DROP;
            break;
        case ATTR_STEP_BONUS:
            face = &STEPBONUSTAN;
            break;
        default:
            break;
    }
    // The name is collected in a local first, so the suffix can be added at the end and the
    // caller's string stays untouched if nothing is found.
    std::string found;
    if (face && kind >= 0 && kind < kAnimalFileCount) {
        // A drop clip needs both a matching attribute and a kind with its own file. If either is
        // missing, the fallback branch runs and applies its own checks.
        Put(fileId, found, loop, KindFile(kind), *face, false);
    } else {
        GetNormalFace(fileId, found, loop, kind, attr, count);
    }
    // The names involved are not empty, so an empty string means no Put ran. The file id and loop
    // flag, which are passed straight through, are then unchanged too.
    if (found.empty()) {
        return;
    }
    // Under soda the clip name gets a "B" suffix, on drop clips and fallback faces alike. A bomb
    // with count 2 gives "boom_tan2B", and a gas piece gives "ghostB". The files need these
    // variants for whatever can land under soda.
    name = underSoda ? found + "B" : found;
}

// Gives the clip for a piece being destroyed. Waves, hurricane and clods take theirs from the
// effect file whatever the kind, while plain pieces and most bonus pieces need the file of their
// kind. There is no loop output, so the caller decides on repeating.
void PuzzleChessRes::GetMovingAnimCrushFace(unsigned long& fileId, std::string& name, MovingItemType kind,
                                            CMovingItemAttr attr, int count, int giftType) const {
    // Guards the branches that use a kind file. When it is false they leave the outputs alone,
    // except for the soda bottle, which has a fallback.
    const bool hasKindFile = kind >= 0 && kind < kAnimalFileCount;
    const std::int32_t file = KindFile(kind);
    switch (attr) {
        case ATTR_NORMAL:
            if (hasKindFile) {
                Put(fileId, name, file, CHESS_CRASH_3);
            }
            return;
        case ATTR_VERTICAL_WAVE:
            Put(fileId, name, mEffectFile, VERTICAL_WAVE_CHESS_EXPLOSION);
            return;
        case ATTR_HORIZONTAL_WAVE:
            Put(fileId, name, mEffectFile, HORIZONTAL_WAVE_CHESS_EXPLOSION);
            return;
        case ATTR_HURRICANE:
            Put(fileId, name, mEffectFile, HURRICANE_EXPLOSION);
            return;
        case ATTR_COLLECT_1:
        case ATTR_COLLECT_2:
            // Both collect attributes get the same clip from the shared piece file, so the outputs
            // are still filled in for them.
            Put(fileId, name, mPieceFile, Kong);
            return;
        case ATTR_CLODS_0:
            Put(fileId, name, mEffectFile, ANI_CHOCOLATE_EXPLOSION);
            return;
        case ATTR_CLODS_1:
            Put(fileId, name, mEffectFile, ANI_CHOCOLATE_SECOND_EXPLOSION);
            return;
        case ATTR_GIFT: {
            static const std::string* const gifts[6] = {&CHESS_CRASH_GIFT_1, &CHESS_CRASH_GIFT_2, &CHESS_CRASH_GIFT_3,
                                                        &CHESS_CRASH_GIFT_4, &CHESS_CRASH_GIFT_5, &CHESS_CRASH_GIFT_6};
            // Gift types 4 to 9 map to the six opening clips by subtracting 4: type 4 reads entry
            // 0, "box_open1", and type 9 reads entry 5, "box_open6". Other values get the general
            // "crash4" effect. The bounds and the table size must change together, or the index
            // would run past the array.
            if (giftType >= 4 && giftType <= 9) {
                Put(fileId, name, mPieceFile, *gifts[giftType - 4]);
            } else {
                Put(fileId, name, mEffectFile, CHESS_CRASH_4);
            }
            return;
        }
        case ATTR_TICK_BOMB:
            if (hasKindFile) {
                Put(fileId, name, file, count > 2 ? TICKBOMBNORMALCRUSH : TICKBOMBEMERCRUSH);
            }
            return;
        case ATTR_TIME_BONUS:
            if (hasKindFile) {
                Put(fileId, name, file, TIMEBONUSCRUSH);
            }
            return;
        case ATTR_SODA_BOTTLE:
            if (hasKindFile) {
                Put(fileId, name, file, CHESS_SODA_BOTTLE_CRASH);
            } else {
                // A bottle whose kind has no file still gets an explosion. This "boom1" is read
                // from the effect file, so it is not the bomb face of the same name.
                Put(fileId, name, mEffectFile, TICKBOMBNORMAL);
            }
            return;
        case ATTR_STEP_BONUS:
            if (hasKindFile) {
                Put(fileId, name, file, STEPBONUSCRUSH);
            }
            return;
        default:
            // Other attributes land here, including gas, whose own explosions come from the
            // separate gas getters below. A caller that wants those must ask for them instead of
            // this method.
            Put(fileId, name, mEffectFile, TICKBOMBNORMAL);
            return;
    }
}

// The number is appended without a range check, so the caller has to pass a count for which the
// piece file holds a clip. A negative value would give a name such as "count-1".
void PuzzleChessRes::GetTickBombCountNormalFace(unsigned long& fileId, std::string& name, bool& loop, int count) const {
    Put(fileId, name, loop, mPieceFile, TICKBOMBTICKNUM + std::to_string(count), false);
}

// Works like the bomb count: 5 gives "time5", a still face that does not loop.
void PuzzleChessRes::GetTimeBonusValueFace(unsigned long& fileId, std::string& name, bool& loop, int value) const {
    Put(fileId, name, loop, mPieceFile, TIMEBONUSNUM + std::to_string(value), false);
}

void PuzzleChessRes::GetStepBonusValueFace(unsigned long& fileId, std::string& name, bool& loop, int value) const {
    Put(fileId, name, loop, mPieceFile, STEPBONUSNUM + std::to_string(value), false);
}

// The plain cross uses "chongji_maxBAK" and the thick cross below uses "chongji_max". The names
// differ by a suffix, so they are easy to swap by mistake.
void PuzzleChessRes::GetCrossShockWaveCrushFace(unsigned long& fileId, std::string& name) const {
    Put(fileId, name, mEffectFile, Cross_Shock_Wave_Explosion);
}

void PuzzleChessRes::GetThickCrossShockWaveCrushFace(unsigned long& fileId, std::string& name) const {
    Put(fileId, name, mEffectFile, THICKCROSS_WAVE_CHESS_EXPLOSION);
}

// Gives an extra effect to go with a crush. The two clods get the "_eff" clips that match the
// "_ani" ones chosen in GetMovingAnimCrushFace, so attribute 0 pairs "wajue_boom2_ani" with
// "wajue_boom2_eff". Other attributes get the general crash, so the outputs are filled in on each
// call.
void PuzzleChessRes::GetAttachCrushEffect(unsigned long& fileId, std::string& name, CMovingItemAttr attr) const {
    if (attr == ATTR_CLODS_1) {
        Put(fileId, name, mEffectFile, ANI_CHOCOLATE_SECOND_EFFICATION);
    } else if (attr == ATTR_CLODS_0) {
        Put(fileId, name, mEffectFile, ANI_CHOCOLATE_EFFICATION);
    } else {
        Put(fileId, name, mEffectFile, CHESS_CRASH_4);
    }
}

// The four gas getters form two pairs, one clip for the gas piece and one for the cells around it:
// "ghost1" with "ghost2" for a normal crush, "ghost5" with "ghost6" for a special one. They use
// the effect file, although the resting gas face is in the piece file.
void PuzzleChessRes::GetGasNormalCrushFace(unsigned long& fileId, std::string& name) const {
    Put(fileId, name, mEffectFile, GAS_NORMAL_EXPLOSION);
}

void PuzzleChessRes::GetGasAroundFace(unsigned long& fileId, std::string& name) const {
    Put(fileId, name, mEffectFile, GAS_EXPLOSION_AROUND);
}

void PuzzleChessRes::GetGasSpecialCrushFace(unsigned long& fileId, std::string& name) const {
    Put(fileId, name, mEffectFile, GAS_SPECIAL_EXPLOSION);
}

void PuzzleChessRes::GetGasSpecialAroundFace(unsigned long& fileId, std::string& name) const {
    Put(fileId, name, mEffectFile, GAS_SPECIAL_EXPLOSION_AROUND);
}

// The tool effect has two clips that each play once. No stage is remembered here, so the caller
// has to ask for the second one when it is due.
void PuzzleChessRes::GetDisapperToolCrushFaceFirst(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mEffectFile, DISAPPER_TOOL_BEGIN, false);
}

void PuzzleChessRes::GetDisapperToolCrushFaceSecond(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mEffectFile, DISAPPER_TOOL_END, false);
}

// Status 0 gives the opening clip and 1 the closing one. Another status writes nothing, so the
// outputs keep their earlier values.
void PuzzleChessRes::GetChangeToolFace(unsigned long& fileId, std::string& name, bool& loop, int status) const {
    if (status == 0) {
        Put(fileId, name, loop, mEffectFile, CHANGE_TOOL_BEGIN, false);
    } else if (status == 1) {
        Put(fileId, name, loop, mEffectFile, CHANGE_TOOL_END, false);
    }
}

// The selection marker loops, and it comes from the piece file, unlike the two change-tool clips
// above, which are in the effect file.
void PuzzleChessRes::GetChangeSelectAnim(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mPieceFile, CHANGE_TOOL_SEL, true);
}

// The four diagonal wave lines are in the piece file, not with the other wave clips in the effect
// file. Their numbers do not follow the order of these getters: bottom right is 1, bottom left 2,
// top right 4 and top left 3.
void PuzzleChessRes::GetWaveLineBottomRightFace(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mPieceFile, WAVE_LINE_BOTTOM_RIGHT, false);
}

void PuzzleChessRes::GetWaveLineBottomLeftFace(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mPieceFile, WAVE_LINE_BOTTOM_LEFT, false);
}

void PuzzleChessRes::GetWaveLineTopRightFace(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mPieceFile, WAVE_LINE_TOP_RIGHT, false);
}

void PuzzleChessRes::GetWaveLineTopLeftFace(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mPieceFile, WAVE_LINE_TOP_LEFT, false);
}

// The face type decides whether there is a clip, not which one: both accepted values give the same
// looping ray. The matching crush getter below accepts the same two values but plays once.
void PuzzleChessRes::GetRayEffectFace(RayFaceType face, unsigned long& fileId, std::string& name, bool& loop) const {
    if (face == RAY_FACE_HUD || face == RAY_FACE_BOSS) {
        Put(fileId, name, loop, mEffectFile, ANI_LASTBLIK_RAY, true);
    }
}

void PuzzleChessRes::GetRayEffectCrushFace(RayFaceType face, unsigned long& fileId, std::string& name,
                                           bool& loop) const {
    if (face == RAY_FACE_HUD || face == RAY_FACE_BOSS) {
        Put(fileId, name, loop, mEffectFile, ANI_LASTBLIK_RAY_CRUSH, false);
    }
}

// Supplies the clip and changes nothing in the pot or on the board. Playing it is left to the
// caller, as with the candy and mushroom getters that follow.
void PuzzleChessRes::RotationCandyPot(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mEffectFile, ANI_CANDY_POT_ROTATION, false);
}

void PuzzleChessRes::GetCreateCandyFace(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mEffectFile, COLLECD2_DROP, false);
}

void PuzzleChessRes::LittleMushRoomGenerate(unsigned long& fileId, std::string& name, bool& loop) const {
    Put(fileId, name, loop, mEffectFile, ANI_LITTLE_MUSHROOM_BORN, false);
}

// Items collected from under the ice are the one type with a success clip. For other types the
// outputs stay unchanged.
void PuzzleChessRes::GetCollectSuccess(StaticItemType type, unsigned long& fileId, std::string& name,
                                       bool& loop) const {
    if (type == STATIC_COLLECT_UNDER_ICE) {
        Put(fileId, name, loop, mEffectFile, ANI_IceBearCollect, false);
    }
}

void PuzzleChessRes::GetStaticAnimJumpFace(unsigned long& fileId, std::string& name, StaticItemType type) const {
    if (type == STATIC_MAOQIU_1) {
        Put(fileId, name, mEffectFile, ANI_MAOQIU_JUMP);
    } else if (type == STATIC_MAOQIU_2) {
        Put(fileId, name, mEffectFile, ANI_MAOQIU2_JUMP);
    }
}

// Returns the name without a file id, as a pointer to one of the static strings above, so the
// caller must not free it and must check for null. Most arguments matter to few types: grow to the
// blueberry and the first maoqiu, col to the blueberry, value to the big mushroom, and collect and
// lying to items under the ice.
const std::string* PuzzleChessRes::GetStaticAnimName(StaticItemType type, bool grow, int col, int value,
                                                     IceCollectType collect, bool lying) const {
    switch (type) {
        case STATIC_ICE:
            return &TILE_ICE1;
        case STATIC_DEEP_ICE:
            return &TILE_ICE2;
        case STATIC_BOX_TWO:
            return &TILE_BOX2;
        case STATIC_CAGE:
            return &TILE_CAGE;
        case STATIC_BOX:
            return &TILE_BOX;
        case STATIC_COLLECT_POINT:
            return &TILE_COLLECT_POINT;
        case STATIC_CHONGDONG_1:
            return &TILE_CHONGDONG1;
        case STATIC_CHONGDONG_2:
            return &TILE_CHONGDONG2;
        case STATIC_CANDY_POT:
            return &TILE_COULD;
        case STATIC_WATER_COLLECT_POINT:
            return &TILE_WATER_COLLECT_POINT;
        case STATIC_BOMB:
            return &TILE_BOMB;
        case STATIC_MUSHROOM:
            // The value picks one of three looks through bands held in members, with both ends
            // included. The bands are tested in order, so a value that fits two takes the earlier
            // one, and a value outside them gives null.
            if (value >= mMushroomBand1Low && value <= mMushroomBand1High) {
                return &TILE_MUSHROOM_NORMAL;
            }
            if (value >= mMushroomBand2Low && value <= mMushroomBand2High) {
                return &TILE_MUSHROOM_SECOND;
            }
            if (value >= mMushroomBand3Low && value <= mMushroomBand3High) {
                return &TILE_MUSHROOM_THIRD;
            }
            return nullptr;
        case STATIC_LITTLE_MUSHROOM:
            return &TILE_LITTLE_MUSHROOM;
        case STATIC_BOX_THREE:
            return &TILE_BOX3;
        case STATIC_BOX_FOUR:
            return &TILE_BOX4;
        case STATIC_BLUEBERRY:
            // Odd and even columns use different art so that neighbouring blueberries alternate:
            // column 3 gives "lanmei2" and column 4 gives "lanmei". The growing clips follow the
            // same rule, so a tile keeps its variant once it has grown.
            if (col & 1) {
                return grow ? &TILE_BLUEBERRY2_GROW : &TILE_BLUEBERRY2;
            }
            return grow ? &TILE_BLUEBERRY_GROW : &TILE_BLUEBERRY;
        case STATIC_MAOQIU_1:
            // The first maoqiu has a separate clip for appearing. The second one below has none,
            // so grow makes no difference there.
            return grow ? &TILE_MAOQIU1_BORN : &TILE_MAOQIU1;
        case STATIC_MAOQIU_2:
            return &TILE_MAOQIU2;
        case STATIC_SODA_COLLECT_POINT:
            return &TILE_COLLECT_POINT_SODA;
        case STATIC_SODA_COLLECT_POINT_LEFT:
            return &TILE_COLLECT_POINT_SODA_LEFT;
        case STATIC_SODA_COLLECT_POINT_RIGHT:
            return &TILE_COLLECT_POINT_SODA_RIGHT;
        case STATIC_SODA_COLLECT_POINT_BOTH:
            return &TILE_COLLECT_POINT_SODA_BOTH;
        case STATIC_COLLECT_UNDER_ICE:
            // Size picks the pair and lying picks the direction, so a small lying item gives
            // "hFrozen_2x1". An unknown size gives null.
            switch (collect) {
                case ICE_COLLECT_SMALL:
                    return lying ? &ANI_CollectUnderIce_2_1 : &ANI_CollectUnderIce_1_2;
                case ICE_COLLECT_MIDDLE:
                    return lying ? &ANI_CollectUnderIce_3_2 : &ANI_CollectUnderIce_2_3;
                case ICE_COLLECT_BIG:
                    return lying ? &ANI_CollectUnderIce_5_3 : &ANI_CollectUnderIce_3_5;
                default:
                    return nullptr;
            }
        case STATIC_ICE_WITH_BEAR_UNDER:
            return &TILE_ICE3;
        case STATIC_CANDY_PAPER_1:
            return &TILE_CANDYPAPER1;
        case STATIC_CANDY_PAPER_2:
            return &TILE_CANDYPAPER2;
        case STATIC_CANDY_PAPER_3:
            return &TILE_CANDYPAPER3;
        case STATIC_CANDY_PAPER_4:
            return &TILE_CANDYPAPER4;
        case STATIC_CANDY_PAPER_5:
            return &TILE_CANDYPAPER5;
        default:
            return nullptr;
    }
}

// Gives the break clip of a board tile. Types without one, such as collect points or blueberries,
// leave the outputs as they were. The last parameter has no name because the direction of the item
// does not affect the choice.
void PuzzleChessRes::GetStaticAnimCrushFace(unsigned long& fileId, std::string& name, StaticItemType type,
                                            IceCollectType collect, bool) const {
    const std::string* face = nullptr;
    switch (type) {
        case STATIC_ICE:
            face = &ANI_ICE_BREAK;
            break;
        case STATIC_DEEP_ICE:
            face = &ANI_ICE2_BREAK;
            break;
        case STATIC_BOX_TWO:
        // Boxes two and three share a break clip, while box four has its own.
        case STATIC_BOX_THREE:
            face = &ANI_BOX2_BREAK;
            break;
        case STATIC_CAGE:
            face = &ANI_CAGE_BREAK;
            break;
        case STATIC_BOX:
            face = &ANI_BOX_BREAK;
            break;
        case STATIC_CANDY_POT:
            face = &ANI_COULD_BREAK;
            break;
        case STATIC_BOMB:
            face = &ANI_SWEET_RING_EXPLOSION;
            break;
        case STATIC_MUSHROOM:
            face = &ANI_MUSHROOM_DIE;
            break;
        case STATIC_LITTLE_MUSHROOM:
            face = &ANI_LITTLE_MUSHROOM_DIE;
            break;
        case STATIC_BOX_FOUR:
            face = &ANI_BOX4_BREAK;
            break;
        case STATIC_MAOQIU_1:
            // This clip is in the piece file, so the branch writes its result and returns. Setting
            // face instead would pair the name with the effect file at the end of the method.
            Put(fileId, name, mPieceFile, ANI_MAOQIU_BREAK);
            return;
        case STATIC_MAOQIU_2:
            face = &ANI_MAOQIU2_BREAK;
            break;
        case STATIC_COLLECT_UNDER_ICE:
            // An unknown size leaves face null, and then nothing is written.
            if (collect == ICE_COLLECT_SMALL) {
                face = &ANI_CrushCollectUnderIce_1_2;
            } else if (collect == ICE_COLLECT_MIDDLE) {
                face = &ANI_CrushCollectUnderIce_2_3;
            } else if (collect == ICE_COLLECT_BIG) {
                face = &ANI_CrushCollectUnderIce_3_5;
            }
            break;
        case STATIC_ICE_WITH_BEAR_UNDER:
            face = &ANI_ICE_BEAR_UNDER_BREAK;
            break;
        case STATIC_CANDY_PAPER_1:
        case STATIC_CANDY_PAPER_2:
        case STATIC_CANDY_PAPER_3:
        case STATIC_CANDY_PAPER_4:
        case STATIC_CANDY_PAPER_5:
            face = &ANI_CANDYPAPER_BREAK;
            break;
        default:
            break;
    }
    // Shared ending for the clips in the effect file. A new tile whose clip is in another file
    // needs an early return like the first maoqiu's.
    if (face) {
        Put(fileId, name, mEffectFile, *face);
    }
}

// Names the clip for a tile that is hit but stays on the board. Types without a hit reaction give
// null, and the pointer follows the same ownership rule as in GetStaticAnimName.
const std::string* PuzzleChessRes::GetStaticAttackAnimName(StaticItemType type, int value) const {
    switch (type) {
        case STATIC_CANDY_POT:
            return &ANI_CANDY_POT_ATTACK;
        case STATIC_MAOQIU_2:
            return &ANI_MAOQIU2_ATTACK;
        case STATIC_MUSHROOM:
            if (value >= mMushroomBand1Low && value <= mMushroomBand1High) {
                return &ANI_LITTLE_MUSHROOM_HIT_ONE;
            }
            if (value >= mMushroomBand2Low && value <= mMushroomBand2High) {
                return &ANI_LITTLE_MUSHROOM_HIT_TWO;
            }
            // The first two bands have to be tested before this, because here only the upper limit
            // is checked. A value above that limit gives null.
            return value <= mMushroomBand3High ? &ANI_LITTLE_MUSHROOM_HIT_THREE : nullptr;
        default:
            return nullptr;
    }
}

// Uses the same bands in the same order as the hit clips, so the clip for producing a little
// mushroom fits the look the big one has at that value. New band limits take effect in these
// methods together, as they read the same members.
const std::string* PuzzleChessRes::GetBigMushroomGenerateLittleMushroomAniName(int value) const {
    if (value >= mMushroomBand1Low && value <= mMushroomBand1High) {
        return &ANI_LITTLE_MUSHROOM_GEN_ONE;
    }
    if (value >= mMushroomBand2Low && value <= mMushroomBand2High) {
        return &ANI_LITTLE_MUSHROOM_GEN_TWO;
    }
    return value <= mMushroomBand3High ? &ANI_LITTLE_MUSHROOM_GEN_THREE : nullptr;
}

// The mushroom bar is the one extension with a clip, so callers must be ready for null with other
// types.
const std::string* PuzzleChessRes::GetStaticExtersionAnimName(StaticItemExtersionType type) const {
    return type == EXTENSION_MUSHROOM_BAR ? &ANI_MUSHROOM_BLOOD : nullptr;
}

// Looks up the drawing depth for a tile type from members. Related types share one value, so a
// tile that changes within its group, such as one maoqiu turning into the other, keeps its depth.
float PuzzleChessRes::GetStaticItemDefaultDepth(StaticItemType type) const {
    switch (type) {
        case STATIC_DEEP_ICE:
            return mDepthDeepIce;
        case STATIC_BOX_TWO:
            return mDepthBoxTwo;
        case STATIC_CAGE:
            return mDepthCage;
        case STATIC_BOX:
            return mDepthBox;
        case STATIC_CHONGDONG_1:
        case STATIC_CHONGDONG_2:
            return mDepthPortal;
        case STATIC_CANDY_POT:
            return mDepthCandyPot;
        case STATIC_MUSHROOM:
        case STATIC_LITTLE_MUSHROOM:
            return mDepthMushroom;
        case STATIC_BOX_THREE:
            return mDepthBoxThree;
        case STATIC_BOX_FOUR:
            return mDepthBoxFour;
        case STATIC_BLUEBERRY:
            return mDepthBlueberry;
        case STATIC_MAOQIU_1:
        case STATIC_MAOQIU_2:
            return mDepthHairball;
        case STATIC_SODA_COLLECT_POINT:
        case STATIC_SODA_COLLECT_POINT_LEFT:
        case STATIC_SODA_COLLECT_POINT_RIGHT:
        case STATIC_SODA_COLLECT_POINT_BOTH:
            return mDepthSodaCollect;
        case STATIC_CANDY_PAPER_1:
        case STATIC_CANDY_PAPER_2:
        case STATIC_CANDY_PAPER_3:
        case STATIC_CANDY_PAPER_4:
        case STATIC_CANDY_PAPER_5:
            return mDepthCandyPaper;
        default:
            // Types not listed share this general depth, among them plain ice, the bomb and the
            // ordinary collect point. A newly added type gets it too until it has a case of its
            // own.
            return mDepthStatic;
    }
}

}  // namespace VeyGame
