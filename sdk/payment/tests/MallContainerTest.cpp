/*
 * Drives the payment container, UITotalViewController, through opening, buying, showing a result,
 * buying again and closing, on a test screen where Advance moves time along. The fixture builds a
 * root controller, two products and a recording delegate. Most tests then call Open, poke the
 * container as its child pages would, and compare the ordered list of delegate calls. Because
 * whole lists are compared, an extra or missing callback fails a test as surely as a wrong one.
 * The last test needs no screen flow: it checks the static function that words the first-purchase
 * offer.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakePaymentPeer.h"
#include "GameProductModel.h"
#include "HttpConnection.h"
#include "PayMallCommands.h"
#include "PayTool.h"
#include "RequestInfo.h"
#include "ScreenFixture.h"
#include "UIProgressHud.h"
#include "UITotalViewController.h"
#include "VqGlobalInfoManager.h"
#include "WebViewHost.h"

using namespace Corvane::Tally::IAP;

namespace {

// Sits between a gift's name and its number in the expected offer texts.
const std::string kTimes = "\xC3\x97";

// Stands in for the pay flow: writes down what the container tells it.
class PayFlow : public UITotalViewControllerDelegate {
public:
    void onRequstPay(const std::shared_ptr<GameProductModel>& product) override {
        // A null product is written as "none" and a product without an id as "?", so the two cases
        // stay distinct in the recorded list.
        heard.push_back("pay " + (product ? product->productId.value_or("?") : std::string("none")));
    }
    void onH5RequestPayProduct(const std::string& productId, const std::string& itemCount, const std::string& zoneId,
                               bool deposit, const std::string& productType) override {
        // The fields are joined by spaces in parameter order with the flag as 1 or 0, for example
        // "h5pay p0 60 2 1 Consumable".
        heard.push_back("h5pay " + productId + " " + itemCount + " " + zoneId + " " + (deposit ? "1" : "0") + " " +
                        productType);
    }
    void onRefreshRepay() override { heard.push_back("repay"); }
    void onUITotalViewWillOpened() override { heard.push_back("opened"); }
    void onUITotalViewDidClosed() override { heard.push_back("closed"); }
    void onH5LoadSucess(const std::string& page) override { heard.push_back("loaded " + page); }
    std::vector<std::string> heard;
};

class Log : public ILogDelegate {
public:
    void logwithMessage(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

// Owns the container and what it points at. The container gets mFlow by address and the global
// manager gets mRoot as a raw pointer, so both must live for as long as the container is used.
class MallContainerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        mRoot = std::make_shared<ui::ViewController>();
        mWindow->setRootViewController(mRoot);
        VqGlobalInfoManager::singleton()->parentVc = mRoot.get();
        mGoods = std::make_shared<PayGoodsResovle>();
        // The currency name starts as "x" so that a test can see the container replace it with its
        // own coin name.
        mGoods->Products = GameProductsModel::gameProductsModel(std::string("x"), std::string());
        for (const char* id : {"p0", "p1"}) {
            mGoods->Products->products.push_back(
                GameProductModel::gameProductModel(std::string(), std::string(id), std::string("600"),
                                                   std::string("60"), std::string("0"), std::string()));
        }
        // p1 loses its coin count while p0 keeps 60, giving the web purchase test a product that
        // is known but cannot be bought.
        mGoods->Products->products[1]->coinCount.reset();
        mMall = UITotalViewController::totalControllerWithGameCoinIcon(nullptr, "钻石");
        mMall->delegate = &mFlow;
        mMall->setGoodsResolve(mGoods);
    }
    void TearDown() override {
        // The container goes first, then pending requests are pumped until none is in flight, and
        // only then is the screen taken down. This keeps a late reply from arriving after the
        // fixture has been dismantled.
        mMall.reset();
        PumpUntil([] { return HttpConnection::InFlight() == 0; });
        ScreenFixture::TearDown();
    }
    // Presentation gets 0.3 seconds to finish before the mall is asked for. Globals that select a
    // web page have to be set before this call, because showMall picks the page.
    void Open() {
        mMall->presentViewController(nullptr);
        Advance(0.3);
        mMall->showMall(true);
    }
    std::shared_ptr<ui::ViewController> Child(int type) { return mMall->getViewController(type); }

    std::shared_ptr<ui::ViewController> mRoot;
    std::shared_ptr<PayGoodsResovle> mGoods;
    std::shared_ptr<UITotalViewController> mMall;
    PayFlow mFlow;
};

}  // namespace

TEST_F(MallContainerTest, WithoutAParentControllerItLogsAndShowsNothing) {
    VqGlobalInfoManager::singleton()->parentVc = nullptr;
    Log log;
    PayTool::singleton()->LogDelegate = &log;
    bool completed = false;
    mMall->presentViewController([&] { completed = true; });
    Advance(0.5);
    // The completion callback belongs to a finished presentation, so it stays silent when there is
    // no parent to present on.
    EXPECT_FALSE(completed);
    EXPECT_EQ(nullptr, mRoot->presentedViewController());
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_NE(std::string::npos, log.lines[0].find("VqTally Log:parent view controller null"));
    PayTool::singleton()->LogDelegate = nullptr;
}

TEST_F(MallContainerTest, PresentingShowsTheWaitingOverlayThenTheNativeMallOnce) {
    bool completed = false;
    mMall->presentViewController([&] { completed = true; });
    Advance(0.3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(mMall.get(), mRoot->presentedViewController());
    // The overlay is up as soon as the container is presented, before any mall page has been
    // chosen.
    EXPECT_TRUE(mMall->hud()->isShowing());
    EXPECT_EQ("正在进入安全支付环境", mMall->hud()->labelText());
    EXPECT_EQ((std::vector<std::string>{"opened"}), mFlow.heard);
    // The mask holds the single bit 1, matching the orientation value 1 that the native pages use
    // for portrait.
    EXPECT_EQ(1u << 1, mMall->supportedInterfaceOrientations());

    mMall->showMall(true);
    EXPECT_EQ(UITotalViewController::kNativeMall, mMall->currentType());
    EXPECT_EQ("钻石", mGoods->Products->name.value_or(""));  // the container names the currency
    mMall->showMall(true);                                   // already open and not buying again: nothing
    // Both counts stay at one after the second showMall, which shows that the repeated call
    // neither built nor attached another page.
    EXPECT_EQ(1u, mMall->cachedChildren());
    EXPECT_EQ(1u, mMall->childViewControllers().size());
}

TEST_F(MallContainerTest, APurchaseSlidesToTheNativeResultAndBuyingAgainSlidesBack) {
    Open();
    // Holding the mall page here lets the test inspect its view after the container has detached
    // it.
    std::shared_ptr<ui::ViewController> mall = Child(UITotalViewController::kNativeMall);
    mMall->onRequstPay(0);
    EXPECT_TRUE(mMall->isPaying());
    // Touches on the mall are off while a payment runs, so a second product cannot be tapped in
    // the meantime.
    EXPECT_FALSE(mall->view()->userInteractionEnabled);
    mMall->setPaySucceded();
    // The result flag is set at once, but the current type is checked only after the slide has had
    // 0.4 seconds to run.
    EXPECT_TRUE(mMall->isResultShowing());
    Advance(0.4);
    EXPECT_EQ(UITotalViewController::kNativeResult, mMall->currentType());
    EXPECT_EQ(nullptr, mall->view()->superview());
    EXPECT_EQ(0.0f, Child(UITotalViewController::kNativeResult)->view()->frame().x);
    mMall->setPaySucceded();  // a result is shown: ignored
    EXPECT_EQ(UITotalViewController::kNativeResult, mMall->currentType());

    // Buying again only marks the container as repaying and tells the delegate. The page changes
    // with the next showMall, which the repaying flag keeps from being ignored as a repeat.
    mMall->onContinueToBuy();
    EXPECT_TRUE(mMall->isRepaying());
    mMall->showMall(true);  // the pay flow refreshed the goods
    Advance(0.4);
    EXPECT_EQ(UITotalViewController::kNativeMall, mMall->currentType());
    EXPECT_FALSE(mMall->isResultShowing());
    EXPECT_FALSE(mMall->isRepaying());
    EXPECT_EQ(0.0f, mall->view()->frame().x);
    EXPECT_EQ((std::vector<std::string>{"opened", "pay p0", "repay"}), mFlow.heard);
}

TEST_F(MallContainerTest, ANoProductChoiceAndANegativeIndexShowNoResult) {
    Open();
    // The no-product value still reaches the delegate, as a null product, and is stored as index
    // -1. A success reported for that index ends the payment without a result page and gives the
    // mall its touches back.
    mMall->onRequstPay(GameCoinPromotionViewController::kNoProduct);
    EXPECT_EQ(-1, mMall->currentProductModelIndexToPay());
    mMall->setPaySucceded();
    EXPECT_FALSE(mMall->isPaying());
    EXPECT_FALSE(mMall->isResultShowing());
    EXPECT_TRUE(Child(UITotalViewController::kNativeMall)->view()->userInteractionEnabled);
    Advance(0.5);
    EXPECT_EQ(UITotalViewController::kNativeMall, mMall->currentType());
    EXPECT_EQ((std::vector<std::string>{"opened", "pay none"}), mFlow.heard);
}

TEST_F(MallContainerTest, AnH5ChoiceNeedsAKnownProductWithACoinCount) {
    Open();
    // Neither refused choice starts a payment or reaches the delegate, so the list below holds
    // nothing between "opened" and the p0 request.
    mMall->onH5RequestPayProduct("nope", "1", true, "Consumable");
    mMall->onH5RequestPayProduct("p1", "1", true, "Consumable");  // no coin count
    EXPECT_FALSE(mMall->isPaying());
    mMall->onH5RequestPayProduct("p0", "2", true, "Consumable");
    EXPECT_TRUE(mMall->isPaying());
    EXPECT_EQ(0, mMall->currentProductModelIndexToPay());
    // The container puts in the coin count 60 from p0 itself. The "2" passed by the page comes
    // after it, and true is recorded as 1.
    EXPECT_EQ((std::vector<std::string>{"opened", "h5pay p0 60 2 1 Consumable"}), mFlow.heard);
}

TEST_F(MallContainerTest, TheChannelPageWinsWhenProductAndChannelFolderAreSet) {
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    // This id is not among the fixture's products, and the channel page is chosen all the same.
    global->productID = std::string("chan.product");
    global->otherPath = std::string("channel/dir");
    Open();
    EXPECT_EQ(UITotalViewController::kH5Mall, mMall->currentType());
    auto page = std::static_pointer_cast<UIH5ViewController>(Child(UITotalViewController::kH5Mall));
    EXPECT_EQ("list", page->page());
    EXPECT_TRUE(page->useScreenSizeRatio());
    // A find result of 0 means the address starts with this scheme.
    EXPECT_EQ(0u, page->urlReq().find("https://"));
    EXPECT_NE(std::string::npos, page->urlReq().find("channel/dir"));
    EXPECT_TRUE(page->webHost()->isHidden());  // until the page has loaded
}

TEST_F(MallContainerTest, TheOnlyAttachedPageDoesNotSlideButTheResultPageSlidesIn) {
    VqGlobalInfoManager::singleton()->Mall_url = std::string("mall/dir");
    VqGlobalInfoManager::singleton()->Result_url = std::string("result/dir");
    Open();
    ASSERT_EQ(UITotalViewController::kH5Mall, mMall->currentType());
    // The list page is the only one attached, so its load report reaches the delegate but there is
    // nothing to slide from.
    mMall->onPageLoadSucess("list");
    Advance(0.5);
    EXPECT_EQ(UITotalViewController::kH5Mall, mMall->currentType());
    EXPECT_EQ(1u, mMall->childViewControllers().size());
    EXPECT_EQ((std::vector<std::string>{"opened", "loaded list"}), mFlow.heard);

    mMall->onH5RequestPayProduct("p0", "1", true, "Consumable");
    mMall->setPaySucceded();
    EXPECT_EQ("努力加载中...", mMall->hud()->labelText());
    // Both pages are attached while the result loads. The slide waits for the "result" load
    // report, and once it ends the list page is detached, leaving one child.
    EXPECT_EQ(2u, mMall->childViewControllers().size());
    auto result = std::static_pointer_cast<UIH5ViewController>(Child(UITotalViewController::kH5Result));
    EXPECT_EQ("result", result->page());
    EXPECT_NE(std::string::npos, result->urlReq().find("result/dir"));
    mMall->onPageLoadSucess("result");
    Advance(0.4);
    EXPECT_EQ(UITotalViewController::kH5Result, mMall->currentType());
    EXPECT_TRUE(mMall->isResultShowing());
    EXPECT_EQ(1u, mMall->childViewControllers().size());
}

TEST_F(MallContainerTest, DismissalKeepsTheCachedChildrenForTheNextOpening) {
    Open();
    std::shared_ptr<ui::ViewController> mall = Child(UITotalViewController::kNativeMall);
    mMall->onGameCoinPromotionViewClosed();
    Advance(0.3);
    EXPECT_EQ(UITotalViewController::kNone, mMall->currentType());
    EXPECT_EQ(nullptr, mRoot->presentedViewController());
    // Closing detaches the page from the container but leaves it in the cache, which the second
    // opening relies on.
    EXPECT_TRUE(mMall->childViewControllers().empty());
    EXPECT_EQ("closed", mFlow.heard.back());
    Open();
    EXPECT_EQ(UITotalViewController::kNativeMall, mMall->currentType());
    EXPECT_EQ(1u, mMall->cachedChildren());
    // Comparing pointers proves that the same page object came back, not a fresh one of the same
    // type.
    EXPECT_EQ(mall, Child(UITotalViewController::kNativeMall));
}

// With SendType "1" the bonus is Number times SendRate over 100, rounded up only when the
// hundredths exceed 1. So 30 at 5 gives 1.50 and becomes 2, 101 at 1 gives 1.01 and stays 1, and
// 102 at 1 gives 1.02 and becomes 2. For 1 at 1 the bonus is 0, so the text names only the gifts,
// or is empty without them.
TEST_F(MallContainerTest, FirstPurchaseText) {
    struct Case {
        std::string number, rate;
        bool gifts;
        std::string text;
    } cases[] = {
        {"30", "10", false, "首次充值满30钻石，额外赠送3钻石"},
        {"30", "5", false, "首次充值满30钻石，额外赠送2钻石"},    // 1.5: the hundredths exceed 1
        {"101", "1", false, "首次充值满101钻石，额外赠送1钻石"},  // hundredths exactly 1
        {"102", "1", false, "首次充值满102钻石，额外赠送2钻石"},
        {"1", "1", false, ""},
        {"1", "1", true, "首次充值满1钻石，额外赠送体力" + kTimes + "2，宝箱" + kTimes + "1"},
        {"30", "10", true, "首次充值满30钻石，额外赠送3钻石+体力" + kTimes + "2，宝箱" + kTimes + "1"},
    };
    for (const Case& c : cases) {
        auto tier = std::make_shared<Utpmpinfo>();
        tier->Number = c.number;
        tier->SendRate = c.rate;
        tier->SendType = "1";
        if (c.gifts) {
            for (const auto& gift : {std::make_pair("体力", "2"), std::make_pair("宝箱", "1")}) {
                auto info = std::make_shared<MpGoodsInfo>();
                info->Name = gift.first;
                info->GoodsNumber = gift.second;
                tier->GoodsList.push_back(info);
            }
        }
        EXPECT_EQ(c.text, UITotalViewController::constructFirstChargePromotionString(tier, "钻石"))
            << c.number << "/" << c.rate;
    }
    // SendType "2" takes the bonus straight from SendNumber, here 8. A Number of "0" means no
    // threshold, so the text speaks of any amount.
    auto fixed = std::make_shared<Utpmpinfo>();
    fixed->Number = "0";
    fixed->SendType = "2";
    fixed->SendNumber = "8";
    EXPECT_EQ("首次充值任意数额钻石，额外赠送8钻石",
              UITotalViewController::constructFirstChargePromotionString(fixed, "钻石"));
    EXPECT_EQ("", UITotalViewController::constructFirstChargePromotionString(nullptr, "钻石"));
}
