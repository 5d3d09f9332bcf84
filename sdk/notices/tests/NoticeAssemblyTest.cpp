/*
 * Builds notice pop-ups from layout records and checks their frames, buttons, texts and reports. A
 * pop-up comes either from constructAlertView with a given record or from getAlertViewWithStyle,
 * which finds the layout by style. Its sections are stacked from the top as title, content and
 * bottom row, so their heights add up to the height of the pop-up. The tests find the finished
 * views by tag, because a rebuild may replace them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "AnnouncementAlertView.h"
#include "AnnouncementManager.h"
#include "CustomizeButton.h"
#include "CustomizeView.h"
#include "NoticeTestSupport.h"
#include "PushMessageDataModel.h"

namespace {

using Manager = AnnouncementManager;

// No viewLeft is written; an absent number reads as 0, so the sections start at the left edge.
Json::Value Frame(float top, float height) {
    Json::Value frame;
    frame["viewTop"] = top;
    frame["viewWidth"] = 280;
    frame["viewHeight"] = height;
    return frame;
}

// The example layout: title at 0 (40 high), content at 40 (150 high), bottom 44 high at y 0,
// buttons 44 high at y 0.
Json::Value ExampleEntry() {
    Json::Value entry;
    entry["title"]["view"] = Frame(0, 40);
    entry["title"]["font"]["labelWidth"] = 280;
    entry["title"]["font"]["labelHeight"] = 40;
    entry["content"]["view"] = Frame(40, 150);
    // The top of 0 counts from the end of the content, not from the top of the pop-up: the row
    // ends up at 40 + 150 = 190.
    entry["bottom"]["view"] = Frame(0, 44);
    // No buttonTitle is set, so the titles given by the caller are used.
    for (const char* button : {"cancelButton", "confirmButton"}) {
        entry[button]["buttonWidth"] = 100;
        entry[button]["buttonHeight"] = 44;
    }
    return entry;
}

class NoticeAssemblyTest : public NoticeTest {
protected:
    std::shared_ptr<AnnouncementAlertView> Build(const Json::Value& entry,
                                                 const std::shared_ptr<PushMessageDataModel>& notice) {
        // A notice without a URL has nothing to open, so it passes an empty block, and an empty
        // block gives no confirm button.
        Manager::Block confirm = notice->msgUrl.empty() ? Manager::Block() : [] {};
        return Manager::constructAlertView(
            entry, 0, Manager::kCancelTitle, [] {}, Manager::kConfirmTitle, confirm, notice);
    }
    static ui::Rect FrameOf(ui::View& alert, int32_t tag) {
        ui::View* view = alert.viewWithTag(tag);
        // The rectangle of -1 values cannot equal an expected frame, so a tag that is not found
        // fails the comparison instead of reading through null.
        return view ? view->frame() : ui::Rect{-1, -1, -1, -1};
    }
};

TEST_F(NoticeAssemblyTest, TheExamplePopUpIs234High) {
    auto alert = Build(ExampleEntry(), Notice("P1", 1, "", ""));
    ASSERT_TRUE(alert);
    // The height is the sum of the sections: 40 + 150 + 44 = 234.
    EXPECT_EQ((ui::Rect{0, 0, 280, 234}), alert->frame());
    EXPECT_EQ((ui::Rect{0, 190, 280, 44}), FrameOf(*alert, Manager::kBottomTag));
    EXPECT_EQ((ui::Rect{0, 190, 280, 44}), FrameOf(*alert, Manager::kCancelTag)) << "one button spans the width";
    EXPECT_EQ(nullptr, alert->viewWithTag(Manager::kConfirmTag));
    EXPECT_EQ(Manager::kCancelTitle, alert->cancelButton->currentTitle());
    EXPECT_EQ((ui::Rect{0, 0, 280, 234}), alert->verticalViewFrame);
    EXPECT_EQ(3u, alert->contentViews.size());
    EXPECT_EQ(YrAlertView::kTag, alert->tag);
    EXPECT_EQ(6.0f, alert->cornerRadius);
}

TEST_F(NoticeAssemblyTest, TwoButtonsShareARow) {
    auto alert = Build(ExampleEntry(), Notice("P2", 1, "", "http://notices.test/p2"));
    // The 280 points of the row are split evenly into 140 and 140. The buttonWidth of 100 in the
    // record does not decide the width.
    EXPECT_EQ((ui::Rect{0, 190, 140, 44}), FrameOf(*alert, Manager::kCancelTag));
    EXPECT_EQ((ui::Rect{140, 190, 140, 44}), FrameOf(*alert, Manager::kConfirmTag));
    // The cancel button has its own member and is not counted among otherButtons.
    ASSERT_EQ(1u, alert->otherButtons.size());
    EXPECT_EQ(Manager::kConfirmTitle, alert->otherButtons[0]->currentTitle());
}

TEST_F(NoticeAssemblyTest, ButtonTitlesFromTheRecordOrTheCaller) {
    Json::Value entry = ExampleEntry();
    // An empty title is not the same as none. For the confirm button it removes the button even
    // though the notice has a URL; for the cancel button it only brings back the caller's title.
    entry["confirmButton"]["buttonTitle"] = "";
    entry["cancelButton"]["buttonTitle"] = "";
    auto alert = Build(entry, Notice("P3", 1, "", "http://notices.test/p3"));
    EXPECT_EQ(nullptr, alert->viewWithTag(Manager::kConfirmTag)) << "an empty record title gives no confirm button";
    EXPECT_EQ(Manager::kCancelTitle, alert->cancelButton->currentTitle()) << "an empty cancel title falls back";
    // With the confirm button gone, the cancel button takes the full width again.
    EXPECT_EQ(280.0f, FrameOf(*alert, Manager::kCancelTag).width);

    entry["confirmButton"]["buttonTitle"] = "去看看";
    alert = Build(entry, Notice("P4", 1, "", "http://notices.test/p4"));
    EXPECT_EQ("去看看", alert->otherButtons.at(0)->currentTitle());
}

TEST_F(NoticeAssemblyTest, TextNotices) {
    Json::Value layout;
    // Uses the White layout from the layout files instead of the example, so the title of 40, the
    // content of up to 200 and the bottom of 44 come from there.
    Manager::getConfigData(0, &layout);
    const Json::Value& entry = layout["AlertView"];

    auto alert = Build(entry, Notice("T1", 0, "", "http://notices.test/t1"));
    auto* area = dynamic_cast<CustomizeView*>(alert->viewWithTag(Manager::kContentTag));
    ASSERT_NE(nullptr, area);
    bool showsUrl = false;
    for (const auto& view : area->subviews()) {
        auto* label = dynamic_cast<ui::Label*>(view.get());
        if (label && label->text == "http://notices.test/t1") showsUrl = true;
    }
    EXPECT_TRUE(showsUrl) << "an empty content shows the URL";
    // A single line fits in the area, so the text is a plain label without a scroll view.
    EXPECT_EQ(nullptr, alert->viewWithTag(YrAlertView::kScrollTextTag));
    auto* title = alert->viewWithTag(Manager::kTitleTag);
    ASSERT_NE(nullptr, title);
    // The label is the last subview of the title section, on top of whatever lies behind it.
    auto* titleLabel = dynamic_cast<ui::Label*>(title->subviews().back().get());
    ASSERT_NE(nullptr, titleLabel);
    EXPECT_EQ("系统公告", titleLabel->text);
    // The area shrinks to its text, and the pop-up with it.
    EXPECT_LT(area->frame().height, 200.0f);
    EXPECT_FLOAT_EQ(40.0f + area->frame().height + 44.0f, alert->frame().height);

    auto overlong = Build(entry, Notice("T2", 0, std::string(3000, 'x'), ""));
    auto* scroll = dynamic_cast<ui::ScrollView*>(overlong->viewWithTag(YrAlertView::kScrollTextTag));
    ASSERT_NE(nullptr, scroll) << "an overlong text scrolls";
    // Content higher than its bounds is what makes the text scrollable at all.
    EXPECT_GT(scroll->contentSize.height, scroll->bounds().height);
    const uint32_t flashes = scroll->scrollIndicatorFlashes();
    EXPECT_GE(flashes, 1u);
    // The area stops growing at 200, so even 3000 characters give a pop-up of at most 40 + 200 +
    // 44 = 284.
    EXPECT_LE(overlong->frame().height, 40.0f + 200.0f + 44.0f);
}

TEST_F(NoticeAssemblyTest, ARebuildKeepsTheNoticesStyle) {
    int closed = 0;
    auto blue = Manager::getAlertViewWithStyle(
        Manager::kStyleBlue, Manager::kCancelTitle, [&closed] { ++closed; }, Manager::kConfirmTitle, nullptr,
        Notice("B1", 2, "", "", 2));
    ASSERT_TRUE(blue);
    // Looks the title up anew on each call, since resizeAlertView builds the sections again and a
    // pointer kept from before could refer to a removed view.
    auto titleColour = [&blue] { return blue->viewWithTag(Manager::kTitleTag)->backgroundColor; };
    const ui::Color blueBar = ui::Color::Rgba(0x33 / 255.0f, 0x66 / 255.0f, 0xCC / 255.0f, 1);
    EXPECT_EQ(blueBar, titleColour());
    // Kept only to compare identity after the rebuild. A new web view would have to load the
    // notice again.
    WebViewHost* web = blue->contentWebView.get();
    ASSERT_NE(nullptr, web);
    blue->resizeAlertView();
    EXPECT_EQ(blueBar, titleColour()) << "not the White layout";
    EXPECT_EQ(web, blue->contentWebView.get()) << "the content web view is reused";
    // The reused web view must also sit in the new content section, not merely be held by the
    // pop-up.
    EXPECT_EQ(web, blue->viewWithTag(Manager::kContentTag)->subviews().back().get());
    // A web notice's pop-up is as high as the sections and the web content frame.
    EXPECT_EQ((ui::Rect{0, 0, 280, 40 + 300 + 44}), blue->verticalViewFrame);
    // A second rebuild, after which the button is read from the pop-up again. The press must run
    // the caller's block exactly once, so blocks are neither lost nor added twice by rebuilding.
    blue->resizeAlertView();
    blue->cancelButton->sendActions(ui::kTouchUpInside);
    EXPECT_EQ(1, closed) << "the rebuilt button runs the block";

    // A style without a layout builds with the White one and keeps to it.
    auto custom = Manager::getAlertViewWithStyle(
        Manager::kStyleCustom, Manager::kCancelTitle, [] {}, "", nullptr, Notice("C1", 1, "", "", 4));
    ASSERT_TRUE(custom);
    // The pop-up records the style it was really built with, so that a later rebuild takes the
    // same layout.
    EXPECT_EQ(Manager::kStyleWhite, custom->style);
    // A layout entry that is not a dictionary gives no pop-up at all, and callers have to be ready
    // for null.
    EXPECT_EQ(nullptr,
              Manager::constructAlertView(Json::Value("no"), 0, "", nullptr, "", nullptr, Notice("N", 1, "", "")));
}

TEST_F(NoticeAssemblyTest, ShowingReportsTheNotice) {
    auto alert = Build(ExampleEntry(), Notice("S1", 1, "", ""));
    auto other = Build(ExampleEntry(), Notice("S2", 1, "", ""));
    alert->show();
    // Only a pop-up that really appears is reported, so the refused one leaves no event.
    other->show();  // refused: the first is on screen
    EXPECT_EQ((std::vector<std::string>{"1:S1"}), NoticeEvents());
}

}  // namespace
