#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUIDialogFactoryMgr.h"
#include "ZoGUIImeManager.h"
#include "ZoGUILanguage.h"
#include "ZoGUILayoutCache.h"
#include "ZoGUILib.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUITestSupport.h"
#include "ubxFile.h"

namespace {

namespace fs = std::filesystem;

// The toolkit started as the program starts it, over the fixtures in testdata/gui.
class ZoGUILibTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFormer = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "zogui.XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        mTemp = pattern;
        fs::current_path(VEYGAME_TESTDATA_DIR "/gui");
        ubxSetUserDirectory(mTemp.c_str());
        ubxFileInit();
        mTemplatePath = ZoConfig::mGUITemplatePath;
        mLanguagePath = ZoConfig::mGUILanguagePath;
        mBinary = ZoConfig::mBinaryLoad;
        mLang = ZoConfig::mGlobalLang;
        mDesktop = ZoConfig::mGUIDesktop;
        ZoConfig::mGUITemplatePath = "./";
        ZoConfig::mGUILanguagePath = "./";
        ZoConfig::mBinaryLoad = false;
        ZoConfig::mGlobalLang = 0;
        ZoConfig::mGUIDesktop = ZoVector2(960, 640);
    }
    void TearDown() override {
        ZoGUILib::ShutDown();
        ZoConfig::mGUITemplatePath = mTemplatePath;
        ZoConfig::mGUILanguagePath = mLanguagePath;
        ZoConfig::mBinaryLoad = mBinary;
        ZoConfig::mGlobalLang = mLang;
        ZoConfig::mGUIDesktop = mDesktop;
        fs::current_path(mFormer);
        ubxSetUserDirectory(nullptr);
        ubxFileReloadUpdateList();
        std::error_code ec;
        fs::remove_all(mTemp, ec);
    }

    fs::path mFormer;
    fs::path mTemp;
    std::string mTemplatePath;
    std::string mLanguagePath;
    bool mBinary = false;
    uint16_t mLang = 0;
    ZoVector2 mDesktop;
};

TEST_F(ZoGUILibTest, StartsAndStopsInOneCall) {
    ZoGUILib::Init();
    EXPECT_NE(nullptr, ZoGUIDesktop::sInstance);
    EXPECT_NE(nullptr, ZoGUITouchProc::sInstance);
    EXPECT_NE(nullptr, ZoGUIImeManager::sInstance);
    EXPECT_NE(nullptr, ZoGUIDialogFactoryMgr::sInstance);
    ASSERT_NE(nullptr, ZoGUILanguage::sInstance);
    EXPECT_FALSE(ZoGUILanguage::sInstance->mLines.empty());
    ZoGUIControl* page = ZoGUIControl::NewControl("ZoGUIPage");
    EXPECT_NE(nullptr, dynamic_cast<ZoGUIPage*>(page));
    delete page;
    EXPECT_EQ(nullptr, ZoGUIControl::NewControl("ZoGUIDesktop"));
    // The camera manager comes first, so that camera controls find it.
    ASSERT_NE(nullptr, ZoGUICameraManager::sInstance);
    ZoGUIControl* camera = ZoGUIControl::NewControl("ZoGUICamera");
    ASSERT_NE(nullptr, dynamic_cast<ZoGUICamera*>(camera));
    EXPECT_EQ(1u, ZoGUICameraManager::sInstance->mCameras.size());
    delete camera;

    // The templates are read at their first lookup, in the list's order; missing files, empty
    // items and files without a panel are skipped.
    const ZoGUIControl::ControlList& templates = ZoGUIPanel::sTemplateStore().mSPList;
    EXPECT_TRUE(templates.empty());
    EXPECT_NE(nullptr, ZoGUIPanel::sGetTemplate("Card"));
    ASSERT_EQ(2u, templates.size());
    EXPECT_EQ("Frame", templates.front()->mName);
    EXPECT_EQ("Card", templates.back()->mName);
    EXPECT_EQ(1u, templates.front()->mChildren.size());

    ZoGUILib::ShutDown();
    EXPECT_EQ(nullptr, ZoGUIDesktop::sInstance);
    EXPECT_EQ(nullptr, ZoGUITouchProc::sInstance);
    EXPECT_EQ(nullptr, ZoGUILanguage::sInstance);
    EXPECT_EQ(nullptr, ZoGUICameraManager::sInstance);
    EXPECT_TRUE(ZoGUIPanel::sTemplateStore().mSPList.empty());
}

