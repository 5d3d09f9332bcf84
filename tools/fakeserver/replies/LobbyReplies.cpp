// What the lobby asks at its start beyond the notices and the mail counts, and what the log-in
// pushes for the lobby page: the log-in configuration's item 8, a waiting battle tip, the activity
// centre's red dot and the new-player gift.
#include "ReplySets.h"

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
    // The battle tips (610) stay unanswered: a waiting tip arrives as a push of its own (612).
    server.AddReply(610, [](Request) { return Steps{}; });
    if (data.loginSwitch8 != 0) {
        server.AddLoginPush(Push(900, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
            ntf.configCount = 1;
            ntf.configs[0].configType = kLoginItemSwitch8;
            ntf.configs[0].intValue = data.loginSwitch8;
        }));
    }
    if (data.battleTip != 0) {
        server.AddLoginPush(Push(612, [&](PkgCS::CSPKGBody& body) {
            body.CSBattleTipsNtf.tipsId = data.battleTip;
            FakePackages::CopyText(body.CSBattleTipsNtf.caption, data.battleTipText);
        }));
    }
    if (data.activityDot != 0) {
        server.AddLoginPush(Push(755, [&](PkgCS::CSPKGBody& body) { body.CSActivityRedPointNtf.value = data.activityDot; }));
    }
    if (data.newPlayerGiftDays != 0) {
        server.AddLoginPush(Push(253, [&](PkgCS::CSPKGBody& body) {
            PkgCS::attribute& list = body.CSAttributeNtf.attribute;
            list.attrCount = 1;
            list.attrs[0].keyword = kAttrNewPlayerGift;
            PkgCS::newgiftdata& gift = list.attrs[0].value.newgiftdata;
            gift.value1 = 1;
            gift.value3 = data.serverTime + data.newPlayerGiftDays * kDaySeconds;
        }));
    }
}
