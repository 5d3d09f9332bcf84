#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "GameUITestSupport.h"
#include "HubTestSupport.h"
#include "JqPlatform.h"
#include "KoApiObject.h"
#include "MainQueue.h"
#include "PhotoCreator.h"
#include "ShareAppsStandIn.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "ShareUIImpl.h"
#include "TempDataRoot.h"

namespace {

using namespace VeyGame;

class ShareToHelperTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        // Bit 0x20 is the share table; the scroll-map tables come along if they are still missing,
        // as with any non-zero mask.
        ConfigCenter::self->LoadConfig(0x20);
        mMsg = ConfigCenter::self->GetShareConfig()->GetMsg(kShare);
        ASSERT_NE(nullptr, mMsg);
        // The tests compare these two texts with what the app received; if they were empty, a tag
        // that was never sent could go unnoticed.
        ASSERT_FALSE(mMsg->tag.empty());
        ASSERT_FALSE(mMsg->spare.empty());
        // A guest: no photo messages.
        CvPlatformUtil::GetIns()->mAuthData.platform = 5;
        CvPlatformUtil::GetIns()->mShareEnabled = true;
        ASSERT_TRUE(mRoot.Made());
        mApps = std::make_unique<ShareAppsStandIn>();
    }
    void TearDown() override {
        // The singletons outlive a test, so each is released or reset here; otherwise a platform
        // value or photo would reach the next test.
        mApps.reset();
        PhotoCreator::ShutDown();
        HubTest::ReleaseHubAndSession();
        CvPlatformUtil::Release();
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        PhoneScene::TearDown();
    }
    // A photo of the desktop's corner, as the capture leaves it before a share.
    static void TakePhoto() {
        PhotoCreator::Init();
        PhotoCreator::sInstance->Begin();
        PhotoCreator::sInstance->End(ZoRect(0, 0, 32, 32));
        // Proves that there is a photo before a share relies on it. A failed ASSERT leaves only
        // this function, and the calling test runs on.
        ASSERT_GT(PhotoCreator::sInstance->GetPhoto().GetLength(), 0);
    }
    // The message the chat app read last, after the app switches ran.
    const PlistValue& ChatMessage() {
        // The message arrives through an app switch, so without settling first this could still be
        // the previous one.
        ShareAppsStandIn::settle();
        return mApps->chat().lastMessage;
    }
    // The flow points of the share reports sent to the game server.
    static std::vector<std::int32_t> Reports() { return HubTest::SentShareFlowPoints(); }

    // The share id. The platform value 5 in SetUp is a different number that happens to be equal.
    static constexpr int kShare = 5;
    const ShareMsg* mMsg = nullptr;
    TempDataRoot mRoot;
    std::unique_ptr<ShareAppsStandIn> mApps;
};

TEST_F(ShareToHelperTest, ToTheChatServiceFriendOrFeed) {
    TakePhoto();
    // True means a friend, scene 0, labelled with the message's tag; false means the feed, scene
    // 1, labelled with its spare text.
    ShareToHelper::Share2Chirpy(kShare, true);
    EXPECT_EQ("2", ChatMessage()["objectType"].string()) << "a picture";
    EXPECT_EQ("0", ChatMessage()["scene"].string());
    EXPECT_EQ(mMsg->tag, ChatMessage()["mediaTagName"].string());
    ShareToHelper::Share2Chirpy(kShare, false);
    EXPECT_EQ("1", ChatMessage()["scene"].string());
    EXPECT_EQ(mMsg->spare, ChatMessage()["mediaTagName"].string());
    EXPECT_EQ((std::vector<std::int32_t>{5, 6}), Reports());  // share kind 5: done, failed
}

TEST_F(ShareToHelperTest, ToTheImServiceAsAPhotoWhenThePlatformCan) {
    // Replaces the guest value from SetUp, with which the same call would send a link.
    CvPlatformUtil::GetIns()->mAuthData.platform = 2;
    TakePhoto();
    ShareToHelper::Share2Ko(kShare, true, "ignored");
    auto photo = std::dynamic_pointer_cast<KoApiImageObject>(mApps->im().lastMessage());
    // The cast gives null for another kind of message, so this stops the test before the fields
    // are read.
    ASSERT_TRUE(photo);
    EXPECT_EQ(2u, photo->cflag);
    EXPECT_EQ(size_t(PhotoCreator::sInstance->GetPhoto().GetLength()), photo->data.size());
    ShareToHelper::Share2Ko(kShare, false, "ignored");
    ASSERT_EQ(2u, mApps->im().sentCount());
    EXPECT_EQ(1u, mApps->im().lastMessage()->cflag);
    EXPECT_EQ((std::vector<std::int32_t>{5, 6}), Reports());  // share kind 5: done, failed
}

TEST_F(ShareToHelperTest, WithoutPhotosALinkMessageOrTheSharePage) {
    // No photo is taken and the platform is still 5, so the text passed here is used as the link's
    // description.
    ShareToHelper::Share2Ko(kShare, true, "I did it");
    ASSERT_EQ(1u, mApps->im().sentCount());
    auto link = std::dynamic_pointer_cast<KoApiNewsObject>(mApps->im().lastMessage());
    ASSERT_TRUE(link);
    EXPECT_EQ(2u, link->cflag);
    EXPECT_EQ(mMsg->Title(), link->title);
    EXPECT_EQ("I did it", link->description);
    EXPECT_EQ(mMsg->imLink, link->url);
    // The preview field carries the bytes of an address, not of an image, so they are turned back
    // into text to compare.
    EXPECT_EQ(mMsg->pictureUrl, std::string(link->previewImageData.begin(), link->previewImageData.end()))
        << "the picture's address";
    EXPECT_EQ((std::vector<std::int32_t>{5}), Reports());

    ShareToHelper::Share2Ko(kShare, false, "my text");
    EXPECT_EQ(1u, mApps->im().sentCount()) << "nothing sent";
    ShareUIImpl* page = ZoDynamicCast<ShareUIImpl>(PanelCenter::self->GetPanel(PanelType_Share, false));
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(kShare, page->mShareId);
    EXPECT_EQ("my text", page->mText);
    EXPECT_FALSE(page->mSkipStatusCheck);
    EXPECT_EQ(page, ZoGUIDesktop::sInstance->mChildren.front());
}

TEST_F(ShareToHelperTest, AShareIdWithoutAMessageSendsNothing) {
    CvPlatformUtil::GetIns()->mAuthData.platform = 5;
    // 404 has no entry in the share table. Both platform values are tried, so neither path may
    // send or report anything without a message.
    ShareToHelper::Share2Chirpy(404, true);
    ShareToHelper::Share2Ko(404, true, "x");
    CvPlatformUtil::GetIns()->mAuthData.platform = 2;
    ShareToHelper::Share2Ko(404, false, "x");
    EXPECT_EQ(0u, mApps->im().sentCount());
    EXPECT_TRUE(ChatMessage().isNone());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ShareToHelperTest, ToTheSocialSpaceThroughTheServer) {
    ShareToHelper::Send2Server(kShare, "hello");
    const auto shows = HubTest::SentRequests(708);
    ASSERT_EQ(1u, shows.size());
    // The share id travels as shareType, so this is kShare again.
    EXPECT_EQ(5u, shows[0].Body().CSShareShowoffToLumeoReq.shareType);
    EXPECT_STREQ("hello", shows[0].Body().CSShareShowoffToLumeoReq.text);
}

}  // namespace
