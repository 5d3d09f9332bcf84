// What the lobby asks at its start beyond the notices and the mail counts, and what the log-in
// pushes for the lobby page: the log-in configuration's item 8, a waiting battle tip, the activity
// centre's red dot, the new-player gift and the PvP challenges the player received.
#include <algorithm>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The log-in configuration's item that moves the lobby to its second sub-menu.
constexpr std::uint32_t kLoginItemSwitch8 = 8;
// The attribute of the new-player gift.
constexpr std::uint32_t kAttrNewPlayerGift = 43;
constexpr std::uint64_t kDaySeconds = 86400;

}  // namespace

void AddLobbyReplies(FakeGameServer& server, const SampleData& data) {
    // The battle tips (610) are acknowledged (611); a waiting tip arrives as a push of its own (612).
    server.AddReply(PkgCS::kCmdBattleTipsReq, [](Request request) {
        return Steps{
            Answer(request, PkgCS::kCmdBattleTipsRes, [](PkgCS::CSPKGBody& body) { body.CSBattleTipsRes.result = 0; })};
    });
    if (data.loginSwitch8 != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdLoginCfgDataNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
            ntf.configCount = 1;
            ntf.configs[0].configType = kLoginItemSwitch8;
            ntf.configs[0].intValue = data.loginSwitch8;
        }));
    }
    if (data.battleTip != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdBattleTipsNtf, [&](PkgCS::CSPKGBody& body) {
            body.CSBattleTipsNtf.tipsId = data.battleTip;
            FakePackages::CopyText(body.CSBattleTipsNtf.caption, data.battleTipText);
        }));
    }
    if (data.activityDot != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdActivityRedPointNtf,
                                 [&](PkgCS::CSPKGBody& body) { body.CSActivityRedPointNtf.value = data.activityDot; }));
    }
    if (data.challengesReceived != 0 && !data.friends.empty()) {
        // Open challenges (no winner yet) from the first friends to the player.
        server.AddLoginPush(Push(PkgCS::kCmdPvpChallengeRecvGetNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSPvpChallengeRecvGetNtf& ntf = body.CSPvpChallengeRecvGetNtf;
            const std::size_t count = std::min<std::size_t>({data.challengesReceived, data.friends.size(), 50});
            ntf.challengeCount = static_cast<std::int32_t>(count);
            for (std::size_t i = 0; i < count; ++i) {
                PkgCS::challengesimpleinfo& challenge = ntf.challenges[i];
                FakePackages::CopyText(challenge.senderOpenId, data.friends[i].openId);
                FakePackages::CopyText(challenge.receiverOpenId, data.openId);
                challenge.challengeId = 1000 + i;
                challenge.challengeTime = data.serverTime;
                FakePackages::CopyText(ntf.partners[i].nickName, data.friends[i].name);
            }
        }));
    }
    if (data.newPlayerGiftDays != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdAttributeNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::attribute& list = body.CSAttributeNtf.attribute;
            list.attrCount = 1;
            list.attrs[0].keyword = kAttrNewPlayerGift;
            PkgCS::newgiftdata& gift = list.attrs[0].value.newgiftdata;
            gift.value1 = 1;
            gift.value2 = data.newPlayerGiftAutoShow ? 1 : 0;
            gift.itemsCount = static_cast<std::uint32_t>(data.newPlayerGiftStates.size());
            for (std::size_t i = 0; i < data.newPlayerGiftStates.size(); ++i) {
                gift.items[i].itemId = static_cast<std::uint32_t>(i + 1);
                gift.items[i].itemCount = data.newPlayerGiftStates[i];
            }
            gift.value3 = data.serverTime + data.newPlayerGiftDays * kDaySeconds;
        }));
    }
}