TEST_F(ZoGUILibTest, LayoutsLoadFromXmlAndFromTheirBinaryTwins) {
    ZoGUILib::Init();
    ZoGUIWindow* window = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Test.zoLayout");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Test", window->mName);
    EXPECT_EQ(window, ZoGUIDesktop::sInstance->mChildren.back());
    EXPECT_EQ("TestWindow", window->mClassName);
    EXPECT_EQ("close", window->mHideCtrlName);
    EXPECT_EQ(nullptr, window->mHideCtrl);  // a panel, not a button
    ZoGUIControl* linked = window->RecChildByName("linked");
    ASSERT_NE(nullptr, linked);
    EXPECT_EQ(ZoColor(0, 0.5f, 1, 1), linked->mColor);
    EXPECT_NE(nullptr, linked->RecChildByName("FrameInner"));
    EXPECT_EQ(ZoVector2(400, 300), linked->GetRenderRealPTAbs());
    EXPECT_NE(ZoObjectNEK::kInvalidID, window->RecChildByName("close")->mID);

    // The binary twin, written by the window's own save, loads the same tree.
    const std::string twin = (mTemp / "Test.zoLayout.bin").string();
    ASSERT_TRUE(window->SaveBinFile(twin));
    ZoGUIWindow fromBin;
    ASSERT_TRUE(fromBin.LoadBinFile(twin));
    EXPECT_EQ("close", fromBin.mHideCtrlName);
    EXPECT_EQ("UserWindow", fromBin.mClassName);  // editor properties are not in the binary form
    ASSERT_NE(nullptr, fromBin.RecChildByName("close"));
    EXPECT_NE(nullptr, fromBin.RecChildByName("FrameInner"));

    EXPECT_EQ(nullptr, ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Missing.zoLayout"));
    ZoGUIWindow* empty = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/NoWindow.zoLayout");
    ASSERT_NE(nullptr, empty);
    EXPECT_TRUE(empty->mChildren.empty());

    // With binary loading on, a layout whose twin is missing does not open.
    ZoConfig::mBinaryLoad = true;
    EXPECT_EQ(nullptr, ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Test.zoLayout"));
}

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A window's tree as its twin holds it (the stamp aside).
std::string TreeBytes(ZoGUIWindow& window) {
    ZoMemStream stream;
    window.SaveBinProperty(&stream);
    window.SaveBinChildren(&stream);
    return std::string(stream.mBytes.begin(), stream.mBytes.end());
}

}  // namespace

// A twin is read whole and the newest one kept: a page built again at once from the kept bytes is
// the page the file describes; a twin read before another is let go and read again; a twin whose
// file changed is read again; a twin made from another version of its layout is never read, the
// layout is.
TEST_F(ZoGUILibTest, ALayoutWhoseTextEndsInsideACharacterIsRefused) {
    const std::string cut = std::string(VEYGAME_TESTDATA_DIR) + "/engine/xml/cut_character.xml";
    ZoGUIWindow window;
    EXPECT_FALSE(window.LoadXmlFile(cut));
    ZoGUIWindow editorWindow;
    EXPECT_FALSE(editorWindow.LoadXmlFileEx(cut));
}

