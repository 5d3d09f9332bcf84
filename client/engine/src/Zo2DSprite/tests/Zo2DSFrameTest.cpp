/*
 * Covers a single Zo2DSFrame first and then whole frame files. The frame tests build their parts
 * in memory and check the bounding rules, the binary record and cloning. The file tests list an
 * image file pair and a frame file in a SpriteWorld and read them through the manager, which loads
 * a file on the first GetFile and not when it is listed. From there they follow the list of image
 * files a frame file depends on, and the way XML, binary and cloned forms carry the frames over.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSCollider.h"
#include "Zo2DSFrame.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSSpriteWorld.h"

using namespace zo_sprite_test;

namespace {

// Builds a reference whose rectangle comes from its corners and not from an image, so bounds can
// be tested without image files. The corner order is left top, right bottom, left bottom, right
// top. The tests hand the result to a frame's mImageRefs and don't delete it themselves.
Zo2DSImageRef* FreeRef(float l, float t, float r, float b) {
    Zo2DSImageRef* ref = new Zo2DSImageRef(nullptr);
    ref->mFreedom = true;
    ref->mPolyVtx[0] = ZoVector2(l, t);
    ref->mPolyVtx[1] = ZoVector2(r, b);
    ref->mPolyVtx[2] = ZoVector2(l, b);
    ref->mPolyVtx[3] = ZoVector2(r, t);
    return ref;
}

// Two image files (Guids 100 and 101) and a frame file whose frames use them.
const char* kFrameFile =
    "<FrameList>"
    " <Frame ID=\"1\" Name=\"plain\">"
    "  <ImageRefList>"
    "   <ImageRef Resfile=\"100\" Imageid=\"0\"/>"
    "   <ImageRef Resfile=\"101\" Imageid=\"0\"><LocalTrans>4,0,0</LocalTrans></ImageRef>"
    "  </ImageRefList>"
    "  <ColliderList><Collider Name=\"hit\" Type=\"0\" LT=\"0\" TP=\"0\" RT=\"10\" BM=\"10\"/></ColliderList>"
    " </Frame>"
    " <Frame ID=\"2\" Name=\"custom\">"
    "  <Bounding LT=\"1\" TP=\"2\" RT=\"3\" BM=\"4\"/><BoundCustom>True</BoundCustom><MulLanguage>True</MulLanguage>"
    "  <ImageRefList><ImageRef Resfile=\"100\" Imageid=\"0\"/></ImageRefList>"
    " </Frame>"
    "</FrameList>";

}  // namespace

TEST(Zo2DSFrame, BoundingUnitesReferencesAndReachesTheOrigin) {
    struct Row {
        std::vector<ZoRect> refs;
        ZoRect expected;
    };
    // In the third row the union is (-5, 20, 50, 80), and reaching the origin pulls the top from
    // 20 to 0 while the left stays at -5.
    const Row rows[] = {
        {{}, ZoRect(0, 0, 0, 0)},
        {{ZoRect(10, 20, 50, 60)}, ZoRect(0, 0, 50, 60)},
        {{ZoRect(10, 20, 50, 60), ZoRect(-5, 30, 20, 80)}, ZoRect(-5, 0, 50, 80)},
        // An empty first rectangle is replaced, not united.
        {{ZoRect(5, 5, 5, 9), ZoRect(3, 4, 7, 8)}, ZoRect(0, 0, 7, 8)},
    };
    for (const Row& row : rows) {
        Zo2DSFrame frame(nullptr);
        for (const ZoRect& r : row.refs) {
            frame.mImageRefs.push_back(FreeRef(float(r.left), float(r.top), float(r.right), float(r.bottom)));
        }
        // In the last row the first rectangle has no width. Uniting it anyway would give a bottom
        // of 9, so the expected 8 proves it was discarded.
        EXPECT_EQ(row.expected, frame.CalBounding()) << row.refs.size() << " references";
    }
}

TEST(Zo2DSFrame, NinePartBoundingIsMiddleRowByMiddleColumn) {
    SpriteWorld world;
    // The 99s sit in cells that must not count: widths outside the middle row and heights outside
    // the middle column. A sum over the wrong row or column becomes obvious.
    const int w[9] = {3, 99, 3, 8, 32, 8, 3, 99, 3};
    const int h[9] = {3, 6, 3, 99, 20, 99, 3, 6, 3};
    std::string images;
    for (uint32_t i = 0; i < 9; ++i) {
        images += ImageXml(i, w[i], h[i]);
    }
    const uint32_t file = world.AddImageFile(100, "nine", images);
    Zo2DSFrame frame(nullptr);
    // This flag selects the nine-part rule. Without it the parts would be united like ordinary
    // references.
    frame.mAcceptScale = true;
    for (uint32_t i = 0; i < 9; ++i) {
        Zo2DSImageRef* ref = new Zo2DSImageRef(nullptr);
        ref->mImageFile = file;
        ref->mImageID = i;
        frame.mImageRefs.push_back(ref);
    }
    // Width is parts 3, 4 and 5: 8 + 32 + 8 = 48. Height is parts 1, 4 and 7: 6 + 20 + 6 = 32.
    EXPECT_EQ(ZoRect(0, 0, 48, 32), frame.CalBounding());
    // A part without image counts 0.
    frame.mImageRefs[4]->mImageID = 77;
    // The image IDs run from 0 to 8, so 77 finds nothing. The centre drops out of both sums: 8 + 8
    // = 16 and 6 + 6 = 12.
    EXPECT_EQ(ZoRect(0, 0, 16, 12), frame.CalBounding());
}

TEST(Zo2DSFrame, BinaryRecordKeepsFlagOrderAndSize) {
    Zo2DSFrame frame(7, "abc", nullptr);
    frame.mBoundCustom = true;
    frame.mBounding = ZoRect(1, 2, 3, 4);
    frame.mMulLanguage = true;
    MemStream out;
    frame.SaveBin(&out);
    // The name adds one byte per character to a fixed 45, so "abc" makes 48.
    ASSERT_EQ(45u + 3u, out.bytes.size());
    // ID 5, name 4 + 3, bounding 20: then custom, accept scale, multi-language.
    const size_t flags = 5 + 7 + 20;
    // Each flag takes two bytes, a leading 1 and then the value, so the values read 1, 0, 1.
    // Accept scale is the one left false, which would reveal two flags written in the wrong order.
    EXPECT_EQ(std::vector<uint8_t>({1, 1, 1, 0, 1, 1}),
              std::vector<uint8_t>(out.bytes.begin() + flags, out.bytes.begin() + flags + 6));

    Zo2DSFrame back(nullptr);
    back.LoadBin(&out);
    EXPECT_EQ(7u, back.mID);
    EXPECT_EQ("abc", back.mName);
    // The frame has no references to compute bounds from, so this rectangle can only come from the
    // record, kept because the custom flag is set.
    EXPECT_EQ(ZoRect(1, 2, 3, 4), back.GetBounding());
    EXPECT_TRUE(back.mBoundCustom && back.mMulLanguage && !back.mAcceptScale);
}

TEST(Zo2DSFrame, CloneReplacesPartsAndKeepsTheID) {
    Zo2DSFrame source(1, "src", nullptr);
    source.mAcceptScale = true;
    source.mImageRefs.push_back(FreeRef(0, 0, 4, 4));
    Zo2DSCollider* collider = new Zo2DSCollider(nullptr);
    collider->mArea = ZoRect(1, 1, 2, 2);
    source.mColliders.push_back(collider);
    // The target starts with another name and more references than the source, so leftovers of its
    // old content would show up in the counts below.
    Zo2DSFrame copy(9, "old", nullptr);
    copy.mImageRefs.push_back(FreeRef(0, 0, 1, 1));
    copy.mImageRefs.push_back(FreeRef(0, 0, 1, 1));
    copy.Clone(&source);
    // The ID is how a file finds its frame, so cloning must not change it, though the name is
    // taken over.
    EXPECT_EQ(9u, copy.mID);
    EXPECT_EQ("src", copy.mName);
    EXPECT_TRUE(copy.mAcceptScale);
    ASSERT_EQ(1u, copy.mImageRefs.size());
    // The parts are copied, not shared. Two frames pointing to one reference would change each
    // other's content.
    EXPECT_NE(source.mImageRefs[0], copy.mImageRefs[0]);
    EXPECT_EQ(ZoVector2(4, 4), copy.mImageRefs[0]->mPolyVtx[1]);
    ASSERT_EQ(1u, copy.mColliders.size());
    EXPECT_EQ(ZoRect(1, 1, 2, 2), copy.mColliders[0]->mArea);
}

class Zo2DSFrameFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame file names these images by Guid, so both are listed before it is loaded.
        mImageA = mWorld.AddImageFile(100, "imga", ImageXml(0, 10, 10));
        mImageB = mWorld.AddImageFile(101, "imgb", ImageXml(0, 6, 6));
        mFrames = mWorld.AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames", kFrameFile);
    }
    // The first call reads the file from disk. A test can therefore still replace the file's text
    // or set a loading option before it calls this.
    Zo2DSFrameFile* Load() { return Zo2DSFrameFileMgr::sInstance->GetFile(mFrames); }

    SpriteWorld mWorld;
    uint32_t mImageA = 0;
    uint32_t mImageB = 0;
    uint32_t mFrames = 0;
};

TEST_F(Zo2DSFrameFileTest, XmlWithoutImageListCollectsAndLoadsTheImageFiles) {
    Zo2DSFrameFile* file = Load();
    ASSERT_NE(nullptr, file);
    // Image file A is used by both frames but appears once, and the order is that of first use.
    EXPECT_EQ(std::vector<uint32_t>({mImageA, mImageB}), file->mSubfiles);
    // GetLoadedFile is asked here and not GetFile, to show that loading the frame file has already
    // brought the images in.
    EXPECT_NE(nullptr, Zo2DSImageFileMgr::sInstance->GetLoadedFile(mImageA));
    EXPECT_NE(nullptr, Zo2DSImageFileMgr::sInstance->GetLoadedFile(mImageB));

    Zo2DSFrame* plain = file->GetFrame(1);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(2u, plain->mImageRefs.size());
    EXPECT_EQ(1u, plain->mColliders.size());
    // 10 x 10 at the origin and 6 x 6 moved 4 to the right.
    EXPECT_EQ(ZoRect(0, 0, 10, 10), plain->GetBounding());
    Zo2DSFrame* custom = file->GetFrame(2);
    ASSERT_NE(nullptr, custom);
    // The image alone would give 10 x 10. The stored rectangle wins because BoundCustom is set.
    EXPECT_EQ(ZoRect(1, 2, 3, 4), custom->GetBounding());
    // An unknown ID gives null, whether just past the last frame or far beyond.
    EXPECT_EQ(nullptr, file->GetFrame(3));
    EXPECT_EQ(nullptr, file->GetFrame(5000));
}

TEST_F(Zo2DSFrameFileTest, SavingRewritesAStaleImageList) {
    const std::string stale = "<ImageFile><File Resfile=\"555\"/><File Resfile=\"101\"/></ImageFile>";
    // Overwrites the file that SetUp listed. This works because nothing has read it yet.
    ASSERT_TRUE(WriteText(mWorld.Dir() + "frames", stale + "<FrameList><Frame ID=\"0\" Name=\"a\"><ImageRefList>"
                                                           "<ImageRef Resfile=\"100\" Imageid=\"0\"/>"
                                                           "</ImageRefList></Frame></FrameList>"));
    Zo2DSFrameFile* file = Load();
    ASSERT_NE(nullptr, file);
    // The stored list is believed on loading: the unknown Guid is -1, the image file B is loaded.
    EXPECT_EQ(std::vector<uint32_t>({Zo2DSAssetFileMgr::kInvalidIndex, mImageB}), file->mSubfiles);
    ASSERT_TRUE(file->SaveXml(mWorld.Dir() + "saved.xml"));
    const std::string text = ReadText(mWorld.Dir() + "saved.xml");
    // The list is rebuilt from the references in use. Guid 555 and image file B are both gone, as
    // no frame refers to them, and 100 has been added.
    EXPECT_NE(std::string::npos, text.find("<ImageFile>\n    <File Resfile=\"100\" />\n</ImageFile>")) << text;
    EXPECT_NE(std::string::npos, text.find("<ImageRefList>")) << text;
    // A frame without colliders still gets its empty list element.
    EXPECT_NE(std::string::npos, text.find("<ColliderList />")) << text;
}

TEST_F(Zo2DSFrameFileTest, BinaryTwinRoundTripsAndKeepsCustomBounding) {
    Zo2DSFrameFile* file = Load();
    ASSERT_NE(nullptr, file);
    ASSERT_TRUE(file->SaveBin(mWorld.Dir() + "frames.bin"));

    // Set after the XML version is loaded. From here on the manager reads the ".bin" file next to
    // the listed name.
    ZoConfig::mBinaryLoad = true;
    // The same name under a second Guid gives a separate entry, so the XML and binary versions can
    // be compared side by side.
    const uint32_t twin = mWorld.List(Zo2DSFrameFileMgr::sInstance, 201, "frames");
    Zo2DSFrameFile* back = Zo2DSFrameFileMgr::sInstance->GetFile(twin);
    ASSERT_NE(nullptr, back);
    ExpectSameContent(*file, *back, mWorld.Dir());
    EXPECT_EQ(file->mIDList, back->mIDList);
    EXPECT_EQ(file->mSubfiles, back->mSubfiles);
    for (uint32_t id : {1u, 2u}) {
        Zo2DSFrame* a = file->GetFrame(id);
        Zo2DSFrame* b = back->GetFrame(id);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(a->mName, b->mName);
        EXPECT_EQ(a->GetBounding(), b->GetBounding());
        EXPECT_EQ(a->mMulLanguage, b->mMulLanguage);
        ASSERT_EQ(a->mImageRefs.size(), b->mImageRefs.size());
        for (size_t i = 0; i < a->mImageRefs.size(); ++i) {
            EXPECT_EQ(a->mImageRefs[i]->mImageFile, b->mImageRefs[i]->mImageFile);
            EXPECT_EQ(a->mImageRefs[i]->LocalTrans, b->mImageRefs[i]->LocalTrans);
        }
        ASSERT_EQ(a->mColliders.size(), b->mColliders.size());
    }
    EXPECT_EQ(ZoRect(0, 0, 10, 10), back->GetFrame(1)->mColliders[0]->mArea);
    // Were the custom flag lost on the way, this frame would come back with the 10 x 10 bounds of
    // its image.
    EXPECT_EQ(ZoRect(1, 2, 3, 4), back->GetFrame(2)->GetBounding());
}

TEST_F(Zo2DSFrameFileTest, BinaryFilesMustEndWhereTheirCountsSay) {
    Zo2DSFrameFile* file = Load();
    ASSERT_NE(nullptr, file);
    ASSERT_TRUE(file->SaveBin(mWorld.Dir() + "whole.bin"));
    // Each path is read into a fresh object, so frames from one attempt can't count towards the
    // next. Even a refused load must not hold more than the two frames the file really has.
    ExpectTwinEndsExactly(mWorld.Dir(), ReadBytes(mWorld.Dir() + "whole.bin"), 7, [](const std::string& path) {
        Zo2DSFrameFile cut(0, "cut");
        const bool loaded = cut.LoadBin(path);
        EXPECT_LE(cut.mIDList.size(), 2u);
        return loaded;
    });
    // A frame count of 4294967295 with nothing behind it.
    ASSERT_TRUE(WriteBytes(mWorld.Dir() + "cut.bin", {4, 0, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF}));
    Zo2DSFrameFile huge(0, "huge");
    // Reading has to stop at the end of the data and report failure, whatever number of frames is
    // claimed.
    EXPECT_FALSE(huge.LoadBin(mWorld.Dir() + "cut.bin"));
    Zo2DSFrameFile missing(0, "missing");
    EXPECT_FALSE(missing.LoadBin(mWorld.Dir() + "nothing.bin"));

    // The manager drops a refused twin and reads it again on the next request.
    ZoConfig::mBinaryLoad = true;
    // An empty file stands in for a damaged twin. Once it is overwritten with good bytes, the same
    // index must work without listing the file again.
    ASSERT_TRUE(WriteBytes(mWorld.Dir() + "retry.bin", {}));
    const uint32_t index = mWorld.List(Zo2DSFrameFileMgr::sInstance, 0, "retry");
    EXPECT_EQ(nullptr, Zo2DSFrameFileMgr::sInstance->GetFile(index));
    ASSERT_TRUE(file->SaveBin(mWorld.Dir() + "retry.bin"));
    EXPECT_NE(nullptr, Zo2DSFrameFileMgr::sInstance->GetFile(index));
}

TEST_F(Zo2DSFrameFileTest, CloneCopiesFramesById) {
    const int32_t copy = Zo2DSFrameFileMgr::sInstance->Clone(mWorld.Dir(), "frames");
    // Clone returns a signed value with negative numbers for failure, so it is checked before the
    // cast to an unsigned index.
    ASSERT_GE(copy, 0);
    Zo2DSFrameFile* file = ZoDynamicCast<Zo2DSFrameFile>(Zo2DSFrameFileMgr::sInstance->GetLoadedFile(uint32_t(copy)));
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(std::vector<uint32_t>({1, 2}), file->mIDList);
    EXPECT_EQ("custom", file->GetFrame(2)->mName);
    // The list of image files isn't carried over by cloning, although the frames and their IDs
    // are.
    EXPECT_TRUE(file->mSubfiles.empty());
}
