#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSSpriteFiles.h"
#include "ZoConfig.h"
#include "ZoIDAllocator.h"
#include "ZoXmlFile.h"

using zo_sprite_test::TempFolder;
using zo_sprite_test::WriteText;

namespace {

constexpr uint32_t kAssetNone = 0xFFFFFFFFu;

// An image file with one image per (id, name).
std::string ImageFileXml(std::initializer_list<std::pair<int, const char*>> images) {
    std::string xml = "<?xml version=\"1.0\"?>\n<SCTexList/>\n<ImageList>\n";
    for (const auto& image : images) {
        xml += "  <Image ID=\"" + std::to_string(image.first) + "\" Name=\"" + image.second +
               "\" SrcW=\"4\" SrcH=\"4\"/>\n";
    }
    return xml + "</ImageList>\n";
}

// A manager of image files (no texture cache: source textures get no palette index).
class Zo2DSAssetFileMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedBinary = ZoConfig::mBinaryLoad;
        mSavedBan = ZoConfig::mTexLoadFobbiden;
        ZoConfig::mBinaryLoad = false;
        ZoConfig::mTexLoadFobbiden = false;
        mMgr = std::make_unique<Zo2DSImageFileMgr>();
    }
    void TearDown() override {
        mMgr.reset();
        ZoConfig::mBinaryLoad = mSavedBinary;
        ZoConfig::mTexLoadFobbiden = mSavedBan;
    }

    void AddEntry(uint32_t guid, const std::string& path, const std::string& file) {
        Zo2DSAssetFileMgr::FileInfo info;
        info.mGuid = guid;
        info.mPath = path;
        info.mFile = file;
        mMgr->mFileInfos.push_back(info);
    }

    TempFolder mDir;
    std::unique_ptr<Zo2DSImageFileMgr> mMgr;
    bool mSavedBinary = false;
    bool mSavedBan = false;
};

// A file kind whose Restore records the texture-loading ban it ran under.
class ProbeFile : public Zo2DSImageFile {
public:
    using Zo2DSImageFile::Zo2DSImageFile;
    void Restore() override {
        ++restores;
        banDuringRestore = ZoConfig::mTexLoadFobbiden;
    }
    int restores = 0;
    bool banDuringRestore = false;
};

class ProbeMgr : public Zo2DSImageFileMgr {
public:
    Zo2DSAssetFile* NewFile(uint32_t index, const std::string& path) override { return new ProbeFile(index, path); }
};

}  // namespace

TEST_F(Zo2DSAssetFileMgrTest, MetaSectionAppendsEntriesInOrderAndSaveSkipsNamelessOnes) {
    TiXmlDocument doc;
    ASSERT_TRUE(ZoXmlLoadFile(doc, zo_sprite_test::Fixture("meta-modules.meta")));
    mMgr->LoadMeta(doc.FirstChildElement("Module"));
    mMgr->LoadMeta(nullptr);
    ASSERT_EQ(5u, mMgr->GetFileCount());
    EXPECT_EQ(100u, mMgr->mFileInfos[0].mGuid);
    EXPECT_EQ("two.xml", mMgr->mFileInfos[1].mFile);
    EXPECT_EQ(0u, mMgr->mFileInfos[4].mGuid) << "a missing Guid keeps the default";
    EXPECT_EQ(nullptr, mMgr->mFileInfos[0].mAssetFile);

    // Two entries with the same path: the first answers. Guid lookups likewise take the first.
    EXPECT_EQ(0u, mMgr->GetFileID("", "one.xml", false));
    EXPECT_EQ(kAssetNone, mMgr->GetFileID("", "missing.xml", false));
    EXPECT_EQ(1u, mMgr->FindGuid(200));
    EXPECT_EQ(kAssetNone, mMgr->FindGuid(12345));

    TiXmlElement out("Module");
    mMgr->SaveMeta(&out);
    int written = 0;
    for (TiXmlElement* e = out.FirstChildElement(); e; e = e->NextSiblingElement()) {
        EXPECT_STREQ("Meta", e->Value());
        ++written;
    }
    EXPECT_EQ(4, written) << "the entry with empty Path and File is skipped";
}

