// The free accessors of the hub's services.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "Services/MailService.h"

namespace HubTest {
namespace {

class HubServices : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
};

TEST_F(HubServices, AServiceSendsAskedForThePageNamedAndGivesThePreviousAskerBack) {
    constexpr std::int32_t kOuterPage = 7;
    constexpr std::int32_t kMailPage = 31;
    Hub().SetAskingPage(kOuterPage);
    // HubMail(31) makes page 31 the asker for this one call: the request is filed under 31, and 7
    // is back before the next line runs, so the direct GetMailList below is filed under 7.
    const std::uint32_t asked = VeyGame::HubMail(kMailPage)->GetMailCount();
    // Id 0 names no request, so the page look-up would mean nothing.
    ASSERT_NE(0u, asked);
    EXPECT_EQ(kMailPage, Hub().PageOfRequest(asked));
    EXPECT_EQ(kOuterPage, Hub().AskingPage()) << "the page asking before is back after the call";
    const std::uint32_t outer = Hub().GetMailList(0, 10, 0);
    ASSERT_NE(0u, outer);
    EXPECT_EQ(kOuterPage, Hub().PageOfRequest(outer));
    EXPECT_EQ(1u, SentRequests(210).size());
}

}  // namespace
}  // namespace HubTest
