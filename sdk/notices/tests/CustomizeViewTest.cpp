#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "AnnouncementViewConfig.h"
#include "CustomizeView.h"
#include "NoticeTestSupport.h"
#include "Picture.h"
#include "UrlOpener.h"

namespace {

class CustomizeViewTest : public NoticeTest {
protected:
    // A section 280 by 300 hosting a web view, as the content area of a picture or web notice.
    std::shared_ptr<CustomizeView> HostingSection(int32_t contentType) {
        Json::Value dict;
        dict["view"]["viewWidth"] = 280;
        dict["view"]["viewHeight"] = 300;
        auto section = std::make_shared<CustomizeView>(std::make_shared<AnnouncementViewConfig>(dict, 0));
        section->contentType = contentType;
        section->contentWebView = std::make_shared<WebViewHost>(ui::Rect{0, 0, 280, 300});
        section->contentWebView->webView()->setDelegate(section.get());
        section->addSubview(section->contentWebView);
        return section;
    }
};

TEST_F(CustomizeViewTest, MissingSlicesAreLeftOut) {
    Json::Value dict;
    dict["view"]["viewWidth"] = 280;
    dict["view"]["viewHeight"] = 40;
    dict["backgroudColor"] = "#3366CC";
    dict["backgroudColorAlpha"] = 1;
    dict["backgroundLeftImage"] = "not_shipped.png";
    CustomizeView bare(std::make_shared<AnnouncementViewConfig>(dict, 0));
    EXPECT_TRUE(bare.subviews().empty());
    EXPECT_EQ(1.0f, bare.backgroundColor.a);

    dict["backgroundMidImage"] = "mid_top.png";
    dict["backgroundRightImage"] = "right_top.png";
    CustomizeView noLeft(std::make_shared<AnnouncementViewConfig>(dict, 0));
    EXPECT_FALSE(noLeft.leftBgView);
    ASSERT_TRUE(noLeft.strechBgView && noLeft.rightBgView);
    EXPECT_EQ((ui::Rect{0, 0, 230, 40}), noLeft.strechBgView->frame());
    EXPECT_EQ((ui::Rect{230, 0, 50, 40}), noLeft.rightBgView->frame());
    EXPECT_EQ(15, noLeft.strechBgView->image->leftCapWidth);
    EXPECT_EQ(15, noLeft.strechBgView->image->topCapHeight);

    // The fixed sections of the pop-up base take "left_bottom.png" and the like.
    CustomizeView bottom(ui::Rect{0, 0, 276, 40}, 2, 0);
    ASSERT_TRUE(bottom.leftBgView && bottom.strechBgView && bottom.rightBgView);
    EXPECT_EQ(44, bottom.leftBgView->image->height());
    EXPECT_EQ("", CustomizeView::getSubfixPathByPos(3));
}

TEST_F(CustomizeViewTest, ShortLabelsCentreAndTallOnesScroll) {
    CustomizeView section(ui::Rect{0, 0, 200, 100}, 1, 0);
    TextAttributes attributes;
    attributes.font = 10.0f;
    ui::Label* label = section.addLabelAsSubview("Hi", &attributes);
    EXPECT_EQ(&section, label->superview());
    EXPECT_FLOAT_EQ(100.0f, label->center().x);
    EXPECT_FLOAT_EQ(50.0f, label->center().y);
    EXPECT_EQ(10.0f, label->fontSize);

    label = section.addLabelAsSubview(std::string(400, 'x'), &attributes);
    auto* scroll = dynamic_cast<ui::ScrollView*>(label->superview());
    ASSERT_NE(nullptr, scroll) << "a tall text scrolls instead of being cut";
    EXPECT_EQ(&section, scroll->superview());
    EXPECT_EQ(0.0f, label->frame().y);
    EXPECT_GT(scroll->contentSize.height, 100.0f);
    EXPECT_EQ(label, section.addLabelAsSubview("Hi", &attributes)) << "one label, reused";
    EXPECT_EQ(&section, label->superview());
}

TEST_F(CustomizeViewTest, StoreLinksGoToTheSystemAndTheContentStays) {
    auto section = HostingSection(2);
    WebView* web = section->contentWebView->webView();
    web->LoadRequest("http://notices.test/page");
    EXPECT_FALSE(section->contentWebView->isHidden());
    const std::string store = "https://" + UrlOpener::StoreHost() + "/app/id123456789";
    web->clickLink(store);
    ASSERT_FALSE(UrlOpener::Get()->openedURLs().empty());
    EXPECT_EQ(store, UrlOpener::Get()->openedURLs().back());
    EXPECT_EQ("http://notices.test/page", web->url());
    EXPECT_FALSE(section->contentWebView->isHidden());
    EXPECT_TRUE(section->loadingView->isHidden());

    // A real failure afterwards still shows the retry prompt, which reloads the page, not the link.
    web->setHoldLoads(true);
    web->LoadRequest("http://notices.test/other");
    web->failLoad(-1009);
    EXPECT_FALSE(section->loadingView->isHidden());
    EXPECT_EQ("加载失败，点击重试", section->loadingView->wLbl->text);
    section->loadingView->didTap();
    EXPECT_EQ("http://notices.test/other", web->url());
}

TEST_F(CustomizeViewTest, PictureContentZoomsToFitInPortrait) {
    auto section = HostingSection(1);
    WebView* web = section->contentWebView->webView();
    web->setHoldLoads(true);
    web->LoadRequest("http://notices.test/picture");
    web->scrollView()->contentSize = ui::Size{640, 960};
    web->finishLoad();
    EXPECT_FLOAT_EQ(0.3125f, web->scrollView()->zoomScale());
    const std::vector<std::string> scripts = web->evaluatedScripts();
    EXPECT_NE(scripts.end(), std::find(scripts.begin(), scripts.end(), "document.body.style.zoom = 0.31;"));
    EXPECT_EQ(3u, scripts.size());

    // In landscape the page keeps its height and its scale 1; no script is sent.
    auto turned = HostingSection(1);
    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeLeft);
    WebView* other = turned->contentWebView->webView();
    other->setHoldLoads(true);
    other->LoadRequest("http://notices.test/picture");
    other->scrollView()->contentSize = ui::Size{640, 960};
    other->finishLoad();
    EXPECT_EQ(1.0f, other->scrollView()->zoomScale());
    EXPECT_EQ(280.0f, other->scrollView()->contentSize.width);
    EXPECT_TRUE(other->evaluatedScripts().empty());
}

TEST_F(CustomizeViewTest, RetryReloadsTheSameRequest) {
    auto section = HostingSection(2);
    WebView* web = section->contentWebView->webView();
    web->setHoldLoads(true);
    web->LoadRequest("http://notices.test/page");
    ASSERT_TRUE(section->loadingView);
    EXPECT_TRUE(section->contentWebView->isHidden());
    EXPECT_EQ("加载中...", section->loadingView->wLbl->text);
    EXPECT_FALSE(section->loadingView->tapGest->enabled);
    web->failLoad(-1009);
    EXPECT_EQ("加载失败，点击重试", section->loadingView->wLbl->text);
    EXPECT_EQ(220.0f, section->loadingView->wLbl->bounds().width);
    EXPECT_TRUE(section->loadingView->tapGest->enabled);
    EXPECT_EQ(section->loadingView.get(), section->loadingView->refreshView->superview());
    EXPECT_TRUE(section->loadingView->tapGest->fire());
    EXPECT_EQ(2u, web->history().size());
    EXPECT_EQ("http://notices.test/page", web->url());
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ("加载中...", section->loadingView->wLbl->text);
    EXPECT_EQ(nullptr, section->loadingView->refreshView->superview());
}

}  // namespace