TEST_F(Zo2DSAssetFileMgrTest, LoadsFromXmlOrOnlyFromTheBinaryTwin) {
    ASSERT_TRUE(WriteText(mDir.Path() + "a.xml", ImageFileXml({{0, "zero"}})));
    AddEntry(1, mDir.Path(), "a.xml");

    // Binary loading reads "a.xml.bin" and never falls back to the XML file.
    ZoConfig::mBinaryLoad = true;
    EXPECT_EQ(0u, mMgr->GetFileID(mDir.Path(), "a.xml", true)) << "the index is returned although the load failed";
    EXPECT_FALSE(mMgr->Exsit(0, false));
    EXPECT_EQ(nullptr, mMgr->ResFile(0));
    EXPECT_EQ(nullptr, mMgr->GetFile(0));

    ZoConfig::mBinaryLoad = false;
    EXPECT_EQ(0u, mMgr->GetFileID(mDir.Path(), "a.xml", true));
    Zo2DSImageFile* file = mMgr->GetFile(0);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(0u, file->mID);
    EXPECT_EQ(mDir.Path() + "a.xml", file->mName);

    // The binary twin our own writer makes loads back with binary loading on.
    ASSERT_TRUE(file->SaveBin(mDir.Path() + "a.xml.bin"));
    mMgr->DelFile(0);
    EXPECT_FALSE(mMgr->Exsit(0, false));
    ZoConfig::mBinaryLoad = true;
    EXPECT_TRUE(mMgr->Exsit(0, true));
    ASSERT_NE(nullptr, mMgr->GetFile(0)->GetImage(0));
    EXPECT_EQ("zero", mMgr->GetFile(0)->GetImage(0)->mName);
}

TEST_F(Zo2DSAssetFileMgrTest, ResFileRestoresALoadedFileUnderTheBanAndRestoresTheFlag) {
    ProbeMgr mgr;
    ASSERT_TRUE(WriteText(mDir.Path() + "p.xml", ImageFileXml({})));
    Zo2DSAssetFileMgr::FileInfo info;
    info.mPath = mDir.Path();
    info.mFile = "p.xml";
    mgr.mFileInfos.push_back(info);
    mgr.mFileInfos.push_back(Zo2DSAssetFileMgr::FileInfo());

    ASSERT_EQ(0u, mgr.GetFileID(mDir.Path(), "p.xml", true));
    auto* file = static_cast<ProbeFile*>(mgr.GetLoadedFile(0));
    ASSERT_NE(nullptr, file);
    // Asking again through GetFileID neither reloads nor restores.
    mgr.GetFileID(mDir.Path(), "p.xml", true);
    EXPECT_EQ(file, mgr.GetLoadedFile(0));
    EXPECT_EQ(0, file->restores);

    mgr.mFileInfos[0].mIdle = 1;
    EXPECT_EQ(file, mgr.ResFile(0));
    EXPECT_EQ(1, file->restores);
    EXPECT_TRUE(file->banDuringRestore);
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
    EXPECT_EQ(0u, mgr.mFileInfos[0].mIdle);

    // An entry without Path and File is never loaded.
    EXPECT_EQ(nullptr, mgr.ResFile(1));
    EXPECT_FALSE(mgr.Exsit(1, true));
    // Indexes past the table are refused rather than read.
    EXPECT_EQ(nullptr, mgr.ResFile(7));
    EXPECT_FALSE(mgr.Exsit(7, true));
}

