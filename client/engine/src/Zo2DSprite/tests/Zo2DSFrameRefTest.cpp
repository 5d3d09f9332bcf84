/*
 * Checks the state a Zo2DSFrameRef keeps between draws, without rendering anything. SetFrame looks
 * up a frame by file and ID and fills the reference's own image references from it, and hit tests,
 * morphing and bounds then work on that state. The later tests take a key frame through its XML
 * and binary forms and back. The fixture supplies one image file and one frame file whose six
 * frames each serve a particular case.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSCollider.h"
#include "Zo2DSFrame.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSSpriteWorld.h"
#include "ZoParticleSFX.h"
#include "ZoXmlHelper.h"

using namespace zo_sprite_test;

namespace {

// Reference i stands at x = i, so positions show which reference of the frame a copy was filled
// from.
std::string Refs(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text +=
            "<ImageRef Resfile=\"100\" Imageid=\"0\"><LocalTrans>" + std::to_string(i) + ",0,0</LocalTrans></ImageRef>";
    }
    return text;
}

// Frame 0: five references; 1: three; 2 and 3: one free-form reference each (corner 0 at (0, 0) and
// (10, 20)); 4: one reference not in free form; 5: colliders of type 0 and 1.
std::string FrameFileXml() {
    // The two free-form references differ in corner 0 alone, so a morph between them may move that
    // corner and must leave the other three.
    const char* free0 =
        "<ImageRef Resfile=\"100\" Imageid=\"0\"><Freedom>True</Freedom><PolyVtx0>0,0</PolyVtx0>"
        "<PolyVtx1>8,8</PolyVtx1><PolyVtx2>0,8</PolyVtx2><PolyVtx3>8,0</PolyVtx3></ImageRef>";
    const char* free1 =
        "<ImageRef Resfile=\"100\" Imageid=\"0\"><Freedom>True</Freedom><PolyVtx0>10,20</PolyVtx0>"
        "<PolyVtx1>8,8</PolyVtx1><PolyVtx2>0,8</PolyVtx2><PolyVtx3>8,0</PolyVtx3></ImageRef>";
    return std::string("<FrameList>") + "<Frame ID=\"0\"><ImageRefList>" + Refs(5) + "</ImageRefList></Frame>" +
           "<Frame ID=\"1\"><ImageRefList>" + Refs(3) + "</ImageRefList></Frame>" + "<Frame ID=\"2\"><ImageRefList>" +
           free0 + "</ImageRefList></Frame>" + "<Frame ID=\"3\"><ImageRefList>" + free1 + "</ImageRefList></Frame>" +
           "<Frame ID=\"4\"><ImageRefList>" + Refs(1) + "</ImageRefList></Frame>" + "<Frame ID=\"5\"><ImageRefList>" +
           Refs(1) +
           "</ImageRefList><ColliderList>"
           "<Collider Type=\"0\" LT=\"0\" TP=\"0\" RT=\"10\" BM=\"10\"/>"
           "<Collider Type=\"1\" LT=\"20\" TP=\"0\" RT=\"30\" BM=\"10\"/>"
           "</ColliderList></Frame>" +
           "</FrameList>";
}

class Zo2DSFrameRefTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frames name their images by Guid 100, so that file is registered before a frame is
        // first used.
        mWorld.AddImageFile(100, "img", ImageXml(0, 8, 8));
        mFile = mWorld.AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames", FrameFileXml());
    }
    SpriteWorld mWorld;
    uint32_t mFile = 0;
};

}  // namespace

TEST_F(Zo2DSFrameRefTest, SetFrameRebuildsCopiesOnlyOnChangeAndDropsThemFromTheFront) {
    Zo2DSFrameRef ref(nullptr);
    ref.SetFrame(mFile, 0);
    ASSERT_EQ(5u, ref.mImageRefs.size());
    // The references start at x = 0 to 4 and are 8 wide, so the right edge is 4 + 8 = 12.
    EXPECT_EQ(ZoRect(0, 0, 12, 8), ref.GetOrignBounding());
    const std::vector<Zo2DSImageRef*> before = ref.mImageRefs;
    // A value the frame file doesn't hold: a rebuild would set it back to 0, so finding 99 after
    // the second SetFrame proves that the same file and ID leave the copies alone.
    ref.mImageRefs[0]->LocalTrans.x = 99.0f;
    ref.mRedraw = false;
    ref.SetFrame(mFile, 0);
    EXPECT_EQ(99.0f, ref.mImageRefs[0]->LocalTrans.x);
    EXPECT_FALSE(ref.mRedraw);

    ref.SetFrame(mFile, 1);
    ASSERT_EQ(3u, ref.mImageRefs.size());
    // Going from five references to three drops the first two objects and reuses the rest, so the
    // old third is now the first. The pointers before[0] and before[1] must not be followed from
    // here on.
    EXPECT_EQ(before[2], ref.mImageRefs[0]);
    EXPECT_EQ(before[4], ref.mImageRefs[2]);
    // The reused object held x = 4 as the fifth reference of frame 0. The 2 shows that its
    // contents were overwritten from frame 1.
    EXPECT_EQ(2.0f, ref.mImageRefs[2]->LocalTrans.x);
    EXPECT_TRUE(ref.mRedraw);

    // Clearing the frame must leave the queries usable: they answer with null, the empty rectangle
    // and no hit.
    ref.SetFrame(Zo2DSFrameRef::kNone, Zo2DSFrameRef::kNone);
    EXPECT_TRUE(ref.mImageRefs.empty());
    EXPECT_EQ(nullptr, ref.GetFrame());
    EXPECT_EQ(ZoRect::Empty, ref.GetOrignBounding());
    EXPECT_FALSE(ref.WasPointInside(1, 1));
}

TEST_F(Zo2DSFrameRefTest, OnlyTypeZeroCollidersAreHit) {
    Zo2DSFrameRef ref(nullptr);
    ref.SetFrame(mFile, 5);
    struct Row {
        int32_t x, y;
        bool hit;
    };
    // Left and top edges belong to the collider, right and bottom edges don't: 9 hits and 10
    // misses. The point (25, 5) lies inside the type 1 collider and still misses.
    const Row rows[] = {{0, 0, true}, {9, 9, true}, {10, 5, false}, {5, 10, false}, {25, 5, false}, {-1, 0, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.hit, ref.WasPointInside(r.x, r.y)) << r.x << "," << r.y;
    }
    // Moved by (100, 0): the point is mapped back into the frame.
    ref.CalFinalM(ZoMatrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100, 0, 0, 1));
    // 105 - 100 = 5 is inside the 10 x 10 collider, while 5 - 100 = -95 is far outside.
    EXPECT_TRUE(ref.WasPointInside(105, 5));
    EXPECT_FALSE(ref.WasPointInside(5, 5));
    // A frame without colliders is never hit.
    ref.SetFrame(mFile, 4);
    // Less the shift of 100 the point is (2, 2), which is on the 8 x 8 image, so a hit test that
    // fell back to the image area would fail here.
    EXPECT_FALSE(ref.WasPointInside(102, 2));
}

TEST_F(Zo2DSFrameRefTest, MorphMovesFreeFormCornersOnly) {
    Zo2DSFrameRef a(nullptr), b(nullptr), plain(nullptr), work(nullptr);
    a.SetFrame(mFile, 2);
    b.SetFrame(mFile, 3);
    plain.SetFrame(mFile, 4);
    // Work needs image references of its own, as SetMorph writes the blended corners into them.
    work.Clone(&a);
    work.mRedraw = false;
    work.SetMorph(&a, &b, 0.5f);
    // Halfway from (0, 0) to (10, 20) is (5, 10). Corner 1 is (8, 8) in both frames and stays
    // there.
    EXPECT_EQ(ZoVector2(5, 10), work.mImageRefs[0]->mPolyVtx[0]);
    EXPECT_EQ(ZoVector2(8, 8), work.mImageRefs[0]->mPolyVtx[1]);
    EXPECT_TRUE(work.mRedraw);
    work.SetMorph(&a, &plain, 0.5f);
    // The target isn't in free form, so the corner is skipped and keeps the value of the previous
    // morph; it is not reset to the (0, 0) of frame a.
    EXPECT_EQ(ZoVector2(5, 10), work.mImageRefs[0]->mPolyVtx[0]);
}

TEST_F(Zo2DSFrameRefTest, KeyFrameFormsRoundTripAndCloneLeavesTheEffect) {
    // The effect file must exist before LoadXml, since the key frame loads its effect at once and
    // IsLoaded is checked.
    ASSERT_TRUE(WriteText(mWorld.Dir() + "spark.xml", "<ZoSpriteEmitter/>"));
    TiXmlElement element("FrameRef");
    element.SetAttribute("Path", mWorld.Dir());
    element.SetAttribute("File", "frames");
    element.SetAttribute("FrameID", "1");
    TiXmlElement time("Time");
    time.InsertEndChild(TiXmlText("12"));
    // TinyXML inserts a copy of the node, so the text has to be in place before this call.
    element.InsertEndChild(time);
    ZoXmlHelper::ExportValue(&element, "Event", "hit");
    ZoXmlHelper::ExportValue(&element, "Sound", "boom.ogg");
    ZoXmlHelper::ExportValue(&element, "Smooth", true);
    ZoXmlHelper::ExportValue(&element, "Gfxfile", mWorld.Dir() + "spark.xml");

    Zo2DSFrameRef key(nullptr);
    key.LoadXml(&element);
    // The folder and file name lead to the same index that AddFile returned. In memory the frame
    // file is held by that index, on disk by its Guid, 200.
    EXPECT_EQ(mFile, key.mFrameFile);
    EXPECT_EQ(1u, key.mFrameID);
    EXPECT_EQ(3u, key.mImageRefs.size());
    EXPECT_EQ(12, key.mTime);
    ASSERT_NE(nullptr, key.mSpark);
    EXPECT_TRUE(key.mSpark->IsLoaded());

    Zo2DSFrameRef copy(nullptr);
    copy.Clone(&key);
    // A clone takes the event and the image references but neither the effect object nor its file
    // name.
    EXPECT_EQ(nullptr, copy.mSpark);
    EXPECT_TRUE(copy.mGfxFile.empty());
    EXPECT_EQ("hit", copy.mEvent);
    EXPECT_EQ(3u, copy.mImageRefs.size());

    // The written form names the file by Guid only.
    TiXmlElement saved("FrameRef");
    key.SaveXml(&saved);
    EXPECT_STREQ("200", saved.Attribute("Resfile"));
    EXPECT_STREQ("1", saved.Attribute("Frameid"));
    EXPECT_EQ(nullptr, saved.Attribute("Path"));
    MemStream bin;
    key.SaveBin(&bin);
    Zo2DSFrameRef back(nullptr);
    back.LoadBin(&bin);
    EXPECT_EQ(mFile, back.mFrameFile);
    EXPECT_EQ(1u, back.mFrameID);
    EXPECT_EQ(12, back.mTime);
    EXPECT_TRUE(back.mSmooth);
    EXPECT_EQ("boom.ogg", back.mSound);
    EXPECT_NE(nullptr, back.mSpark);
    // The reader must use up exactly the bytes written, or whatever follows this record in a
    // larger stream would be read from the wrong place.
    EXPECT_EQ(bin.bytes.size(), bin.pos);

    // No file: written as all ones, read back as none.
    Zo2DSFrameRef none(nullptr);
    TiXmlElement empty("FrameRef");
    none.SaveXml(&empty);
    EXPECT_STREQ("4294967295", empty.Attribute("Resfile"));
    Zo2DSFrameRef none2(nullptr);
    // Starts from a valid-looking index, so the kNone found afterwards must come from LoadXml and
    // not from the constructor.
    none2.mFrameFile = 0;
    none2.LoadXml(&empty);
    EXPECT_EQ(Zo2DSFrameRef::kNone, none2.mFrameFile);
}
