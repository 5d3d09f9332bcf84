#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUIComboBox.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUILib.h"
#include "ZoGUIListBox.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"
#include "ZoGUISwiper.h"
#include "ZoGUITab.h"
#include "ZoGUIWindow.h"
#include "ubxFile.h"

namespace {

namespace fs = std::filesystem;

// The window's children; the window's own editor properties have no binary form.
std::string XmlOf(ZoGUIControl* c) {
    TiXmlElement root("Window");
    c->SaveXmlChildren(&root);
    TiXmlPrinter printer;
    root.Accept(&printer);
    return printer.CStr();
}

// Reads layouts as XML from a folder, with the toolkit set up and put back afterwards.
class LayoutFolder {
public:
    explicit LayoutFolder(const fs::path& folder) : mFormer(fs::current_path()) {
        fs::current_path(folder);
        ubxFileInit();
        mTemplatePath = ZoConfig::mGUITemplatePath;
        mBinary = ZoConfig::mBinaryLoad;
        ZoConfig::mGUITemplatePath = "./";
        ZoConfig::mBinaryLoad = false;
        ZoGUILib::Init();
    }
    ~LayoutFolder() {
        ZoGUILib::ShutDown();
        ZoConfig::mGUITemplatePath = mTemplatePath;
        ZoConfig::mBinaryLoad = mBinary;
        fs::current_path(mFormer);
    }

private:
    fs::path mFormer;
    std::string mTemplatePath;
    bool mBinary = false;
};

// The window read back from the binary form of what it holds.
void ReloadFromBinary(ZoGUIWindow& from, ZoGUIWindow& to) {
    ZoMemStream bytes;
    from.SaveBinProperty(&bytes);
    from.SaveBinChildren(&bytes);
    ASSERT_TRUE(to.LoadBinProperty(&bytes));
    ASSERT_TRUE(to.LoadBinChildren(&bytes));
    EXPECT_EQ(bytes.mBytes.size(), bytes.mPos);
}

// The sample page holds one of every control class of the toolkit with its properties away from
// the defaults, so its layout read back from its binary twin checks every class's binary form.
TEST(ZoGUISampleLayoutTest, SamplePageSurvivesXmlBinaryXml) {
    LayoutFolder folder(VEYGAME_RESOURCES_DIR);
    ZoGUIWindow fromXml;
    ASSERT_TRUE(fromXml.LoadXmlFile("UI/Layout/Sample/SamplePage.zoLayout"));
    struct Row {
        const char* name;
        const ZoRTTI* type;
    } rows[] = {
        {"Scroll", &ZoGUIScrollPanel::sRTTI}, {"List", &ZoGUIListBoxCol::sRTTI},  {"Grid", &ZoGUIListBoxRow::sRTTI},
        {"Combo", &ZoGUIComboBox::sRTTI},     {"Tab", &ZoGUITab::sRTTI},          {"TabTwo", &ZoGUITabPage::sRTTI},
        {"Swiper", &ZoGUISwiper::sRTTI},      {"Password", &ZoGUIEditBox::sRTTI}, {"Notes", &ZoGUIMultiEditBox::sRTTI},
        {"Camera", &ZoGUICamera::sRTTI}};
    for (const Row& row : rows) {
        const ZoGUIControl* c = fromXml.RecChildByName(row.name);
        ASSERT_NE(nullptr, c) << row.name;
        EXPECT_EQ(row.type, c->GetRTTI()) << row.name;
    }
    ZoGUIWindow fromBin;
    ReloadFromBinary(fromXml, fromBin);
    EXPECT_EQ(XmlOf(&fromXml), XmlOf(&fromBin));
}

// What the kit's test page (testdata/pages/Kit/KitPage.page) says, checked on a loaded window.
void ExpectTheKitPage(ZoGUIWindow& w) {
    struct Row {
        const char* name;
        const ZoRTTI* type;
        ZoRect rect;  // absolute, design pixels
        bool visible;
        const wchar_t* text;  // null: not checked
    } rows[] = {
        {"lab_Title", &ZoGUILabel::sRTTI, ZoRect(20, 100, 620, 160), true, L"Turn off"},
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
        ASSERT_NE(nullptr, c) << row.name;
        EXPECT_EQ(row.type, c->GetRTTI()) << row.name;
        EXPECT_EQ(row.rect, c->GetOwnRealRTAbs()) << row.name;
        EXPECT_EQ(row.visible, c->mVisible) << row.name;
        if (row.text) {
            EXPECT_EQ(std::wstring(row.text), static_cast<ZoGUILabel*>(c)->mText) << row.name;
        }
    }
    EXPECT_EQ(nullptr, w.RecChildByName("btn_Go4"));
    EXPECT_FALSE(w.RecChildByName("lab_Same\x1fTwo")->mEnable);
    EXPECT_FALSE(w.RecChildByName("lab_Title")->mAcceptHits);
    EXPECT_EQ(3u, static_cast<ZoGUIPictureCondition*>(w.RecChildByName("picc_Icon"))->mRenderDataList.size());
}

// The kit's test page as the page writer wrote it at build time, and its binary twin the same.
TEST(ZoGUISampleLayoutTest, AWrittenPageLoadsAsDescribedAndItsBinaryTwinTheSame) {
    LayoutFolder folder(VEYGAME_PAGEKIT_DIR);
    ZoGUIWindow fromXml;
    ASSERT_TRUE(fromXml.LoadXmlFile("UI/Layout/Kit/KitPage.zoLayout"));
    EXPECT_EQ("KitPage", fromXml.mName);
    ExpectTheKitPage(fromXml);

    ZoGUIWindow fromBin;
    ReloadFromBinary(fromXml, fromBin);
    ExpectTheKitPage(fromBin);
    EXPECT_EQ(XmlOf(&fromXml), XmlOf(&fromBin));
}

}  // namespace
