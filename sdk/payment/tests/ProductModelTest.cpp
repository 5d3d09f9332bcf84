/*
 * Checks a log counter kept per offer and player in a file, and the copying and price order of
 * product lists. The counter tests use the shared VqConfigManager: loading picks a player,
 * counting changes the value in memory, and a save, a payment-end notification or the manager's
 * release writes it out. Releasing the manager and loading again imitates a restart, so the
 * temporary data root has to outlive the manager.
 */
#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CommonUtility.h"
#include "GameProductModel.h"
#include "NamedNotificationCenter.h"
#include "PlistJson.h"
#include "TempDataRoot.h"
#include "VqConfigManager.h"

using namespace Corvane::Tally::IAP;

namespace {

class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        VqConfigManager::releaseInstance();
    }
    // Releasing saves, so it is done while mRoot still exists; gtest destroys the fixture's
    // members after TearDown.
    void TearDown() override { VqConfigManager::releaseInstance(); }

    // Reads the file past the manager, so the tests see what reached the disk and not what is held
    // in memory.
    Json::Value File() {
        std::ifstream in(CommonUtility::filePath("Cfg"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Json::Value value;
        ParsePlist(bytes, &value);
        return value;
    }

    TempDataRoot mRoot;
};

}  // namespace

TEST_F(CounterTest, CountsPerPlayerAndWrapsAfterTheLargestValue) {
    VqConfigManager* counter = VqConfigManager::sharedInstance();
    counter->loadByOfferId("offer1", "alice");
    // A call returns the value before raising it: 0 and 1 come back and 2 is stored.
    EXPECT_EQ(0u, counter->logCountIncredment());
    EXPECT_EQ(1u, counter->logCountIncredment());
    ASSERT_TRUE(counter->save());
    counter->loadByOfferId("offer1", "bob");  // no entry for bob: 0
    EXPECT_EQ(0u, counter->logCountIncredment());
    // The end of a payment process saves.
    NamedNotificationCenter::defaultCenter()->postNotification(VqConfigManager::kPaymentEndNotification);
    Json::Value file = File();
    EXPECT_EQ(2, file["offer1"]["alice"]["logCount"].asInt());
    EXPECT_EQ(1, file["offer1"]["bob"]["logCount"].asInt());
    struct stat info;
    ASSERT_EQ(0, stat(CommonUtility::filePath("Cfg").c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);

    // The value read back continues; after 99999 comes 0.
    VqConfigManager::releaseInstance();
    counter = VqConfigManager::sharedInstance();
    counter->loadByOfferId("offer1", "alice");
    EXPECT_EQ(2u, counter->logCountIncredment());
    // With an empty offer id the load changes nothing, so alice stays loaded and her next value is
    // 3.
    counter->loadByOfferId("", "bob");  // ignored
    EXPECT_EQ(3u, counter->logCountIncredment());
    // Runs through 4 up to 99998, which leaves 99999 and the wrapped 0 for the next two calls and
    // 1 to be stored.
    while (counter->logCountIncredment() != 99998u) {
    }
    EXPECT_EQ(99999u, counter->logCountIncredment());
    EXPECT_EQ(0u, counter->logCountIncredment());
    VqConfigManager::releaseInstance();  // saves on the way out
    EXPECT_EQ(1, File()["offer1"]["alice"]["logCount"].asInt());
}

TEST_F(CounterTest, ADamagedFileIsDeletedAndCountingRestarts) {
    VqConfigManager* counter = VqConfigManager::sharedInstance();
    counter->loadByOfferId("offer1", "alice");
    for (int i = 0; i < 5; ++i) counter->logCountIncredment();
    ASSERT_TRUE(counter->save());
    // The temporary stream closes at the end of this statement, so the bad bytes are on disk
    // before the reload.
    std::ofstream(CommonUtility::filePath("Cfg"), std::ios::trunc) << "not a property list";
    counter->loadByOfferId("offer1", "alice");
    struct stat info;
    EXPECT_NE(0, stat(CommonUtility::filePath("Cfg").c_str(), &info));
    EXPECT_EQ(0u, counter->logCountIncredment());
}

TEST(GameProductModel, CopiesAreDeepAndSortingFollowsThePrice) {
    auto list = GameProductsModel::gameProductsModel(std::string("gems"), std::string());
    for (const char* price : {"30", "6.5", "12", "6"}) {
        auto product = GameProductModel::gameProductModel(std::string("p"), std::string(price), std::string(price),
                                                          std::string("60"), std::string("0"), std::string());
        auto gift = std::make_shared<MpGoodsInfo>();
        gift->Name = "ticket";
        product->gamePropertiesPresented.push_back(gift);
        list->products.push_back(product);
    }
    list->firstChargeInfo = std::make_shared<Utpmpinfo>();
    list->firstChargeInfo->Number = "60";
    list->firstChargeInfo->GoodsList.push_back(std::make_shared<MpGoodsInfo>());

    auto copy = list->mutableCopy();
    ASSERT_EQ(4u, copy->products.size());
    ASSERT_TRUE(copy->firstChargeInfo);
    EXPECT_NE(list->firstChargeInfo.get(), copy->firstChargeInfo.get());
    EXPECT_EQ("60", copy->firstChargeInfo->Number);
    EXPECT_EQ(1u, copy->firstChargeInfo->GoodsList.size());
    EXPECT_NE(list->products[0].get(), copy->products[0].get());
    EXPECT_NE(list->products[0]->gamePropertiesPresented[0].get(), copy->products[0]->gamePropertiesPresented[0].get());
    EXPECT_EQ("ticket", copy->products[0]->gamePropertiesPresented[0]->Name);
    EXPECT_FALSE(copy->products[0]->sendExt.has_value());  // an empty send text is not copied

    // 6.5 stays ahead of 6 because the two compare as equal, as whole numbers would, and a stable
    // sort keeps their list order. 12 follows 6, so the prices are compared as numbers; as text,
    // 12 would come first.
    std::stable_sort(copy->products.begin(), copy->products.end(),
                     [](const auto& a, const auto& b) { return a->myCompare(*b) < 0; });
    std::string order;
    for (const auto& product : copy->products) order += *product->price + " ";
    EXPECT_EQ("6.5 6 12 30 ", order);
}
