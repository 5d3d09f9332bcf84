/*
 * Checks how an image reference reads, writes, copies, bounds, hit-tests and draws itself. The
 * fixture lists one image file under guid 77 with two images, id 4 of 20 x 10 and id 5 of 3 x 3. A
 * case fills a reference from XML or by setting its fields, and the reference then finds its
 * picture in the file manager by file index and image id. The drawing case puts a pool of its own
 * into the drawing utility and reads back the elements recorded there.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSImageRef.h"
#include "Zo2DSImageTestScene.h"

namespace {

class Zo2DSImageRefTest : public Zo2DSImageTest {
protected:
    void SetUp() override {
        Zo2DSImageTest::SetUp();
        // The base SetUp has to run first, as AddImageFile needs the manager and the temporary
        // folder. It returns a position in the manager's table, not the guid, so loading Resfile
        // 77 has to end with mFile in mImageFile.
        mFile = AddImageFile(
            77, "r.xml",
            OneTexture("r", 32, {255, 255, 255, 255},
                       "<Image ID=\"4\" SrcW=\"20\" SrcH=\"10\"/><Image ID=\"5\" SrcW=\"3\" SrcH=\"3\"/>"));
    }
    uint32_t mFile = 0;
};

}  // namespace

TEST_F(Zo2DSImageRefTest, XmlWithoutFreeFormTakesTheImagesCorners) {
    TiXmlElement element("Ref");
    element.SetAttribute("Resfile", "77");
    element.SetAttribute("Imageid", "4");
    Zo2DSImageRef ref(nullptr);
    ref.LoadXml(&element);
    EXPECT_EQ(mFile, ref.mImageFile);
    ASSERT_NE(nullptr, ref.GetImage());
    // The corners run top left, bottom right, bottom left, top right, so 0 and 1 are the ends of a
    // diagonal.
    EXPECT_EQ(ZoVector2(0, 0), ref.mPolyVtx[0]);
    EXPECT_EQ(ZoVector2(20, 10), ref.mPolyVtx[1]);
    EXPECT_EQ(ZoVector2(0, 10), ref.mPolyVtx[2]);
    EXPECT_EQ(ZoVector2(20, 0), ref.mPolyVtx[3]);
    EXPECT_EQ(ZoRect(0, 0, 20, 10), ref.GetOrignBounding());

    TiXmlElement out("Ref");
    ref.SaveXml(&out);
    EXPECT_STREQ("77", out.Attribute("Resfile"));
    EXPECT_STREQ("4", out.Attribute("Imageid"));
    ASSERT_NE(nullptr, out.FirstChildElement("Freedom"));
    EXPECT_STREQ("False", out.FirstChildElement("Freedom")->GetText());
    // Without free form no corners are written; a later load takes them from the image again.
    EXPECT_EQ(nullptr, out.FirstChildElement("PolyVtx0"));

    // An id that the resource meta does not list gives no file.
    element.SetAttribute("Resfile", "78");
    // The same reference is loaded a second time, so the failed lookup has to replace the index
    // left by the first load. Imageid is still 4, yet there is no image, the bounds are empty and
    // not even the origin is hit.
    ref.LoadXml(&element);
    EXPECT_EQ(0xFFFFFFFFu, ref.mImageFile);
    EXPECT_EQ(nullptr, ref.GetImage());
    EXPECT_EQ(ZoRect::Empty, ref.GetOrignBounding());
    EXPECT_FALSE(ref.WasPointInside(0, 0));
}

TEST_F(Zo2DSImageRefTest, OlderPathAndFileResolveThroughTheTableAndResfileWins) {
    const uint32_t other =
        AddImageFile(78, "o.xml", OneTexture("o", 8, {1, 2, 3, 255}, "<Image ID=\"1\" SrcW=\"2\" SrcH=\"2\"/>"));
    TiXmlElement element("Ref");
    element.SetAttribute("Path", mDir.Path().c_str());
    element.SetAttribute("File", "o.xml");
    element.SetAttribute("ID", "1");
    Zo2DSImageRef old(nullptr);
    old.LoadXml(&element);
    EXPECT_EQ(other, old.mImageFile);
    EXPECT_EQ(1u, old.mImageID);
    EXPECT_NE(nullptr, mImages->GetLoadedFile(other)) << "the older form loads the file it names";

    // Path, File and ID stay on the element and still name image 1 of o.xml, so index mFile and id
    // 5 show that the newer pair wins for both the file and the image.
    element.SetAttribute("Resfile", "77");
    element.SetAttribute("Imageid", "5");
    Zo2DSImageRef both(nullptr);
    both.LoadXml(&element);
    EXPECT_EQ(mFile, both.mImageFile);
    EXPECT_EQ(5u, both.mImageID);
}

TEST_F(Zo2DSImageRefTest, FreeFormBoundsAndBothEncodings) {
    struct Case {
        ZoVector2 corners[4];
        ZoRect bounds;
    };
    // All four corners count, not just the diagonal: in the first row the least x, -12, comes from
    // corner 2 and the least y, -6, from corner 3. Fractions are cut towards zero, so -2.7 gives
    // -2 where rounding down would give -3.
    const Case cases[] = {
        {{{-10, -5}, {30, 20}, {-12, 22}, {31, -6}}, ZoRect(-12, -6, 31, 22)},
        {{{-2.7f, -2.7f}, {2.7f, 2.7f}, {-2.7f, 2.7f}, {2.7f, -2.7f}}, ZoRect(-2, -2, 2, 2)},
    };
    for (const Case& c : cases) {
        Zo2DSImageRef ref(nullptr);
        ref.mFreedom = true;
        for (uint32_t i = 0; i < 4; ++i) {
            ref.SetPolyVtx(i, c.corners[i]);
        }
        // Index 4 is one past the last corner and has to be ignored; a stored 1000 would show in
        // the bounds.
        ref.SetPolyVtx(4, ZoVector2(1000, 1000));
        EXPECT_EQ(c.bounds, ref.GetOrignBounding());
    }

    Zo2DSImageRef source(nullptr);
    source.mImageFile = mFile;
    source.mImageID = 5;
    source.mFreedom = true;
    source.SetPolyVtx(1, ZoVector2(7, 8));
    TiXmlElement element("Ref");
    source.SaveXml(&element);
    Zo2DSImageRef fromXml(nullptr);
    fromXml.LoadXml(&element);
    EXPECT_TRUE(fromXml.mFreedom);
    EXPECT_EQ(ZoVector2(7, 8), fromXml.mPolyVtx[1]) << "stored corners override the image's";
    // Image 5 is 3 x 3, so its own corner 3 would be (3, 0). The (0, 0) is the stored value, which
    // the source never set.
    EXPECT_EQ(ZoVector2(0, 0), fromXml.mPolyVtx[3]);

    zo_sprite_test::ByteStream bytes;
    source.SaveBin(&bytes);
    Zo2DSImageRef fromBin(nullptr);
    fromBin.LoadBin(&bytes);
    EXPECT_EQ(mFile, fromBin.mImageFile);
    EXPECT_EQ(5u, fromBin.mImageID);
    EXPECT_EQ(ZoVector2(7, 8), fromBin.mPolyVtx[1]);

    Zo2DSImageRef copy(nullptr);
    // Clone fills the object it is called on from the one passed in.
    copy.Clone(&source);
    EXPECT_EQ(5u, copy.mImageID);
    EXPECT_TRUE(copy.mFreedom);
    EXPECT_EQ(ZoVector2(7, 8), copy.mPolyVtx[1]);
}

TEST_F(Zo2DSImageRefTest, HitTestIncludesLeftAndTopEdgesOnly) {
    Zo2DSImageRef ref(nullptr);
    ref.mImageFile = mFile;
    ref.mImageID = 4;
    ref.LocalTrans = ZoVector3(10, 10, 0);
    // The hit test sees the translation through the final matrix, so this comes after LocalTrans
    // is set. The 20 x 10 image then spans x 10 to 30 and y 10 to 20: (29, 19) is the last point
    // inside, while x 30 and y 20 are already outside.
    ref.CalFinalM(ZoMatrix4x4::Identity);
    struct Case {
        int32_t x, y;
        bool inside;
    };
    const Case cases[] = {{10, 10, true}, {29, 19, true}, {30, 15, false}, {15, 20, false}, {9, 15, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.inside, ref.WasPointInside(c.x, c.y)) << c.x << "," << c.y;
    }
}

TEST_F(Zo2DSImageRefTest, OutlineDrawsEightSilhouettesInFinalCoordinatesThenTheImage) {
    Zo2DSImageRef ref(nullptr);
    ref.mImageFile = mFile;
    ref.mImageID = 4;
    ref.LocalScale = ZoVector3(3, 3, 1);
    ref.LocalTrans = ZoVector3(40, 40, 0);
    ref.OLInfo = Zo2DSOLInfo(1, 2, ZoColor::Red);
    Zo2DSRenderPool pool;
    mUtil->SetRenderPool(&pool);
    ref.SubRender(ZoMatrix4x4::Identity, Zo2DSTransRef::RParam::Default);
    ASSERT_EQ(9u, pool.GetElements().size());
    // The eight neighbours at outline width 2, row by row without the centre. They are added after
    // the transform: copy 0 starts at 40 - 2 = 38, where scaling the offset by 3 as well would
    // give 34.
    const float offsets[8][2] = {{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2}};
    for (int i = 0; i < 8; ++i) {
        const auto* e = pool.GetElements()[i];
        EXPECT_EQ(40.0f + offsets[i][0], e->mVertices[0].x) << i;
        EXPECT_EQ(40.0f + offsets[i][1], e->mVertices[0].y) << i;
        EXPECT_EQ(3u, e->mTexEnv);
        EXPECT_EQ(255, e->mVertices[0].r);
        EXPECT_EQ(0, e->mVertices[0].g);
    }
    // The image is recorded last so that it lies over its silhouettes. Its right edge is 40 + 20 *
    // 3 = 100, and green at 255 shows that it keeps white instead of the outline's red.
    const auto* image = pool.GetElements()[8];
    EXPECT_EQ(40.0f, image->mVertices[0].x);
    EXPECT_EQ(100.0f, image->mVertices[1].x);
    EXPECT_EQ(255, image->mVertices[0].g);

    // An outline already on in the parent's parameters: only the image.
    pool.DelElement();
    Zo2DSTransRef::RParam parent;
    parent.mOLInfo = Zo2DSOLInfo(1, 1, ZoColor::Blue);
    // The reference's own red outline is still set, but the parent's setting suppresses it: one
    // element instead of nine.
    ref.SubRender(ZoMatrix4x4::Identity, parent);
    EXPECT_EQ(1u, pool.GetElements().size());

    // Free form draws through the corners, outline copies too.
    pool.DelElement();
    ref.mFreedom = true;
    ref.SetPolyVtx(1, ZoVector2(5, 5));
    ref.SubRender(ZoMatrix4x4::Identity, Zo2DSTransRef::RParam::Default);
    ASSERT_EQ(9u, pool.GetElements().size());
    // Corner 1 at x 5 under scale 3 and translation 40 gives 40 + 15 = 55.
    EXPECT_EQ(55.0f, pool.GetElements()[8]->mVertices[1].x);
    EXPECT_FALSE(pool.GetElements()[8]->mClipOn);
    // The pool is a local of this test while the utility lives on until TearDown, so the pointer
    // is cleared before the pool goes.
    mUtil->SetRenderPool(nullptr);
}
