#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSCollider.h"
#include "Zo2DSFrame.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSLayer.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSampleSetFixture.h"
#include "Zo2DSSceneFile.h"
#include "Zo2DSSceneLayer.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoParticleSFX.h"
#include "ZoRender.h"

namespace {

using Zo2DSSampleSetTest = Zo2DSSampleSetFixture;

void ExpectSameImages(const Zo2DSImageFile& xml, const Zo2DSImageFile& bin) {
    EXPECT_EQ(xml.mSCTexList, bin.mSCTexList);
    ASSERT_EQ(xml.mIDList, bin.mIDList);
    for (uint32_t id : xml.mIDList) {
        const Zo2DSImage* a = xml.GetImage(id);
        const Zo2DSImage* b = bin.GetImage(id);
        ASSERT_NE(nullptr, b) << id;
        EXPECT_EQ(a->mName, b->mName);
        EXPECT_EQ(a->mSrcX, b->mSrcX);
        EXPECT_EQ(a->mSrcY, b->mSrcY);
        EXPECT_EQ(a->mSrcW, b->mSrcW);
        EXPECT_EQ(a->mSrcH, b->mSrcH);
    }
}

}  // namespace

TEST_F(Zo2DSSampleSetTest, EveryFileLoadsFromXmlAndFromItsTwin) {
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    // The level board's art (Game/) comes beside the sprite samples: three image files (the board's
    // two sheets and the backdrop's), three frame and eleven actor files (the stage display's among them), and
    // the weekly boss's actor file (UI/); the timed board's art (two image files, four frame files
    // and twenty-one actor files, the PvP page's search for a rival among them) and the pet
    // menus' (UI/: one image file, seven frame files and one actor file), the lobby's background (UI/:
    // two image files, its left part's and its edge's, and one frame file), the activity map's backdrop
    // (UI/: two image, one frame and one actor file) and the small maps' (UI/: two image and one frame
    // file), level mode's bars
    // (UI/: one image, one frame and one actor file), the lobby's item
    // page and hearts (UI/: one image, one frame and two actor files, the second its holiday snow), the level maps'
    // pressed frames (UI/: one image and two frame files), road pieces (UI/: one image and one frame file) and small
    // maps' pieces (UI/: one image, one frame file and the scroll map's cloud's actor file), the
    // stage start's flower (UI/: one image, one frame and one actor file), the level result's icons
    // and hints (UI/: one image, one frame and one actor file), the weekly contest's art (UI/: three
    // image, three frame files and one actor file), the medal
    // pop-ups' art (UI/: two image, two frame files and one actor file), the profile pages' medals and
    // enlarged faces (UI/: six image and five frame files), the special-achievement show's art (UI/: two image, two
    // frame files and one actor file) and the pet skill page's (UI/: one image, one frame and one actor file), the pet
    // pages' pictures at their sizes (UI/: one image and one frame file), the special show's medals (UI/: one image and
    // one frame file), the score shop's reveals and ratings (UI/: one image, one frame and one actor file), the pages'
    // theme art (UI/: thirteen image files and one frame file and one actor file of its icons' animations), the
    // network-loading spinner's ring (UI/: one image, one frame and one actor file), the PvP
    // pages' marks, the progress bars' fill, the activity centre's tab marks, the sign-in calendar's day cards, the
    // notice panels' faces and the log-in page's cast (UI/: one image and one frame file each), the PvP result
    // page's own actors (UI/: one actor file) and the lobby's shield at its size and its holiday snow (UI/: one frame
    // and one actor file).
    ASSERT_EQ(60u, images->GetFileCount());
    ASSERT_EQ(50u, Zo2DSFrameFileMgr::sInstance->GetFileCount());
    ASSERT_EQ(51u, Zo2DSActorFileMgr::sInstance->GetFileCount());

    // The art font of the configuration is loaded at start-up: one image per digit's code.
    ASSERT_EQ(1u, ZoConfig::mArtFontVec.size());
    const uint32_t font = images->GetFileID("", ZoConfig::mArtFontVec[0], false);
    ASSERT_NE(Zo2DSAssetFileMgr::kInvalidIndex, font);
    ASSERT_NE(nullptr, images->GetLoadedFile(font)) << "loaded at start-up";
    Zo2DSImageFile* digits = images->GetFile(font);
    ASSERT_NE(nullptr, digits);
    ASSERT_NE(nullptr, digits->GetImage('7'));
    EXPECT_EQ("Digit7", digits->GetImage('7')->mName);
    EXPECT_EQ(12, digits->GetImage('7')->mSrcW);

    for (const char* name : {"Sprite/Image/Panel.xml", "Sprite/Font/Digits.xml"}) {
        SCOPED_TRACE(name);
        Zo2DSImageFile xml(90, "xml");
        Zo2DSImageFile bin(91, "bin");
        ASSERT_TRUE(xml.LoadXml(name));
        ASSERT_TRUE(bin.LoadBin(std::string(name) + ".bin"));
        ExpectSameImages(xml, bin);
    }

    // Frames: plain, nine-part and multi-language, with colliders.
    Zo2DSFrameFile frameXml(92, "xml");
    Zo2DSFrameFile frameBin(93, "bin");
    ASSERT_TRUE(frameXml.LoadXml("Sprite/Frame/Gems.xml"));
    ASSERT_TRUE(frameBin.LoadBin("Sprite/Frame/Gems.xml.bin"));
    ASSERT_EQ(frameXml.mIDList, frameBin.mIDList);
    for (uint32_t id : frameXml.mIDList) {
        const Zo2DSFrame* a = frameXml.GetFrame(id);
        const Zo2DSFrame* b = frameBin.GetFrame(id);
        ASSERT_NE(nullptr, b) << id;
        EXPECT_EQ(a->mName, b->mName);
        EXPECT_EQ(a->mAcceptScale, b->mAcceptScale) << id;
        EXPECT_EQ(a->mMulLanguage, b->mMulLanguage) << id;
        EXPECT_EQ(a->mBounding, b->mBounding) << id;
        EXPECT_EQ(a->mImageRefs.size(), b->mImageRefs.size()) << id;
        ASSERT_EQ(a->mColliders.size(), b->mColliders.size()) << id;
        for (size_t i = 0; i < a->mColliders.size(); ++i) {
            EXPECT_EQ(a->mColliders[i]->mName, b->mColliders[i]->mName);
            EXPECT_EQ(a->mColliders[i]->mArea, b->mColliders[i]->mArea);
        }
    }
    const Zo2DSFrame* panel = frameXml.GetFrame(4);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->mAcceptScale);
    EXPECT_EQ(9u, panel->mImageRefs.size());
    EXPECT_TRUE(frameXml.GetFrame(5)->mMulLanguage);
    EXPECT_EQ(2u, frameXml.GetFrame(3)->mColliders.size());

    // The actor: two layers whose keys carry events and sounds.
    Zo2DSActorFile actorXml(94, "xml");
    Zo2DSActorFile actorBin(95, "bin");
    ASSERT_TRUE(actorXml.LoadXml("Sprite/Actor/Gems.xml"));
    ASSERT_TRUE(actorBin.LoadBin("Sprite/Actor/Gems.xml.bin"));
    const Zo2DSActor* a = actorXml.GetActor(0);
    const Zo2DSActor* b = actorBin.GetActor(0);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(a->mLoop, b->mLoop);
    EXPECT_EQ(a->mLoopStart, b->mLoopStart);
    ASSERT_EQ(2u, a->mLayers.size());
    ASSERT_EQ(2u, b->mLayers.size());
    for (size_t l = 0; l < 2; ++l) {
        const auto& keysA = a->mLayers[l]->mKeyFrames;
        const auto& keysB = b->mLayers[l]->mKeyFrames;
        ASSERT_EQ(keysA.size(), keysB.size()) << l;
        for (size_t k = 0; k < keysA.size(); ++k) {
            EXPECT_EQ(keysA[k]->mTime, keysB[k]->mTime);
            EXPECT_EQ(keysA[k]->mEvent, keysB[k]->mEvent);
            EXPECT_EQ(keysA[k]->mSound, keysB[k]->mSound);
            EXPECT_EQ(keysA[k]->mSmooth, keysB[k]->mSmooth);
        }
    }
    EXPECT_EQ("Sound/GemAppear.ogg", a->mLayers[0]->mKeyFrames[0]->mSound);

    // The scene: a backdrop, a board with frames and a logic point, and an actor.
    Zo2DSSceneFile sceneXml(96, "xml");
    Zo2DSSceneFile sceneBin(97, "bin");
    ASSERT_TRUE(sceneXml.LoadXml("Sprite/Scene/Board.xml"));
    ASSERT_TRUE(sceneBin.LoadBin("Sprite/Scene/Board.xml.bin"));
    ASSERT_EQ(3u, sceneXml.mSceneLayers.size());
    ASSERT_EQ(3u, sceneBin.mSceneLayers.size());
    const size_t objects[] = {1, 4, 1};
    for (size_t l = 0; l < 3; ++l) {
        const Zo2DSSceneLayer* x = sceneXml.mSceneLayers[l];
        const Zo2DSSceneLayer* y = sceneBin.mSceneLayers[l];
        EXPECT_EQ(x->mName, y->mName);
        EXPECT_EQ(x->mType, y->mType);
        EXPECT_EQ(x->mCellW, y->mCellW);
        EXPECT_EQ(objects[l], x->mChildren.size()) << l;
        EXPECT_EQ(objects[l], y->mChildren.size()) << l;
    }
}

