// The sample player's level world (levelworld.json): what the server pushes after the log-in (small
// maps 700, changed stages 689, the top-stage attribute 253, stage summaries 1217, bosses 1200, star
// boxes 1220/1202 and 1263/1266, the activity 1253/1251, discounts 1259 and the level-mode log-in
// configuration 900), and its replies: small-map friends 1205 (1206, 1207), the friends who reached
// a small map 1212 (1213, 1214), the friends' ranking 1208 (1209), a heart 171 (172), the receiving
// switch 705 (706), star boxes 1203 and
// 1264, the small-map unlock 701, the activity list 1250 and the stage start 698 (the stage's
// configuration 751 before the answer) and the stage report 687 (the won stage's record 1201 and
// the top stage 253 before the answer, a lost boss stage's reason in it, the completed daily stage
// quest 1262 after it), a stage's friends' ranking 685 (686) with the reported scores, and the level
// result's shares 716 and 708. The stage list 681 and the summaries 1216 are the stage set's, read
// from the same world.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ledger.h"
#include "LevelWorld.h"
#include "ReplySets.h"
#include "RewardKinds.h"
#include "SampleTables.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::uint32_t kSummariesPerPush = 20;
constexpr std::int32_t kBoxRefused = 1;
constexpr std::int32_t kUnlockRefused = 2;
constexpr std::int32_t kHeartRefused = 3;
constexpr std::int32_t kStartRefused = -106;
// The stage report's win flag of a won stage.
constexpr std::uint32_t kStageWon = 1;

std::uint32_t U(std::int32_t value) { return static_cast<std::uint32_t>(value); }

template <typename State>
void FillBoxState(State& state, const SampleStarBoxes& boxes, std::uint32_t id) {
    state.smallMapId = id;
    state.value1 = static_cast<std::uint32_t>(boxes.boxes.size());
    state.value2 = boxes.earned;
    state.value3 = boxes.opened;
}

template <typename Detail>
void FillBoxDetail(Detail& detail, const SampleStarBox& box, std::uint32_t id) {
    detail.smallMapId = box.id;
    detail.value1 = id;
    detail.value2 = box.stars;
    detail.rewardCount = static_cast<std::uint32_t>(std::min<std::size_t>(box.items.size(), 4));
    for (std::uint32_t i = 0; i < detail.rewardCount; ++i) {
        detail.rewardIds[i] = box.items[i].id;
        detail.rewardAmounts[i] = box.items[i].count;
    }
}

void FillStage(PkgCS::StageData& stage, const SampleStage& sample) {
    stage.stageId = static_cast<std::uint16_t>(sample.id);
    stage.stars = sample.stars;
    stage.score = sample.score;
}

// The normal world's top stage: the highest stage record and its score.
const SampleStage* TopStage(const SampleLevelWorld& world) {
    const auto top = std::max_element(world.stages.begin(), world.stages.end(),
                                      [](const SampleStage& a, const SampleStage& b) { return a.id < b.id; });
    return top != world.stages.end() ? &*top : nullptr;
}

// The small map a normal stage lies on (1-based; the last map past the world).
std::uint32_t MapOf(const SampleLevelWorld& world, std::uint32_t stage) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < world.smallMaps.size(); ++i) {
        sum += world.smallMaps[i].stages;
        if (sum >= stage) return static_cast<std::uint32_t>(i + 1);
    }
    return static_cast<std::uint32_t>(world.smallMaps.size());
}

// A friend's row: the open id and the highest-stage record, whose flag count is its small map.
void FillFriendRow(PkgCS::PlayerBaseInfo& row, const SampleFriendStage& f, const SampleLevelWorld& world) {
    row.construct();
    FakePackages::CopyText(row.base.openId, f.openId);
    row.base.attributes.attrCount = 1;
    row.base.attributes.attrs[0].keyword = 23;
    PkgCS::maxstageinfo& top = row.base.attributes.attrs[0].value.maxstageinfo;
    top.maxStageId = f.stage;
    top.stageFlagCount = MapOf(world, f.stage);
}

// The friend's name as the friends' list has it, else the one the stage entry gives (if any).
void FillFriendName(PkgCS::PlayerBaseInfo& row, const SampleFriendStage& f, const std::vector<SampleFriend>& friends) {
    const auto known =
        std::find_if(friends.begin(), friends.end(), [&](const SampleFriend& s) { return s.openId == f.openId; });
    const std::string& name = known != friends.end() ? known->name : f.name;
    if (name.empty()) return;
    row.infoCount = 1;
    row.infos[0].infoKind = 2;
    FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, name);
}

// A ranking row of the friends' list (or of the player): name, head, level, the highest stage when
// the level world knows it, and the hearts: the status word's refusal bit and the next send time.
void FillRankingRow(PkgCS::PlayerBaseInfo& row, const SampleFriend& f, const SampleData& data) {
    row.construct();
    FakePackages::CopyText(row.base.openId, f.openId);
    const SampleLevelWorld& world = data.levelWorld;
    auto& attrs = row.base.attributes;
    attrs.attrCount = 0;
    PkgCS::attrdata& level = attrs.attrs[attrs.attrCount++];
    level.keyword = 2;
    level.value.leveldata.level = f.level;
    const auto stage = std::find_if(world.friendStages.begin(), world.friendStages.end(),
                                    [&](const SampleFriendStage& s) { return s.openId == f.openId; });
    if (stage != world.friendStages.end()) {
        PkgCS::attrdata& top = attrs.attrs[attrs.attrCount++];
        top.keyword = 23;
        top.value.maxstageinfo.maxStageId = stage->stage;
        top.value.maxstageinfo.stageFlagCount = MapOf(world, stage->stage);
    }
    const auto heart = std::find_if(world.friendHearts.begin(), world.friendHearts.end(),
                                    [&](const SampleFriendHeart& h) { return h.openId == f.openId; });
    if (heart != world.friendHearts.end()) {
        if (heart->refuses) {
            PkgCS::attrdata& status = attrs.attrs[attrs.attrCount++];
            status.keyword = 10;
            status.value.statusmark.statusWordsCount = 1;
            status.value.statusmark.statusWords[0] = 1u;
        }
        if (heart->nextSendIn != 0) row.base.snsStatus.value1 = data.serverTime + heart->nextSendIn;
    }
    row.infoCount = 1;
    row.infos[0].infoKind = 2;
    FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, f.name);
    FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl, f.head.empty() ? "" : data.headBase + f.head);
}

