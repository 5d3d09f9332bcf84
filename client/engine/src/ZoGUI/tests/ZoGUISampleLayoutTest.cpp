#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoConfig.h"
#include "ZoGUICamera.h"
#include "ZoGUIComboBox.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILib.h"
#include "ZoGUIListBox.h"
#include "ZoGUIMultiEditBox.h"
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

// The sample page holds one of every control class of the toolkit with its properties away from
// the defaults, so its layout read back from its binary twin checks every class's binary form.
TEST(ZoGUISampleLayoutTest, SamplePageSurvivesXmlBinaryXml) {
    const fs::path former = fs::current_path();
    fs::current_path(VEYGAME_RESOURCES_DIR);
    ubxFileInit();
    const std::string templatePath = ZoConfig::mGUITemplatePath;
    const bool binary = ZoConfig::mBinaryLoad;
    ZoConfig::mGUITemplatePath = "./";
    ZoConfig::mBinaryLoad = false;
    ZoGUILib::Init();
    {
        ZoGUIWindow fromXml;
        ASSERT_TRUE(fromXml.LoadXmlFile("UI/Layout/Sample/SamplePage.zoLayout"));
        struct Row {
            const char* name;
            const ZoRTTI* type;
        } rows[] = {{"Scroll", &ZoGUIScrollPanel::sRTTI}, {"List", &ZoGUIListBoxCol::sRTTI},
                    {"Grid", &ZoGUIListBoxRow::sRTTI},     {"Combo", &ZoGUIComboBox::sRTTI},
                    {"Tab", &ZoGUITab::sRTTI},             {"TabTwo", &ZoGUITabPage::sRTTI},
                    {"Swiper", &ZoGUISwiper::sRTTI},       {"Password", &ZoGUIEditBox::sRTTI},
                    {"Notes", &ZoGUIMultiEditBox::sRTTI}, {"Camera", &ZoGUICamera::sRTTI}};
        for (const Row& row : rows) {
            const ZoGUIControl* c = fromXml.RecChildByName(row.name);
            ASSERT_NE(nullptr, c) << row.name;
            EXPECT_EQ(row.type, c->GetRTTI()) << row.name;
        }
        const std::string first = XmlOf(&fromXml);

        ZoMemStream bytes;
        fromXml.SaveBinProperty(&bytes);
        fromXml.SaveBinChildren(&bytes);
        ZoGUIWindow fromBin;
        ASSERT_TRUE(fromBin.LoadBinProperty(&bytes));
        ASSERT_TRUE(fromBin.LoadBinChildren(&bytes));
        EXPECT_EQ(bytes.mBytes.size(), bytes.mPos);
        EXPECT_EQ(first, XmlOf(&fromBin));
    }
    ZoGUILib::ShutDown();
    ZoConfig::mGUITemplatePath = templatePath;
    ZoConfig::mBinaryLoad = binary;
    fs::current_path(former);
}

}  // namespace
