#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppConfiguration.h"
#include "AtomicFile.h"
#include "CommonUtility.h"
#include "PaymentFixture.h"
#include "PlistJson.h"
#include "RequestInfo.h"
#include "VqGlobalInfoManager.h"
#include "VqKeyManager.h"

using namespace Corvane::Tally::IAP;

namespace {

constexpr const char* kSecret = "SECRET=16-CHARS!";
constexpr const char* kNewPay = "NEWPAY-16-CHARS!";

class KeyObserver : public VqKeyChangeObserver {
public:
    void onUpdateSecKey(const std::string& secretKey, const std::string& payKey, const std::string& keyTime,
                        const std::shared_ptr<RequestInfo>& original, const std::string&,
                        const std::string& openId) override {
        updates.push_back(secretKey + "|" + payKey + "|" + keyTime + "|" + openId);
        originals.push_back(original);
    }
    void onKeyUpdateError(int code, const std::string& message, const std::shared_ptr<RequestInfo>&, const std::string&,
                          const std::string&) override {
        errors.push_back(std::to_string(code) + ":" + message);
    }
    void onUpdateKeyNetworkError(int code, BaseHttpResovle*, const std::string&, const std::string&) override {
        networkErrors.push_back(code);
    }
    size_t events() const { return updates.size() + errors.size() + networkErrors.size(); }

    std::vector<std::string> updates;
    std::vector<std::shared_ptr<RequestInfo>> originals;
    std::vector<std::string> errors;
    std::vector<int> networkErrors;
};

class KeyManagerTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        UseSession();
        mKeys = VqKeyManager::sharedInstance();
        mKeys->clearKeys();
        mKeys->observer = &mObserver;
        mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    }
    void TearDown() override {
        mKeys->observer = nullptr;
        PaymentFixture::TearDown();
    }

    static Json::Value Reply(const Json::Value& keyInfo) {
        Json::Value reply;
        reply["keyInfo"] = keyInfo;
        return reply;
    }
    static Json::Value Refuse(int code) {
        Json::Value reply;
        reply["reply"]["ret"] = code;
        reply["reply"]["msg"] = "refused";
        return reply;
    }
    static Json::Value List(std::initializer_list<Json::Value> replies) {
        Json::Value list(Json::arrayValue);
        for (const Json::Value& reply : replies) list.append(reply);
        return list;
    }
    static Json::Value FullKeys() {
        Json::Value keys;
        keys["key"] = kSecret;
        keys["cryptkey"] = "PAIRPAY-16CHARS!";
        keys["cryptkeytime"] = "17000000001234";
        return keys;
    }
    // The change-key commands the peer received.
    Json::Value Changes() {
        Json::Value changes(Json::arrayValue);
        for (const Json::Value& request : mPeer->Requests()) {
            if (request["key"].asString() == "mobile_get_key") changes.append(request);
        }
        return changes;
    }
    bool WaitObserver(size_t count) {
        return PumpUntil([&] { return mObserver.events() >= count; });
    }
    // Runs steps while the background writer is held in a write whose file is a pipe nobody reads yet
    // (a disk that takes its time), then reads the pipe and returns once the key file's writes queued
    // behind it are done: false when the writer could not be held or the steps waited for it. The
    // steps run on a thread of their own, so that one waiting for the held writer fails the test, not
    // hangs it.
    bool RunWhileTheWriterIsHeld(const std::function<void()>& steps) {
        const std::string path = CommonUtility::filePath("NewKey");
        const std::string pipe = path + ".held.tmp";
        if (std::system(("mkdir -p '" + path.substr(0, path.rfind('/')) + "'").c_str()) != 0) return false;
        if (mkfifo(pipe.c_str(), 0600) != 0) return false;
        testing::internal::CaptureStderr();  // the pipe is no file: the held write fails and says so
        WriteFileAtomicallyInBackground(path + ".held", "held", 0600, 0700, "Held");
        std::future<void> running = std::async(std::launch::async, steps);
        const bool waited = running.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
        const int reader = open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(reader, 0);
        FinishBackgroundWritesTo(path);
        if (reader >= 0) close(reader);
        testing::internal::GetCapturedStderr();
        running.get();
        return !waited;
    }

    VqKeyManager* mKeys = nullptr;
    KeyObserver mObserver;
};

}  // namespace