void AddLoginPushes(FakeGameServer& server, const std::shared_ptr<LevelWorld>& world) {
    const SampleLevelWorld& w = world->Sample();
    server.AddLoginPush(Push(PkgCS::kCmdStageBigMapCfgNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageBigMapCfgNtf& ntf = body.CSStageBigMapCfgNtf;
        ntf.smallMapsCount = static_cast<std::uint16_t>(std::min<std::size_t>(w.smallMaps.size(), 64));
        for (std::size_t i = 0; i < ntf.smallMapsCount; ++i) {
            ntf.smallMaps[i].smallMapId = w.smallMaps[i].id;
            ntf.smallMaps[i].value1 = w.smallMaps[i].stages;
            ntf.smallMaps[i].value2 = w.smallMaps[i].unlockStars;
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdStageChangedNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageChangedNtf& ntf = body.CSStageChangedNtf;
        ntf.stagesCount = static_cast<std::uint16_t>(std::min<std::size_t>(w.stages.size(), 32));
        for (std::size_t i = 0; i < ntf.stagesCount; ++i) FillStage(ntf.stages[i], w.stages[i]);
    }));
    server.AddLoginPush(Push(PkgCS::kCmdAttributeNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 1;
        list.attrs[0].keyword = 23;
        PkgCS::maxstageinfo& top = list.attrs[0].value.maxstageinfo;
        const SampleStage* stage = TopStage(w);
        top.maxStageId = stage != nullptr ? stage->id : 0;
        top.stageFlagCount = std::min<std::uint32_t>(w.reachedMaps, 64);
        for (std::uint32_t i = 0; i < top.stageFlagCount; ++i) top.stageFlags[i] = 1;
        top.value1 = stage != nullptr ? stage->score : 0;
        top.value2 = 0;
    }));
    const std::uint32_t stages = world->StageCount(0);
    for (std::uint32_t first = 1; first <= stages; first += kSummariesPerPush) {
        const std::vector<PkgCS::StageSimpleInfo> infos = world->Summaries(0, first, first + kSummariesPerPush - 1);
        server.AddLoginPush(Push(PkgCS::kCmdStageGetSimpleInfoNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetSimpleInfoNtf& ntf = body.CSStageGetSimpleInfoNtf;
            ntf.actId = 0;
            ntf.stagesCount = static_cast<std::uint16_t>(infos.size());
            std::copy(infos.begin(), infos.end(), ntf.stages);
        }));
    }
    server.AddLoginPush(Push(PkgCS::kCmdStageBossCfgNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageBossCfgNtf& ntf = body.CSStageBossCfgNtf;
        ntf.bossesCount = static_cast<std::uint16_t>(std::min<std::size_t>(w.bosses.size(), 512));
        for (std::size_t i = 0; i < ntf.bossesCount; ++i) {
            ntf.bosses[i].value1 = w.bosses[i].id;
            ntf.bosses[i].value2 = w.bosses[i].skin;
            FakePackages::CopyText(ntf.bosses[i].bossName, w.bosses[i].name);
            ntf.bosses[i].value3 = w.bosses[i].life;
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdStageSmallMapGiftBagDetailCfgNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageSmallMapGiftBagDetailCfgNtf& ntf = body.CSStageSmallMapGiftBagDetailCfgNtf;
        ntf.detailsCount = 0;
        for (const SampleStarBoxes& boxes : w.starBoxes)
            for (const SampleStarBox& box : boxes.boxes)
                if (ntf.detailsCount < 64) FillBoxDetail(ntf.details[ntf.detailsCount++], box, boxes.map);
    }));
    server.AddLoginPush(Push(PkgCS::kCmdStageSmallMapGiftBagNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageSmallMapGiftBagNtf& ntf = body.CSStageSmallMapGiftBagNtf;
        ntf.giftBagsCount = 0;
        for (const SampleStarBoxes& boxes : w.starBoxes)
            if (ntf.giftBagsCount < 64) FillBoxState(ntf.giftBags[ntf.giftBagsCount++], boxes, boxes.map);
    }));
    if (w.activity.id == 0) return;
    const SampleLevelWorld::Activity& act = w.activity;
    server.AddLoginPush(Push(PkgCS::kCmdStageSmallMapActGiftBagDetailCfgNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageSmallMapActGiftBagDetailCfgNtf& ntf = body.CSStageSmallMapActGiftBagDetailCfgNtf;
        ntf.detailsCount = 0;
        for (const SampleStarBox& box : act.starBoxes.boxes)
            if (ntf.detailsCount < 64) FillBoxDetail(ntf.details[ntf.detailsCount++], box, act.id);
    }));
    server.AddLoginPush(Push(PkgCS::kCmdStageSmallMapActGiftBagNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSStageSmallMapActGiftBagNtf& ntf = body.CSStageSmallMapActGiftBagNtf;
        ntf.giftBagsCount = 1;
        FillBoxState(ntf.giftBags[0], act.starBoxes, act.id);
    }));
    server.AddLoginPush(Push(PkgCS::kCmdActStageActDataNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSActStageActDataNtf& ntf = body.CSActStageActDataNtf;
        ntf.actsCount = 1;
        PkgCS::StageActCfg& cfg = ntf.acts[0];
        cfg.actId = act.id;
        cfg.startTime = act.start;
        cfg.endTime = act.end;
        cfg.value1 = act.limits.size() > 0 ? act.limits[0] : 0;
        cfg.value2 = act.limits.size() > 1 ? act.limits[1] : 0;
        cfg.value3 = act.limits.size() > 2 ? act.limits[2] : 0;
        // An older client's entry first: only the entry of the client's own version counts.
        cfg.clientVersionsCount = 2;
        cfg.clientVersions[0].value1 = act.stages + 1;
        FakePackages::CopyText(cfg.clientVersions[0].clientVersion, "0.0.0");
        cfg.clientVersions[1].value1 = act.stages;
        FakePackages::CopyText(cfg.clientVersions[1].clientVersion, act.clientVersion);
    }));
}