TEST_F(Zo2DSSampleSetTest, SampleActorPlaysItsKeysAndLoops) {
    ASSERT_EQ(60u, ZoConfig::mActionTime);
    Zo2DSActorRef actor(0, 0, nullptr);
    actor.SetActor(0, 0);
    actor.Reset();
    actor.mPlay = true;
    ASSERT_NE(nullptr, actor.GetActor());

    // Steps of 33 ms against 60 ms frames; keys at frames 0, 2, 4 (lead) and 1, 3 (glow); the loop
    // goes back to frame 2 once frame 4 is over.
    struct Step {
        uint16_t frame;
        std::vector<std::string> events;
        size_t sounds;
    };
    const Step steps[] = {
        {0, {"Appear"}, 1}, {1, {}, 0},         {1, {}, 0}, {2, {"Shine"}, 0}, {2, {}, 0},        {3, {"Glow"}, 0},
        {3, {}, 0},         {4, {"Settle"}, 1}, {4, {}, 0}, {2, {}, 0},        {2, {"Shine"}, 0},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        actor.Update(1.0f / 30.0f);
        EXPECT_EQ(steps[i].frame, actor.mCurFrame) << "step " << i;
        EXPECT_EQ(steps[i].events, actor.mEvents) << "step " << i;
        EXPECT_EQ(steps[i].sounds, actor.mSounds.size()) << "step " << i;
    }
    EXPECT_TRUE(actor.mPlay) << "the sample actor loops";

    // It draws: the lead layer's gem lies around the actor's place.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    actor.LocalTrans = ZoVector3(20, 20, 0);
    actor.mLocalChanged = true;
    actor.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    Zo2DSRenderStep::sInstance->RenderImmediate();
    SaveViewForPeople("Zo2DSSample_Actor");
    EXPECT_NE((ZoTestPixel{0, 0, 0, 255}), mGL.ReadPixel2D(36, 36));
}

