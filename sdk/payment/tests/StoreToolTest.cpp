/*
 * Drives AppIAPPayTool through product requests, purchases and restores and checks what its
 * delegate hears. A test calls the tool, pumps the main queue until the delegate has recorded
 * enough events, then compares the recorded texts with the expected sequence. The product store,
 * the transaction queue and the tool are singletons shared by the process, so the fixture clears
 * them after each test. A purchased transaction stays in the queue until finishTransaction is
 * called, and several checks turn on that.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppIAPPayTool.h"
#include "MainQueue.h"
#include "PaymentFixture.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"
#include "TextCoding.h"
#include "VqGlobalInfoManager.h"

using namespace Corvane::Tally::IAP;

namespace {

// Writes each callback down as a short text, so one vector comparison checks kind, order and count
// of calls.
class StoreDelegate : public IAppIAPPayDelegate {
public:
    void receiveProducts(const std::vector<StoreProducts::Product>& products) override {
        std::string ids;
        for (const auto& product : products) ids += product.id + " ";
        events.push_back("products:" + ids);
    }
    void receiveProductsFail(const StoreError& error) override {
        events.push_back("productsFail:" + std::to_string(error.code));
    }
    void receiveProductFinish() override { events.push_back("finish"); }
    void completeTransaction(const std::shared_ptr<StoreTransaction>& t, const VqBytes& receipt) override {
        events.push_back("complete:" + t->productIdentifier + (Open(t) ? ":open" : ":finished"));
        receipts.push_back(receipt);
        purchased.push_back(t);
    }
    void failedTransaction(const std::shared_ptr<StoreTransaction>& t) override {
        events.push_back("failed:" + std::to_string(t->error.code) + ":" + t->error.domain +
                         (Open(t) ? ":open" : ":finished"));
    }
    void restoreTransaction(const std::shared_ptr<StoreTransaction>& t, const VqBytes& receipt) override {
        events.push_back("restore:" + t->productIdentifier + (Open(t) ? ":open" : ":finished"));
        receipts.push_back(receipt);
    }
    void restoreTransactionFail(const StoreError& error) override {
        events.push_back("restoreFail:" + std::to_string(error.code));
    }

    // Looks the transaction up by id in the live queue at the moment of the callback. The suffix
    // thus tells whether the tool had already finished it when the delegate was told.
    static bool Open(const std::shared_ptr<StoreTransaction>& t) {
        const auto queue = StorePaymentQueue::defaultQueue()->transactions();
        return std::any_of(queue.begin(), queue.end(),
                           [&](const auto& q) { return q->transactionIdentifier == t->transactionIdentifier; });
    }

    std::vector<std::string> events;
    std::vector<VqBytes> receipts;
    std::vector<std::shared_ptr<StoreTransaction>> purchased;
};

class StoreToolTest : public PaymentFixture {
protected:
    // The base SetUp comes first because it renews the singletons that UseSession then fills. The
    // tool gets a bare pointer to mDelegate, so TearDown releases the tool while the fixture still
    // exists.
    void SetUp() override {
        PaymentFixture::SetUp();
        UseSession();
        StoreProducts::Get()->Reset();
        StoreProducts::Get()->ClearProducts();
        StoreProducts::Get()->SetProduct("com.veygame.gem60", 6.0);
        StorePaymentQueue::defaultQueue()->reset();
        AppIAPPayTool::sharedInstance()->delegate = &mDelegate;
    }
    void TearDown() override {
        AppIAPPayTool::releaseInstance();
        StorePaymentQueue::defaultQueue()->reset();
        StoreProducts::Get()->Reset();
        PaymentFixture::TearDown();
    }

    std::shared_ptr<RequestInfo> Purchase(const std::string& userName) {
        auto request = std::make_shared<RequestInfo>();
        request->ProductIdentifier = "com.veygame.gem60";
        request->ApplicationUserName = userName;
        return request;
    }

    // Waits for a total, not for new events: after Pump(2), two more are awaited with Pump(4). A
    // failed assertion leaves this helper but not the calling test.
    void Pump(size_t events) {
        ASSERT_TRUE(PumpUntil([&] { return mDelegate.events.size() >= events; }));
    }

    // The event names the peer heard, in arrival order.
    std::vector<std::string> Reported() {
        std::vector<std::string> names;
        for (const Json::Value& request : mPeer->Requests()) {
            const std::string raw = request["raw"].asString();
            const size_t at = raw.find("|21=");
            // The value starts four characters after the mark and runs to the next bar. In
            // "a|21=sdk.iap.start|b" at is 1, the bar is at 18 and the length is 18 - 1 - 4 = 13;
            // with no closing bar, substr cuts the oversized length at the end of the text.
            if (at != std::string::npos) names.push_back(raw.substr(at + 4, raw.find('|', at + 1) - at - 4));
        }
        // Sorting takes the arrival order out of the comparison, so callers check which names came
        // and how often.
        std::sort(names.begin(), names.end());
        return names;
    }

    StoreDelegate mDelegate;
};

}  // namespace

TEST_F(StoreToolTest, ProductsValidInvalidAndFailed) {
    // pay stores the order in Info and asks for its product, which accounts for the first two
    // events.
    AppIAPPayTool::pay(kOfferId, "OPENID1", "openkey1", "hy_gameid", "st_dummy", "pf1", "pfkey1", "gem*60*1",
                       "com.veygame.gem60", true, 1, "1", "");
    ASSERT_TRUE(VqGlobalInfoManager::singleton()->Info);
    EXPECT_EQ("com.veygame.gem60", VqGlobalInfoManager::singleton()->Info->Productid.value_or(""));
    Pump(2);
    // An unknown product still ends in an answer with an empty list and a finish; a failed
    // request, below, gives a single event and no finish.
    AppIAPPayTool::requestProductData({"com.veygame.none"});
    Pump(4);
    StoreProducts::Get()->SetRequestFailure(-1009, "offline");
    AppIAPPayTool::requestProductData({"com.veygame.gem60"});
    Pump(5);
    const int requests = StoreProducts::Get()->RequestCount();
    AppIAPPayTool::requestProductData({});
    EXPECT_EQ(requests, StoreProducts::Get()->RequestCount());
    EXPECT_EQ((std::vector<std::string>{"products:com.veygame.gem60 ", "finish", "products:", "finish",
                                        "productsFail:-1009"}),
              mDelegate.events);
    // The reports reach the peer apart from the delegate's events, so they are awaited separately.
    PumpUntil([&] { return Reported().size() == 5; });
    EXPECT_EQ(
        (std::vector<std::string>{"sdk.iap.getproductinfo.begin", "sdk.iap.getproductinfo.failure",
                                  "sdk.iap.getproductinfo.invalid", "sdk.iap.getproductinfo.success", "sdk.iap.start"}),
        Reported());
}

TEST_F(StoreToolTest, TransactionsRestoresAndAnEarlierRunsPurchase) {
    AppIAPPayTool* tool = AppIAPPayTool::sharedInstance();
    tool->registerPayment();
    tool->registerPayment();  // once only
    StorePaymentQueue* queue = StorePaymentQueue::defaultQueue();

    queue->setNextOutcome(StorePaymentQueue::Outcome::kCancelled);
    AppIAPPayTool::payWithProduct(Purchase("buyer-a"));
    queue->setNextOutcome(StorePaymentQueue::Outcome::kNetworkError);
    AppIAPPayTool::payWithProduct(Purchase("buyer-a"));
    queue->setNextOutcome(StorePaymentQueue::Outcome::kPurchased);
    AppIAPPayTool::payWithProduct(Purchase("buyer-a"));
    Pump(3);
    // Failed transactions are finished before the delegate is told, while a purchase is left open
    // for the receiver to finish.
    EXPECT_EQ((std::vector<std::string>{"failed:2:StoreErrorDomain:finished",
                                        "failed:-1009:NetworkErrorDomain:finished", "complete:com.veygame.gem60:open"}),
              mDelegate.events);
    const ReceiptInfo receipt = AppIAPPayTool::resloveReceipt(mDelegate.receipts[0]);
    EXPECT_EQ("com.veygame.gem60", receipt.ProductId.value_or(""));
    EXPECT_EQ(mDelegate.purchased[0]->transactionIdentifier, receipt.Transactionid.value_or(""));

    // The app ends with the purchase still open; the next launch hands it over after registering.
    AppIAPPayTool::releaseInstance();
    queue->reload();
    mDelegate.events.clear();
    // The delegate is set before registerPayment, as registering is what lets the open purchase
    // through.
    tool = AppIAPPayTool::sharedInstance();
    tool->delegate = &mDelegate;
    MainQueue::Get()->Pump();
    EXPECT_TRUE(mDelegate.events.empty());
    tool->registerPayment();
    Pump(1);
    EXPECT_EQ("complete:com.veygame.gem60:open", mDelegate.events[0]);
    queue->finishTransaction(mDelegate.purchased.back());

    // Restores: all purchases, or those of one user name; each restored transaction is finished.
    AppIAPPayTool::payWithProduct(Purchase("buyer-b"));
    Pump(2);
    queue->finishTransaction(mDelegate.purchased.back());
    AppIAPPayTool::restoreCompletedTransactionsWithApplicationUsername("buyer-b");
    Pump(3);
    EXPECT_EQ("restore:com.veygame.gem60:finished", mDelegate.events[2]);
    // Both buyers' finished purchases come back, making events four and five.
    AppIAPPayTool::restoreCompletedTransactions();
    Pump(5);
    EXPECT_EQ(5u, mDelegate.events.size());
    queue->setRestoreFails(true);
    AppIAPPayTool::restoreCompletedTransactions();
    Pump(6);
    EXPECT_EQ("restoreFail:-1009", mDelegate.events.back());
    EXPECT_TRUE(queue->transactions().empty());

    // A device that may not pay adds nothing.
    StoreProducts::Get()->SetCanMakePayments(false);
    AppIAPPayTool::payWithProduct(Purchase("buyer-a"));
    MainQueue::Get()->Pump();
    EXPECT_EQ(6u, mDelegate.events.size());
}

TEST(AppIAPPayTool, ReceiptsAreReadFromTheirPurchaseInfo) {
    auto receipt = [](const std::string& info) {
        // Builds a receipt as two layers: the inner list of fields, Base64-encoded, becomes the
        // purchase-info value of the outer list.
        const std::string text = "{\n\t\"signature\" = \"c2ln\";\n\t\"purchase-info\" = \"" +
                                 TextCoding::Base64Encode(VqBytes(info.begin(), info.end())) +
                                 "\";\n\t\"pod\" = \"100\";\n}";
        return VqBytes(text.begin(), text.end());
    };
    const ReceiptInfo spaced = AppIAPPayTool::resloveReceipt(
        receipt("{\n\t\"product-id\" = \"  com.veygame.gem60 \";\n\t\"original-transaction-id\" = \"1000\";\n"
                "\t\"transaction-id\" = \"2000\";\n}"));
    // Spaces inside the quotes are kept, and the original id 1000 is taken over the transaction id
    // 2000.
    EXPECT_EQ("  com.veygame.gem60 ", spaced.ProductId.value_or("<none>"));
    EXPECT_EQ("1000", spaced.Transactionid.value_or("<none>"));
    // A field that is absent yields no value, not an empty string; without purchase-info both are
    // absent.
    const ReceiptInfo partial = AppIAPPayTool::resloveReceipt(receipt("{\n\t\"quantity\" = \"1\";\n}"));
    EXPECT_FALSE(partial.ProductId.has_value());
    const std::string plain = "{\n\t\"signature\" = \"c2ln\";\n}";
    const ReceiptInfo none = AppIAPPayTool::resloveReceipt(VqBytes(plain.begin(), plain.end()));
    EXPECT_FALSE(none.ProductId.has_value());
    EXPECT_FALSE(none.Transactionid.has_value());
}