// The stars a score reaches on a stage, as the game counts them: the highest whose star score it
// reaches.
std::uint32_t StarsOf(const ReadableStage& stage, std::uint32_t score) {
    for (std::uint32_t star = 3; star >= 1; --star) {
        if (score >= stage.scores[star - 1]) return star;
    }
    return 0;
}

// The activity's stage list (1251).
template <typename ListNtf>
void FillActivityList(ListNtf& ntf, const SampleLevelWorld::Activity& act, std::uint64_t serverTime) {
    PkgCS::actstageinfo& list = ntf.actStage;
    list.actId = static_cast<std::uint16_t>(act.id);
    list.value1 = static_cast<std::uint16_t>(act.plays);
    list.value64 = serverTime;
    list.value2 = static_cast<std::uint16_t>(act.coins);
    list.stagesCount = static_cast<std::uint16_t>(std::min<std::size_t>(act.records.size(), 64));
    for (std::size_t i = 0; i < list.stagesCount; ++i) FillStage(list.stages[i], act.records[i]);
}

void AddLoginTail(FakeGameServer& server, const std::shared_ptr<LevelWorld>& world, const SampleData& data) {
    const SampleLevelWorld& w = world->Sample();
    if (w.activity.id != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdActStageGetActStageListNtf, [&](PkgCS::CSPKGBody& body) {
            FillActivityList(body.CSActStageGetActStageListNtf, w.activity, data.serverTime);
        }));
    }
    // The shop score each of the activity's stages pays by its stars, which its result shows.
    if (w.activity.id != 0 && !w.activity.scoreRewards.empty()) {
        server.AddLoginPush(Push(PkgCS::kCmdActStageRewardCfgNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSActStageRewardCfgNtf& ntf = body.CSActStageRewardCfgNtf;
            ntf.rewardsCount = std::min<std::uint32_t>(w.activity.stages, 32);
            for (std::uint32_t i = 0; i < ntf.rewardsCount; ++i) {
                ntf.rewards[i].value1 = w.activity.id;
                ntf.rewards[i].value2 = i + 1;
                for (std::size_t k = 0; k < 3; ++k)
                    ntf.rewards[i].values[k] = k < w.activity.scoreRewards.size() ? w.activity.scoreRewards[k] : 0;
            }
        }));
    }
    server.AddLoginPush(Push(PkgCS::kCmdOperaActivityInfoNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSOperaActivityInfoNtf& ntf = body.CSOperaActivityInfoNtf;
        ntf.pageIndex = 0;
        ntf.activityCount = static_cast<std::uint16_t>(std::min<std::size_t>(w.discounts.size(), 10));
        ntf.totalCount = ntf.activityCount;
        for (std::size_t i = 0; i < ntf.activityCount; ++i) {
            const SampleDiscount& d = w.discounts[i];
            PkgCS::OperaActivityInfo& e = ntf.activities[i];
            e.value64 = d.start;
            e.startTime = d.start;
            e.endTime = d.end;
            e.activityType = d.kind;
            std::uint32_t* words[] = {&e.targetId, &e.discount, &e.extraKey, &e.value5, &e.value6, &e.value7};
            for (std::size_t k = 0; k < 6; ++k) *words[k] = k < d.words.size() ? d.words[k] : 0;
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdLoginCfgDataNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
        const std::pair<std::uint32_t, std::uint32_t> kinds[] = {
            {5, w.petDivisor}, {6, w.fruitDivisor}, {7, w.rankCacheSeconds}, {12, w.conditionFail}};
        ntf.configCount = 0;
        for (const auto& kind : kinds) {
            ntf.configs[ntf.configCount].configType = kind.first;
            ntf.configs[ntf.configCount].intValue = kind.second;
            ++ntf.configCount;
        }
    }));
}

// A star box opens when one is earned and not yet opened: the new state, then the answer.
template <typename StateNtf, typename Res>
Steps OpenBox(Request request, LevelWorld& world, bool activity, std::uint32_t id, std::uint32_t pushCmd,
              std::uint32_t replyCmd, StateNtf PkgCS::CSPKGBody::*stateOf, Res PkgCS::CSPKGBody::*replyOf) {
    SampleStarBoxes* boxes = world.Boxes(activity, id);
    Steps steps;
    if (boxes == nullptr || boxes->earned <= boxes->opened) {
        steps.push_back(
            Answer(request, replyCmd, [&](PkgCS::CSPKGBody& body) { (body.*replyOf).result = U(kBoxRefused); }));
        return steps;
    }
    ++boxes->opened;
    steps.push_back(Push(pushCmd, [&](PkgCS::CSPKGBody& body) {
        auto& ntf = body.*stateOf;
        ntf.giftBagsCount = 1;
        FillBoxState(ntf.giftBags[0], *boxes, id);
    }));
    steps.push_back(Answer(request, replyCmd, [&](PkgCS::CSPKGBody& body) { (body.*replyOf).result = 0; }));
    return steps;
}

