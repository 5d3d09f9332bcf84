// The item appearance table against the sample sprite set: every face it can hand out exists in the
// file it names, with the loop flag it names.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PuzzleChessRes.h"
#include "PuzzleSampleArt.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"

using namespace VeyGame;

namespace {

// Equals Id(-1): a file id of -1 is widened through a signed long, so it stays all ones where long
// has 64 bits and compares equal to this.
constexpr unsigned long kNone = static_cast<unsigned long>(-1L);

// A table file id as the getters hand it out.
unsigned long Id(int32_t file) { return static_cast<unsigned long>(static_cast<long>(file)); }

// One face handed out: the file, the name and, when the getter gives one, the loop flag.
struct Face {
    // Starts as no file, so a face whose getter never set one fails the check instead of pointing
    // at file 0.
    unsigned long file = kNone;
    std::string name;
    int loop = -1;  // -1: the getter has no loop parameter
    // The call that gave the face, with its arguments, shown in the trace when a check fails.
    std::string from;
};

// The art fixture provides what the tests read through the static instances: the filled table and
// the managers of the actor and frame files.
class PuzzleChessResTest : public PuzzleSampleArtTest {
protected:
    PuzzleChessRes& Res() { return *PuzzleChessRes::self; }

    // Every face of the table over the arguments the rules can give.
    std::vector<Face> AllFaces() {
        // The list keeps duplicates: many arguments share a face, and each entry keeps its own
        // origin for the trace.
        std::vector<Face> faces;
        const PuzzleChessRes& res = Res();
        // An empty name is how a getter says it has no face, so it is skipped and its missing file
        // is not taken for an error.
        auto add = [&faces](unsigned long file, const std::string& name, int loop, const std::string& from) {
            if (!name.empty()) {
                faces.push_back({file, name, loop, from});
            }
        };
        // The ranges start at -1 to take in values that are no kind or attribute. 24 kinds, 16
        // attributes and 5 counts make 1920 rounds, each asking the getters 15 times.
        for (int kind = -1; kind <= 22; ++kind) {
            for (int attr = -1; attr <= 14; ++attr) {
                for (int count = 0; count <= 4; ++count) {
                    const auto k = static_cast<MovingItemType>(kind);
                    const auto a = static_cast<CMovingItemAttr>(attr);
                    const std::string at = "kind " + std::to_string(kind) + " attr " + std::to_string(attr);
                    unsigned long f = kNone;
                    std::string n;
                    bool loop = false;
                    res.GetNormalFace(f, n, loop, k, a, count);
                    add(f, n, loop, "normal " + at);
                    // A getter without a face leaves its outputs as they were. Without this reset
                    // the name of the previous call would be recorded again under the wrong label.
                    f = kNone, n.clear();
                    res.GetActiveFace(f, n, loop, k, a, count);
                    add(f, n, loop, "active " + at);
                    // Landing under the soda surface has names of its own, with a "B" at the end,
                    // so both states are asked for.
                    for (bool soda : {false, true}) {
                        f = kNone, n.clear();
                        res.GetDropEndFace(f, n, loop, k, a, soda, count);
                        add(f, n, loop, "landing " + at);
                    }
                    for (int gift = 0; gift <= 10; ++gift) {
                        f = kNone, n.clear();
                        res.GetMovingAnimCrushFace(f, n, k, a, count, gift);
                        add(f, n, -1, "crush " + at);
                    }
                    // The tick-out name is a constant, not the result of a getter, and is expected
                    // in each animal file. The bounds keep the other kinds of the loop from being
                    // used as file numbers.
                    if (kind >= 0 && kind < PuzzleChessRes::kAnimalFileCount) {
                        add(Id(res.GetAnimalFile(kind)), PuzzleChessRes::TICKBOMBTICKOUTCRUSH, -1, "tick out");
                    }
                }
            }
        }
        // Number tags over the counts and values the sample set carries.
        for (int value = 0; value <= 30; ++value) {
            unsigned long f = kNone;
            std::string n;
            bool loop = true;
            res.GetTickBombCountNormalFace(f, n, loop, value);
            add(f, n, loop, "count tag");
        }
        // Time and step bonuses run over the same values, since some of their tags share a prefix,
        // as with 5.
        for (int value = 0; value <= 60; ++value) {
            unsigned long f = kNone;
            std::string n;
            bool loop = true;
            res.GetTimeBonusValueFace(f, n, loop, value);
            add(f, n, loop, "time tag");
            n.clear();
            res.GetStepBonusValueFace(f, n, loop, value);
            add(f, n, loop, "step tag");
        }
        {
            unsigned long f = kNone;
            std::string n;
            bool loop = false;
            using NoLoop = void (PuzzleChessRes::*)(unsigned long&, std::string&) const;
            // Getters with the same signature are called through member pointers. These have no
            // loop parameter, so -1 is recorded and the flag is not compared later.
            for (NoLoop get :
                 {&PuzzleChessRes::GetCrossShockWaveCrushFace, &PuzzleChessRes::GetThickCrossShockWaveCrushFace,
                  &PuzzleChessRes::GetGasNormalCrushFace, &PuzzleChessRes::GetGasAroundFace,
                  &PuzzleChessRes::GetGasSpecialCrushFace, &PuzzleChessRes::GetGasSpecialAroundFace}) {
                n.clear();
                (res.*get)(f, n);
                add(f, n, -1, "effect");
            }
            using WithLoop = void (PuzzleChessRes::*)(unsigned long&, std::string&, bool&) const;
            // The same for the getters that report a loop flag, which is then compared with the
            // actor's own.
            for (WithLoop get :
                 {&PuzzleChessRes::GetDisapperToolCrushFaceFirst, &PuzzleChessRes::GetDisapperToolCrushFaceSecond,
                  &PuzzleChessRes::GetChangeSelectAnim, &PuzzleChessRes::GetWaveLineBottomRightFace,
                  &PuzzleChessRes::GetWaveLineBottomLeftFace, &PuzzleChessRes::GetWaveLineTopRightFace,
                  &PuzzleChessRes::GetWaveLineTopLeftFace, &PuzzleChessRes::RotationCandyPot,
                  &PuzzleChessRes::GetCreateCandyFace, &PuzzleChessRes::LittleMushRoomGenerate}) {
                n.clear();
                (res.*get)(f, n, loop);
                add(f, n, loop, "effect with loop");
            }
            for (int attr = -1; attr <= 13; ++attr) {
                n.clear();
                res.GetAttachCrushEffect(f, n, static_cast<CMovingItemAttr>(attr));
                add(f, n, -1, "attach crush");
            }
            for (int status = -1; status <= 2; ++status) {
                n.clear();
                res.GetChangeToolFace(f, n, loop, status);
                add(f, n, loop, "change tool");
            }
            // Both ray getters take the face type first and the outputs after it, unlike the
            // others, so they do not fit the pointer loops above.
            for (int face = -1; face <= 2; ++face) {
                n.clear();
                res.GetRayEffectFace(static_cast<RayFaceType>(face), f, n, loop);
                add(f, n, loop, "ray");
                n.clear();
                res.GetRayEffectCrushFace(static_cast<RayFaceType>(face), f, n, loop);
                add(f, n, loop, "ray crush");
            }
        }
        for (int type = -1; type <= 33; ++type) {
            const auto t = static_cast<StaticItemType>(type);
            const std::string at = "static " + std::to_string(type);
            unsigned long f = kNone;
            std::string n;
            bool loop = false;
            res.GetCollectSuccess(t, f, n, loop);
            add(f, n, loop, "collect " + at);
            n.clear();
            res.GetStaticAnimJumpFace(f, n, t);
            add(f, n, -1, "jump " + at);
            for (int collect = 0; collect <= 4; ++collect) {
                for (bool lying : {false, true}) {
                    n.clear();
                    res.GetStaticAnimCrushFace(f, n, t, static_cast<IceCollectType>(collect), lying);
                    add(f, n, -1, "break " + at);
                    for (bool grow : {false, true}) {
                        for (int col = 0; col <= 1; ++col) {
                            // The values sit on the edges of the big mushroom's bands, 1 to 10, 11
                            // to 20 and 21 to 30, with 0 and 31 just outside them. Two columns are
                            // enough, because a name depends on whether the column is even or odd.
                            for (int value : {-1, 0, 1, 10, 11, 20, 21, 30, 31}) {
                                const std::string* name = res.GetStaticAnimName(
                                    t, grow, col, value, static_cast<IceCollectType>(collect), lying);
                                // Null means that this combination has no standing face, which is
                                // normal for most of the crossed arguments.
                                if (!name) {
                                    continue;
                                }
                                // The creators play growing blueberries and hairballs and frozen
                                // objects from the effect file, the rest from the static file.
                                const bool effect = (t == STATIC_BLUEBERRY && grow) || (t == STATIC_MAOQIU_1 && grow) ||
                                                    t == STATIC_COLLECT_UNDER_ICE;
                                // The getter returns a name without its file, so the choice of
                                // file is repeated here and has to follow the creators when they
                                // change.
                                add(Id(effect ? res.mEffectFile : res.mStaticFile), *name, -1, "standing " + at);
                            }
                        }
                    }
                }
            }
            // 5, 15 and 25 stand for one band each. 0 still has a hit face, that of the lowest
            // band, while 31 has none.
            for (int value : {-1, 0, 5, 15, 25, 31}) {
                if (const std::string* name = res.GetStaticAttackAnimName(t, value)) {
                    add(Id(res.mEffectFile), *name, -1, "attack " + at);
                }
                // The spawn name depends on the value alone, so it is the same for each static
                // type of the outer loop.
                if (const std::string* name = res.GetBigMushroomGenerateLittleMushroomAniName(value)) {
                    add(Id(res.mEffectFile), *name, -1, "spawn");
                }
            }
        }
        add(Id(res.mEffectFile), *res.GetStaticExtersionAnimName(VeyGame::EXTENSION_MUSHROOM_BAR), -1, "extension");
        return faces;
    }
};

TEST_F(PuzzleChessResTest, EveryFaceIsInTheSampleSetWithItsLoopFlag) {
    const std::vector<Face> faces = AllFaces();
    // With an empty list the loop below would pass without checking anything; the lower bound
    // rules that out.
    ASSERT_GT(faces.size(), 100u);
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    for (const Face& face : faces) {
        SCOPED_TRACE(face.from + ": " + face.name);
        // The first missing file or name ends the test, so later faces go unchecked until it is
        // put right. The loop flag uses EXPECT and lets the run go on.
        ASSERT_NE(kNone, face.file);
        Zo2DSActorFile* file = actors->GetFile(uint32_t(face.file));
        ASSERT_NE(nullptr, file);
        // A name that is not in the file gives a negative id, so it must be tested before it is
        // cast to unsigned for GetActor.
        const int32_t id = file->GetAssetID(face.name);
        ASSERT_GE(id, 0) << "not in " << actors->mFileInfos[face.file].mFile;
        const Zo2DSActor* actor = file->GetActor(uint32_t(id));
        ASSERT_NE(nullptr, actor);
        // -1 marks a getter without a loop parameter: there is nothing to compare the actor's flag
        // with.
        if (face.loop >= 0) {
            EXPECT_EQ(face.loop == 1, actor->mLoop);
        }
    }
}

TEST_F(PuzzleChessResTest, EveryTileFrameIsInTheBoardFrameFile) {
    Zo2DSFrameFile* tiles = Zo2DSFrameFileMgr::sInstance->GetFile(uint32_t(Res().mBoardFrameFile));
    ASSERT_NE(nullptr, tiles);
    // Each of these 16 shapes comes in two variants, with "1" or "2" appended to the name, which
    // makes 32 frames.
    for (const std::string* cell :
         {&PuzzleChessRes::BOARDBLANK_MIDDLE, &PuzzleChessRes::BOARDBLANK_LEFT, &PuzzleChessRes::BOARDBLANK_TOP,
          &PuzzleChessRes::BOARDBLANK_RIGHT, &PuzzleChessRes::BOARDBLANK_BOTTOM, &PuzzleChessRes::BOARDBLANK_LEFTTOP,
          &PuzzleChessRes::BOARDBLANK_LEFTBOTTOM, &PuzzleChessRes::BOARDBLANK_RIGHTTOP,
          &PuzzleChessRes::BOARDBLANK_RIGHTBOTTOM, &PuzzleChessRes::BOARDBLANK_TOPLEFTRIGHT,
          &PuzzleChessRes::BOARDBLANK_BOTTOMLEFTRIGHT, &PuzzleChessRes::BOARDBLANK_LEFTTOPBOTTOM,
          &PuzzleChessRes::BOARDBLANK_RIGHTTOPBOTTOM, &PuzzleChessRes::BOARDBLANK_LEFTRIGHT,
          &PuzzleChessRes::BOARDBLANK_TOPBOTTOM, &PuzzleChessRes::BOARDBLANK_FULL}) {
        for (const char* digit : {"1", "2"}) {
            // EXPECT rather than ASSERT, so one run lists all the missing frames.
            EXPECT_GE(tiles->GetAssetID(*cell + digit), 0) << *cell << digit;
        }
    }
    // The inner and corner pieces have a single variant, and its digit is "0".
    for (const std::string* other :
         {&PuzzleChessRes::BOARDBLANK_INTERFULL, &PuzzleChessRes::BOARDBLANK_CONER_LEFTTOP,
          &PuzzleChessRes::BOARDBLANK_CONER_RIGHTTOP, &PuzzleChessRes::BOARDBLANK_CONER_LEFTBOTTOM,
          &PuzzleChessRes::BOARDBLANK_CONER_RIGHTBOTTOM, &PuzzleChessRes::BOARDBLANK_INTERLEFTTOP,
          &PuzzleChessRes::BOARDBLANK_INTERRIGHTTOP, &PuzzleChessRes::BOARDBLANK_INTERLEFTBOTTOM,
          &PuzzleChessRes::BOARDBLANK_INTERRIGHTBOTTOM, &PuzzleChessRes::BOARDBLANK_INTERLEFTRIGHT,
          &PuzzleChessRes::BOARDBLANK_INTERTOPBOTTOM}) {
        EXPECT_GE(tiles->GetAssetID(*other + "0"), 0) << *other;
    }
    // One frame is named by the digit alone, with no shape in front.
    EXPECT_GE(tiles->GetAssetID("0"), 0);
}

TEST_F(PuzzleChessResTest, FacesOverTheGetters) {
    const PuzzleChessRes& res = Res();
    // Each kind has its own file; the seventh kind (6) has one too, and a kind past it has no face.
    for (int kind = 0; kind < PuzzleChessRes::kAnimalFileCount; ++kind) {
        // File names count from 1 and kinds from 0: kind 0 uses puzzle_blik_box1 and kind 6
        // puzzle_blik_box7.
        EXPECT_EQ(Zo2DSActorFileMgr::sInstance->GetFileID(
                      "Game/Action/", "puzzle_blik_box" + std::to_string(kind + 1) + ".zoAction", false),
                  uint32_t(res.mAnimalFiles[kind]));
    }
    // One call's arguments and the four names expected for them; an empty string means that the
    // getter gives no face.
    struct Row {
        const char* what;
        int kind, attr, count;
        std::string normal, active, landing, crush;
    };
    // For a tick bomb the count picks the face: 3 gives boom1 and crushes as boom3, 2 gives boom2
    // and crushes as boom5. The gas shows "ghost" both standing and landing but has no pressed
    // face.
    const Row rows[] = {
        {"tick bomb at 3", 2, ATTR_TICK_BOMB, 3, "boom1", "boom1_press", "boom_tan1", "boom3"},
        {"tick bomb at 2", 2, ATTR_TICK_BOMB, 2, "boom2", "boom2_press", "boom_tan2", "boom5"},
        {"soda bottle", 1, ATTR_SODA_BOTTLE, 0, "soda", "soda_press", "soda_tan", "soda_crush"},
        {"kind 6", 6, ATTR_NORMAL, 0, "normal", "press", "Tan1", "crash3"},
        {"kind 6 hurricane", 6, ATTR_HURRICANE, 0, "glass_3", "press4", "Tan4", "Rotary_1"},
        {"kind 7", 7, ATTR_NORMAL, 0, "", "", "", ""},
        {"gas", 20, ATTR_GAS, 0, "ghost", "", "ghost", "boom1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto kind = static_cast<MovingItemType>(row.kind);
        const auto attr = static_cast<CMovingItemAttr>(row.attr);
        unsigned long f = kNone;
        std::string n;
        bool loop = false;
        res.GetNormalFace(f, n, loop, kind, attr, row.count);
        EXPECT_EQ(row.normal, n);
        // Kinds 0 to 6 are the ones with an animal file. Kinds 7 and 20 must not be used as an
        // index into mAnimalFiles.
        if (row.kind >= 0 && row.kind <= 6) {
            EXPECT_EQ(Id(res.mAnimalFiles[row.kind]), f);
        }
        // Cleared before each getter, because the empty names expected for kind 7 would otherwise
        // be hidden by the name of the call before.
        n.clear();
        res.GetActiveFace(f, n, loop, kind, attr, row.count);
        EXPECT_EQ(row.active, n);
        n.clear();
        res.GetDropEndFace(f, n, loop, kind, attr, false, row.count);
        EXPECT_EQ(row.landing, n);
        n.clear();
        res.GetMovingAnimCrushFace(f, n, kind, attr, row.count, 0);
        EXPECT_EQ(row.crush, n);
    }

    // Landing under the soda surface appends "B"; a landing with no face stays empty.
    unsigned long f = kNone;
    std::string n;
    // Starts as true, so the check below proves that the getter wrote false and did not just leave
    // the flag alone.
    bool loop = true;
    res.GetDropEndFace(f, n, loop, MOVING_ANIMAL_0, ATTR_SODA_BOTTLE, true, 0);
    EXPECT_EQ("soda_tanB", n);
    EXPECT_FALSE(loop);
    n.clear();
    f = kNone;
    res.GetDropEndFace(f, n, loop, MOVING_EMPTY, ATTR_NORMAL, true, 0);
    // The suffix must not be added to an empty name: a lone "B" would pass for a face. The file is
    // left untouched as well.
    EXPECT_EQ("", n);
    EXPECT_EQ(kNone, f);

    // Number tags: a step bonus of 5 shares the time bonus prefix.
    res.GetStepBonusValueFace(f, n, loop, 5);
    EXPECT_EQ("time5", n);
    // The bonus tags are in the piece file, not in the file of an animal kind.
    EXPECT_EQ(Id(res.mPieceFile), f);
    res.GetTickBombCountNormalFace(f, n, loop, 3);
    EXPECT_EQ("count3", n);

    // Big mushroom bands: 31 has no face nor hit; 0 has no face but hits and spawns as band 3.
    auto name = [](const std::string* s) { return s ? *s : std::string("(null)"); };
    const auto none = static_cast<IceCollectType>(0);
    EXPECT_EQ("(null)", name(res.GetStaticAnimName(STATIC_MUSHROOM, false, 0, 31, none, false)));
    EXPECT_EQ("(null)", name(res.GetStaticAttackAnimName(STATIC_MUSHROOM, 31)));
    EXPECT_EQ("(null)", name(res.GetBigMushroomGenerateLittleMushroomAniName(31)));
    // The band number falls as the value rises: 21 to 30 is mogu01, 11 to 20 is mogu02 and 1 to 10
    // is mogu03. Hit and spawn names add "_hit" and "_sheng" to the same stem.
    EXPECT_EQ("mogu01", name(res.GetStaticAnimName(STATIC_MUSHROOM, false, 0, 30, none, false)));
    EXPECT_EQ("mogu02", name(res.GetStaticAnimName(STATIC_MUSHROOM, false, 0, 20, none, false)));
    EXPECT_EQ("mogu03", name(res.GetStaticAnimName(STATIC_MUSHROOM, false, 0, 1, none, false)));
    EXPECT_EQ("(null)", name(res.GetStaticAnimName(STATIC_MUSHROOM, false, 0, 0, none, false)));
    EXPECT_EQ("mogu03_hit", name(res.GetStaticAttackAnimName(STATIC_MUSHROOM, 0)));
    EXPECT_EQ("mogu03_sheng", name(res.GetBigMushroomGenerateLittleMushroomAniName(0)));
    EXPECT_EQ("mogu01_hit", name(res.GetStaticAttackAnimName(STATIC_MUSHROOM, 21)));
    EXPECT_EQ("mogu02_sheng", name(res.GetBigMushroomGenerateLittleMushroomAniName(11)));

    // Blueberry jam alternates by column.
    EXPECT_EQ("lanmei", name(res.GetStaticAnimName(STATIC_BLUEBERRY, false, 0, 0, none, false)));
    // An even column gives the first picture and an odd one the second. Growing jam follows the
    // same rule below: column 2 takes caodi_grow1 and column 3 caodi_grow2.
    EXPECT_EQ("lanmei2", name(res.GetStaticAnimName(STATIC_BLUEBERRY, false, 1, 0, none, false)));
    EXPECT_EQ("caodi_grow1", name(res.GetStaticAnimName(STATIC_BLUEBERRY, true, 2, 0, none, false)));
    EXPECT_EQ("caodi_grow2", name(res.GetStaticAnimName(STATIC_BLUEBERRY, true, 3, 0, none, false)));

    // Depths of a few classes.
    EXPECT_EQ(res.mDepthCage, res.GetStaticItemDefaultDepth(STATIC_CAGE));
    EXPECT_EQ(res.mDepthStatic, res.GetStaticItemDefaultDepth(STATIC_ICE));
    EXPECT_EQ(res.mDepthStatic, res.GetStaticItemDefaultDepth(STATIC_COLLECT_UNDER_ICE));
    EXPECT_EQ(21.0f, res.GetStaticItemDefaultDepth(STATIC_CANDY_PAPER_5));
}

TEST_F(PuzzleChessResTest, AFileMissingFromTheTableGivesIdMinusOne) {
    // A table of its own instead of the shared instance, so no file id has been looked up yet.
    PuzzleChessRes res;
    // Nothing initialised: every face carries the id of no file.
    unsigned long f = 0;
    std::string n;
    bool loop = false;
    res.GetNormalFace(f, n, loop, MOVING_ANIMAL_3, ATTR_NORMAL, 0);
    // f started at 0, a possible file id, so the getter must have written the value for no file
    // itself.
    EXPECT_EQ(kNone, f);
    // The name is given even though the file is missing. A caller has to look at the file id,
    // since a name that is not empty does not prove the face can be played.
    EXPECT_EQ("normal", n);
}

}  // namespace
