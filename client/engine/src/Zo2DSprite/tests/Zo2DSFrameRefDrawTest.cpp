/*
 * Draws Zo2DSFrameRef and Zo2DSActorRef objects through SubRender and checks what lands in the
 * reference's render pool, in the render step's element counter and, in one test, in the pixels.
 * The fixture builds a small sprite world on disk with one red texture and one frame file, and the
 * tests pick a frame of it by ID. A SubRender call records elements when something changed and
 * submits them to mStep. RenderImmediate then draws and empties the step, so a later count covers
 * just the draws made after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSpriteWorld.h"
#include "Zo2DSTestScene.h"

using namespace zo_sprite_test;

namespace {

// Frame 0: two references to a red 8 x 8 image; 1: three references for languages 0, 1, 2 (the
// second moved to x = 20); 2: a nine-part frame.
std::string Frames() {
    // Offsets are 0, 10 and 20, so the x of a drawn vertex tells which language's reference was
    // chosen: language 1 gives 10.
    std::string refs;
    for (int i = 0; i < 3; ++i) {
        refs += "<ImageRef Resfile=\"100\" Imageid=\"0\"><LocalTrans>" + std::to_string(i * 10) +
                ",0,0</LocalTrans></ImageRef>";
    }
    std::string nine;
    for (int i = 0; i < 9; ++i) {
        nine += "<ImageRef Resfile=\"100\" Imageid=\"0\"/>";
    }
    return "<FrameList><Frame ID=\"0\"><ImageRefList><ImageRef Resfile=\"100\" Imageid=\"0\"/>"
           "<ImageRef Resfile=\"100\" Imageid=\"0\"><LocalTrans>20,0,0</LocalTrans></ImageRef></ImageRefList></Frame>"
           "<Frame ID=\"1\"><MulLanguage>True</MulLanguage><ImageRefList>" +
           refs + "</ImageRefList></Frame><Frame ID=\"2\"><AcceptScale>True</AcceptScale><ImageRefList>" + nine +
           "</ImageRefList></Frame></FrameList>";
}

class Zo2DSFrameRefDrawTest : public Zo2DSTest {
protected:
    // The texture is written under the image file's name plus "-tex" before any frame is drawn, so
    // the first SubRender can already find it. A failed assertion returns from here and gtest
    // skips the test body, but TearDown still runs and deletes the world, which exists by then.
    void SetUp() override {
        Zo2DSTest::SetUp();
        Zo2DSRenderUtil::Init();
        mWorld = new SpriteWorld();
        ASSERT_TRUE(WritePZD(mWorld->Dir() + "img-tex", 8, 8, ZoTestPixel{255, 0, 0, 255}));
        mWorld->AddImageFile(100, "img", ImageXml(0, 8, 8));
        mFile = mWorld->AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames", Frames());
    }
    // Undoes SetUp in reverse: the world goes first, while the render utilities and the base scene
    // still exist.
    void TearDown() override {
        delete mWorld;
        Zo2DSRenderUtil::ShutDown();
        Zo2DSTest::TearDown();
    }
    SpriteWorld* mWorld = nullptr;
    uint32_t mFile = 0;
};

}  // namespace

TEST_F(Zo2DSFrameRefDrawTest, UnchangedFrameIsResubmittedFromItsPool) {
    Zo2DSFrameRef ref(nullptr);
    ref.SetFrame(mFile, 0);
    const ZoMatrix4x4 at;
    ref.SubRender(at, Zo2DSTransRef::RParam::Default);
    ASSERT_FALSE(ref.mRedraw) << "the texture was ready, so the pool is valid";
    ASSERT_EQ(2u, ref.mRenderPool->GetElements().size());
    // The element's address serves as the mark of a recording: the same pointer later means the
    // pool was reused, another one means it was filled again.
    const Zo2DSRenderPool::RenderElem* first = ref.mRenderPool->GetElements()[0];
    ClearView();
    // Empties the step, otherwise the count below would be 4 (two draws of two elements) and not
    // 2.
    mStep->RenderImmediate();

    ref.SubRender(at, Zo2DSTransRef::RParam::Default);
    EXPECT_EQ(first, ref.mRenderPool->GetElements()[0]) << "not recorded again";
    EXPECT_EQ(2u, mStep->GetElementCounter());
    ClearView();
    mStep->RenderImmediate();
    // The copies cover x 0 to 8 and 20 to 28, so x = 2 and x = 22 are red and x = 12 lies in the
    // gap.
    EXPECT_EQ(255, mGL.ReadPixel2D(2, 2).r);
    EXPECT_EQ(255, mGL.ReadPixel2D(22, 2).r);
    EXPECT_EQ(0, mGL.ReadPixel2D(12, 2).r);

    ZoMatrix4x4 moved;
    // Element 12 is the x translation, so the first copy's corner moves from 0 to 1.
    moved.m[12] = 1.0f;
    ref.SubRender(moved, Zo2DSTransRef::RParam::Default);
    EXPECT_NE(first, ref.mRenderPool->GetElements()[0]) << "a moved parent draws again";
    EXPECT_EQ(1.0f, ref.mRenderPool->GetElements()[0]->mVertices[0].x);
    Zo2DSTransRef::RParam tinted;
    tinted.mColor = ZoColor(1, 1, 1, 0.5f);
    // Taken after the moved draw and before the tinted one, with the matrix unchanged, so a new
    // pointer can come from the colour alone.
    const Zo2DSRenderPool::RenderElem* second = ref.mRenderPool->GetElements()[0];
    ref.SubRender(moved, tinted);
    EXPECT_NE(second, ref.mRenderPool->GetElements()[0]) << "new parameters draw again";
    mStep->RenderImmediate();
}

TEST_F(Zo2DSFrameRefDrawTest, OutlineSilhouettesComeBeforeEveryCopy) {
    Zo2DSFrameRef ref(nullptr);
    ref.SetFrame(mFile, 0);
    ref.OLInfo = Zo2DSOLInfo(1, 2, ZoColor(0, 0, 1, 1));
    ref.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    const auto& elements = ref.mRenderPool->GetElements();
    // Two copies with eight silhouettes each make 16, and the two copies themselves follow at 16
    // and 17. Drawing silhouettes first keeps one copy's outline from covering its neighbour.
    ASSERT_EQ(18u, elements.size());
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(3u, elements[i]->mTexEnv) << i;
        EXPECT_EQ(255, elements[i]->mVertices[0].b) << i;
    }
    // First silhouette of the first copy at (-2, -2), last of the second copy at (22, 2).
    EXPECT_EQ(-2.0f, elements[0]->mVertices[0].x);
    // The second copy stands at x = 20 and the outline reaches 2 further, which gives 22.
    EXPECT_EQ(22.0f, elements[15]->mVertices[0].x);
    EXPECT_EQ(2.0f, elements[15]->mVertices[0].y);
    EXPECT_EQ(0u, elements[16]->mTexEnv);
    EXPECT_EQ(0.0f, elements[16]->mVertices[0].x);

    // With the parent's outline on, only the copies are drawn.
    Zo2DSTransRef::RParam parent;
    parent.mOLInfo = Zo2DSOLInfo(1, 1, ZoColor::Black);
    ref.SubRender(ZoMatrix4x4(), parent);
    EXPECT_EQ(2u, ref.mRenderPool->GetElements().size());
    mStep->RenderImmediate();
}

TEST_F(Zo2DSFrameRefDrawTest, LanguageAndNinePartFrames) {
    // The language is a global setting, so the tests that draw the multi-language frame set it
    // themselves and don't rely on the value left by another test.
    ZoConfig::mGlobalLang = 1;
    Zo2DSFrameRef ref(nullptr);
    ref.SetFrame(mFile, 1);
    ref.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    ASSERT_EQ(1u, ref.mRenderPool->GetElements().size());
    EXPECT_EQ(10.0f, ref.mRenderPool->GetElements()[0]->mVertices[0].x);

    Zo2DSFrameRef nine(nullptr);
    nine.SetFrame(mFile, 2);
    nine.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    // A nine-part frame leaves its pool empty here. The single element counted next is as many as
    // the language frame above submitted.
    EXPECT_TRUE(nine.mRenderPool->GetElements().empty());
    EXPECT_EQ(1u, mStep->GetElementCounter());
    mStep->RenderImmediate();
}

TEST_F(Zo2DSFrameRefDrawTest, TexturesStillLoadingAreDrawnAgainNextPass) {
    // An image file whose texture file does not exist yet.
    mWorld->AddImageFile(101, "late", ImageXml(0, 8, 8));
    const uint32_t frames = mWorld->AddFile(Zo2DSFrameFileMgr::sInstance, 201, "lateframes",
                                            "<FrameList><Frame ID=\"0\"><ImageRefList><ImageRef Resfile=\"101\" "
                                            "Imageid=\"0\"/></ImageRefList></Frame></FrameList>");
    Zo2DSFrameRef ref(nullptr);
    ref.SetFrame(frames, 0);
    ref.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    // The flag has to stay set while a texture is not ready. If it were cleared, the empty pool
    // would count as valid and the image would stay invisible after its texture arrived.
    EXPECT_TRUE(ref.mRedraw);
    ref.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    EXPECT_TRUE(ref.mRedraw);
    EXPECT_TRUE(ref.mRenderPool->GetElements().empty());
}

TEST_F(Zo2DSFrameRefDrawTest, ActorOutlineSilhouettesEveryVisibleLayer) {
    const uint32_t actors = mWorld->AddFile(Zo2DSActorFileMgr::sInstance, 300, "actors",
                                            "<ActorList><Actor ID=\"0\"><LayerList>"
                                            "<Layer><FrameRef Resfile=\"200\" Frameid=\"1\"/></Layer>"
                                            "<Layer><FrameRef Resfile=\"200\" Frameid=\"1\"/></Layer>"
                                            "</LayerList></Actor></ActorList>");
    // Language 0 reduces frame 1 to a single reference, so each visible layer draws one copy.
    ZoConfig::mGlobalLang = 0;
    Zo2DSActorRef ref(actors, 0, nullptr);
    ref.SetActor(actors, 0);
    ref.Reset();
    ref.mPlay = true;
    ref.Update(0.001f);
    // Hidden after the update, once the actor has its layers. A hidden layer that still drew would
    // raise the count below from 9 to 18.
    ref.mLayerShow[1] = false;
    ref.OLInfo = Zo2DSOLInfo(1, 1, ZoColor::Green);
    ref.SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    // One visible layer of one drawn copy: eight silhouettes and the copy.
    EXPECT_EQ(9u, mStep->GetElementCounter());
    // Empties the step so that the count after the second draw is that draw's own. There the
    // parent's outline suppresses the actor's, which leaves the bare copy.
    mStep->RenderImmediate();
    Zo2DSTransRef::RParam parent;
    parent.mOLInfo = Zo2DSOLInfo(1, 1, ZoColor::Black);
    ref.SubRender(ZoMatrix4x4(), parent);
    EXPECT_EQ(1u, mStep->GetElementCounter());
    mStep->RenderImmediate();
}