// The daily stage quest a won stage completed (1262): the task as the line's only, completed one.
FakeGameServer::Step CompletedQuestPush(const SampleLevelWorld& w) {
    const std::uint32_t kind = w.questKind;
    const std::uint32_t taskId = w.questTaskId;
    const std::string text = w.questText;
    const std::uint32_t rewardKind = w.questRewardKind;
    const std::uint32_t reward = w.questReward;
    return Push(PkgCS::kCmdDailyStageQuestDataNtf, [=](PkgCS::CSPKGBody& body) {
        PkgCS::CSDailyStageQuestDataNtf& ntf = body.CSDailyStageQuestDataNtf;
        ntf.questKind = kind;
        ntf.hasCurrentTask = 0;
        ntf.tasksCount = 1;
        ntf.completedIndex = 0;
        PkgCS::QuestDataInfo& task = ntf.tasks[0];
        task.task.taskId = taskId;
        FakePackages::CopyText(task.task.taskText, text);
        task.reward.rewardType = rewardKind;
        task.reward.rewardCount = reward;
    });
}

// What the daily quest's reward gives the ledger, by the kinds its rows and notice show; another kind
// gives nothing.
FakeReplies::Ledger::Change QuestReward(const SampleLevelWorld& w) {
    FakeReplies::Ledger::Change reward;
    switch (PkgCS::DailyQuestKindOf(static_cast<std::uint32_t>(w.questRewardKind))) {
        case PkgCS::DailyQuestRewardKind::kGold:
            reward.gold = w.questReward;
            break;
        case PkgCS::DailyQuestRewardKind::kDiamonds:
            reward.diamonds = w.questReward;
            break;
        case PkgCS::DailyQuestRewardKind::kHeart:
            reward.hearts = w.questReward;
            break;
    }
    return reward;
}

// The stage report 687 (688). The won records reported since the log-in count with the sample's; a won
// activity stage's record joins the activity's list, which is pushed again (1254) before the answer.
void AddStageReportReply(FakeGameServer& server, const std::shared_ptr<LevelWorld>& world, std::uint64_t serverTime) {
    struct Won {
        std::map<std::uint32_t, PkgCS::StageData> stages;
        std::uint32_t top = 0;
        // The daily quest a won stage completes: once, its reward paid with it.
        bool questDone = false;
    };
    auto won = std::make_shared<Won>();
    for (const SampleStage& stage : world->Stages()) {
        if (stage.stars == 0) continue;
        PkgCS::StageData record{};
        FillStage(record, stage);
        won->stages[stage.id] = record;
        won->top = std::max(won->top, stage.id);
    }
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdStageReportReq, [world, won, serverTime, ledger](Request request) {
        const PkgCS::CSStageReportReq& req = request.body.CSStageReportReq;
        const SampleLevelWorld& w = world->Sample();
        Steps steps;
        if (w.report == "none") return steps;
        if (w.report != "accept") {
            const std::uint32_t code = w.reportRefusal;
            steps.push_back(Answer(request, PkgCS::kCmdStageReportRes,
                                   [code](PkgCS::CSPKGBody& body) { body.CSStageReportRes.result = code; }));
            return steps;
        }
        // The server does not replay the moves: the client's verdict (win flag 1; a lost stage sends 0
        // or the unmet condition's rank) makes a pass with one star, whatever the score.
        PkgCS::StageData played = req.stageData;
        played.stars = req.opRecord.winFlag == kStageWon ? 1 : 0;
        const bool normal = req.actId == 0;
        bool firstPass = false;
        if (normal && played.stars > 0) {
            auto found = won->stages.find(played.stageId);
            firstPass = found == won->stages.end();
            PkgCS::StageData best = played;
            if (!firstPass) {
                best.stars = std::max(best.stars, found->second.stars);
                best.score = std::max(best.score, found->second.score);
            }
            won->stages[played.stageId] = best;
            world->NoteReported(best.stageId, best.score);
            steps.push_back(Push(PkgCS::kCmdStageFinishedNtf, [best](PkgCS::CSPKGBody& body) {
                body.CSStageFinishedNtf.stagesCount = 1;
                body.CSStageFinishedNtf.stages[0] = best;
            }));
            if (played.stageId > won->top) {
                won->top = played.stageId;
                const std::uint32_t reached = w.reachedMaps;
                steps.push_back(Push(PkgCS::kCmdAttributeNtf, [best, reached](PkgCS::CSPKGBody& body) {
                    PkgCS::attribute& list = body.CSAttributeNtf.attribute;
                    list.attrCount = 1;
                    list.attrs[0].keyword = 23;
                    PkgCS::maxstageinfo& top = list.attrs[0].value.maxstageinfo;
                    top.maxStageId = best.stageId;
                    top.stageFlagCount = std::min<std::uint32_t>(reached, 64);
                    for (std::uint32_t i = 0; i < top.stageFlagCount; ++i) top.stageFlags[i] = 1;
                    top.value1 = best.score;
                    top.value2 = 0;
                }));
            }
        }
        // The stars an activity stage's score reaches on it. A won one pays the activity's shop score of
        // them, as its result shows it (pushed before the answer); a score short of the first star shows
        // and pays none.
        const ReadableStage* activityStage = normal ? nullptr : world->StageOf(played.stageId);
        const std::uint32_t reached = activityStage != nullptr ? StarsOf(*activityStage, played.score) : 0;
        if (!normal && played.stars > 0 && ledger != nullptr && req.actId == w.activity.id &&
            played.stageId <= w.activity.stages) {
            const std::vector<std::uint32_t>& rewards = w.activity.scoreRewards;
            const std::uint32_t score = reached >= 1 && reached <= rewards.size() ? rewards[reached - 1] : 0;
            if (score != 0 && ledger->Move(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kScore, score),
                                           "an activity stage's score") == FakeReplies::Ledger::Moved::kDone)
                steps.push_back(ledger->Push());
        }
        // A won activity stage: its record in the activity's list, with the stars its score reached (as
        // its result shows them), pushed as the changed list.
        if (!normal && played.stars > 0 &&
            world->NoteActivityWon(req.actId, played.stageId, std::max(played.stars, reached), played.score)) {
            steps.push_back(Push(PkgCS::kCmdActStageActStageChangedNtf, [world, serverTime](PkgCS::CSPKGBody& body) {
                FillActivityList(body.CSActStageActStageChangedNtf, world->Sample().activity, serverTime);
            }));
        }
        // The first won stage completes the daily quest, whose reward is paid before the answer.
        const bool completesQuest = played.stars > 0 && w.questTaskId != 0 && !won->questDone;
        if (completesQuest) {
            won->questDone = true;
            if (ledger != nullptr &&
                ledger->Move(QuestReward(w), "a daily quest's reward") == FakeReplies::Ledger::Moved::kDone)
                steps.push_back(ledger->Push());
        }
        // A lost boss stage carries the server's reason, which points the player to a pet page.
        const bool lostBoss = normal && played.stars == 0 && world->BossOf(played.stageId) != 0;
        const std::uint32_t failReason = lostBoss ? w.bossFailReason : 0;
        steps.push_back(Answer(request, PkgCS::kCmdStageReportRes, [firstPass, failReason](PkgCS::CSPKGBody& body) {
            body.CSStageReportRes.result = 0;
            body.CSStageReportRes.firstPass = firstPass ? 1 : 0;
            body.CSStageReportRes.failReason = failReason;
        }));
        if (completesQuest) steps.push_back(CompletedQuestPush(w));
        return steps;
    });
}

