// The store purchase control against the store's stand-in, with the sample product table.
#include <string>
#include <vector>

#include "PaymentTestScene.h"
#include "VeyGameConfig.h"

namespace {

// The queue's clock counts microseconds, as kProductTimeoutMicros does.
constexpr std::int64_t kSecond = 1000 * 1000;
const std::string kYen = "\xEF\xBF\xA5";

class IapControlTest : public PaymentScene {
protected:
    void SetUp() override {
        // The base set-up resets the store, so the products below must be set after it.
        PaymentScene::SetUp();
        // The store knows these two only, whatever the bundle sells: the table's third is invalid there.
        StoreProducts::Get()->ClearProducts();
        StoreProducts::Get()->SetProduct("vg.diamonds.60", 6.0);
        StoreProducts::Get()->SetProduct("vg.diamonds.300", 1234.5);
        // PaidItems reads what the peer received, so the payment session is registered before a
        // test buys anything.
        ASSERT_TRUE(RegisterPayment(2));
    }
    static VeyGame::VeyGameConfig* Table() { return VeyGame::ConfigCenter::self->GetVeyGameConfig(); }
    // "(none)" means the table has no price entry for the id, which keeps that case apart from an
    // entry whose text is still empty.
    static std::string ShownPrice(const std::string& id) {
        VeyGame::DynamicPrice price;
        return Table()->GetIapDynamicPrice(id, price) ? price.priceText : "(none)";
    }
    // The clock moves first, so timers that became due run in the same call. With 0 it runs only
    // what is already due, such as a store answer for the next pump.
    static void Pump(std::int64_t micros = 0) {
        MainQueue::Get()->advance(micros);
        MainQueue::Get()->Pump();
    }
    // The control is one shared object; the base set-up resets it before each test.
    CIapControl* mControl = CIapControl::getInstance();
};

}  // namespace

// Two decimals, with a comma between groups of three digits: 1234567.891 gives 1,234,567.89 and
// 0.994 gives 0.99.
TEST_F(IapControlTest, PriceTexts) {
    const struct {
        double price;
        const char* text;
    } cases[] = {{6.0, "6.00"}, {0.994, "0.99"}, {1234.5, "1,234.50"}, {1234567.891, "1,234,567.89"}, {0.0, "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(CIapControl::FormatPrice(c.price), kYen + c.text) << c.price;
}

TEST_F(IapControlTest, StorePricesReachTheProductTableAndTheLaterRowPays) {
    // A second row for the same product: both get the price, the purchase takes the later one.
    VeyGame::IapProductData again{};
    // The icon index comes back as the pay item, so "/4" in PaidItems shows that this row was
    // used.
    again.iconIndex = 4;
    std::snprintf(again.productId, sizeof(again.productId), "vg.diamonds.60");
    Table()->iapProducts.push_back(again);

    EXPECT_TRUE(mControl->RequesetProductList(false));
    EXPECT_EQ(StoreProducts::Get()->RequestCount(), 1);
    EXPECT_EQ(ShownPrice("vg.diamonds.60"), "");  // nothing before the store answers
    Pump();
    EXPECT_EQ(ShownPrice("vg.diamonds.60"), kYen + "6.00");
    EXPECT_EQ(ShownPrice("vg.diamonds.300"), kYen + "1,234.50");
    EXPECT_EQ(ShownPrice("vg.diamonds.980"), "0.0");  // invalid at the store
    // Three sample rows and the added one make four, so index 3 is the added row and index 4 is
    // the first out of range.
    ASSERT_EQ(mControl->getGameServerProductCount(), 4u);
    EXPECT_EQ(mControl->mProducts[3].price, kYen + "6.00");
    EXPECT_EQ(mControl->getGameServerProductInfo(4), nullptr);

    // The shop opens twice: no new store request, the known prices again.
    Table()->SetDynamicPrice("vg.diamonds.60", "stale");
    // The "stale" text must be overwritten although the request count stays at 1, which shows that
    // the prices come from the control's own list.
    EXPECT_TRUE(mControl->RequesetProductList(true));
    EXPECT_EQ(StoreProducts::Get()->RequestCount(), 1);
    EXPECT_EQ(ShownPrice("vg.diamonds.60"), kYen + "6.00");

    mControl->PayforOneTypeProduct("vg.diamonds.60");
    EXPECT_EQ(PaidItems(), std::vector<std::string>{"vg.diamonds.60/4"});
    EXPECT_TRUE(Messages().empty());
}

// The store does answer here, with two valid products, so the message can come only from the
// attempt to buy the third.
TEST_F(IapControlTest, UnconfirmedProductShowsTheListErrorOnlyWhenAsked) {
    // False goes first because the message queue is not emptied between the passes; the single
    // message after the second pass is then its own.
    for (bool show : {false, true}) {
        mControl->Reset();
        mControl->RequesetProductList(show);
        Pump();
        mControl->PayforOneTypeProduct("vg.diamonds.980");
        EXPECT_TRUE(PaidItems().empty());
        EXPECT_EQ(Messages(), show ? std::vector<std::string>{Text(500003)} : std::vector<std::string>{}) << show;
    }
}

TEST_F(IapControlTest, AnswerAfterTheTimeOutStillFillsPrices) {
    // A held answer waits for ReleaseHeld, which lets the time-out come first.
    StoreProducts::Get()->SetAnswer(StoreProducts::Answer::kHeld);
    mControl->RequesetProductList(true);
    EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 1);  // the indicator shows at once
    Pump(19 * kSecond);
    EXPECT_TRUE(Messages().empty());
    // 19 and 1 seconds reach the 20-second limit exactly.
    Pump(1 * kSecond);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(500003)});
    EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 0);

    // The late answer must fill the prices and add no second message.
    StoreProducts::Get()->ReleaseHeld();
    Pump();
    EXPECT_EQ(ShownPrice("vg.diamonds.300"), kYen + "1,234.50");
    EXPECT_EQ(Messages().size(), 1u);
    Pump(30 * kSecond);  // the answered request has no time-out left
    EXPECT_EQ(Messages().size(), 1u);
}

