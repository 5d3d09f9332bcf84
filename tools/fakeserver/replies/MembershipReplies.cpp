/*
 * Queues one log-in push that carries both membership flags as 1 or 0, and queues nothing when the
 * sample sets neither of them.
 */
#include "ReplySets.h"

using FakeReplies::Push;

void AddMembershipReplies(FakeGameServer& server, const SampleData& data) {
    if (!data.imMember && !data.imSuperMember) return;
    const bool member = data.imMember;
    const bool superMember = data.imSuperMember;
    server.AddLoginPush(Push(PkgCS::kCmdKoVipNtf, [member, superMember](PkgCS::CSPKGBody& body) {
        body.CSKoVipNtf.vipFlag = member ? 1 : 0;
        body.CSKoVipNtf.superVipFlag = superMember ? 1 : 0;
    }));
}
