// The level world's stages: the stage list (681) pushes the finished stages (1201, twenty a push)
// before its reply, and the short stage information (1216) pushes the asked stages (1217) before
// its reply. With a level world in the sample they are its stage records and the summaries of the
// readable stages its stages are made of, clipped to that world (the normal one or the activity);
// without one, stages 1 to the sample player's highest stage with three stars and bare summaries.
#include <algorithm>
#include <memory>

#include "LevelWorld.h"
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
    auto world = std::make_shared<LevelWorld>(data);
    // The finished stages: the level world's records, or 1 to the highest with three stars.
    std::vector<PkgCS::StageData> finished;
    if (world->Present()) {
        for (const SampleStage& sample : world->Stages()) {
            PkgCS::StageData stage{};
            stage.stageId = static_cast<std::uint16_t>(sample.id);
            stage.stars = sample.stars;
            stage.score = sample.score;
            finished.push_back(stage);
        }
    } else {
        const std::uint32_t highest = std::min<std::uint32_t>(data.highestStage, 0xFFFF);
        for (std::uint32_t id = 1; id <= highest; ++id) {
            PkgCS::StageData stage{};
            FillStage(stage, id);
            finished.push_back(stage);
        }
    }
    server.AddReply(PkgCS::kCmdStageGetStageListReq, [finished](Request request) {
        Steps steps;
        for (std::size_t first = 0; first < finished.size(); first += kStagesPerPush) {
            const std::size_t count = std::min<std::size_t>(finished.size() - first, kStagesPerPush);
            steps.push_back(Push(PkgCS::kCmdStageFinishedNtf, [&](PkgCS::CSPKGBody& body) {
                PkgCS::CSStageFinishedNtf& ntf = body.CSStageFinishedNtf;
                ntf.stagesCount = static_cast<std::uint16_t>(count);
                std::copy(finished.begin() + static_cast<long>(first),
                          finished.begin() + static_cast<long>(first + count), ntf.stages);
            }));
        }
        steps.push_back(Answer(request, PkgCS::kCmdStageGetStageListRes,
                               [](PkgCS::CSPKGBody& body) { body.CSStageGetStageListRes.result = 0; }));
        return steps;
    });
    const std::uint32_t highest = std::min<std::uint32_t>(data.highestStage, 0xFFFF);
    server.AddReply(PkgCS::kCmdStageGetSimpleInfoReq, [highest, world](Request request) {
        const PkgCS::CSStageGetSimpleInfoReq& req = request.body.CSStageGetSimpleInfoReq;
        Steps steps;
        steps.push_back(Push(PkgCS::kCmdStageGetSimpleInfoNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetSimpleInfoNtf& ntf = body.CSStageGetSimpleInfoNtf;
            ntf.actId = req.actId;
            ntf.value1 = req.firstStageId;
            ntf.value2 = req.lastStageId;
            ntf.stagesCount = 0;
            if (world->Present()) {
                const std::vector<PkgCS::StageSimpleInfo> infos =
                    world->Summaries(req.actId, req.firstStageId, req.lastStageId);
                ntf.stagesCount = static_cast<std::uint16_t>(std::min<std::size_t>(infos.size(), kStagesPerPush));
                std::copy(infos.begin(), infos.begin() + ntf.stagesCount, ntf.stages);
                return;
            }
            for (std::uint32_t id = std::max<std::uint32_t>(req.firstStageId, 1);
                 id <= std::min<std::uint32_t>(req.lastStageId, highest) && ntf.stagesCount < kStagesPerPush; ++id) {
                ntf.stages[ntf.stagesCount++].stageId = static_cast<std::uint16_t>(id);
            }
        }));
        steps.push_back(Answer(request, PkgCS::kCmdStageGetSimpleInfoRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetSimpleInfoRes& reply = body.CSStageGetSimpleInfoRes;
            reply.result = 0;
            reply.actId = req.actId;
            reply.value1 = req.firstStageId;
            reply.value2 = req.lastStageId;
        }));
        return steps;
    });
}
