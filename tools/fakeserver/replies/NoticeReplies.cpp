// Notices (481): the sample notices of the asked kind (0 the lobby's broadcast strip, 1 the
// announcements), at most twelve, with a broadcast item's passes, priority and speed index and an
// announcement's web and detail addresses. The seen
// reports of the strip (480) are only recorded.
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

void AddNoticeReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(PkgCS::kCmdNoticeReq, [data](Request request) {
        return Steps{Answer(request, PkgCS::kCmdNoticeRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSNoticeRes& reply = body.CSNoticeRes;
            const std::uint32_t kind = request.body.CSNoticeReq.noticeKind;
            reply.noticeCount = 0;
            for (const SampleNotice& n : data.notices) {
                if (n.kind != kind || reply.noticeCount >= 12) continue;
                PkgCS::Notice& out = reply.notices[reply.noticeCount++];
                out.tag.noticeKind = n.kind;
                out.tag.noticeId = n.id;
                out.displayKind = n.displayKind;
                out.value2 = n.passes;
                out.value4 = n.priority;
                out.flag2 = static_cast<std::uint8_t>(n.speed);
                FakePackages::CopyText(out.title, n.title);
                FakePackages::CopyText(out.content, n.content);
                FakePackages::CopyText(out.text3, n.detail);
                FakePackages::CopyText(out.webUrl, n.web);
            }
        })};
    });
    // The reports that ask for no answer are taken and recorded: the notices seen, the share flow
    // and the seven-day page seen.
    for (std::uint32_t report :
         {PkgCS::kCmdNoticePlayNtf, PkgCS::kCmdClientShareFlowNtf, PkgCS::kCmdNewPlayerRewardWindowOpenedReq}) {
        server.AddReply(report, [](Request) { return Steps{}; });
    }
}
