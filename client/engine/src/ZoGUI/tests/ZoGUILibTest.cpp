#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUIDialogFactoryMgr.h"
#include "ZoGUIImeManager.h"
#include "ZoGUILanguage.h"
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
