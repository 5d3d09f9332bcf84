// The sample player's files: the shipped ones read whole, bad ones refused with file and key.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include "SampleData.h"

namespace {

// The expected values are those of the shipped files, so a change to the sample has to be carried
// over here. List sizes are asserted before an element is read, since an index past the end would
// stop the run instead of failing one check.
TEST(SampleData, TheShippedSampleReadsWhole) {
    SampleData data;
    std::string error;
    ASSERT_TRUE(data.Load(SampleData::DefaultFolder(), &error)) << error;
    EXPECT_EQ("PLAYER0001", data.openId);
    EXPECT_EQ(12u, data.level);
    EXPECT_EQ(5000u, data.gold);
    EXPECT_EQ(120u, data.diamonds);
    EXPECT_EQ(5u, data.hearts);
    EXPECT_EQ((std::vector<std::uint32_t>{3, 2, 1, 0, 1}), data.stock);
    EXPECT_EQ(30u, data.highestStage);
    EXPECT_EQ(1u, data.shareEnabled);
    // Not new: the first tutorial's bit with the listed ones.
    EXPECT_EQ((1u << 10) | (1u << 12) | (1u << 21) | (1u << 22), data.NewPlayerWord());
    ASSERT_EQ(76u, data.friends.size()) << "75 friends and a computer rival";
    EXPECT_EQ("FRIEND0001", data.friends[0].openId);
    // The head is a path without a host; the rank replies serve it as a full URL.
    EXPECT_EQ("/heads/FRIEND0001.png", data.friends[0].head);
    EXPECT_EQ("FRIEND0075", data.friends[74].openId);
    EXPECT_TRUE(data.friends[75].rival);
    // Indices count from zero: friends[31] is the FRIEND0032 whose membership the rank page tests
    // read back.
    EXPECT_EQ(2u, data.friends[31].vip);
    EXPECT_TRUE(data.friends[32].refusesHearts);
    EXPECT_EQ(65500u, data.ownScore);
    ASSERT_EQ(6u, data.nearby.size());
    EXPECT_EQ("PLAYER0001", data.nearby[2].openId);
    EXPECT_EQ("accept", data.nearbyClear);
    ASSERT_EQ(5u, data.notices.size());
    EXPECT_EQ("Welcome", data.notices[0].title);
    // The same two types and their counts, 4 and 3, are what the mail count reply (211) sends.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 2}), data.MailTypes());
    EXPECT_EQ(4u, data.MailCount(1));
    EXPECT_EQ(3u, data.MailCount(2));
    ASSERT_EQ(3u, data.storeProducts.size()) << "the store products the diamond page sells";
    EXPECT_EQ("vg.diamonds.980", data.storeProducts[2].productId);
    EXPECT_EQ(9800u, data.storeProducts[2].cents);
    // The page tests' lobby has nothing waiting; the program serves the daily sign-in besides.
    EXPECT_EQ(0u, data.signInDay);
    // ServeByHand changes the loaded data in place, so the zero above has to be checked before
    // this call.
    data.ServeByHand();
    EXPECT_EQ(3u, data.signInDay);
}

TEST(SampleData, TheBundlesStorePricesEveryProductTheSampleSells) {
    // A run's store stand-in prices the bundle's products; the page tests' prices the sample's. A
    // product the bundle lacks is invalid at the store, and its diamond row shows no price.
    SampleData data;
    std::string error;
    ASSERT_TRUE(data.Load(SampleData::DefaultFolder(), &error)) << error;
    std::ifstream file(VEYGAME_RESOURCES_DIR "/Info.plist", std::ios::binary);
    ASSERT_TRUE(file) << "the bundle's Info.plist";
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function named xml instead of a string.
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Starting from null lets the assertion after the parse notice a document that gave no tree.
    plist_t bundle = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &bundle);
    ASSERT_NE(nullptr, bundle);
    // The node belongs to the bundle's tree, as do the prices looked up in it, so freeing the root
    // at the end covers them.
    const plist_t products = plist_dict_get_item(bundle, "StoreProducts");
    ASSERT_NE(nullptr, products);
    // With an empty list the loop below would pass without having compared anything.
    ASSERT_FALSE(data.storeProducts.empty());
    for (const SampleStoreProduct& product : data.storeProducts) {
        const plist_t price = plist_dict_get_item(products, product.productId.c_str());
        // The text stays null when the product is missing and also when its price is not a string,
        // so one assertion covers both.
        char* text = nullptr;
        if (price != nullptr) plist_get_string_val(price, &text);
        ASSERT_NE(nullptr, text) << product.productId << " is not in the bundle's store products";
        // The price is a decimal text and cents are whole, so the product is rounded before the
        // cast. A price of 1.15 times 100 comes out just under 115 in binary floating point, and a
        // bare cast would make it 114.
        EXPECT_EQ(product.cents, static_cast<std::uint32_t>(std::lround(std::atof(text) * 100))) << product.productId;
        // The library hands out a copy of the string that the caller has to free.
        std::free(text);
    }
    plist_free(bundle);
}