TEST_F(KeyManagerTest, FullThenPayKeyChangeAndTheKeyFile) {
    ASSERT_EQ(1u, mObserver.updates.size());  // loading tells even when nothing was stored
    EXPECT_EQ("|||OPENID1", mObserver.updates[0]);
    Json::Value payOnly;
    payOnly["key"] = kNewPay;
    payOnly["cryptkeytime"] = "1700000099";
    ASSERT_TRUE(mPeer->Script("mobile_get_key", List({Reply(FullKeys()), Reply(payOnly)})));

    auto failed = std::make_shared<RequestInfo>();
    failed->RequestKey = "order";
    mKeys->updateKeyWithRequestInfo(failed, 2);
    EXPECT_TRUE(mKeys->updating());
    ASSERT_TRUE(WaitObserver(2));
    EXPECT_FALSE(mKeys->updating());
    // A value holding "=" arrives whole.
    EXPECT_EQ(std::string(kSecret) + "|PAIRPAY-16CHARS!|17000000001234|OPENID1", mObserver.updates[1]);
    EXPECT_EQ(failed, mObserver.originals[1]);

    mKeys->updateKeyWithRequestInfo(nullptr, 3);
    ASSERT_TRUE(WaitObserver(3));
    // The new key time of 10 characters replaces the one of 14 entirely.
    EXPECT_EQ(std::string(kSecret) + "|" + kNewPay + "|1700000099|OPENID1", mObserver.updates[2]);

    const Json::Value changes = Changes();
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ("base", changes[0]["cipher"].asString());
    EXPECT_EQ("pf,pfkey,openid,type,vid,iossdkversion,key_len", Names(changes[0]["plain"]));
    EXPECT_EQ("secret", Field(changes[0]["plain"], "type"));
    EXPECT_EQ("vid-test", Field(changes[0]["plain"], "vid"));
    EXPECT_EQ(kBaseKey, Field(changes[0]["enc"], "key"));
    EXPECT_EQ("secret", changes[1]["cipher"].asString());
    EXPECT_EQ("crypto", Field(changes[1]["plain"], "type"));
    EXPECT_EQ(kSecret, Field(changes[1]["enc"], "key"));
    // No vendor identifier: the device fields follow an empty one.
    EXPECT_EQ(0u, Names(changes[1]["enc"]).find("openid,openkey,session_id,session_type,key,,networkType,"));

    // The file holds the keys per offer and player, owner-only.
    FinishBackgroundWritesTo(CommonUtility::filePath("NewKey"));
    struct stat info;
    ASSERT_EQ(0, stat(CommonUtility::filePath("NewKey").c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    mKeys->loadKeyByOfferid(kOfferId, "OPENID2");  // nobody stored: empty, file kept
    EXPECT_EQ("|||OPENID2", mObserver.updates.back());
    EXPECT_TRUE(VqKeyManager::checkNewKeyPersistenceFileExist());
    mKeys->setSecretKey("OTHER-SECRET-16!");
    mKeys->setPayKey("OTHER-PAYKEY-16!");
    mKeys->setKeyTime("42");
    ASSERT_TRUE(mKeys->saveKeysToLocalPersistence());
    mKeys->loadKeyByOfferid("999", "OPENID1");
    EXPECT_EQ("|||OPENID1", mObserver.updates.back());
    mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    EXPECT_EQ(std::string(kSecret) + "|" + kNewPay + "|1700000099|OPENID1", mObserver.updates.back());
    mKeys->loadKeyByOfferid(kOfferId, "OPENID2");
    EXPECT_EQ("OTHER-SECRET-16!|OTHER-PAYKEY-16!|42|OPENID2", mObserver.updates.back());
    // An empty id changes nothing and tells nothing.
    const size_t told = mObserver.updates.size();
    mKeys->loadKeyByOfferid(kOfferId, "");
    EXPECT_EQ(told, mObserver.updates.size());
    EXPECT_EQ("OTHER-PAYKEY-16!", mKeys->getProcessor().getPayKey());
}

// The keys come at log-in, on the frame's thread: their file is written on the background writer,
// held here; whoever looks at the file meanwhile takes it as the save left it. A file that cannot be
// written is refused at once.
TEST_F(KeyManagerTest, TheKeysAreStoredWithoutWaitingForTheDisk) {
    mKeys->setSecretKey(kSecret);
    mKeys->setPayKey(kNewPay);
    mKeys->setKeyTime("1700000099");
    const std::string path = CommonUtility::filePath("NewKey");
    EXPECT_TRUE(RunWhileTheWriterIsHeld([&] {
        EXPECT_TRUE(mKeys->saveKeysToLocalPersistence());
        EXPECT_NE(0, access(path.c_str(), F_OK)) << "written by the call itself";
        EXPECT_TRUE(VqKeyManager::checkNewKeyPersistenceFileExist());
    })) << "a save or a look at the file waited for the disk";
    mKeys->clearKeys();
    mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    EXPECT_EQ(std::string(kSecret) + "|" + kNewPay + "|1700000099|OPENID1", mObserver.updates.back());

    VqKeyManager::deleteNewPersistenceFile();
    ASSERT_EQ(0, mkdir(path.c_str(), 0700));
    mKeys->setSecretKey(kSecret);
    EXPECT_FALSE(mKeys->saveKeysToLocalPersistence()) << "a folder where the file should be";
    ASSERT_EQ(0, rmdir(path.c_str()));
}

// Two players' saves in a row, and a second one of the second, while the first save's write still
// waits for the disk: each merges into the file as the save before it left it, without waiting for
// that write, and the file ends as the last save left it.
TEST_F(KeyManagerTest, SavesInARowKeepEveryKeyAndTheFileEndsAsTheLastLeftIt) {
    const std::string path = CommonUtility::filePath("NewKey");
    EXPECT_TRUE(RunWhileTheWriterIsHeld([this] {
        mKeys->setSecretKey(kSecret);
        mKeys->setPayKey(kNewPay);
        mKeys->setKeyTime("1700000099");
        EXPECT_TRUE(mKeys->saveKeysToLocalPersistence());
        mKeys->loadKeyByOfferid(kOfferId, "OPENID2");
        EXPECT_EQ("|||OPENID2", mObserver.updates.back());
        mKeys->setSecretKey("OTHER-SECRET-16!");
        mKeys->setPayKey("OTHER-PAYKEY-16!");
        mKeys->setKeyTime("42");
        EXPECT_TRUE(mKeys->saveKeysToLocalPersistence());
        mKeys->setPayKey("LAST-PAYKEY-16C!");
        EXPECT_TRUE(mKeys->saveKeysToLocalPersistence());
        mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
        EXPECT_EQ(std::string(kSecret) + "|" + kNewPay + "|1700000099|OPENID1", mObserver.updates.back());
    })) << "a save or a load waited for the disk";

    bool damaged = true;
    plist_t root = ReadPlistFile(path, &damaged);
    ASSERT_NE(nullptr, root);
    plist_t offer = plist_dict_get_item(root, kOfferId);
    for (const char* player : {"OPENID1", "OPENID2"}) {
        plist_t user = offer ? plist_dict_get_item(offer, player) : nullptr;
        EXPECT_EQ(3u, user ? plist_dict_get_size(user) : 0u) << player << "'s keys in the file";
    }
    plist_free(root);
    mKeys->loadKeyByOfferid(kOfferId, "OPENID2");
    EXPECT_EQ("OTHER-SECRET-16!|LAST-PAYKEY-16C!|42|OPENID2", mObserver.updates.back());
    mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    EXPECT_EQ(std::string(kSecret) + "|" + kNewPay + "|1700000099|OPENID1", mObserver.updates.back());
}

TEST_F(KeyManagerTest, ABadEntryDeletesTheFile) {
    mKeys->setSecretKey(kSecret);
    mKeys->setPayKey(kNewPay);
    mKeys->setKeyTime("1700000099");
    ASSERT_TRUE(mKeys->saveKeysToLocalPersistence());
    // Another base key cannot read the secret key back: every key goes, and the file with them.
    AppConfiguration::Get()->setValue("VqTallyBaseKey", "ANOTHER-BASE-KEY");
    mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    EXPECT_EQ("|||OPENID1", mObserver.updates.back());
    EXPECT_FALSE(VqKeyManager::checkNewKeyPersistenceFileExist());

    std::ofstream(CommonUtility::filePath("NewKey")) << "garbage";
    std::ofstream(CommonUtility::filePath("key")) << "old layout";
    mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    EXPECT_FALSE(VqKeyManager::checkNewKeyPersistenceFileExist());
    EXPECT_FALSE(VqKeyManager::checkOldKeyPersistenceFileExist());
}

TEST_F(KeyManagerTest, OneChangeAtATimeUnlessABackgroundRefreshRuns) {
    Json::Value slow = Reply(FullKeys());
    slow["delay"] = 0.3;
    ASSERT_TRUE(mPeer->Script("mobile_get_key", List({slow})));
    mKeys->updateKeyWithRequestInfo(nullptr, 2);
    mKeys->updateKeyWithRequestInfo(nullptr, 5);  // ignored
    EXPECT_EQ(2, mKeys->state());
    ASSERT_TRUE(WaitObserver(2));
    PumpUntilIdle();
    EXPECT_EQ(1u, Changes().size());

    // A background refresh (state 4) in flight is overtaken.
    mKeys->loadKeyByOfferid(kOfferId, "OPENID1");
    ASSERT_EQ(4, mKeys->state());
    mKeys->updateKeyByKeyType(1);
    mKeys->updateKeyWithRequestInfo(nullptr, 5);
    EXPECT_EQ(5, mKeys->state());
    ASSERT_TRUE(WaitObserver(5));
    PumpUntilIdle();
    EXPECT_EQ(3u, Changes().size());
}

TEST_F(KeyManagerTest, FailedChangesRetryOnceAsAFullChange) {
    Json::Value drop;
    drop["mode"] = "close";
    struct Case {
        bool holdSecret;
        Json::Value replies;
        size_t changes;
        const char* outcome;
    };
    const Case cases[] = {
        {true, List({Refuse(5), Refuse(5)}), 2, "error:5"},
        {false, List({Refuse(1094), Refuse(1094)}), 2, "error:1094"},
        {false, List({Refuse(5)}), 1, "error:5"},
        {true, List({Refuse(1099), Reply(FullKeys())}), 2, "update"},
        {true, List({drop}), 1, "network"},
    };
    size_t total = 0;
    for (const Case& c : cases) {
        mKeys->clearKeys();
        if (c.holdSecret) {
            mKeys->setSecretKey(kSecret);
            Json::Value keys;
            keys["secret"] = kSecret;
            mPeer->SetKeys(keys);
        }
        ASSERT_TRUE(mPeer->Script("mobile_get_key", c.replies));
        const size_t before = mObserver.events();
        mKeys->updateKeyWithRequestInfo(nullptr, 7);
        ASSERT_TRUE(WaitObserver(before + 1));
        PumpUntilIdle();
        total += c.changes;
        const Json::Value changes = Changes();
        ASSERT_EQ(total, changes.size());
        const Json::Value& last = changes[Json::ArrayIndex(total - 1)];
        if (c.changes == 2) {
            EXPECT_EQ("secret", Field(last["plain"], "type"));
        }
        EXPECT_FALSE(mKeys->updating());
        const std::string outcome = std::string(c.outcome);
        if (outcome == "update") {
            EXPECT_EQ(std::string(kSecret) + "|PAIRPAY-16CHARS!|17000000001234|OPENID1", mObserver.updates.back());
        } else if (outcome == "network") {
            EXPECT_EQ(1, mObserver.networkErrors.back());
        } else {
            EXPECT_EQ(outcome.substr(6) + ":refused", mObserver.errors.back());
        }
    }
}