// Draws the actor at (48, 48) on black and counts the spark-coloured (bright, yellowish) pixels of
// the view; the gems' rims are lighter and bluer.
static int DrawAndCountSparks(Zo2DSActorRef& actor, const ZoTestGLContext& gl) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    actor.LocalTrans = ZoVector3(48, 48, 0);
    actor.mLocalChanged = true;
    actor.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    Zo2DSRenderStep::sInstance->RenderImmediate();
    int sparks = 0;
    for (int y = 0; y < gl.GetHeight(); ++y) {
        for (int x = 0; x < gl.GetWidth(); ++x) {
            const ZoTestPixel p = gl.ReadPixel2D(x, y);
            sparks += (p.r > 150 && p.g > 110 && p.b < 110) ? 1 : 0;
        }
    }
    return sparks;
}

TEST_F(Zo2DSSampleSetTest, SampleActorShowsItsSparkleFromTheShineKey) {
    Zo2DSActorRef actor(0, 0, nullptr);
    actor.SetActor(0, 0);
    ASSERT_NE(nullptr, actor.GetActor());
    actor.Reset();
    actor.mPlay = true;
    // The key at frame 2 (120 ms) fires in the fourth step of 33 ms.
    for (int i = 0; i < 3; ++i) {
        actor.Update(1.0f / 30.0f);
        EXPECT_EQ(0, DrawAndCountSparks(actor, mGL)) << i;
    }
    EXPECT_TRUE(actor.mSparks.empty());
    actor.Update(1.0f / 30.0f);
    ASSERT_EQ(1u, actor.mSparks.size());
    EXPECT_EQ("Effect/Sparkle.xml", actor.mSparks[0]->GetFileName());
    EXPECT_TRUE(actor.mSparks[0]->IsActive());
    DrawAndCountSparks(actor, mGL);  // born in the effect's first step, drawn from the next
    actor.Update(1.0f / 30.0f);
    const int sparks = DrawAndCountSparks(actor, mGL);
    SaveViewForPeople("Zo2DSSample_ActorSparkle");
    EXPECT_GT(sparks, 20);
}