// ---- The level result's friends and shares ----

// A stage's friends' ranking 685 (686), places counted from 0: the player's best score (the sample's
// record or a won report since the log-in) among the friends' scores the sample gives the stage, so
// that a won report passes the friends it beat; a stage without any ranks the player among four
// friends, two above and two below.
void AddStageRankReply(FakeGameServer& server, const std::shared_ptr<LevelWorld>& world, const SampleData& data) {
    const std::string self = data.openId;
    std::vector<std::string> firstFriends;
    for (std::size_t i = 0; i < data.friends.size() && i < 4; ++i) firstFriends.push_back(data.friends[i].openId);
    server.AddReply(PkgCS::kCmdStageGetStageRankReq, [world, self, firstFriends](Request request) {
        const PkgCS::CSStageGetStageRankReq& req = request.body.CSStageGetStageRankReq;
        const SampleLevelWorld& w = world->Sample();
        std::uint32_t own = world->ReportedScore(req.stageId);
        for (const SampleStage& s : w.stages)
            if (s.id == req.stageId) own = std::max(own, s.score);
        std::vector<std::pair<std::uint32_t, std::string>> rows{{own, self}};
        for (const SampleStageScore& f : w.stageScores)
            if (f.stage == req.stageId) rows.emplace_back(f.score, f.openId);
        if (rows.size() == 1) {
            const std::uint32_t scores[] = {own + 1400, own + 700, own / 2, own / 4};
            for (std::size_t i = 0; i < firstFriends.size(); ++i) rows.emplace_back(scores[i], firstFriends[i]);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        return Steps{Answer(request, PkgCS::kCmdStageGetStageRankRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetStageRankRes& res = body.CSStageGetStageRankRes;
            res.actId = req.actId;
            res.result = 0;
            res.stageId = req.stageId;
            res.ranksCount = static_cast<std::uint16_t>(std::min<std::size_t>(rows.size(), 16));
            for (std::size_t i = 0; i < res.ranksCount; ++i) {
                FakePackages::CopyText(res.ranks[i].openId, rows[i].second);
                res.ranks[i].score = rows[i].first;
                res.ranks[i].rank = static_cast<std::uint32_t>(i);
            }
        })};
    });
}

// The passed-a-friend share 716 (717) and the show-off share 708 (709): accepted, refused with the
// sample's code, or left unanswered.
void AddResultShareReplies(FakeGameServer& server, const std::shared_ptr<LevelWorld>& world) {
    auto answer = [world](Request request, bool exceed) {
        const SampleLevelWorld& w = world->Sample();
        const std::string& mode = exceed ? w.shareExceed : w.shareShowoff;
        if (mode == "none") return Steps{};
        const std::int32_t result = mode == "accept" ? 0 : static_cast<std::int32_t>(w.shareRefusal);
        return Steps{Answer(request, exceed ? PkgCS::kCmdShareFriendExceedRes : PkgCS::kCmdShareShowoffToLumeoRes,
                            [&](PkgCS::CSPKGBody& body) {
                                if (exceed) {
                                    body.CSShareFriendExceedRes.result = result;
                                } else {
                                    body.CSShareShowoffToLumeoRes.result = result;
                                }
                            })};
    };
    server.AddReply(PkgCS::kCmdShareFriendExceedReq, [answer](Request request) { return answer(request, true); });
    server.AddReply(PkgCS::kCmdShareShowoffToLumeoReq, [answer](Request request) { return answer(request, false); });
}

}  // namespace