TEST_F(Zo2DSAssetFileMgrTest, CloneAppendsABackupEntryWithACopy) {
    ASSERT_TRUE(WriteText(mDir.Path() + "c.xml", ImageFileXml({{2, "two"}, {5, "five"}})));
    for (uint32_t i = 0; i < 11; ++i) {
        AddEntry(i, "x/", std::to_string(i));
    }
    AddEntry(11, mDir.Path(), "c.xml");
    ASSERT_EQ(12u, mMgr->GetFileCount());

    EXPECT_EQ(-1, mMgr->Clone(mDir.Path(), "nope.xml"));
    EXPECT_EQ(12u, mMgr->GetFileCount());

    ASSERT_EQ(12, mMgr->Clone(mDir.Path(), "c.xml"));
    const Zo2DSAssetFileMgr::FileInfo& copy = mMgr->mFileInfos[12];
    EXPECT_EQ(mDir.Path(), copy.mPath);
    EXPECT_EQ("c.xmlBackup", copy.mFile);
    Zo2DSImageFile* file = ZoDynamicCast<Zo2DSImageFile>(copy.mAssetFile);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(mDir.Path() + "c.xmlBackup", file->mName);
    EXPECT_EQ((std::vector<uint32_t>{2, 5}), file->mIDList);
    ASSERT_NE(nullptr, file->GetImage(5));
    EXPECT_EQ("five", file->GetImage(5)->mName);
    EXPECT_EQ(4, file->GetImage(5)->mSrcW);

    // The in-memory copy is listed by SaveMeta like any other entry.
    TiXmlElement out("Module");
    mMgr->SaveMeta(&out);
    const TiXmlElement* last = out.LastChild()->ToElement();
    EXPECT_STREQ("c.xmlBackup", last->Attribute("File"));
}

TEST_F(Zo2DSAssetFileMgrTest, AssetTableFindsNamesAndKeepsIDsInsideIt) {
    // IDs of 1024 and more have no slot: they are skipped instead of written past the table.
    ASSERT_TRUE(WriteText(mDir.Path() + "t.xml",
                          ImageFileXml({{7, "same"}, {3, "same"}, {1024, "past"}, {4000000, "far"}, {1023, "last"}})));
    AddEntry(1, mDir.Path(), "t.xml");
    Zo2DSImageFile* file = mMgr->GetFile(0);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(3, file->GetAssetID("same"));
    EXPECT_EQ(-1, file->GetAssetID("past"));
    EXPECT_EQ(-1, file->GetAssetID("nothing"));
    EXPECT_EQ((std::vector<uint32_t>{7, 3, 1023}), file->mIDList);
    EXPECT_TRUE(file->mIDAllocator->IsUsed(1023));
    EXPECT_FALSE(file->mIDAllocator->IsUsed(0));
    EXPECT_EQ(nullptr, file->GetImage(1024));
    EXPECT_EQ(nullptr, file->GetImage(kAssetNone));
    // Unused IDs below the highest one have empty slots.
    EXPECT_EQ(nullptr, file->GetImage(0));
    EXPECT_EQ(nullptr, file->GetImage(5));
    EXPECT_EQ("last", file->GetImage(1023)->mName);

    // A second image with a used ID replaces the first and keeps one place in the ID list.
    ASSERT_TRUE(WriteText(mDir.Path() + "d.xml", ImageFileXml({{3, "first"}, {4, "four"}, {3, "second"}})));
    AddEntry(2, mDir.Path(), "d.xml");
    Zo2DSImageFile* dup = mMgr->GetFile(1);
    ASSERT_NE(nullptr, dup);
    EXPECT_EQ("second", dup->GetImage(3)->mName);
    EXPECT_EQ((std::vector<uint32_t>{4, 3}), dup->mIDList);
    // A file of a few assets keeps a table only as long as its highest ID needs.
    EXPECT_EQ(5u, dup->mAssets.size());
    EXPECT_EQ(nullptr, dup->GetImage(5));
    EXPECT_EQ(nullptr, dup->GetImage(1023));
}

TEST_F(Zo2DSAssetFileMgrTest, UnreadableFilesStayUnloadedAndAreTriedAgain) {
    ASSERT_TRUE(WriteText(mDir.Path() + "bad.xml", "<ImageList><Image ID=\"1\"</ImageList>"));
    AddEntry(1, mDir.Path(), "bad.xml");
    EXPECT_EQ(0u, mMgr->GetFileID(mDir.Path(), "bad.xml", true));
    EXPECT_EQ(nullptr, mMgr->GetFile(0));
    ASSERT_TRUE(WriteText(mDir.Path() + "bad.xml", ImageFileXml({{1, "one"}})));
    EXPECT_NE(nullptr, mMgr->GetFile(0));
}
