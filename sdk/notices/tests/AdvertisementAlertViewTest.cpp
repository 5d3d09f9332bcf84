/*
 * Tests the ad card from its buttons and picture gallery up to the facade that shows and closes
 * it. Cards are built from three sample ads, or from an ad stored in the database, and driven by
 * simulated taps, scrolls and turns. Timers, animations and queued layouts advance while Pump
 * runs, so checks on their results come after it. Results are read from frames, from the pop-up
 * found in the window, from the ad observer and from the recorded ad events, which tests clear
 * just before the action they measure.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdvertisementAlertView.h"
#include "AdvertisementBtn.h"
#include "AtomicFile.h"
#include "ImageCache.h"
#include "ImageGalleryView.h"
#include "ImageURLView.h"
#include "JqGameWebViewController.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "NoticesTestBase.h"
#include "Picture.h"
#include "PlistJson.h"

namespace {

// Collects the reported tags in order, so a test can check both their number and their text.
class Listener : public JqADObserver {
public:
    void OnADNotify(std::string& tag) override { tags.push_back(tag); }
    std::vector<std::string> tags;
};

// The ad card on the sample bundle, or on a bundle of its own whose ad configuration a test writes.
class AdvertisementAlertViewTest : public NoticesTestBase {
protected:
    // Takes the observer away first, because the tests register a Listener from their own stack,
    // which is gone by now. The bundle folder is deleted after the base class has finished, and
    // only if a test made one.
    void TearDown() override {
        JqPlatform::GetInstance()->JqSetADObserver(nullptr);
        NoticesTestBase::TearDown();
        if (!mBundle.empty()) std::system(("rm -rf '" + mBundle + "'").c_str());
    }

    // Points the app's bundle at a folder whose ad configuration is config (none when null).
    void UseAdConfig(const Json::Value& config) {
        mBundle = mRoot.Path() + "/bundle";
        const std::string folder = mBundle + "/JqPlatformResources.bundle/AdvertisementResources";
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
        if (!config.isNull()) {
            plist_t root = JsonToPlist(config);
            ASSERT_TRUE(WritePlistFile(folder + "/AdvertisementConfig.plist", root, 0600));
            // The tree made by JsonToPlist belongs to the caller and is freed once the file is
            // written.
            plist_free(root);
        }
        // Switched last, when the folder is complete. A test may call this again: the same folder
        // is used and its configuration overwritten.
        AppConfiguration::Get()->setBundlePath(mBundle);
    }

    static AdvertisementInfo Ad(const std::string& id, const std::string& link) {
        AdvertisementInfo ad;
        ad.adID = id;
        ad.adJumpUrl = link;
        return ad;
    }
    static std::vector<AdvertisementInfo> ThreeAds() {
        // The middle ad has no link on purpose: it stands for a picture whose tap must do nothing.
        return {Ad("a1", "http://zms.example/a1"), Ad("a2", ""), Ad("a3", "http://zms.example/a3")};
    }
    static ui::Rect Frame(const std::shared_ptr<ui::View>& view) { return view->frame(); }

    std::string mBundle;
};

TEST_F(AdvertisementAlertViewTest, TwoConfiguredButtonsShareTheRowUnderTheGallery) {
    auto card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1);
    // The numbers add up from the top: a margin of 10, the gallery of 140 and another 10 put the
    // row at 160, and its height of 70 gives the card 230.
    EXPECT_EQ((ui::Rect{10, 10, 280, 140}), Frame(card->contentView));
    EXPECT_EQ((ui::Rect{0, 160, 300, 70}), Frame(card->bottomView));
    ASSERT_EQ(2u, card->buttons.size());
    // Across the row, three margins of 10 and two buttons of 135 make up the 300.
    EXPECT_EQ((ui::Rect{10, 10, 135, 50}), Frame(card->buttons[0]));
    EXPECT_EQ((ui::Rect{155, 10, 135, 50}), Frame(card->buttons[1]));
    EXPECT_EQ("AD_RESUME", card->buttons[0]->btnTag);
    EXPECT_EQ("继续游戏", card->buttons[0]->currentTitle());
    EXPECT_EQ(230.0f, card->bounds().height);
    EXPECT_EQ((ui::Rect{0, 0, 300, 230}), card->verticalViewFrame);
    EXPECT_EQ(card->verticalViewFrame, card->horizontalViewFrame);
    EXPECT_EQ(YrAlertView::kTag, card->tag);

    // A button tells the ad observer its tag and nothing else happens; without one nothing at all.
    card->show();
    // This first tap has no observer to reach. The list below must therefore hold one entry, from
    // the second tap.
    card->buttons[1]->sendActions(ui::kTouchUpInside);
    Listener listener;
    JqPlatform::GetInstance()->JqSetADObserver(&listener);
    card->buttons[1]->sendActions(ui::kTouchUpInside);
    EXPECT_EQ(std::vector<std::string>{"AD_EXIT"}, listener.tags);
    // A button leaves the card on screen; closing it is left to whoever hears the tag.
    EXPECT_EQ(card.get(), YrAlertView::getPopedView());
    card->dismiss();
}

TEST_F(AdvertisementAlertViewTest, ButtonEntriesWithoutConfigurationOrOutOfShape) {
    // Without a configuration file the card falls back to a single closing button, with margins of
    // 5 on each side: 300 less 10 is 290.
    UseAdConfig(Json::Value());
    auto card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1);
    ASSERT_EQ(1u, card->buttons.size());
    EXPECT_EQ((ui::Rect{5, 10, 290, 50}), Frame(card->buttons[0]));
    EXPECT_EQ("关闭", card->buttons[0]->currentTitle());
    EXPECT_EQ("AD_RESUME", card->buttons[0]->btnTag);
    EXPECT_EQ(70.0f, card->bottomView->bounds().height);
    EXPECT_EQ(230.0f, card->bounds().height);

    // Three entries, the middle one no dictionary: two buttons in the first two thirds; the
    // tag-less one reports an empty text.
    Json::Value config(Json::objectValue);
    Json::Value untagged(Json::objectValue);
    untagged["title"] = "A";
    untagged["bgColor"] = "#36C";  // malformed: clear
    config["AD_PAUSE"].append(untagged);
    config["AD_PAUSE"].append("not a button");
    Json::Value tagged(Json::objectValue);
    tagged["tag"] = "T";
    tagged["title"] = "";
    config["AD_PAUSE"].append(tagged);
    UseAdConfig(config);
    card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1);
    ASSERT_EQ(2u, card->buttons.size());
    // The width is shared among all three entries, the unusable one included: 300 less four
    // margins of 10 is 260, a third of it 86.67. The second button starts at 10 + 86.67 + 10 =
    // 106.67.
    EXPECT_EQ((ui::Rect{10, 10, 86.666664f, 50}), Frame(card->buttons[0]));
    EXPECT_NEAR(106.6667f, Frame(card->buttons[1]).x, 1e-3f);
    EXPECT_NEAR(86.6667f, Frame(card->buttons[1]).width, 1e-3f);
    EXPECT_EQ("", card->buttons[1]->currentTitle());
    Listener listener;
    JqPlatform::GetInstance()->JqSetADObserver(&listener);
    card->buttons[0]->sendActions(ui::kTouchUpInside);
    // The list holds one empty text, which differs from an empty list: the observer was called.
    EXPECT_EQ(std::vector<std::string>{""}, listener.tags);

    // An empty list gives no button.
    config["AD_PAUSE"] = Json::Value(Json::arrayValue);
    UseAdConfig(config);
    // A list that is present but empty does not bring back the closing button of the case without
    // configuration.
    EXPECT_TRUE(AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1)->buttons.empty());
}

TEST_F(AdvertisementAlertViewTest, ButtonPicturesStretchWithSixPointCapsAndAdsCoverTheirPage) {
    Json::Value config(Json::objectValue);
    Json::Value pictured(Json::objectValue);
    pictured["tag"] = "P";
    pictured["image"] = "ad_btn.png";
    config["AD_PAUSE"].append(pictured);
    Json::Value missing = pictured;
    missing["image"] = "not_shipped.png";
    config["AD_PAUSE"].append(missing);
    UseAdConfig(config);
    std::vector<uint8_t> png;
    // A side of 13 pixels splits into two caps of 6 and one pixel between them to stretch.
    ASSERT_TRUE(Picture(13, 13).EncodePNG(&png));
    // Written after UseAdConfig, which creates the folder, and before the card is built, which
    // looks for the picture.
    ASSERT_TRUE(WriteFileAtomically(mBundle + "/JqPlatformResources.bundle/AdvertisementResources/ad_btn.png",
                                    std::string(png.begin(), png.end()), 0600, 0700));

    auto card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1);
    ASSERT_EQ(2u, card->buttons.size());
    std::shared_ptr<const Picture> image = card->buttons[0]->backgroundImage(ui::kStateNormal);
    ASSERT_TRUE(image);
    EXPECT_EQ(6, image->leftCapWidth);
    EXPECT_EQ(6, image->topCapHeight);
    // A picture that cannot be found costs the button its background, not its place in the row.
    EXPECT_FALSE(card->buttons[1]->backgroundImage(ui::kStateNormal));

    // Each page's picture covers it at the screen's scale (2 here), cut at its edges.
    for (const auto& picture : card->contentView->imageViews()) {
        EXPECT_EQ(ui::kContentModeScaleAspectFill, picture->contentMode);
        EXPECT_TRUE(picture->clipsToBounds);
        EXPECT_EQ(2.0f, picture->contentScaleFactor);
        EXPECT_EQ(140.0f, picture->frame().height);
    }
}

TEST_F(AdvertisementAlertViewTest, TheGalleryTurnsByItselfAndReportsEveryScroll) {
    auto gallery = ImageGalleryView::initWithFrame(ui::Rect{10, 10, 280, 140});
    gallery->setImgList(ThreeAds());
    EXPECT_TRUE(gallery->pageControl()->showsDots());
    EXPECT_EQ(3, gallery->pageControl()->numberOfPages());
    // Three pages of 280 each.
    EXPECT_EQ(840.0f, gallery->scrollView()->contentSize.width);
    // Drops what filling the gallery may have recorded, so the list below holds the timer's turn
    // alone.
    AnalyticsInterface::ResetForTests();

    // The extra 0.4 seconds let the scroll animation finish but are too short for a second turn.
    Pump(ImageGalleryView::kDefaultLoopSeconds + 0.4);  // one turn and its animation
    EXPECT_EQ(280.0f, gallery->scrollView()->contentOffset().x);
    EXPECT_EQ(1, gallery->pageControl()->currentPage());
    EXPECT_EQ(std::vector<std::string>{"1:a2"}, AdEvents());
    // Two more turns: from page 1 to page 2, then back to page 0.
    Pump(ImageGalleryView::kDefaultLoopSeconds * 2);
    EXPECT_EQ(0.0f, gallery->scrollView()->contentOffset().x);  // wrapped round after the last page

    // The picture views follow the pages: page 2 has one of them.
    bool onPage2 = false;
    // One match among the picture views is enough. Page 2 starts at 2 x 280 = 560.
    for (const auto& picture : gallery->imageViews()) onPage2 |= picture->frame().x == 560.0f;
    EXPECT_TRUE(onPage2);

    // One ad: no dots, and the timer turns to page 0 again.
    gallery->setImgList({Ad("solo", "")});
    gallery->setLoopTime(1.5);
    EXPECT_FALSE(gallery->pageControl()->showsDots());
    AnalyticsInterface::ResetForTests();
    // With a loop of 1.5 seconds, 1.9 seconds hold exactly one turn.
    Pump(1.9);
    EXPECT_EQ(0.0f, gallery->scrollView()->contentOffset().x);
    // The offset has not changed, yet the turn is recorded: an event does not need a move to
    // another page.
    EXPECT_EQ(std::vector<std::string>{"1:solo"}, AdEvents());
    EXPECT_TRUE(gallery->timerRunning());
}

TEST_F(AdvertisementAlertViewTest, APictureWithALinkClosesTheCardAndOpensTheBrowser) {
    auto card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1);
    card->show();
    ImageGalleryView* gallery = card->contentView.get();
    gallery->scrollView()->setContentOffset(ui::Point{280, 0}, false);
    // The jump to page 1 is a scroll and may record an event itself, so the list is cleared
    // between scroll and tap.
    AnalyticsInterface::ResetForTests();
    gallery->didTap();  // a2 has no link
    EXPECT_TRUE(AdEvents().empty());
    // The tap on a picture without a link neither records anything nor closes the card.
    EXPECT_EQ(card.get(), YrAlertView::getPopedView());

    gallery->scrollView()->setContentOffset(ui::Point{560, 0}, false);
    AnalyticsInterface::ResetForTests();
    gallery->didTap();
    // A tap is recorded with 2 before the ad's id, where the gallery test sees 1 for a scroll.
    EXPECT_EQ(std::vector<std::string>{"2:a3"}, AdEvents());
    // Lets the closing animation end; until then the card would still be found in the window.
    Pump(1.0);
    EXPECT_EQ(nullptr, YrAlertView::getPopedView());
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ("http://zms.example/a3", browser->webView()->url());
    // Closes the browser too, so that it does not outlive the test.
    browser->dismiss();
}

TEST_F(AdvertisementAlertViewTest, TheCardTurnsWithTheDevice) {
    auto card = AdvertisementAlertView::initWithFrame(ui::Rect{0, 0, 300, 300}, ThreeAds(), 1);
    // Below 8.0 the pop-up rotates itself, which makes the turn visible in its transform.
    DeviceSettings::Get()->setSystemVersion("7.0");
    card->show();
    // Covers the queued first layout, which centres the card, and the 0.3 seconds of the opening
    // animation.
    Pump(0.5);
    // Half of a window of 320 by 568 points.
    EXPECT_EQ(160.0f, card->center().x);
    EXPECT_EQ(284.0f, card->center().y);
    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeLeft);
    // Checked before any pumping: the card notes the new orientation at once, while its turn is
    // still to be animated.
    EXPECT_EQ(ui::kOrientationLandscapeLeft, card->previousOrientation);
    Pump(1.0);
    const ui::Transform turned = card->transform();
    // A quarter turn has cosine 0 in a and sine 1 in b. The tolerance allows for rounding of the
    // angle.
    EXPECT_NEAR(0.0f, turned.a, 1e-5f);
    EXPECT_NEAR(1.0f, turned.b, 1e-5f);
    // Unknown orientations are ignored.
    ui::Orientation::setDeviceOrientation(5);
    EXPECT_EQ(ui::kOrientationLandscapeLeft, card->previousOrientation);
    card->dismiss();
}

TEST_F(AdvertisementAlertViewTest, TheFacadeShowsStoredPauseAdsAndClosesWhateverPopUpIsShown) {
    JqPlatform* facade = JqPlatform::GetInstance();
    // A value that gets no special treatment: the loop below shows that the type does not decide
    // whether the card appears.
    const _eADType anyType = static_cast<_eADType>(7);
    // The switch is off in the sample configuration.
    facade->JqShowAD(anyType);
    EXPECT_EQ(nullptr, YrAlertView::getPopedView());

    Json::Value config(Json::objectValue);
    // Turns the switch on, so that the next call gets past it and fails for want of ads instead.
    config["NeedUpdateAd"] = true;
    UseAdConfig(config);
    facade->JqShowAD(anyType);
    EXPECT_EQ(nullptr, YrAlertView::getPopedView()) << "no pause ads stored";

    AdvertisementDBHelper* ads = AdvertisementDBHelper::shareInstance();
    NexoImgManger::sharedImgManger()->ResetForTests();
    // The file name matches the hashValue "h1" of the ad below, and the bytes are in the cache
    // before the ad is shown.
    ASSERT_TRUE(ImageCache::sharedImageCache()->storeBytes("h1.png", {1, 2, 3}));
    Json::Value ad(Json::objectValue);
    ad["adid"] = "p1";
    ad["picUrl"] = "http://127.0.0.1:1/p1.png";
    ad["hashValue"] = "h1";
    ASSERT_TRUE(ads->saveAdInfo(AdvertisementInfo::getInfoByDict(ad).toDict()));
    Json::Value relation(Json::objectValue);
    relation["adid"] = "p1";
    // The relation ties the ad to its position; the ad record and this one are both in place
    // before the first show.
    relation["posid"] = "1";
    ASSERT_TRUE(ads->saveAdRelation(relation));

    // Each round closes its card and waits, since a card still on screen would keep the next from
    // being shown.
    for (int32_t type : {0, 1, 42}) {
        facade->JqShowAD(static_cast<_eADType>(type));
        auto* card = dynamic_cast<AdvertisementAlertView*>(YrAlertView::getPopedView());
        ASSERT_NE(nullptr, card) << type;
        EXPECT_EQ(1u, card->contentView->imgList().size());
        facade->JqCloseAD(static_cast<_eADType>(type));
        // Closing is animated, so the card leaves the window during the pump.
        Pump(0.5);
        EXPECT_EQ(nullptr, YrAlertView::getPopedView()) << type;
    }
    // Any pop-up of the family closes.
    auto other = std::make_shared<YrAlertView>("title", "message", 0);
    other->show();
    ASSERT_EQ(other.get(), YrAlertView::getPopedView());
    facade->JqShowAD(anyType);
    EXPECT_EQ(other.get(), YrAlertView::getPopedView()) << "one pop-up at a time";
    facade->JqCloseAD(anyType);
    Pump(0.5);
    EXPECT_EQ(nullptr, YrAlertView::getPopedView());
}

}  // namespace
