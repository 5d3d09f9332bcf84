/*
 * Loads a layout file into a window and compares its controls with a table of names, types,
 * rectangles, visibility and texts. The same tree then passes through the binary form in memory,
 * must satisfy the same table, and must save to the same XML. The toolkit runs with the page
 * directory as working directory, because the layout and template paths are relative to it.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILib.h"
#include "ZoGUIPicture.h"
#include "ZoGUIWindow.h"
#include "ubxFile.h"

namespace {

namespace fs = std::filesystem;

// Saves only the children under a root of its own, so the window's own properties stay out of the
// comparison.
std::string XmlOf(ZoGUIControl* c) {
    TiXmlElement root("Window");
    c->SaveXmlChildren(&root);
    TiXmlPrinter printer;
    root.Accept(&printer);
    return printer.CStr();
}

// The kit's test page (testdata/pages/Kit/KitPage.page), written by the page writer at build time.
class ZoGUIPageKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFormer = fs::current_path();
        fs::current_path(VEYGAME_PAGEKIT_DIR);
        ubxFileInit();
        mTemplatePath = ZoConfig::mGUITemplatePath;
        mBinary = ZoConfig::mBinaryLoad;
        ZoConfig::mGUITemplatePath = "./";
        // Makes the toolkit read the XML layout itself and not a binary twin beside it.
        ZoConfig::mBinaryLoad = false;
        ZoGUILib::Init();
    }
    void TearDown() override {
        // The toolkit stops before the settings and the directory it ran with are put back.
        ZoGUILib::ShutDown();
        ZoConfig::mGUITemplatePath = mTemplatePath;
        ZoConfig::mBinaryLoad = mBinary;
        fs::current_path(mFormer);
    }

    // What the page says, checked on a loaded window.
    static void ExpectThePage(ZoGUIWindow& w) {
        // Visibility here is the control's own flag: pic_Badge is expected visible although it
        // lies within the rectangle of the hidden pan_Hidden.
        struct Row {
            const char* name;
            const ZoRTTI* type;
            ZoRect rect;  // absolute, design pixels
            bool visible;
            const wchar_t* text;  // null: not a label
        } rows[] = {
            {"lab_Title", &ZoGUILabel::sRTTI, ZoRect(20, 100, 620, 160), true, L"Settings"},
            {"lab_Caption", &ZoGUILabel::sRTTI, ZoRect(20, 160, 620, 200), true, L"Two words"},
            {"btn_Go1", &ZoGUIButton::sRTTI, ZoRect(40, 220, 140, 280), true, nullptr},
            {"btn_Go3", &ZoGUIButton::sRTTI, ZoRect(280, 220, 380, 280), true, nullptr},
            {"pan_Hidden", &ZoGUIPanel::sRTTI, ZoRect(20, 300, 620, 400), false, nullptr},
            {"pic_Badge", &ZoGUIPicture::sRTTI, ZoRect(50, 330, 90, 370), true, nullptr},
            {"lab_Same", &ZoGUILabel::sRTTI, ZoRect(20, 420, 620, 520), true, L"first"},
            {"lab_Same\x1fTwo", &ZoGUILabel::sRTTI, ZoRect(20, 420, 620, 520), true, L"second"},
            {"picc_Icon", &ZoGUIPictureCondition::sRTTI, ZoRect(520, 700, 580, 760), true, nullptr},
        };
        for (const Row& row : rows) {
            ZoGUIControl* c = w.RecChildByName(row.name);
            // A missing control ends this function at once, skipping the later rows, but the
            // calling test goes on.
            ASSERT_NE(nullptr, c) << row.name;
            // Compares the address of the type record, so a control of a derived type does not
            // pass for its base.
            EXPECT_EQ(row.type, c->GetRTTI()) << row.name;
            EXPECT_EQ(row.rect, c->GetOwnRealRTAbs()) << row.name;
            EXPECT_EQ(row.visible, c->mVisible) << row.name;
            if (row.text) {
                EXPECT_EQ(std::wstring(row.text), static_cast<ZoGUILabel*>(c)->mText) << row.name;
            }
        }
        EXPECT_EQ(nullptr, w.RecChildByName("btn_Go4"));
        // A hex escape runs on over all hex digits that follow; it ends here because T is not one.
        // A name going on with a digit or a to f would need a split literal.
        EXPECT_FALSE(w.RecChildByName("lab_Same\x1fTwo")->mEnable);
        EXPECT_FALSE(w.RecChildByName("lab_Title")->mAcceptHits);
        EXPECT_EQ(3u, static_cast<ZoGUIPictureCondition*>(w.RecChildByName("picc_Icon"))->mRenderDataList.size());
    }

    fs::path mFormer;
    std::string mTemplatePath;
    bool mBinary = false;
};

TEST_F(ZoGUIPageKitTest, TheWrittenPageLoadsAsDescribedAndItsBinaryTwinTheSame) {
    ZoGUIWindow fromXml;
    ASSERT_TRUE(fromXml.LoadXmlFile("UI/Layout/Kit/KitPage.zoLayout"));
    EXPECT_EQ("KitPage", fromXml.mName);
    ExpectThePage(fromXml);

    ZoMemStream bytes;
    fromXml.SaveBinProperty(&bytes);
    fromXml.SaveBinChildren(&bytes);
    ZoGUIWindow fromBin;
    // Both parts share one stream, so they are read in the order they were written, properties
    // before children.
    ASSERT_TRUE(fromBin.LoadBinProperty(&bytes));
    ASSERT_TRUE(fromBin.LoadBinChildren(&bytes));
    ExpectThePage(fromBin);
    EXPECT_EQ(XmlOf(&fromXml), XmlOf(&fromBin));
}

}  // namespace
