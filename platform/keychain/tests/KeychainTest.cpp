#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Keychain.h"
#include "ubxFile.h"

namespace {

// The keychain's file in a user folder of its own, removed after the test.
class KeychainFile : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/veygame-keychain-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        root = folder;
        ubxSetUserDirectory(root.c_str());
    }
    void TearDown() override {
        ubxSetUserDirectory(nullptr);
        if (!root.empty()) std::system(("rm -rf '" + root + "'").c_str());
    }
    std::string root;
};

}  // namespace

TEST_F(KeychainFile, AnItemSurvivesTheDeletionOfDocumentsInAnOwnerOnlyFile) {
    ubxCreateDirectories((root + "/Documents").c_str());
    Keychain* keychain = Keychain::Get();
    ASSERT_TRUE(keychain->setItem("nexo.guest", {{"account", "guest"}, {"service", "nexo"}}, {1, 2, 0, 255}));
    ASSERT_TRUE(keychain->setItem("other", {}, {}));
    EXPECT_FALSE(keychain->setItem("", {}, {1}));

    std::system(("rm -rf '" + root + "/Documents'").c_str());
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    ASSERT_TRUE(keychain->item("nexo.guest", &attributes, &data));
    EXPECT_EQ("guest", attributes["account"]);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 0, 255}), data);
    EXPECT_EQ(2u, keychain->identifiers().size());

    struct stat info;
    ASSERT_EQ(0, stat(Keychain::Path().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    ASSERT_EQ(0, stat((root + "/Keychain").c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);

    ASSERT_TRUE(keychain->setItem("nexo.guest", {{"account", "g2"}}, {9}));
    ASSERT_TRUE(keychain->item("nexo.guest", &attributes, &data));
    EXPECT_EQ((Keychain::Attributes{{"account", "g2"}}), attributes);
    EXPECT_TRUE(keychain->deleteItem("nexo.guest"));
    EXPECT_FALSE(keychain->deleteItem("nexo.guest"));
    EXPECT_FALSE(keychain->item("nexo.guest", &attributes, &data));
}

// Generic passwords set together are stored together, or none of them when one has no account.
TEST_F(KeychainFile, GenericPasswordsSetTogetherAreAllStoredOrNone) {
    Keychain* keychain = Keychain::Get();
    Keychain::GenericPassword first;
    first.service = "svc";
    first.account = "a0";
    Keychain::GenericPassword second = first;
    second.account = "a1";
    second.accessGroup = "SEED.group";
    Keychain::GenericPassword unnamed = first;
    unnamed.account = "";
    EXPECT_FALSE(keychain->setGenericPasswords({{first, {1}}, {unnamed, {2}}}));
    EXPECT_TRUE(keychain->identifiers().empty()) << "nothing stored";
    ASSERT_TRUE(keychain->setGenericPassword(first, {7}));
    ASSERT_TRUE(keychain->setGenericPasswords({{first, {1}}, {second, {2, 3}}}));
    std::vector<uint8_t> data;
    Keychain::GenericPassword read = first;
    ASSERT_TRUE(keychain->genericPassword(&read, &data));
    EXPECT_EQ((std::vector<uint8_t>{1}), data) << "replaced";
    EXPECT_EQ(Keychain::DefaultAccessGroup(), read.accessGroup);
    read = second;
    ASSERT_TRUE(keychain->genericPassword(&read, &data));
    EXPECT_EQ((std::vector<uint8_t>{2, 3}), data);
    EXPECT_EQ(2u, keychain->identifiers().size());
}