namespace {

// The stage being played as the server keeps it: the items of the last start (a gold item chosen
// again costs its repeat price), the extra moves or time bought since the start, and whether the
// stage runs on time.
struct StageSession {
    std::vector<std::uint32_t> lastItems;
    std::uint32_t stepsBought = 0;
    bool timeLimit = false;
};

constexpr std::uint32_t kTimeLimitBoard = 2;
// The time bought on a time-limit board, per mille of the stage's limit.
constexpr std::uint32_t kWholeTimeLimit = 1000;
// A step purchase the ledger cannot pay, or with no offer left.
constexpr std::uint32_t kStepsNotBought = 1;

// The discount activities the level mode looks up: an item's (kind 110, its prop id) and the extra
// moves' (kind 111, the purchase's number).
constexpr std::uint32_t kItemDiscount = 110;
constexpr std::uint32_t kMovesDiscount = 111;
constexpr std::uint32_t kAnyKey = UINT32_MAX;

// A diamond price as a running discount of the kind and keys leaves it (percent of the price; 0 or
// none: the price), as the pages show it.
std::int32_t Discounted(const SampleLevelWorld& w, std::uint64_t now, std::uint32_t kind, std::uint32_t target,
                        std::uint32_t key, std::int32_t price) {
    for (const SampleDiscount& d : w.discounts) {
        const std::uint32_t dTarget = d.words.size() > 0 ? d.words[0] : 0;
        const std::uint32_t percent = d.words.size() > 1 ? d.words[1] : 0;
        const std::uint32_t dKey = d.words.size() > 2 ? d.words[2] : 0;
        if (d.kind != kind || (dTarget != target && dTarget != kAnyKey) ||
            (dKey != key && dKey != kAnyKey && key != kAnyKey))
            continue;
        if (now <= d.start || now >= d.end) continue;
        return percent == 0 ? price : static_cast<std::int32_t>(static_cast<std::int64_t>(price) * percent / 100);
    }
    return price;
}

// What a start costs: a heart, and the shop-prop table's price of every item it names and the
// player does not hold (a diamond price as a running discount leaves it).
FakeReplies::Ledger::Change StartCost(const PkgCS::CSStageStartReq& req, const SampleLevelWorld& w,
                                      const StageSession& session, std::uint64_t now) {
    const SampleTables& tables = SampleTables::Game();
    FakeReplies::Ledger::Change cost;
    cost.hearts = -1;
    for (std::uint32_t i = 0; i < req.itemsCount && i < 20; ++i) {
        const std::uint32_t item = req.items[i];
        const bool held = item >= 1 && item <= w.stageItems.size() && w.stageItems[item - 1] > 0;
        const SampleTables::ShopProp* prop = tables.Prop(static_cast<std::int32_t>(item));
        if (held || prop == nullptr) continue;
        const bool again =
            std::find(session.lastItems.begin(), session.lastItems.end(), item) != session.lastItems.end();
        if (prop->currency == 0) cost.gold -= again ? prop->repeatPrice : prop->price;
        if (prop->currency == 1) {
            cost.diamonds -= Discounted(w, now, kItemDiscount, item, kAnyKey, prop->price);
        }
    }
    return cost;
}

}  // namespace

