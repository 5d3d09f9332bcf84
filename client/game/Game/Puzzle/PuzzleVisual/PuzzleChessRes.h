#pragma once

#include <cstdint>
#include <string>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "Core/Singleton.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

// How every kind and state of a level-board item looks: the sprite file that holds it (an index of
// the actor or frame file manager), the actor or frame name in it and whether it loops; also the
// draw depths of the board's item classes and the hit-point bands of the big mushroom.
//
// The face getters hand out through their out-parameters, in the order file id, name, loop; one that
// finds nothing for its arguments leaves them untouched, so callers start from file id -1 and an
// empty name. A file missing from the resource table has id -1 (as unsigned long, ULONG_MAX).
class PuzzleChessRes : public Talum::Singleton<PuzzleChessRes> {
public:
    // Kind files: the animal kinds 0 to 6 (kind 6 only on seven-kind stages).
    static constexpr int kAnimalFileCount = 7;

    PuzzleChessRes() = default;
    virtual ~PuzzleChessRes() = default;
    PuzzleChessRes(const PuzzleChessRes&) = delete;
    PuzzleChessRes& operator=(const PuzzleChessRes&) = delete;

    // Looks up the file ids of the table (actor files in "Game/Action/", the tile frame file in
    // "Game/Sprite/") without loading them. Needs the sprite library's file managers.
    void Initialize();

    // Resting face of a piece; loop always true.
    void GetNormalFace(unsigned long& fileId, std::string& name, bool& loop, MovingItemType kind, CMovingItemAttr attr,
                       int count) const;
    // Face of a selected piece (animal kinds only).
    void GetActiveFace(unsigned long& fileId, std::string& name, bool& loop, MovingItemType kind, CMovingItemAttr attr,
                       int count) const;
    // Landing bounce of a piece; "B" is appended to a found name when underSoda.
    void GetDropEndFace(unsigned long& fileId, std::string& name, bool& loop, MovingItemType kind, CMovingItemAttr attr,
                        bool underSoda, int count) const;
    // Face of a piece being crushed; giftType: the gift a crushed gift piece carries (4 to 9).
    void GetMovingAnimCrushFace(unsigned long& fileId, std::string& name, MovingItemType kind, CMovingItemAttr attr,
                                int count, int giftType) const;
    // Number tags hanging on a piece ("count3", "time5"), from the piece file, no loop.
    void GetTickBombCountNormalFace(unsigned long& fileId, std::string& name, bool& loop, int count) const;
    void GetTimeBonusValueFace(unsigned long& fileId, std::string& name, bool& loop, int value) const;
    void GetStepBonusValueFace(unsigned long& fileId, std::string& name, bool& loop, int value) const;

