/*
 * Checks the item animations and board frames in the resources folder, first by their data and
 * then by their pixels. File and Anim turn names into loaded animations, whose looping and
 * key-frame events are compared with what the item visual needs. Draw renders one animation into
 * the test's GL view and leaves the picture there, so a caller may use the centre pixel it returns
 * or read back the whole view before the next clear.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "EnhanceActorRef.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSLayer.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSSampleSetFixture.h"

namespace {

// The board items' sample art, loaded from the resources folder as the round loads it.
class ItemSampleArtTest : public Zo2DSSampleSetFixture {
protected:
    static std::uint32_t File(const std::string& name) {
        return Zo2DSActorFileMgr::sInstance->GetFileID("Game/Action/", name, true);
    }
    // Gives null for a missing file as well as for a missing name, since both end in the id -1;
    // one null check by the caller covers the two.
    static Zo2DSActor* Anim(std::uint32_t file, const std::string& name) {
        Zo2DSActorFile* actors = Zo2DSActorFileMgr::sInstance->GetFile(file);
        const std::int32_t id = actors != nullptr ? actors->GetAssetID(name) : -1;
        return id >= 0 ? actors->GetActor(static_cast<std::uint32_t>(id)) : nullptr;
    }
    // The event may sit on any key frame of any layer, so all layers are searched, not just the
    // first.
    static bool CarriesPetDead(Zo2DSActor* anim) {
        for (Zo2DSLayer* layer : anim->mLayers) {
            for (Zo2DSFrameRef* key : layer->mKeyFrames) {
                if (key->mEvent == "PetDead") return true;
            }
        }
        return false;
    }
    // The pixel at the view's centre after drawing the animation there.
    ZoTestPixel Draw(std::uint32_t file, const std::string& name, float x = 64.0f, float y = 64.0f) {
        VeyGame::EnhanceActorRef actor;
        Zo2DSActorFile* actors = Zo2DSActorFileMgr::sInstance->GetFile(file);
        actor.SetActor(file, static_cast<std::uint32_t>(actors->GetAssetID(name)));
        actor.mPlay = true;
        // A step of no time on a fresh actor, so the picture shows the animation's start.
        actor.Update(0.0f);
        // The scissor test limits glClear too; with it left on, old pixels could survive outside
        // the box. Both this state and the black clear colour stay set after the call.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        actor.LocalTrans = ZoVector3(x, y, 0);
        // The position is written straight into the field, so the change has to be flagged by
        // hand.
        actor.mLocalChanged = true;
        actor.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
        Zo2DSRenderStep::sInstance->RenderImmediate();
        SaveViewForPeople("VeyItem_" + name);
        // The pixel read is fixed at (64, 64), whatever x and y were given, so the result is the
        // actor's centre only for the default position.
        return mGL.ReadPixel2D(64, 64);
    }
};

TEST_F(ItemSampleArtTest, EveryNameTheItemVisualPlaysIsThereAndBurstsReportTheDeath) {
    struct Set {
        std::string file;
        std::vector<std::string> looks;
        std::vector<std::string> bursts;
    } sets[] = {
        {"vey_item1.zoAction",
         {"normal", "press", "smile", "crazy", "gold", "goldsmile", "goldpress"},
         {"crash3", "goldcrash3"}},
        {"vey_item7.zoAction", {"normal", "press"}, {"crash3"}},
        {"special_item.zoAction",
         {"dizzy", "SpeedJiQi_1", "bomb", "bombgold"},
         {"crash", "crash1", "crash2", "crash3", "crash4", "crash5", "crash6", "crash7", "crash1x"}},
        {"Effect.zoAction", {"light", "timeicon", "gold", "windmill", "Slippers"}, {}},
        {"PVP_blik_eff.zoAction", {"dark_mark", "lock_mark", "lock01", "lock02"}, {}},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.file);
        const std::uint32_t file = File(set.file);
        ASSERT_NE(Zo2DSActorRef::kNone, file);
        for (const std::string& name : set.looks) {
            Zo2DSActor* anim = Anim(file, name);
            ASSERT_NE(nullptr, anim) << name;
            // Looks are held for as long as the item stays in a state, so they must loop; "lock02"
            // is exempt and passes either way.
            EXPECT_TRUE(anim->mLoop || name == "lock02") << name;
        }
        for (const std::string& name : set.bursts) {
            Zo2DSActor* anim = Anim(file, name);
            ASSERT_NE(nullptr, anim) << name;
            EXPECT_FALSE(anim->mLoop) << name;
            // The item visual reports a crash at this event, so a burst without it would play but
            // never send that report.
            EXPECT_TRUE(CarriesPetDead(anim)) << name;
        }
    }
    // The board background's frames.
    const std::uint32_t board = Zo2DSFrameFileMgr::sInstance->GetFileID("Game/Sprite/", "vg_board_bg.zoSprite", true);
    ASSERT_NE(Zo2DSActorRef::kNone, board);
    for (const char* frame : {"board_bg", "board_bg1"}) {
        EXPECT_GE(Zo2DSFrameFileMgr::sInstance->GetFile(board)->GetAssetID(frame), 0) << frame;
    }
}

TEST_F(ItemSampleArtTest, LooksDrawInTheirOwnColours) {
    struct Case {
        const char* file;
        const char* anim;
        ZoTestPixel centre;
    } cases[] = {
        {"vey_item1.zoAction", "normal", {230, 60, 60, 255}}, {"vey_item5.zoAction", "normal", {60, 110, 235, 255}},
        {"vey_item1.zoAction", "smile", {255, 230, 60, 255}}, {"special_item.zoAction", "bomb", {40, 40, 50, 255}},
        {"vey_item2.zoAction", "gold", {250, 200, 40, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.anim);
        const ZoTestPixel got = Draw(File(c.file), c.anim);
        // The match has a tolerance of 12, and the channels are cast to int so that a failure
        // prints numbers, not characters.
        EXPECT_TRUE(got.Near(c.centre, 12)) << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

TEST_F(ItemSampleArtTest, TrimmedPiecesAndMarksDrawAsTheirWholeCells) {
    // The pieces' and the marks' frames draw only the painted box of their cell, where it lies in
    // the cell: the picture is the whole cell's, pixel for pixel. (Where a pixel centre falls exactly
    // on a texel edge, the two quads may round to either texel: the frames stand off such places here;
    // and the cells of the row over the board's squares, whose whole cell would read a square's colour
    // at its smooth bottom edge, are left out.)
    constexpr float kX = 64.3f;
    constexpr float kY = 63.6f;
    const std::uint32_t sheet = Zo2DSImageFileMgr::sInstance->GetFileID("Game/Image/", "VeySample.xml", true);
    ASSERT_NE(Zo2DSActorRef::kNone, sheet);
    const struct {
        const char* file;
        const char* anim;
        std::uint32_t cell;
    } kMarks[] = {{"Effect.zoAction", "timeicon", 11},  {"Effect.zoAction", "gold", 12},
                  {"Effect.zoAction", "windmill", 13},  {"Effect.zoAction", "Slippers", 14},
                  {"vey_item1.zoAction", "normal", 0},  {"vey_item3.zoAction", "normal", 2},
                  {"vey_item7.zoAction", "normal", 6},  {"vey_item1.zoAction", "smile", 7},
                  {"special_item.zoAction", "bomb", 9}, {"PVP_blik_eff.zoAction", "lock01", 17}};
    for (const auto& mark : kMarks) {
        SCOPED_TRACE(std::string(mark.file) + " " + mark.anim);
        Draw(File(mark.file), mark.anim, kX, kY);
        const std::vector<std::uint8_t> trimmed = mGL.ReadRGBA();
        // The whole cell, drawn one 80-unit board cell large and shown 1:1, centred where the actor stands.
        Zo2DSImageRef whole(nullptr);
        whole.mImageFile = sheet;
        whole.mImageID = mark.cell;
        whole.LocalScale = ZoVector3(1.0f, 1.0f, 1.0f);
        // The image is placed by its corner, so half of the 80-unit cell is taken off: 64.3 - 40 =
        // 24.3, and the cell spans 24.3 to 104.3 across.
        whole.LocalTrans = ZoVector3(kX - 40.0f, kY - 40.0f, 0.0f);
        whole.mLocalChanged = true;
        // Wipes the trimmed picture, already copied out above. It relies on the clear colour and
        // the disabled scissor test that Draw left behind.
        glClear(GL_COLOR_BUFFER_BIT);
        whole.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
        Zo2DSRenderStep::sInstance->RenderImmediate();
        const std::vector<std::uint8_t> full = mGL.ReadRGBA();
        ASSERT_EQ(full.size(), trimmed.size());
        std::size_t painted = 0;
        // Four bytes make a pixel. Alpha is left out of the count because the clear itself sets it
        // to 1, which would make the bare background count as painted.
        for (std::size_t i = 0; i < full.size(); i += 4)
            painted += full[i] != 0 || full[i + 1] != 0 || full[i + 2] != 0;
        // Without this, two blank pictures would be equal and the comparison below would pass with
        // nothing drawn.
        EXPECT_GT(painted, 0u) << "the cell draws";
        EXPECT_TRUE(full == trimmed);
    }
}

}  // namespace
