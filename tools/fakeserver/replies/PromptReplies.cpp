// The lobby's start-up pages and the recall window: after the log-in, the daily sign-in's reward table
// (259, SignInRewards.h; the log-in pays the day's reward), and, when the sample has them, the
// diamonds one recall earns (900, item 2) and the recall reward steps (901: diamonds, 10 a friend). A
// seven-day gift's claim (1311) is granted for the day asked and the rating reward's claim (807) accepted.
#include "ReplySets.h"
#include "SignInRewards.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The log-in configuration item of the diamonds one recall earns.
constexpr std::uint32_t kLoginItemRecallReward = 2;
constexpr std::uint32_t kRewardDiamonds = 0;
constexpr std::uint32_t kDiamondId = 8;

}  // namespace

void AddPromptReplies(FakeGameServer& server, const SampleData& data) {
    // The rating reward's claim: accepted; the sample announces no rating reward (806), so it gives
    // nothing.
    server.AddReply(PkgCS::kCmdRateRewardReq, [](Request request) {
        return Steps{
            Answer(request, PkgCS::kCmdRateRewardRes, [](PkgCS::CSPKGBody& body) { body.CSRateRewardRes = 0; })};
    });
    server.AddReply(PkgCS::kCmdGetNewPlayerRewardReq, [](Request request) {
        const std::uint32_t day = request.body.CSGetNewPlayerRewardReq;
        return Steps{Answer(request, PkgCS::kCmdGetOneNewGiftRes, [day](PkgCS::CSPKGBody& body) {
            body.CSGetOneNewGiftRes.result = 0;
            body.CSGetOneNewGiftRes.value1 = day;
        })};
    });
    if (data.signInDay != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdDailySignInConfNtf, [](PkgCS::CSPKGBody& body) {
            PkgCS::CSDailySignInConfNtf& ntf = body.CSDailySignInConfNtf;
            for (std::uint32_t d = 1; d <= 31; ++d) {
                ntf.rewards[d - 1] = FakeReplies::SignInDayReward(d);
                ntf.rewards2[d - 1] = FakeReplies::SignInMemberReward(d);
            }
        }));
    }
    if (data.recallReward != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdLoginCfgDataNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
            ntf.configCount = 1;
            ntf.configs[0].configType = kLoginItemRecallReward;
            ntf.configs[0].intValue = data.recallReward;
        }));
    }
    if (!data.recallSteps.empty()) {
        server.AddLoginPush(Push(PkgCS::kCmdInviteLostPlayerConfigNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSInviteLostPlayerConfigNtf& ntf = body.CSInviteLostPlayerConfigNtf;
            ntf.configCount = static_cast<std::int32_t>(data.recallSteps.size());
            for (std::size_t i = 0; i < data.recallSteps.size(); ++i) {
                const std::uint32_t friends = data.recallSteps[i];
                ntf.configs[i].configId = friends;
                ntf.configs[i].value1 = kRewardDiamonds;
                ntf.configs[i].value2 = kDiamondId;
                FakePackages::CopyText(ntf.configs[i].title, std::to_string(10 * friends) + " diamonds");
            }
        }));
    }
}