// The list error has two sources, the time-out (kNever) and an answer without products. Each is
// tried with and without the show flag, and the last row is a normal answer, which stays quiet
// even with the flag set.
TEST_F(IapControlTest, NoAnswerOrNoProducts) {
    const struct {
        StoreProducts::Answer answer;
        bool noProducts;
        bool show;
        bool message;
    } cases[] = {
        {StoreProducts::Answer::kNever, false, false, false},   {StoreProducts::Answer::kNever, false, true, true},
        {StoreProducts::Answer::kNextPump, true, true, true},   {StoreProducts::Answer::kNextPump, true, false, false},
        {StoreProducts::Answer::kNextPump, false, true, false},
    };
    for (const auto& c : cases) {
        while (!VeyGame::PopupGUI::self->GetQueue().empty()) VeyGame::PopupGUI::self->ClearSpecialMsg();
        mControl->Reset();
        // A kNever row leaves the observer's request pending after its time-out; the reset keeps
        // that state out of the next row.
        MyStoreObserver::sGetInstance()->Reset();
        StoreProducts::Get()->Reset();
        // Without a test's products the store answers from the bundle's settings.
        if (c.noProducts) StoreProducts::Get()->ClearProducts();
        StoreProducts::Get()->SetAnswer(c.answer);
        mControl->RequesetProductList(c.show);
        // One second past the limit, so unanswered rows time out here, and answered rows must not
        // get an extra message from their timer.
        Pump(21 * kSecond);
        EXPECT_EQ(Messages().size(), c.message ? 1u : 0u) << c.show << c.noProducts;
        EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 0);
        if (c.answer == StoreProducts::Answer::kNextPump && !c.noProducts) {
            // The bundle's price, not the 1,234.50 of the fixture, because the store was reset in
            // this row.
            EXPECT_EQ(ShownPrice("vg.diamonds.300"), kYen + "30.00");
        }
    }
}

// MyStoreObserver::initIap checks payments only on its first call after a Reset, and the base
// set-up has just reset the observer. The closed store is therefore reported once, however often
// the context is started.
TEST_F(IapControlTest, StoreClosedForPaymentsAtStart) {
    StoreProducts::Get()->SetCanMakePayments(false);
    mControl->initIapContext();
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(500004)});
    mControl->initIapContext();  // once per run
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(IapControlTest, TransactionTable) {
    VeyGame::Player* player = new VeyGame::Player();
    player->SetOpenId("open-1");
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(player);
    // Only the address is used, as the opaque store transaction.
    int transaction = 0;
    mControl->processPaymentSuccess("receipt", "t1", &transaction, true);
    ASSERT_EQ(mControl->mTransactions.size(), 1u);
    EXPECT_TRUE(mControl->CheckIsVaildTransaction("t1", "open-1"));
    EXPECT_FALSE(mControl->CheckIsVaildTransaction("t1", "open-2"));
    // A key that is not in the table passes for any user; only a recorded key with another user's
    // id is refused.
    EXPECT_TRUE(mControl->CheckIsVaildTransaction("t2", "open-2"));
    // Delivery of an unknown key still shows the completion message, and the record of t1 stays.
    mControl->processShipmentSuccess("t2");
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(500005)});
    mControl->processShipmentSuccess("t1");
    EXPECT_TRUE(mControl->mTransactions.empty());

    player->SetOpenId("x");  // too short to be a player's id
    // Even with remember set, nothing is recorded without a usable player id.
    mControl->processPaymentSuccess("receipt", "t3", &transaction, true);
    EXPECT_TRUE(mControl->mTransactions.empty());
}