TEST_F(ZoGUILibTest, TheNewestTwinIsKeptAChangedOneReadAgainAndAStaleOneNotAtAll) {
    ZoGUILib::Init();
    ZoGUILayoutCache::Clear();
    const fs::path layout = mTemp / "Page.zoLayout";
    const fs::path twin = mTemp / "Page.zoLayout.bin";
    fs::copy_file("UI/Layout/Test.zoLayout", layout);
    ZoGUIWindow source;
    ASSERT_TRUE(source.LoadXmlFile(layout.string()));
    const ubxFileStamp stamp = ZoGUILayoutCache::StampOf(layout.string());
    ASSERT_TRUE(source.SaveBinFile(twin.string(), &stamp));
    source.mName = "Page";  // the desktop names a window after its file
    const std::string fromFile = TreeBytes(source);

    const std::size_t reads = ZoGUILayoutCache::FileReads();
    ZoConfig::mBinaryLoad = true;
    ZoGUIWindow* first = ZoGUIDesktop::sInstance->AddWindowFromFile(layout.string());
    ZoGUIWindow* second = ZoGUIDesktop::sInstance->AddWindowFromFile(layout.string());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(reads + 1, ZoGUILayoutCache::FileReads());
    EXPECT_EQ(fromFile, TreeBytes(*first));
    EXPECT_EQ(fromFile, TreeBytes(*second));
    EXPECT_NE(nullptr, second->RecChildByName("FrameInner"));  // the template link followed again
    EXPECT_EQ(first->RecChildByName("close")->mID, second->RecChildByName("close")->mID);

    // Another page's twin read in between: the first twin's bytes were let go, and it is read again.
    const fs::path otherLayout = mTemp / "Other.zoLayout";
    fs::copy_file(layout, otherLayout);
    const ubxFileStamp otherStamp = ZoGUILayoutCache::StampOf(otherLayout.string());
    ASSERT_TRUE(source.SaveBinFile(otherLayout.string() + ".bin", &otherStamp));
    ASSERT_NE(nullptr, ZoGUIDesktop::sInstance->AddWindowFromFile(otherLayout.string()));
    ZoGUIWindow* third = ZoGUIDesktop::sInstance->AddWindowFromFile(layout.string());
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(reads + 3, ZoGUILayoutCache::FileReads());
    EXPECT_EQ(fromFile, TreeBytes(*third));

    // The twin rewritten (a control renamed): the next page reads it again.
    source.RecChildByName("box")->mName = "renamed_box";
    ASSERT_TRUE(source.SaveBinFile(twin.string(), &stamp));
    ZoGUIWindow* changed = ZoGUIDesktop::sInstance->AddWindowFromFile(layout.string());
    ASSERT_NE(nullptr, changed);
    EXPECT_EQ(reads + 4, ZoGUILayoutCache::FileReads());
    EXPECT_NE(nullptr, changed->RecChildByName("renamed_box"));

    // The layout changed after its twin was made: the twin (which still says "renamed_box") is
    // not read, neither from its file nor from what was kept, and the page is the layout's.
    {
        std::string xml = Bytes(layout);
        xml.replace(xml.find("Name=\"box\""), 10, "Name=\"edited\"");
        std::ofstream(layout, std::ios::binary | std::ios::trunc) << xml;
    }
    ZoGUIWindow* edited = ZoGUIDesktop::sInstance->AddWindowFromFile(layout.string());
    ASSERT_NE(nullptr, edited);
    EXPECT_NE(nullptr, edited->RecChildByName("edited"));
    EXPECT_EQ(nullptr, edited->RecChildByName("renamed_box"));
    EXPECT_FALSE(edited->LoadBinFile(twin.string()));
    ZoGUILayoutCache::Clear();
    EXPECT_FALSE(edited->LoadBinFile(twin.string()));
    EXPECT_EQ(reads + 4, ZoGUILayoutCache::FileReads());

    // A twin without its layout beside it (a resource set shipped as twins) and a twin of an
    // older build without a stamp are read.
    fs::remove(layout);
    ZoGUIWindow alone;
    EXPECT_TRUE(alone.LoadBinFile(twin.string()));
    EXPECT_NE(nullptr, alone.RecChildByName("renamed_box"));
    const std::string stamped = Bytes(twin);
    std::ofstream(twin, std::ios::binary | std::ios::trunc) << stamped.substr(20);
    ZoGUIWindow older;
    EXPECT_TRUE(older.LoadBinFile(twin.string()));
    EXPECT_NE(nullptr, older.RecChildByName("renamed_box"));
    ZoGUILayoutCache::Clear();
}

TEST_F(ZoGUILibTest, LanguageLinesKeepTheirIdsAndTexts) {
    ZoGUILanguage table;
    ASSERT_TRUE(table.LoadCSV("Language.csv"));
    // The two-field line is skipped and takes no index.
    ASSERT_EQ(6u, table.mLines.size());
    EXPECT_EQ(196608u, table.mLines[0].mID);
    EXPECT_EQ((5u << 16) | 1u, table.mLines[1].mID);
    EXPECT_EQ(L"Hello", table.GetText("abc"));
    ZoConfig::mGlobalLang = 1;
    EXPECT_EQ(L"Hallo", table.GetText("abc"));
    EXPECT_EQ(L"Hallo", table.GetText(196608u));
    EXPECT_EQ(L"two", table.GetText("comma"));  // a comma always separates
    EXPECT_EQ(L"", table.GetText("last"));      // the empty last field is dropped
    EXPECT_EQ(1u, table.mTextByKey["last"].size());
    EXPECT_EQ(L"Zweite", table.GetText("dup"));  // the later line wins
    EXPECT_EQ(L"B\r", table.GetText("cr"));
    EXPECT_EQ(L"", table.GetText("unknown"));
    ZoConfig::mGlobalLang = 9;  // past every line's texts
    EXPECT_EQ(L"", table.GetText("abc"));

    ZoMemStream bytes;
    table.SaveBin(&bytes);
    ZoGUILanguage back;
    ASSERT_TRUE(back.LoadBin(&bytes));
    EXPECT_EQ(table.mTextByID, back.mTextByID);
    // A cut table keeps the lines that arrived.
    ZoMemStream cut(std::vector<uint8_t>(bytes.mBytes.begin(), bytes.mBytes.begin() + 40));
    ZoGUILanguage partial;
    EXPECT_FALSE(partial.LoadBin(&cut));
    EXPECT_LT(partial.mLines.size(), table.mLines.size());

    ZoGUILanguage none;
    EXPECT_FALSE(none.LoadCSV("NoSuchFile.csv"));
    EXPECT_TRUE(none.mLines.empty());
}

}  // namespace
