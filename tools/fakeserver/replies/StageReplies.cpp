// The level world's stages from the sample player's highest stage: the stage list (681) pushes
// the finished stages 1 to the highest (1201, twenty a push) before its reply; the short stage
// information (1216) pushes the asked stages up to the highest (1217) before its reply.
#include <algorithm>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::uint32_t kStagesPerPush = 20;

// A finished stage's record: three stars and a score that grows with the stage.
void FillStage(PkgCS::StageData& stage, std::uint32_t id) {
    stage.stageId = static_cast<std::uint16_t>(id);
    stage.stars = 3;
    stage.score = 10000 + 100 * id;
}

}  // namespace

void AddStageReplies(FakeGameServer& server, const SampleData& data) {
    const std::uint32_t highest = std::min<std::uint32_t>(data.highestStage, 0xFFFF);
    server.AddReply(681, [highest](Request request) {
        Steps steps;
        for (std::uint32_t first = 1; first <= highest; first += kStagesPerPush) {
            const std::uint32_t last = std::min(highest, first + kStagesPerPush - 1);
            steps.push_back(Push(1201, [&](PkgCS::CSPKGBody& body) {
                PkgCS::CSStageFinishedNtf& ntf = body.CSStageFinishedNtf;
                ntf.stagesCount = static_cast<std::uint16_t>(last - first + 1);
                for (std::uint32_t id = first; id <= last; ++id) FillStage(ntf.stages[id - first], id);
            }));
        }
        steps.push_back(Answer(request, 682, [](PkgCS::CSPKGBody& body) { body.CSStageGetStageListRes.result = 0; }));
        return steps;
    });
    server.AddReply(1216, [highest](Request request) {
        const PkgCS::CSStageGetSimpleInfoReq& req = request.body.CSStageGetSimpleInfoReq;
        Steps steps;
        steps.push_back(Push(1217, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetSimpleInfoNtf& ntf = body.CSStageGetSimpleInfoNtf;
            ntf.actId = req.actId;
            ntf.value1 = req.firstStageId;
            ntf.value2 = req.lastStageId;
            ntf.stagesCount = 0;
            for (std::uint32_t id = std::max<std::uint32_t>(req.firstStageId, 1);
                 id <= std::min<std::uint32_t>(req.lastStageId, highest) && ntf.stagesCount < kStagesPerPush; ++id) {
                ntf.stages[ntf.stagesCount++].stageId = static_cast<std::uint16_t>(id);
            }
        }));
        steps.push_back(Answer(request, 1218, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetSimpleInfoRes& reply = body.CSStageGetSimpleInfoRes;
            reply.result = 0;
            reply.actId = req.actId;
            reply.value1 = req.firstStageId;
            reply.value2 = req.lastStageId;
        }));
        return steps;
    });
}