namespace {

// The panel sheet's colours: a two-texel border and a translucent fill, over the black view.
constexpr ZoTestPixel kPanelBorder{200, 170, 90, 255};
constexpr ZoTestPixel kViewBlack{0, 0, 0, 255};

Zo2DSFrame* ShippedPanel() {
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    const uint32_t file = frames->GetFileID("Sprite/Frame/", "Gems.xml", true);
    Zo2DSFrameFile* loaded = file == Zo2DSAssetFileMgr::kInvalidIndex ? nullptr : frames->GetFile(file);
    return loaded ? loaded->GetFrame(4) : nullptr;
}

}  // namespace

TEST_F(Zo2DSSampleSetTest, ShippedPanelStretchesWithItsCornersAtTheirSize) {
    Zo2DSFrame* panel = ShippedPanel();
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(panel->mAcceptScale);
    // e is the view's width against the design width: corners are 8e, borders 2e pixels.
    const struct {
        float design;
        ZoRect rect;
    } rows[] = {
        {128, ZoRect(0, 0, 24, 24)},     // no stretch at all
        {128, ZoRect(10, 20, 110, 60)},  // wide
        {128, ZoRect(40, 4, 70, 120)},   // tall
        {64, ZoRect(4, 4, 124, 100)},    // corners twice their size
    };
    glDisable(GL_SCISSOR_TEST);
    for (const auto& row : rows) {
        ZoConfig::mOriDesktop = ZoVector2(row.design, row.design);
        const int e = int(128 / row.design);
        const int border = 2 * e;
        const int inset = (border - 1) / 2;  // a pixel well inside a border
        const ZoRect& r = row.rect;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Zo2DSRenderUtil::sInstance->DrawFrameStrench(panel, r, ZoMatrix4x4(), ZoColor::White, 1, 0, 0, 0);
        Zo2DSRenderStep::sInstance->RenderImmediate();
        SaveViewForPeople("Zo2DSSample_Panel_" + std::to_string(r.Width()) + "x" + std::to_string(r.Height()));
        const ZoTestPixel fill = mGL.ReadPixel2D((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SCOPED_TRACE(std::to_string(r.Width()) + " x " + std::to_string(r.Height()) + ", e " + std::to_string(e));
        EXPECT_NE(kPanelBorder, fill);
        EXPECT_NE(kViewBlack, fill);
        const struct {
            int x, y;
            bool isBorder;
            const char* where;
        } probes[] = {
            {r.left + inset, r.top + inset, true, "top-left corner"},
            {r.left + border, r.top + border, false, "inside the top-left corner"},
            {r.right - 1 - inset, r.top + inset, true, "top-right corner"},
            {r.right - 1 - border, r.top + 4 * e, false, "inside the top-right corner"},
            {r.right - 1 - inset, r.bottom - 1 - inset, true, "bottom-right corner"},
            {r.left + inset, r.bottom - 1 - inset, true, "bottom-left corner"},
            {r.right - border, r.bottom - 4 * e, true, "the right border keeps its width"},
            {r.right - border - 1, r.bottom - 4 * e, false, "left of the right border"},
            {(r.left + r.right) / 2, r.top + inset, true, "top band"},
            {(r.left + r.right) / 2, r.bottom - 1 - inset, true, "bottom band"},
            {r.left + inset, (r.top + r.bottom) / 2, true, "left band"},
            {r.right - 1 - inset, (r.top + r.bottom) / 2, true, "right band"},
        };
        for (const auto& p : probes) {
            const ZoTestPixel got = mGL.ReadPixel2D(p.x, p.y);
            EXPECT_EQ(p.isBorder ? kPanelBorder : fill, got) << p.where << " at " << p.x << ", " << p.y;
        }
        if (r.right < 128) {
            EXPECT_EQ(kViewBlack, mGL.ReadPixel2D(r.right, (r.top + r.bottom) / 2)) << "right of the rectangle";
        }
    }
}

TEST_F(Zo2DSSampleSetTest, SampleSceneShowsItsBackdropStretchedUnderTheBoard) {
    Zo2DSSceneFile scene(98, "scene");
    ASSERT_TRUE(scene.LoadXml("Sprite/Scene/Board.xml"));
    ASSERT_EQ(3u, scene.mSceneLayers.size());
    Zo2DSSceneLayer* back = scene.mSceneLayers[0];
    ASSERT_EQ(1u, back->mChildren.size());
    Zo2DSFrameRef* backdrop = ZoDynamicCast<Zo2DSFrameRef>(back->mChildren.front());
    ASSERT_NE(nullptr, backdrop);
    Zo2DSFrame* frame = backdrop->GetFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(frame->mAcceptScale) << "a frame reference alone draws nothing for it";

    ZoConfig::mOriDesktop = ZoVector2(128, 128);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // As the code that shows the scene does: the backdrop stretched over the layer's cells, then
    // the layers' objects.
    const ZoRect cells(0, 0, back->mCellC * back->mCellW, back->mCellR * back->mCellH);
    Zo2DSRenderUtil::sInstance->DrawFrameStrench(frame, cells, ZoMatrix4x4(), ZoColor::White, 1, 0, 0, 0);
    for (Zo2DSSceneLayer* layer : scene.mSceneLayers) {
        layer->Render();
    }
    Zo2DSRenderStep::sInstance->RenderImmediate();
    SaveViewForPeople("Zo2DSSample_Scene");
    EXPECT_EQ(kPanelBorder, mGL.ReadPixel2D(0, 0));
    EXPECT_EQ(kPanelBorder, mGL.ReadPixel2D(127, 127));
    EXPECT_EQ(kPanelBorder, mGL.ReadPixel2D(127, 0));
    const ZoTestPixel fill = mGL.ReadPixel2D(100, 100);
    EXPECT_NE(kViewBlack, fill) << "the backdrop shows under the empty cells";
    EXPECT_EQ((ZoTestPixel{230, 40, 40, 255}), mGL.ReadPixel2D(8 + 16, 8 + 16)) << "the red gem on top";

    // A layer draws its objects in their order: the green gem moved onto the red one covers it.
    Zo2DSSceneLayer* board = scene.mSceneLayers[1];
    ASSERT_GE(board->mChildren.size(), 2u);
    Zo2DSTransRef* red = ZoDynamicCast<Zo2DSTransRef>(*board->mChildren.begin());
    Zo2DSTransRef* green = ZoDynamicCast<Zo2DSTransRef>(*std::next(board->mChildren.begin()));
    ASSERT_TRUE(red && green);
    green->WorldTrans = red->WorldTrans;
    green->mWorldChanged = true;
    glClear(GL_COLOR_BUFFER_BIT);
    board->Render();
    Zo2DSRenderStep::sInstance->RenderImmediate();
    EXPECT_EQ((ZoTestPixel{40, 200, 60, 255}), mGL.ReadPixel2D(8 + 16, 8 + 16)) << "the later object on top";
}