TEST(SampleData, BadFilesAreRefusedWithFileAndKeyAndChangeNothing) {
    struct Row {
        const char* file;
        const char* text;
        const char* error;
    };
    // Several rows sit just past a limit: 4294967296 is one more than 32 unsigned bits hold, the
    // stock list has eleven entries where ten are allowed, and medal 3 follows the last grade, 2.
    // The error column holds the start of the message, so a row can leave out the wording after
    // the key.
    const Row rows[] = {
        {"player.json", R"({"level": 3,})", "player.json: does not parse"},
        {"player.json", R"({"levle": 3})", "player.json: player.levle is not a known key"},
        {"player.json", R"({"level": -1})", "player.json: player.level must be a whole number"},
        {"player.json", R"({"level": 4294967296})", "player.json: player.level must be a whole number"},
        {"player.json", R"({"newPlayer": 1})", "player.json: player.newPlayer must be true or false"},
        {"player.json", R"({"currencies": {"gold": "a lot"}})", "player.json: player.currencies.gold must be"},
        {"player.json", R"({"stock": [1,2,3,4,5,6,7,8,9,10,11]})",
         "player.json: player.stock must be a list of at most 10"},
        {"player.json", R"({"newPlayerFlags": [40]})", "player.json: player.newPlayerFlags holds bit 40"},
        {"player.json", R"({"prompts": {"signinday": 2}})", "player.json: player.prompts.signinday is not a known key"},
        {"player.json", R"({"prompts": {"medal": 3}})",
         "player.json: player.prompts.medal must be a grade from 0 to 2"},
        {"friends.json", R"({"friends": [{"openId": "ab"}]})", "friends.json: friends: open id \"ab\" is shorter"},
        {"friends.json", R"({"friends": [{"openId": "FRIEND9", "nick": "x"}]})",
         "friends.json: friends[0].nick is not a known key"},
        {"friends.json", R"({"friends": [{"openId": "FRIEND9", "rival": true}]})",
         "friends.json: friends: open id \"FRIEND9\" of a rival"},
        {"friends.json", R"({"friends": [{"openId": "FRIEND9", "vip": 3}]})", "friends.json: friends: membership"},
        {"friends.json", R"({"ownScore": -1})", "friends.json: friends.ownScore must be a whole number"},
        {"nearby.json", R"({"clear": "maybe"})", "nearby.json: nearby.clear must be"},
        {"nearby.json", R"({"players": [{"openId": "N1", "sex": "m"}]})",
         "nearby.json: players[0].sex must be a whole number"},
        {"notices.json", R"([])", "notices.json: notices must be an object"},
        {"mail.json", R"({"mails": 3})", "mail.json: mails must be a list of at most 50"},
        {"shop.json", R"({"storeProducts": [{"cents": 600}]})", "shop.json: shop.storeProducts: a product needs"},
        {"shop.json", R"({"storeProducts": [{"productId": "p", "price": 6}]})",
         "shop.json: shop.storeProducts[0].price is not"},
        {"other.json", R"({})", "other.json: is not a sample file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        SampleData data;
        // A value set beforehand shows whether a refused file touched the data; the level is
        // checked as well because several rows try to set it.
        data.gold = 42;
        std::string error;
        EXPECT_FALSE(data.LoadText(row.file, row.text, &error));
        // Position 0 means the message begins with the expected text. The same text further in, or
        // not at all, fails.
        EXPECT_EQ(0u, error.find(row.error)) << error;
        EXPECT_EQ(42u, data.gold);
        EXPECT_EQ(1u, data.level);
    }
    SampleData data;
    std::string error;
    // A folder that can't be opened is reported by its path alone, with no file or key, so the
    // message is compared whole.
    EXPECT_FALSE(data.Load("/nonexistent/sample", &error));
    EXPECT_EQ("/nonexistent/sample: is not a folder", error);
}

}  // namespace