void AddLevelWorldReplies(FakeGameServer& server, const SampleData& data) {
    auto world = std::make_shared<LevelWorld>(data);
    if (!world->Present()) return;
    AddLoginPushes(server, world);
    AddLoginTail(server, world, data);

    const std::vector<SampleFriend> friends = data.friends;
    server.AddReply(PkgCS::kCmdStageGetSmallMapRankReq, [world, friends](Request request) {
        const PkgCS::CSStageGetSmallMapRankReq& req = request.body.CSStageGetSmallMapRankReq;
        const std::uint32_t first = req.firstStageId;
        const std::uint32_t last = first + req.stageCount;  // exclusive
        Steps steps;
        steps.push_back(Push(PkgCS::kCmdStageSmallMapRankNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageSmallMapRankNtf& ntf = body.CSStageSmallMapRankNtf;
            ntf.firstStageId = req.firstStageId;
            ntf.stageCount = req.stageCount;
            ntf.stageLeaderCount = 0;
            ntf.rowCount = 0;
            for (const SampleFriendStage& f : world->Sample().friendStages) {
                if (f.stage < first || f.stage >= last || ntf.stageLeaderCount >= 30) continue;
                PkgCS::SmallMapRank& leader = ntf.stageLeaders[ntf.stageLeaderCount++];
                leader.stageId = f.stage;
                FakePackages::CopyText(leader.openId, f.openId);
                PkgCS::PlayerBaseInfo& row = ntf.rows[ntf.rowCount++];
                FillFriendRow(row, f, world->Sample());
                FillFriendName(row, f, friends);
            }
        }));
        steps.push_back(Answer(request, PkgCS::kCmdStageGetSmallMapRankRes, [&](PkgCS::CSPKGBody& body) {
            body.CSStageGetSmallMapRankRes.result = 0;
            body.CSStageGetSmallMapRankRes.firstStageId = req.firstStageId;
            body.CSStageGetSmallMapRankRes.stageCount = req.stageCount;
        }));
        return steps;
    });
    // The friends who reached a small map or a later one (1212): their open ids and rows (1213,
    // at most 30), then the answer.
    server.AddReply(PkgCS::kCmdStageGetSmallMapUnlockedFriendsReq, [world, friends](Request request) {
        const PkgCS::CSStageGetSmallMapUnlockedFriendsReq& req = request.body.CSStageGetSmallMapUnlockedFriendsReq;
        Steps steps;
        steps.push_back(Push(PkgCS::kCmdStageGetSmallMapUnlockedFriendsNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetSmallMapUnlockedFriendsNtf& ntf = body.CSStageGetSmallMapUnlockedFriendsNtf;
            ntf.value1 = req.value1;
            ntf.value2 = req.value2;
            ntf.openIdCount = 0;
            ntf.rowCount = 0;
            for (const SampleFriendStage& f : world->Sample().friendStages) {
                if (MapOf(world->Sample(), f.stage) < req.value1 || ntf.openIdCount >= 30) continue;
                FakePackages::CopyText(ntf.openIds[ntf.openIdCount++], f.openId);
                PkgCS::PlayerBaseInfo& row = ntf.rows[ntf.rowCount++];
                FillFriendRow(row, f, world->Sample());
                FillFriendName(row, f, friends);
            }
        }));
        steps.push_back(Answer(request, PkgCS::kCmdStageGetSmallMapUnlockedFriendsRes, [&](PkgCS::CSPKGBody& body) {
            body.CSStageGetSmallMapUnlockedFriendsRes.result = 0;
            body.CSStageGetSmallMapUnlockedFriendsRes.value1 = req.value1;
            body.CSStageGetSmallMapUnlockedFriendsRes.value2 = req.value2;
        }));
        return steps;
    });
    // The friends' ranking (1208), thirty to a page: every friend and the player, the page asked
    // for with the total and the page number (1209).
    std::vector<SampleFriend> ranked = data.friends;
    if (!data.name.empty()) ranked.push_back(SampleFriend{data.openId, data.name, "", data.level});
    auto sample = std::make_shared<SampleData>(data);
    server.AddReply(PkgCS::kCmdStageGetAllFriendsRankReq, [ranked, sample](Request request) {
        constexpr std::size_t kPage = 30;
        const std::size_t page = request.body.CSStageGetAllFriendsRankReq.value;
        return Steps{Answer(request, PkgCS::kCmdStageGetAllFriendsRankRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageGetAllFriendsRankRes& res = body.CSStageGetAllFriendsRankRes;
            res.result = 0;
            res.value1 = static_cast<std::uint16_t>(ranked.size());
            res.value2 = static_cast<std::uint16_t>(page);
            res.openIdCount = 0;
            res.rowCount = 0;
            for (std::size_t i = page * kPage; i < ranked.size() && i < (page + 1) * kPage; ++i) {
                FakePackages::CopyText(res.openIds[res.openIdCount++], ranked[i].openId);
                FillRankingRow(res.rows[res.rowCount++], ranked[i], *sample);
            }
        })};
    });
    // Hearts (171) and the receiving switch (705) are answered by the rank set.
    server.AddReply(PkgCS::kCmdStageSmallMapGiftBagGetReq, [world](Request request) {
        return OpenBox(request, *world, false, request.body.CSStageSmallMapGiftBagGetReq.smallMapId,
                       PkgCS::kCmdStageSmallMapGiftBagNtf, PkgCS::kCmdStageSmallMapGiftBagGetRes,
                       &PkgCS::CSPKGBody::CSStageSmallMapGiftBagNtf, &PkgCS::CSPKGBody::CSStageSmallMapGiftBagGetRes);
    });
    server.AddReply(PkgCS::kCmdStageSmallMapActGiftBagGetReq, [world](Request request) {
        return OpenBox(request, *world, true, request.body.CSStageSmallMapActGiftBagGetReq.smallMapId,
                       PkgCS::kCmdStageSmallMapActGiftBagNtf, PkgCS::kCmdStageSmallMapActGiftBagGetRes,
                       &PkgCS::CSPKGBody::CSStageSmallMapActGiftBagNtf,
                       &PkgCS::CSPKGBody::CSStageSmallMapActGiftBagGetRes);
    });
    server.AddReply(PkgCS::kCmdStageSmallMapUnlockReq, [world](Request request) {
        const std::string& unlock = world->Sample().unlock;
        if (unlock == "none") return Steps{};
        return Steps{Answer(request, PkgCS::kCmdStageSmallMapUnlockRes, [&](PkgCS::CSPKGBody& body) {
            body.CSStageSmallMapUnlockRes.result = unlock == "accept" ? 0 : U(kUnlockRefused);
        })};
    });
    const std::uint64_t serverTime = data.serverTime;
    server.AddReply(PkgCS::kCmdActStageGetActStageListReq, [world, serverTime](Request request) {
        Steps steps;
        if (world->Sample().activity.id != 0) {
            steps.push_back(Push(PkgCS::kCmdActStageGetActStageListNtf, [&](PkgCS::CSPKGBody& body) {
                FillActivityList(body.CSActStageGetActStageListNtf, world->Sample().activity, serverTime);
            }));
        }
        steps.push_back(Answer(request, PkgCS::kCmdActStageGetActStageListRes,
                               [](PkgCS::CSPKGBody& body) { body.CSActStageGetActStageListRes.result = 0; }));
        return steps;
    });
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    const auto session = std::make_shared<StageSession>();
    server.AddReply(PkgCS::kCmdStageStartReq, [world, ledger, session, serverTime](Request request) {
        const PkgCS::CSStageStartReq& req = request.body.CSStageStartReq;
        const SampleLevelWorld& w = world->Sample();
        Steps steps;
        if (std::find(w.refusedStages.begin(), w.refusedStages.end(), req.stageId) != w.refusedStages.end()) {
            steps.push_back(Answer(request, PkgCS::kCmdStageStartRes,
                                   [](PkgCS::CSPKGBody& body) { body.CSStageStartRes.result = U(kStartRefused); }));
            return steps;
        }
        // Another refusal, or no answer at all.
        if (std::find(w.failedStages.begin(), w.failedStages.end(), req.stageId) != w.failedStages.end()) {
            steps.push_back(Answer(request, PkgCS::kCmdStageStartRes,
                                   [](PkgCS::CSPKGBody& body) { body.CSStageStartRes.result = 1; }));
            return steps;
        }
        if (std::find(w.silentStages.begin(), w.silentStages.end(), req.stageId) != w.silentStages.end()) return steps;
        const ReadableStage* stage = world->StageOf(req.stageId);
        if (stage != nullptr) {
            steps.push_back(Push(PkgCS::kCmdStageConfigNewDataNtf, [&](PkgCS::CSPKGBody& body) {
                PkgCS::CSStageConfigNewDataNtf& ntf = body.CSStageConfigNewDataNtf;
                ntf.actId = req.actId;
                ntf.stageId = static_cast<std::uint16_t>(req.stageId);
                stage->FillConfig(ntf.config, req.actId == 0 ? world->BossOf(req.stageId) : 0);
            }));
        }
        // A heart and the items named and not held are paid from the ledger; a start the ledger
        // cannot pay is refused and charges nothing.
        if (ledger != nullptr && ledger->Move(StartCost(req, w, *session, serverTime), "a stage start") !=
                                     FakeReplies::Ledger::Moved::kDone) {
            steps.clear();
            steps.push_back(Answer(request, PkgCS::kCmdStageStartRes,
                                   [](PkgCS::CSPKGBody& body) { body.CSStageStartRes.result = 1; }));
            return steps;
        }
        session->lastItems.assign(req.items, req.items + std::min<std::uint32_t>(req.itemsCount, 20));
        session->stepsBought = 0;
        session->timeLimit = stage != nullptr && stage->boardType == kTimeLimitBoard;
        if (ledger != nullptr) steps.push_back(ledger->Push());
        steps.push_back(Answer(request, PkgCS::kCmdStageStartRes, [&](PkgCS::CSPKGBody& body) {
            body.CSStageStartRes.result = 0;
            body.CSStageStartRes.battleId = w.battleId;
        }));
        return steps;
    });
    // Extra moves (or time, on a time-limit board) for the stage being played: the offer of the
    // game's table after the purchases so far, paid from the ledger; refused when it cannot pay or
    // no offer is left. The reply's last word is the time a purchase gives, per mille of the stage's
    // time limit: the whole limit again on a time-limit board, the seconds its offer shows; none for
    // moves.
    server.AddReply(PkgCS::kCmdStageDiamondBuyStepReq, [world, ledger, session, serverTime](Request request) {
        const std::int32_t kind = session->timeLimit ? SampleTables::kTimeOffer : SampleTables::kMovesOffer;
        const SampleTables::StepOffer* offer = SampleTables::Game().Offer(kind, session->stepsBought);
        FakeReplies::Ledger::Change cost;
        if (offer != nullptr && offer->currency == 1) {
            cost.diamonds =
                -Discounted(world->Sample(), serverTime, kMovesDiscount, 0, session->stepsBought + 1, offer->price);
        } else if (offer != nullptr) {
            cost.gold = -offer->price;
        }
        const bool bought = offer != nullptr && ledger != nullptr &&
                            ledger->Move(cost, "an extra-moves purchase") == FakeReplies::Ledger::Moved::kDone;
        Steps steps;
        if (bought) {
            ++session->stepsBought;
            steps.push_back(ledger->Push());
        }
        const std::uint32_t time = bought && session->timeLimit ? kWholeTimeLimit : 0;
        steps.push_back(Answer(request, PkgCS::kCmdStageDiamondBuyStepRes, [bought, time](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageDiamondBuyStepRes& reply = body.CSStageDiamondBuyStepRes;
            reply.result = bought ? 0 : kStepsNotBought;
            reply.value3 = time;
        }));
        return steps;
    });
    // An item bought inside the stage: the pack of the shop-prop table that gives the count asked,
    // at its price in the row's currency (a diamond price as a running discount of its row leaves
    // it); answered with the item and the count, or refused when no pack gives that count or the
    // ledger cannot pay.
    server.AddReply(PkgCS::kCmdStageItemBuyReq, [world, ledger, serverTime](Request request) {
        const PkgCS::CSStageItemBuyReq asked = request.body.CSStageItemBuyReq;
        const SampleTables::ShopProp* prop = SampleTables::Game().Prop(static_cast<std::int32_t>(asked.propId));
        const SampleTables::ShopPack* pack = prop != nullptr ? prop->PackOf(asked.itemCount) : nullptr;
        FakeReplies::Ledger::Change cost;
        if (pack != nullptr && prop->currency == 0) cost.gold = -pack->price;
        if (pack != nullptr && prop->currency == 1) {
            const std::uint32_t row = static_cast<std::uint32_t>(pack - prop->packs.data()) + 1;
            cost.diamonds = -Discounted(world->Sample(), serverTime, kItemDiscount, asked.propId, row, pack->price);
        }
        const bool bought = pack != nullptr && (prop->currency == 0 || prop->currency == 1) && ledger != nullptr &&
                            ledger->Move(cost, "an item bought in a stage") == FakeReplies::Ledger::Moved::kDone;
        Steps steps;
        if (bought) {
            world->AddHeld(asked.propId, asked.itemCount);
            steps.push_back(ledger->Push());
            steps.push_back(world->HeldPush());
        }
        steps.push_back(Answer(request, PkgCS::kCmdStageItemBuyRes, [bought, asked](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageItemBuyRes& reply = body.CSStageItemBuyRes;
            reply.result = bought ? 0 : kStepsNotBought;
            reply.value1 = bought ? asked.propId : 0;
            reply.value2 = bought ? asked.itemCount : 0;
        }));
        return steps;
    });
    // An item used in the stage: accepted for the item asked; one held is taken from the stock,
    // which is pushed before the answer.
    server.AddReply(PkgCS::kCmdStageItemUseReq, [world](Request request) {
        const PkgCS::CSStageItemUseReq asked = request.body.CSStageItemUseReq;
        Steps steps;
        if (world->Held(asked.propId) > 0) {
            world->AddHeld(asked.propId, -1);
            steps.push_back(world->HeldPush());
        }
        steps.push_back(Answer(request, PkgCS::kCmdStageItemUseRes, [asked](PkgCS::CSPKGBody& body) {
            body.CSStageItemUseRes.result = 0;
            body.CSStageItemUseRes.propId = asked.propId;
            body.CSStageItemUseRes.value2 = asked.useTime;
        }));
        return steps;
    });
    AddStageReportReply(server, world, data.serverTime);
    AddStageRankReply(server, world, data);
    AddResultShareReplies(server, world);
}
