#include <string>

#include <gtest/gtest.h>

#include "CvPlatformUtil.h"
#include "GameNetHandler.h"
#include "HubTestSupport.h"
#include "GameUITestSupport.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "ShareUIImpl.h"

namespace {

using namespace VeyGame;

class ShareToHelperTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        ConfigCenter::self->LoadConfig(0x20);
        mMsg = ConfigCenter::self->GetShareConfig()->GetMsg(kShare);
        ASSERT_NE(nullptr, mMsg);
        ASSERT_FALSE(mMsg->tag.empty());
        ASSERT_FALSE(mMsg->spare.empty());
        // A guest: no photo messages.
        CvPlatformUtil::GetIns()->mAuthData.platform = 5;
        CvPlatformUtil::GetIns()->mShareEnabled = true;
    }
    void TearDown() override {
        HubTest::ReleaseHubAndSession();
        CvPlatformUtil::Release();
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        PhoneScene::TearDown();
    }
    using Sent_t = JqPlatform::SentMessage;
    static std::vector<Sent_t> Sent() { return JqPlatform::GetInstance()->SentMessages(); }
    // The flow points of the share reports sent to the game server.
    static std::vector<std::int32_t> Reports() { return HubTest::SentShareFlowPoints(); }

    static constexpr int kShare = 5;
    const ShareMsg* mMsg = nullptr;
};

TEST_F(ShareToHelperTest, ToTheChatServiceFriendOrFeed) {
    ShareToHelper::Share2Chirpy(kShare, true);
    ShareToHelper::Share2Chirpy(kShare, false);
    ASSERT_EQ(2u, Sent().size());
    EXPECT_EQ(Sent_t::kToChirpixWithPhoto, Sent()[0].kind);
    EXPECT_EQ(0, Sent()[0].scene);
    EXPECT_EQ(mMsg->tag, Sent()[0].mediaTag);
    EXPECT_EQ(1, Sent()[1].scene);
    EXPECT_EQ(mMsg->spare, Sent()[1].mediaTag);
    EXPECT_EQ((std::vector<std::int32_t>{5, 6}), Reports());  // share kind 5: done, failed
}

TEST_F(ShareToHelperTest, ToTheImServiceAsAPhotoWhenThePlatformCan) {
    CvPlatformUtil::GetIns()->mAuthData.platform = 2;
    ShareToHelper::Share2Ko(kShare, true, "ignored");
    ShareToHelper::Share2Ko(kShare, false, "ignored");
    ASSERT_EQ(2u, Sent().size());
    EXPECT_EQ(Sent_t::kToKoWithPhoto, Sent()[0].kind);
    EXPECT_EQ(2, Sent()[0].scene);
    EXPECT_EQ(1, Sent()[1].scene);
    EXPECT_EQ((std::vector<std::int32_t>{5, 6}), Reports());  // share kind 5: done, failed
}

TEST_F(ShareToHelperTest, WithoutPhotosALinkMessageOrTheSharePage) {
    ShareToHelper::Share2Ko(kShare, true, "I did it");
    ASSERT_EQ(1u, Sent().size());
    const Sent_t link = Sent()[0];
    EXPECT_EQ(Sent_t::kToKo, link.kind);
    EXPECT_EQ(2, link.scene);
    EXPECT_EQ(mMsg->Title(), link.title);
    EXPECT_EQ("I did it", link.desc);
    EXPECT_EQ(mMsg->imLink, link.url);
    EXPECT_EQ(mMsg->pictureUrl, std::string(link.bytes.begin(), link.bytes.end())) << "the picture's address";
    EXPECT_EQ((std::vector<std::int32_t>{5}), Reports());

    ShareToHelper::Share2Ko(kShare, false, "my text");
    EXPECT_EQ(1u, Sent().size()) << "nothing sent";
    ShareUIImpl* page = ZoDynamicCast<ShareUIImpl>(PanelCenter::self->GetPanel(PanelType_Share, false));
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(kShare, page->mShareId);
    EXPECT_EQ("my text", page->mText);
    EXPECT_FALSE(page->mFlag);
    EXPECT_EQ(page, ZoGUIDesktop::sInstance->mChildren.front());
}

TEST_F(ShareToHelperTest, AShareIdWithoutAMessageSendsNothing) {
    CvPlatformUtil::GetIns()->mAuthData.platform = 5;
    ShareToHelper::Share2Chirpy(404, true);
    ShareToHelper::Share2Ko(404, true, "x");
    CvPlatformUtil::GetIns()->mAuthData.platform = 2;
    ShareToHelper::Share2Ko(404, false, "x");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ShareToHelperTest, ToTheSocialSpaceThroughTheServer) {
    ShareToHelper::Send2Server(kShare, "hello");
    const auto shows = HubTest::SentRequests(708);
    ASSERT_EQ(1u, shows.size());
    EXPECT_EQ(5u, shows[0].Body().CSShareShowoffToLumeoReq.shareType);
    EXPECT_STREQ("hello", shows[0].Body().CSShareShowoffToLumeoReq.text);
}

}  // namespace
