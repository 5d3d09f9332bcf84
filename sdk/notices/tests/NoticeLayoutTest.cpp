/*
 * Checks how layout records become colours, frames, texts and picture paths. Parse turns a JSON
 * text into a record, and the config classes read it when they are constructed, so screen size and
 * orientation are set beforehand. A wrong or absent value does not make reading fail: it comes out
 * as zero, as clear, as an empty path or as an unset optional. For whole styles the fallback is
 * the White layout.
 */
#include <string>

#include <gtest/gtest.h>
#include <json/reader.h>

#include "AnnouncementManager.h"
#include "AnnouncementViewConfig.h"
#include "NoticeTestSupport.h"

namespace {

// The reader's default settings also accept a bare string as the whole document, which the rows
// with something other than a dictionary depend on. A parse error is reported as a test failure
// with the reader's message.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

class NoticeLayoutTest : public NoticeTest {};

TEST_F(NoticeLayoutTest, ColourStrings) {
    struct Row {
        const char* text;
        double alpha;
        ui::Color expected;
    };
    // Each pair of hex digits is divided by 255: 33 is 51, which gives 0.2, 66 gives 0.4 and CC
    // gives 0.8, in either letter case. A text that is too short or lacks the "#" gives the clear
    // colour. In the last row the pair "3G" counts as 3, while "-1" and "ZZ" count as 0, so a sign
    // is not accepted.
    const Row rows[] = {
        {"#3366CC", 0.5, ui::Color::Rgba(0.2f, 0.4f, 0.8f, 0.5f)},
        {"#3366ccFF", 1.0, ui::Color::Rgba(0.2f, 0.4f, 0.8f, 1.0f)},  // characters after the seventh ignored
        {"#36C", 1.0, ui::Color::Clear()},
        {"3366CC", 1.0, ui::Color::Clear()},
        {"", 1.0, ui::Color::Clear()},
        {"#3G-1ZZ", 1.0, ui::Color::Rgba(3 / 255.0f, 0, 0, 1.0f)},  // stops at a non-digit
    };
    for (const Row& row : rows) {
        const ui::Color c = AnnouncementViewConfig::getColorWithStr(row.text, row.alpha);
        // Compared with a tolerance because the channels are fractions held as floats.
        EXPECT_NEAR(row.expected.r, c.r, 1e-6) << row.text;
        EXPECT_NEAR(row.expected.g, c.g, 1e-6) << row.text;
        EXPECT_NEAR(row.expected.b, c.b, 1e-6) << row.text;
        EXPECT_NEAR(row.expected.a, c.a, 1e-6) << row.text;
    }
    // A colour without its alpha is fully transparent, not opaque.
    AnnouncementViewConfig config(Parse(R"({"backgroudColor": "#FFFFFF"})"), 0);
    ASSERT_TRUE(config.backgroundColor.has_value());
    EXPECT_EQ(0.0f, config.backgroundColor->a);
    // The alpha stays unset, so a record without one can still be told from a record that asks for
    // 0.
    EXPECT_FALSE(config.backgroundColorAlpha.has_value());
}

TEST_F(NoticeLayoutTest, FrameRule) {
    struct Row {
        const char* dict;
        bool vertical;
        ui::Rect expected;
    };
    // A value for the current orientation wins over the general one, and width and height are
    // chosen separately. In the fourth row horizontalViewHeight 90 beats viewHeight 40, while the
    // width has no horizontal value and stays 280. Values for the other orientation are ignored.
    const Row rows[] = {
        {R"({"viewLeft": 10, "viewTop": 20, "viewWidth": 280, "viewHeight": 50})", true, {10, 20, 280, 50}},
        {R"({"viewWidth": 280, "verticalViewWidth": 300, "horizontalViewWidth": 400})", true, {0, 0, 300, 0}},
        {R"({"viewWidth": 280, "verticalViewWidth": 0, "horizontalViewWidth": 400})", false, {0, 0, 400, 0}},
        {R"({"viewWidth": 280, "horizontalViewHeight": 90, "viewHeight": 40})", false, {0, 0, 280, 90}},
        {R"({"viewTop": "12", "viewWidth": 280.5})", true, {0, 0, 280.5f, 0}},  // a number written as text reads 0
        {R"("not a dictionary")", true, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.expected, AnnouncementViewConfig::getFrameByViewConfig(Parse(row.dict), row.vertical))
            << row.dict;
    }
}

TEST_F(NoticeLayoutTest, RecordsReadOnlyValuesOfTheirType) {
    // The record mixes good values with ones of the wrong kind: a text for the icon, a number for
    // the text and an alignment out of range. The bad ones must not spoil the good ones beside
    // them.
    const Json::Value dict = Parse(R"({
        "view": {"viewWidth": 280, "viewHeight": 40},
        "font": {"font": 15, "textAlign": 7, "labelWidth": 100, "fontColor": "#FF0000"},
        "icon": "not a dictionary",
        "text": 12,
        "backgroundLeftImage": "left_top.png",
        "backgroundMidImage": "missing.png",
        "backgroundRightImage": "../WhiteAlertImages/right_top.png"})");
    AnnouncementViewConfig config(dict, AnnouncementManager::kStyleWhite);
    ASSERT_TRUE(config.fontConfig);
    EXPECT_EQ(15.0f, config.fontConfig->fontSize);
    EXPECT_EQ(0, config.fontConfig->textAlign) << "outside 0 to 2 aligns left";
    EXPECT_EQ(1.0f, config.fontConfig->fontColor->a) << "label colours are opaque";
    EXPECT_FALSE(config.iconConfig);
    EXPECT_FALSE(config.contentString.has_value());
    EXPECT_NE(std::string::npos, config.backgroundLeftImgPath.find("WhiteAlertImages/left_top.png"));
    EXPECT_EQ("", config.backgroundMidImgPath) << "a picture not shipped gives no path";
    // The name would lead back into the same folder, yet it gives no path: a way out of the style
    // folder is refused wherever it ends.
    EXPECT_EQ("", config.backgroundRightImgPath) << "names stay inside the style folder";

    AnnouncementButtonConfig absent(Parse(R"({"buttonWidth": 140})"), 0);
    AnnouncementButtonConfig empty(Parse(R"({"buttonTitle": ""})"), 0);
    // Absent and empty must stay apart, because an absent title takes the caller's text while an
    // empty one on the confirm button removes the button.
    EXPECT_FALSE(absent.btnTitle.has_value());
    ASSERT_TRUE(empty.btnTitle.has_value());
    EXPECT_EQ("", *empty.btnTitle);
}

TEST_F(NoticeLayoutTest, StylesFallBackToWhite) {
    EXPECT_NE(std::string::npos, AnnouncementManager::getPrefixPathByStyle(1).find("/BlueAlertImages"));
    // No style has the number 9, so the path is that of the White folder.
    EXPECT_NE(std::string::npos, AnnouncementManager::getPrefixPathByStyle(9).find("/WhiteAlertImages"));
    Json::Value layout;
    // The return value is the style whose layout was really loaded, which can differ from the one
    // asked for. Pictures have to be looked up with this returned style.
    EXPECT_EQ(AnnouncementManager::kStyleBlack, AnnouncementManager::getConfigData(2, &layout));
    EXPECT_TRUE(layout.isMember("AlertView"));
    // The tests' Custom folder has no layout: the White one serves, and its pictures with it.
    EXPECT_EQ("", AnnouncementManager::getConfigPathByStyle(AnnouncementManager::kStyleCustom));
    EXPECT_EQ(AnnouncementManager::kStyleWhite, AnnouncementManager::getConfigData(3, &layout));
    ASSERT_TRUE(layout.isMember("BannerView"));
    AnnouncementViewConfig title(layout["AlertView"]["title"], AnnouncementManager::kStyleWhite);
    EXPECT_NE(std::string::npos, title.backgroundLeftImgPath.find("WhiteAlertImages"));
}

TEST_F(NoticeLayoutTest, SmallScreensNarrowTheFrames) {
    const Json::Value dict = Parse(R"({"view": {"viewWidth": 280, "viewHeight": 100},
        "webView": {"viewWidth": 280, "viewHeight": 300, "horizontalViewWidth": 400, "horizontalViewHeight": 200}})");
    AnnouncementViewConfig tall(dict, 0);
    EXPECT_EQ((ui::Rect{0, 0, 280, 100}), tall.verticalViewFrame);
    EXPECT_EQ((ui::Rect{0, 0, 400, 200}), tall.webViewHorizontalViewFrame);
    // Takes effect for the config built after it. The same record then gives narrower frames: the
    // width of 280 becomes 238 upright and 180 in landscape, and the landscape web frame goes from
    // 400 by 200 to 300 by 180. The height of 100 is kept.
    SetScreen(320, 480);
    AnnouncementViewConfig small(dict, 0);
    EXPECT_EQ((ui::Rect{0, 0, 238, 100}), small.verticalViewFrame);
    EXPECT_EQ((ui::Rect{0, 0, 180, 100}), small.horizontalViewFrame);
    EXPECT_EQ((ui::Rect{0, 0, 300, 180}), small.webViewHorizontalViewFrame);
    // The long side decides: a 568-point screen turned to landscape is not small.
    SetScreen(320, 568);
    // In landscape the screen is only 320 points high. Judged by height alone it would count as
    // small and the width would shrink from 280; its long side is still 568, so the frame stays as
    // written.
    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeRight);
    EXPECT_EQ((ui::Rect{0, 0, 280, 100}), AnnouncementViewConfig(dict, 0).verticalViewFrame);
}

}  // namespace