    void GetCrossShockWaveCrushFace(unsigned long& fileId, std::string& name) const;
    void GetThickCrossShockWaveCrushFace(unsigned long& fileId, std::string& name) const;
    void GetAttachCrushEffect(unsigned long& fileId, std::string& name, CMovingItemAttr attr) const;
    void GetGasNormalCrushFace(unsigned long& fileId, std::string& name) const;
    void GetGasAroundFace(unsigned long& fileId, std::string& name) const;
    void GetGasSpecialCrushFace(unsigned long& fileId, std::string& name) const;
    void GetGasSpecialAroundFace(unsigned long& fileId, std::string& name) const;
    void GetDisapperToolCrushFaceFirst(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetDisapperToolCrushFaceSecond(unsigned long& fileId, std::string& name, bool& loop) const;
    // status 0: the change tool's start, 1: its end.
    void GetChangeToolFace(unsigned long& fileId, std::string& name, bool& loop, int status) const;
    void GetChangeSelectAnim(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetWaveLineBottomRightFace(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetWaveLineBottomLeftFace(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetWaveLineTopRightFace(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetWaveLineTopLeftFace(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetRayEffectFace(RayFaceType face, unsigned long& fileId, std::string& name, bool& loop) const;
    void GetRayEffectCrushFace(RayFaceType face, unsigned long& fileId, std::string& name, bool& loop) const;
    void RotationCandyPot(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetCreateCandyFace(unsigned long& fileId, std::string& name, bool& loop) const;
    void LittleMushRoomGenerate(unsigned long& fileId, std::string& name, bool& loop) const;
    void GetCollectSuccess(StaticItemType type, unsigned long& fileId, std::string& name, bool& loop) const;
    void GetStaticAnimJumpFace(unsigned long& fileId, std::string& name, StaticItemType type) const;

    // Standing face of an obstacle (the caller picks the file); null when the type has none.
    // grow: a growing blueberry or hairball; col: blueberries alternate by column; value: a big
    // mushroom's hit points; collect, lying: size and lie of an object frozen under ice.
    const std::string* GetStaticAnimName(StaticItemType type, bool grow, int col, int value, IceCollectType collect,
                                         bool lying) const;
    // Break of an obstacle.
    void GetStaticAnimCrushFace(unsigned long& fileId, std::string& name, StaticItemType type, IceCollectType collect,
                                bool lying) const;
    // Hit of an obstacle that survives; null when none.
    const std::string* GetStaticAttackAnimName(StaticItemType type, int value) const;
    // A big mushroom of value hit points spawning a little one; null above band 1.
    const std::string* GetBigMushroomGenerateLittleMushroomAniName(int value) const;
    const std::string* GetStaticExtersionAnimName(StaticItemExtersionType type) const;
    float GetStaticItemDefaultDepth(StaticItemType type) const;

    // The kind file of an animal kind, -1 for a kind outside the table.
    std::int32_t GetAnimalFile(int kind) const {
        return kind >= 0 && kind < kAnimalFileCount ? mAnimalFiles[kind] : -1;
    }

    std::int32_t mAnimalFiles[kAnimalFileCount] = {-1, -1, -1, -1, -1, -1, -1};
    std::int32_t mPieceFile = -1;
    std::int32_t mStaticFile = -1;
    std::int32_t mStaticEffectFile = -1;
    std::int32_t mBoardFrameFile = -1;
    std::int32_t mEffectFile = -1;
    std::int32_t mSodaFile = -1;
    std::int32_t mMushroomBand1High = 30;
    std::int32_t mMushroomBand1Low = 21;
    std::int32_t mMushroomBand2High = 20;
    std::int32_t mMushroomBand2Low = 11;
    std::int32_t mMushroomBand3High = 10;
    std::int32_t mMushroomBand3Low = 1;
    float mDepthSodaCollect = 22;
    float mDepthSoda = 4;
    float mDepthBlueberry = 5;
    float mDepthStatic = 7;
    float mDepthDeepIce = 8;
    float mDepthPortal = 25;
    float mDepthBox = 12;
    float mDepthBoxTwo = 13;
    float mDepthBoxThree = 14;
    float mDepthBoxFour = 15;
    float mDepthCage = 20;
    float mDepthCandyPot = 12;
    float mDepthMushroom = 12;
    float mDepthExtension = 13;
    float mDepthCollectUnderIce = 6;
    float mDepthCollectPoint = 17;
    float mDepthPiece = 15;
    float mDepthMaskUp = 515;
    float mDepthHairball = 23;
    float mDepthCandyPaper = 21;

    // Actor and frame names.
    static const std::string CHESS_NORMAL;
    static const std::string CHESS_GLASS_1;
    static const std::string CHESS_GLASS_2;
    static const std::string CHESS_GLASS_3;
    static const std::string GAS;
    static const std::string COLLECD1;
    static const std::string COLLECD2;
    static const std::string CLODS0;
    static const std::string CLODS1;
    static const std::string CHESS_GIFT;
    static const std::string TICKBOMBNORMAL;
    static const std::string TICKBOMBEMER;
    static const std::string TIMEBONUSNORMAL;
    static const std::string CHESS_SODA_BOTTLE;
    static const std::string STEPBONUSNORMAL;
    static const std::string CHESS_PRESS;
    static const std::string CHESS_PRESS_GLASS1;
    static const std::string CHESS_PRESS_GLASS2;
    static const std::string CHESS_PRESS_GLASS3;
    static const std::string CHESS_GIFT_ACTIVE;
    static const std::string TICKBOMBNORMAL_ACTIVE;
    static const std::string TICKBOMBEMER_ACTIVE;
    static const std::string TIMEBONUSNORMAL_ACTIVE;
    static const std::string CHESS_SODA_BOTTLE_ACTIVE;
    static const std::string STEPBONUSNORMAL_ACTIVE;
    static const std::string CHESS_DROP_NORMAL;
    static const std::string CHESS_DROP_GLASS1;
    static const std::string CHESS_DROP_GLASS2;
    static const std::string CHESS_DROP_GLASS3;
    static const std::string CHESS_DROP_GIFT;
    static const std::string TICKBOMBTAN;
    static const std::string TICKBOMBEMERTAN;
    static const std::string TIMEBONUSTAN;
    static const std::string CHESS_SODA_BOTTLE_DROP;
    static const std::string STEPBONUSTAN;
    static const std::string CHESS_CRASH_3;
    static const std::string VERTICAL_WAVE_CHESS_EXPLOSION;
    static const std::string HORIZONTAL_WAVE_CHESS_EXPLOSION;
    static const std::string HURRICANE_EXPLOSION;
    static const std::string Kong;
    static const std::string ANI_CHOCOLATE_EXPLOSION;
    static const std::string ANI_CHOCOLATE_SECOND_EXPLOSION;
    static const std::string CHESS_CRASH_GIFT_1;
    static const std::string CHESS_CRASH_GIFT_2;
    static const std::string CHESS_CRASH_GIFT_3;
    static const std::string CHESS_CRASH_GIFT_4;
    static const std::string CHESS_CRASH_GIFT_5;
    static const std::string CHESS_CRASH_GIFT_6;
    static const std::string CHESS_CRASH_4;
    static const std::string TICKBOMBNORMALCRUSH;
    static const std::string TICKBOMBEMERCRUSH;
    static const std::string TIMEBONUSCRUSH;
    static const std::string CHESS_SODA_BOTTLE_CRASH;
    static const std::string STEPBONUSCRUSH;
    static const std::string TICKBOMBTICKOUTCRUSH;
    static const std::string TICKBOMBTICKNUM;
    static const std::string TIMEBONUSNUM;
    static const std::string STEPBONUSNUM;
    static const std::string Cross_Shock_Wave_Explosion;
    static const std::string THICKCROSS_WAVE_CHESS_EXPLOSION;
    static const std::string ANI_CHOCOLATE_SECOND_EFFICATION;
    static const std::string ANI_CHOCOLATE_EFFICATION;
    static const std::string GAS_NORMAL_EXPLOSION;
    static const std::string GAS_EXPLOSION_AROUND;
    static const std::string GAS_SPECIAL_EXPLOSION;
    static const std::string GAS_SPECIAL_EXPLOSION_AROUND;
    static const std::string DISAPPER_TOOL_BEGIN;
    static const std::string DISAPPER_TOOL_END;
    static const std::string CHANGE_TOOL_BEGIN;
    static const std::string CHANGE_TOOL_END;
    static const std::string CHANGE_TOOL_SEL;
    static const std::string WAVE_LINE_BOTTOM_RIGHT;
    static const std::string WAVE_LINE_BOTTOM_LEFT;
    static const std::string WAVE_LINE_TOP_RIGHT;
    static const std::string WAVE_LINE_TOP_LEFT;
    static const std::string ANI_LASTBLIK_RAY;
    static const std::string ANI_LASTBLIK_RAY_CRUSH;
    static const std::string LASTBLIK_CRUSH;
    static const std::string ANI_CANDY_POT_ROTATION;
    static const std::string COLLECD2_DROP;
    static const std::string ANI_LITTLE_MUSHROOM_BORN;
    static const std::string ANI_IceBearCollect;
    static const std::string ANI_MAOQIU_JUMP;
    static const std::string ANI_MAOQIU2_JUMP;
    static const std::string TILE_ICE1;
    static const std::string TILE_ICE2;
    static const std::string TILE_BOX2;
    static const std::string TILE_CAGE;
    static const std::string TILE_BOX;
    static const std::string TILE_COLLECT_POINT;
    static const std::string TILE_CHONGDONG1;
    static const std::string TILE_CHONGDONG2;
    static const std::string TILE_COULD;
    static const std::string TILE_WATER_COLLECT_POINT;
    static const std::string TILE_BOMB;
    static const std::string TILE_MUSHROOM_NORMAL;
    static const std::string TILE_MUSHROOM_SECOND;
    static const std::string TILE_MUSHROOM_THIRD;
    static const std::string TILE_LITTLE_MUSHROOM;
    static const std::string TILE_BOX3;
    static const std::string TILE_BOX4;
    static const std::string TILE_BLUEBERRY2_GROW;
    static const std::string TILE_BLUEBERRY2;
    static const std::string TILE_BLUEBERRY_GROW;
    static const std::string TILE_BLUEBERRY;
    static const std::string TILE_MAOQIU1_BORN;
    static const std::string TILE_MAOQIU1;
    static const std::string TILE_MAOQIU2;
    static const std::string TILE_COLLECT_POINT_SODA;
    static const std::string TILE_COLLECT_POINT_SODA_LEFT;
    static const std::string TILE_COLLECT_POINT_SODA_RIGHT;
    static const std::string TILE_COLLECT_POINT_SODA_BOTH;
    static const std::string ANI_CollectUnderIce_2_1;
    static const std::string ANI_CollectUnderIce_1_2;
    static const std::string ANI_CollectUnderIce_3_2;
    static const std::string ANI_CollectUnderIce_2_3;
    static const std::string ANI_CollectUnderIce_5_3;
    static const std::string ANI_CollectUnderIce_3_5;
    static const std::string TILE_ICE3;
    static const std::string TILE_CANDYPAPER1;
    static const std::string TILE_CANDYPAPER2;
    static const std::string TILE_CANDYPAPER3;
    static const std::string TILE_CANDYPAPER4;
    static const std::string TILE_CANDYPAPER5;
    static const std::string ANI_ICE_BREAK;
    static const std::string ANI_ICE2_BREAK;
    static const std::string ANI_BOX2_BREAK;
    static const std::string ANI_CAGE_BREAK;
    static const std::string ANI_BOX_BREAK;
    static const std::string ANI_COULD_BREAK;
    static const std::string ANI_SWEET_RING_EXPLOSION;
    static const std::string ANI_MUSHROOM_DIE;
    static const std::string ANI_LITTLE_MUSHROOM_DIE;
    static const std::string ANI_BOX4_BREAK;
    static const std::string ANI_MAOQIU_BREAK;
    static const std::string ANI_MAOQIU2_BREAK;
    static const std::string ANI_CrushCollectUnderIce_1_2;
    static const std::string ANI_CrushCollectUnderIce_2_3;
    static const std::string ANI_CrushCollectUnderIce_3_5;
    static const std::string ANI_ICE_BEAR_UNDER_BREAK;
    static const std::string ANI_CANDYPAPER_BREAK;
    static const std::string ANI_CANDY_POT_ATTACK;
    static const std::string ANI_MAOQIU2_ATTACK;
    static const std::string ANI_LITTLE_MUSHROOM_HIT_ONE;
    static const std::string ANI_LITTLE_MUSHROOM_HIT_TWO;
    static const std::string ANI_LITTLE_MUSHROOM_HIT_THREE;
    static const std::string ANI_LITTLE_MUSHROOM_GEN_ONE;
    static const std::string ANI_LITTLE_MUSHROOM_GEN_TWO;
    static const std::string ANI_LITTLE_MUSHROOM_GEN_THREE;
    static const std::string ANI_MUSHROOM_BLOOD;
    static const std::string BOARDBLANK_MIDDLE;
    static const std::string BOARDBLANK_LEFT;
    static const std::string BOARDBLANK_TOP;
    static const std::string BOARDBLANK_RIGHT;
    static const std::string BOARDBLANK_BOTTOM;
    static const std::string BOARDBLANK_LEFTTOP;
    static const std::string BOARDBLANK_LEFTBOTTOM;
    static const std::string BOARDBLANK_RIGHTTOP;
    static const std::string BOARDBLANK_RIGHTBOTTOM;
    static const std::string BOARDBLANK_TOPLEFTRIGHT;
    static const std::string BOARDBLANK_BOTTOMLEFTRIGHT;
    static const std::string BOARDBLANK_LEFTTOPBOTTOM;
    static const std::string BOARDBLANK_RIGHTTOPBOTTOM;
    static const std::string BOARDBLANK_LEFTRIGHT;
    static const std::string BOARDBLANK_TOPBOTTOM;
    static const std::string BOARDBLANK_INTERLEFTTOP;
    static const std::string BOARDBLANK_INTERRIGHTTOP;
    static const std::string BOARDBLANK_INTERLEFTBOTTOM;
    static const std::string BOARDBLANK_INTERRIGHTBOTTOM;
    static const std::string BOARDBLANK_FULL;
    static const std::string BOARDBLANK_INTERFULL;
    static const std::string BOARDBLANK_CONER_LEFTTOP;
    static const std::string BOARDBLANK_CONER_RIGHTTOP;
    static const std::string BOARDBLANK_CONER_LEFTBOTTOM;
    static const std::string BOARDBLANK_CONER_RIGHTBOTTOM;
    static const std::string BOARDBLANK_INTERLEFTRIGHT;
    static const std::string BOARDBLANK_INTERTOPBOTTOM;

private:
    // The kind file of the piece, or -1.
    std::int32_t KindFile(MovingItemType kind) const { return GetAnimalFile(static_cast<int>(kind)); }
};

}  // namespace VeyGame
