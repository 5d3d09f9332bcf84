// The activity centre and the activity gift boxes: after the log-in the activity heads (752), the
// daily quests (1262) and the gift boxes' state and configurations (732 to 735) are pushed; the
// head check (763, followed by the bodies of the first three activities), an activity's body (757, answered and
// followed by its body 753 and progress 754), a task's reward (759, paying a ready task's gold, hearts, diamonds and
// shop score to the ledger once), a daily quest change (1260, charging the current task's change price in gold to the
// ledger, followed by the new task) and a box claim (730, paying
// the box's chosen reward to the ledger, followed by the new box state) are answered from activity.json.
#include "ActivityReplies.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "Ledger.h"
#include "ObjectReader.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace FakeReplies {

namespace {

// These limits serve twice: the reader is given them when it reads activity.json, and the fill
// loops cut their counts to them again, so a sample put together in code and larger than a
// package's arrays is shortened instead of written past their end. Raise one only together with
// the array it stands for.
constexpr std::size_t kMaxHeads = 32;
constexpr std::size_t kMaxTasks = 10;
constexpr std::size_t kMaxRewards = 5;
// Shared by four lists: the boxes, the box rewards, the box quests, and the reward ids inside one
// box.
constexpr std::size_t kMaxConfigs = 10;

constexpr std::size_t kMaxQuests = 2;

// Used for the current quests and for their replacements alike, because a granted change copies a
// replacement whole over the current quest; both need every field, the price of the next change
// included.
void ReadQuest(ObjectReader& r, SampleDailyQuest& q) {
    r.Number("kind", q.kind);
    r.Number("taskId", q.taskId);
    r.Number("type", q.type);
    r.Text("text", q.text);
    r.Number("cost", q.cost);
    r.Number("rewardKind", q.rewardKind);
    r.Number("reward", q.reward);
    r.Number("progress", q.progress);
    r.Number("target", q.target);
    r.Flag("none", q.none);
}

// Reads one activity with its tasks and their rewards. The page text is read into one field here
// whatever the kind is; ActivityBodyPush decides by the kind which package field carries it.
void ReadActivity(ObjectReader& r, SampleActivityEntry& e, std::string* fault) {
    r.Number("id", e.id);
    r.Number("order", e.order);
    r.Text("name", e.name);
    r.Number("icon", e.icon);
    r.Number("dot", e.dot);
    r.Signed("startIn", e.startIn);
    r.Signed("endIn", e.endIn);
    r.Number("kind", e.kind);
    r.Text("web", e.web);
    r.Text("text", e.text);
    r.Text("title", e.title);
    r.Number("jump", e.jump);
    r.Number("target", e.target);
    r.Text("address", e.address);
    r.Text("button", e.button);
    // Counts the tasks as they are read, since a task does not know its own position. The count is
    // the key of claimResults and has to agree with the stepIndex a claim request sends, so it
    // goes up for each task, also for one without a claim value.
    std::uint16_t index = 0;
    ReadObjects(r, "tasks", kMaxTasks, e.tasks, fault, [&e, &index, fault](ObjectReader& t, SampleTask& task) {
        t.Text("text", task.text);
        t.Number("state", task.state);
        t.Signed("current", task.current);
        t.Signed("target", task.target);
        std::int32_t claim = 0;
        t.Signed("claim", claim);
        // Only an outcome other than 0 is kept. A task without an entry takes the normal path of
        // the claim reply, so 0 in the sample means the same as leaving the value out. With claims
        // 0, 5, 0 on three tasks, the map holds just 1 -> 5.
        if (claim != 0) e.claimResults[index] = claim;
        ++index;
        ReadObjects(t, "rewards", kMaxRewards, task.rewards, fault, [](ObjectReader& w, SampleReward& reward) {
            w.Number("kind", reward.kind);
            w.Number("id", reward.id);
            w.Number("count", reward.count);
        });
    });
}

// Reads the boxes' state, then the three lists the configuration pushes are made from. The field
// granted is the id of a row in rewards; BoxGift looks it up when a box is claimed.
void ReadBoxes(ObjectReader& r, SampleBoxes& b, std::string* fault) {
    r.Number("ready", b.ready);
    r.Number("drawBox", b.drawBox);
    r.Number("progressBox", b.progressBox);
    r.Number("points", b.points);
    r.Flag("finished", b.finished);
    r.Number("granted", b.granted);
    r.Signed("claimResult", b.claimResult);
    ReadObjects(r, "configs", kMaxConfigs, b.configs, fault, [](ObjectReader& c, SampleBoxConfig& config) {
        c.Number("id", config.id);
        c.Number("need", config.need);
        c.Number("style", config.style);
        c.Text("name", config.name);
        c.Numbers("rewards", config.rewards, kMaxConfigs);
    });
    ReadObjects(r, "rewards", kMaxConfigs, b.rewards, fault, [](ObjectReader& w, SampleBoxReward& reward) {
        w.Number("id", reward.id);
        std::vector<std::uint32_t> amounts;
        // The four amounts go by position (diamonds, gold, hearts, shop score), so a reward of 50
        // gold is written 0, 50. A shorter list leaves the remaining amounts as the reward was
        // created.
        w.Numbers("amounts", amounts, 4);
        std::copy(amounts.begin(), amounts.end(), reward.amounts);
        w.Signed("itemId", reward.itemId);
        w.Number("itemCount", reward.itemCount);
        w.Number("kind5Count", reward.kind5Count);
        w.Number("kind5Id", reward.kind5Id);
        w.Text("name", reward.name);
    });
    ReadObjects(r, "quests", kMaxConfigs, b.quests, fault, [](ObjectReader& q, SampleActiveQuest& quest) {
        q.Number("id", quest.id);
        q.Text("text", quest.text);
        q.Number("points", quest.points);
    });
}

// Builds the key that heads, bodies, progress and claim answers carry for an activity. The sample
// gives start and end as seconds from the server time: with a server time of 1000, a startIn of
// -600 gives 400 and an endIn of 3600 gives 4600. The callers pass the one time fixed at
// installation, not the running clock, so an activity keeps the same key in each package.
PkgCS::ActivityOnlyStruct Key(const SampleActivityEntry& entry, std::uint32_t serverTime) {
    PkgCS::ActivityOnlyStruct key;
    key.construct();
    key.id1 = 1;
    key.id2 = entry.order;
    key.id3 = static_cast<std::uint32_t>(static_cast<std::int64_t>(serverTime) + entry.startIn);
    key.id4 = static_cast<std::uint32_t>(static_cast<std::int64_t>(serverTime) + entry.endIn);
    key.id64 = entry.id;
    return key;
}

// Fills the progress of an activity for both the progress push and the claim answer. It reads the
// task states at the moment it runs, so a caller that changes a state has to do so first.
void FillStates(const SampleActivityEntry& entry, PkgCS::CSActivityProgressNtf& ntf, std::uint32_t serverTime) {
    ntf.key = Key(entry, serverTime);
    ntf.value = entry.dot;
    // The count is cut before the loop, which then runs by the count, so what is announced and
    // what is filled agree.
    ntf.stateCount = static_cast<std::uint16_t>(std::min(entry.tasks.size(), kMaxTasks));
    for (std::size_t i = 0; i < ntf.stateCount; ++i) {
        ntf.states[i].value1 = static_cast<std::uint16_t>(i);
        ntf.states[i].value2 = entry.tasks[i].state;
        ntf.states[i].value3 = static_cast<std::uint32_t>(entry.tasks[i].current);
        ntf.states[i].value4 = static_cast<std::uint32_t>(entry.tasks[i].target);
    }
}

// Looks an activity up by its id alone; the other parts of a key are not compared. With a repeated
// id the first entry wins. The pointer leads into the vector and stays good as long as no activity
// is added or removed, which the installed replies never do.
const SampleActivityEntry* Find(const SampleActivity& activity, std::uint64_t id) {
    for (const SampleActivityEntry& entry : activity.activities) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// The same search for the claim reply, which has to write the task's new state into the shared
// sample and not into a copy.
SampleActivityEntry* FindToChange(SampleActivity& activity, std::uint64_t id) {
    for (SampleActivityEntry& entry : activity.activities) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// A task's states: running, claimed, ready to claim.
constexpr std::uint16_t kTaskClaimed = 1;
// The only state in which a claim pays. The claim reply moves the task from here to kTaskClaimed,
// which is what stops a second payment.
constexpr std::uint16_t kTaskReady = 2;
// A claim the ledger cannot pay.
constexpr std::int32_t kClaimNotPaid = 1;

// What a task's rewards give the ledger, by the kinds the activity page shows them as: gold, hearts,
// diamonds, shop score; cups, gifts, items, pets and tickets are not the ledger's.
FakeReplies::Ledger::Change TaskGift(const SampleTask& task) {
    FakeReplies::Ledger::Change gift;
    // The rewards are gathered into one change, so the ledger accepts or refuses the task's whole
    // gift in a single move.
    for (const SampleReward& reward : task.rewards) FakeReplies::AddActivityReward(gift, reward.kind, reward.count);
    return gift;
}

// A quest change whose price the ledger's gold does not cover (the client's "not enough gold").
constexpr std::int32_t kChangeNotPaid = -2;

// A box claim with no box ready, and one whose reward the ledger cannot hold.
constexpr std::int32_t kBoxesAllOpened = -105;
constexpr std::int32_t kBoxNotPaid = -3;

// What a box reward gives the ledger, by the kinds of its four amounts: 0 diamonds, 1 gold, 2 hearts,
// 3 shop score; its item and its kind 5 (tickets) are not the ledger's. An unknown reward gives
// nothing.
FakeReplies::Ledger::Change BoxGift(const SampleBoxes& boxes, std::uint16_t rewardId) {
    FakeReplies::Ledger::Change gift;
    for (const SampleBoxReward& reward : boxes.rewards) {
        if (reward.id != rewardId) continue;
        gift.diamonds = reward.amounts[0];
        gift.gold = reward.amounts[1];
        gift.hearts = reward.amounts[2];
        gift.score = reward.amounts[3];
        // The first row with the id decides; a later row with the same id is not added to it.
        break;
    }
    return gift;
}

}  // namespace

// Loads activity.json from the sample folder. On success *out holds the whole sample; on a fault
// it is left empty, never half read, because the reading goes into a local copy that is moved over
// at the end. The error pointer may be null.
bool LoadSampleActivity(const std::string& folder, SampleActivity* out, std::string* error) {
    std::ifstream in(folder + "/activity.json", std::ios::binary);
    *out = SampleActivity{};
    // A folder without the file is a valid sample with no activities, quests or boxes, so this is
    // a success and not an error.
    if (!in) return true;
    std::ostringstream text;
    text << in.rdbuf();
    std::string fault;
    Json::Value root;
    SampleActivity a;
    // When the text does not parse, the reading is skipped and the check of fault below decides
    // the result. Only that string is tested, so whatever reads here has to report through it.
    if (ParseSampleJson(text.str(), root, &fault)) {
        ObjectReader top(root, "activity", &fault);
        top.Signed("checkResult", a.checkResult);
        top.Signed("changeResult", a.changeResult);
        ReadObjects(top, "activities", kMaxHeads, a.activities, &fault,
                    [&fault](ObjectReader& r, SampleActivityEntry& e) { ReadActivity(r, e, &fault); });
        ReadObjects(top, "dailyQuests", kMaxQuests, a.dailyQuests, &fault, ReadQuest);
        // The replacements, matched to the current quests by their kind and not by their position
        // in the list.
        ReadObjects(top, "changedQuests", kMaxQuests, a.changedQuests, &fault, ReadQuest);
        top.Object("boxes", [&a, &fault](ObjectReader& r) { ReadBoxes(r, a.boxes, &fault); });
        top.Done();
    }
    if (!fault.empty()) {
        if (error != nullptr) *error = "activity.json: " + fault;
        return false;
    }
    *out = std::move(a);
    return true;
}

// Makes the push that lists the activities. The step holds its own copy of the sample, so it can
// outlive the caller's; it also keeps the values of the moment it was made, and claims made later
// in the shared sample do not show in it.
FakeGameServer::Step ActivityHeadsPush(const SampleActivity& activity, std::uint32_t serverTime) {
    return Push(PkgCS::kCmdActivityHeadArrayNtf, [activity, serverTime](PkgCS::CSPKGBody& body) {
        PkgCS::CSActivityHeadArrayNtf& ntf = body.CSActivityHeadArrayNtf;
        ntf.headCount = static_cast<std::uint16_t>(std::min(activity.activities.size(), kMaxHeads));
        for (std::size_t i = 0; i < ntf.headCount; ++i) {
            const SampleActivityEntry& entry = activity.activities[i];
            ntf.heads[i].key = Key(entry, serverTime);
            FakePackages::CopyText(ntf.heads[i].name, entry.name);
            ntf.heads[i].value1 = entry.dot;
            ntf.heads[i].value2 = entry.icon;
        }
    });
}

// Makes the push with an activity's page: its texts, the tasks with their rewards and states, and
// the jump. The tasks are filled in for each kind, not just for kind 2.
FakeGameServer::Step ActivityBodyPush(const SampleActivityEntry& entry, std::uint32_t serverTime) {
    return Push(PkgCS::kCmdActivityBodyNtf, [entry, serverTime](PkgCS::CSPKGBody& body) {
        PkgCS::CSActivityBodyNtf& ntf = body.CSActivityBodyNtf;
        ntf.key = Key(entry, serverTime);
        PkgCS::ActivityBodyStruct& b = ntf.body;
        b.value1 = entry.kind;
        FakePackages::CopyText(b.text1, entry.web);
        // One of three fields gets the page text, by kind: 1 uses text2, 2 uses progress.text and
        // 3 uses text4. The other two are given an empty text, and for another kind all three are.
        // An activity of kind 3 with the text "Play" thus sends "Play" in text4 alone.
        FakePackages::CopyText(b.text2, entry.kind == 1 ? entry.text : std::string());
        FakePackages::CopyText(b.text3, entry.title);
        FakePackages::CopyText(b.text4, entry.kind == 3 ? entry.text : std::string());
        FakePackages::CopyText(b.progress.text, entry.kind == 2 ? entry.text : std::string());
        // One count covers three parallel arrays, steps, rewards and states: index i means the
        // same task in each of them.
        b.progress.stepCount = static_cast<std::uint16_t>(std::min(entry.tasks.size(), kMaxTasks));
        for (std::size_t i = 0; i < b.progress.stepCount; ++i) {
            const SampleTask& task = entry.tasks[i];
            FakePackages::CopyText(b.progress.steps[i].text, task.text);
            PkgCS::ActivityRewardStruct& rewards = b.progress.rewards[i];
            rewards.rewardsCount = static_cast<std::uint16_t>(std::min(task.rewards.size(), kMaxRewards));
            for (std::size_t k = 0; k < rewards.rewardsCount; ++k) {
                rewards.rewards[k].rewardType = task.rewards[k].kind;
                rewards.rewards[k].rewardId = task.rewards[k].id;
                rewards.rewards[k].rewardCount = task.rewards[k].count;
            }
            // The same layout as in FillStates: position, state, current and target. A change to
            // one has to be made in the other, or the body and the progress that follows it would
            // disagree.
            b.progress.states[i].value1 = static_cast<std::uint16_t>(i);
            b.progress.states[i].value2 = task.state;
            b.progress.states[i].value3 = static_cast<std::uint32_t>(task.current);
            b.progress.states[i].value4 = static_cast<std::uint32_t>(task.target);
        }
        b.value2 = entry.jump;
        FakePackages::CopyText(b.text5, entry.address);
        b.value3 = entry.target;
        FakePackages::CopyText(b.text6, entry.button);
    });
}

// Sent right after the body for activities of kind 2. The entry is copied into the step, so the
// push shows the task states of the moment it was asked for.
FakeGameServer::Step ActivityProgressPush(const SampleActivityEntry& entry, std::uint32_t serverTime) {
    return Push(PkgCS::kCmdActivityProgressNtf, [entry, serverTime](PkgCS::CSPKGBody& body) {
        FillStates(entry, body.CSActivityProgressNtf, serverTime);
    });
}

// Makes the push of one quest line, at log-in and again after a granted change. For a quest marked
// none, hasCurrentTask is 0 while the task's fields are still filled from the sample.
FakeGameServer::Step DailyQuestPush(const SampleDailyQuest& quest) {
    return Push(PkgCS::kCmdDailyStageQuestDataNtf, [quest](PkgCS::CSPKGBody& body) {
        PkgCS::CSDailyStageQuestDataNtf& ntf = body.CSDailyStageQuestDataNtf;
        ntf.questKind = quest.kind;
        ntf.hasCurrentTask = quest.none ? 0 : 1;
        PkgCS::QuestDataInfo& task = ntf.currentTask;
        task.task.taskId = quest.taskId;
        task.task.value1 = quest.type;
        FakePackages::CopyText(task.task.taskText, quest.text);
        // The same cost that the change reply takes from the ledger, so the price shown and the
        // price charged come from one field.
        task.task.value2 = quest.cost;
        task.task.values[0] = quest.target;
        task.task.values[1] = quest.target;
        task.reward.rewardType = quest.rewardKind;
        task.reward.rewardCount = quest.reward;
        ntf.value1 = quest.progress;
        ntf.completedIndex = 0xFFFFFFFFu;
    });
}

// Makes the push of the boxes' current state. It copies the boxes when called, so after a claim it
// has to be made once ready has been lowered.
FakeGameServer::Step BoxStatePush(const SampleBoxes& boxes) {
    return Push(PkgCS::kCmdCurActiveBoxNtf, [boxes](PkgCS::CSPKGBody& body) {
        PkgCS::CSCurActiveBoxNtf& ntf = body.CSCurActiveBoxNtf;
        ntf.value1 = boxes.ready;
        ntf.boxId = boxes.drawBox;
        ntf.value2 = boxes.progressBox;
        ntf.value3 = boxes.points;
        ntf.flag = boxes.finished ? 1 : 0;
        ntf.value4 = boxes.granted;
    });
}

// Makes the three configuration pushes in the order they are sent: boxes, quests, rewards. A box
// names its rewards by id, and the rows for those ids come in the third push.
std::vector<FakeGameServer::Step> BoxConfigPushes(const SampleBoxes& boxes) {
    std::vector<FakeGameServer::Step> steps;
    steps.push_back(Push(PkgCS::kCmdActiveBoxConfigNtf, [boxes](PkgCS::CSPKGBody& body) {
        PkgCS::CSActiveBoxConfigNtf& ntf = body.CSActiveBoxConfigNtf;
        // The total is the full size of the list while boxCount is what this package carries: 12
        // boxes would give a total of 12 and a count of 10.
        ntf.totalCount = static_cast<std::uint16_t>(boxes.configs.size());
        ntf.boxCount = static_cast<std::uint16_t>(std::min(boxes.configs.size(), kMaxConfigs));
        for (std::size_t i = 0; i < ntf.boxCount; ++i) {
            const SampleBoxConfig& c = boxes.configs[i];
            ntf.boxes[i].boxId = c.id;
            ntf.boxes[i].value1 = c.need;
            ntf.boxes[i].value2 = c.style;
            FakePackages::CopyText(ntf.boxes[i].name, c.name);
            // The template argument is spelled out because the literal 10 is an int and the size
            // is not, so std::min could not deduce one type for both.
            ntf.boxes[i].rewardIdCount = static_cast<std::int16_t>(std::min<std::size_t>(c.rewards.size(), 10));
            for (int k = 0; k < ntf.boxes[i].rewardIdCount; ++k) ntf.boxes[i].rewardIds[k] = c.rewards[size_t(k)];
        }
    }));
    steps.push_back(Push(PkgCS::kCmdActiveQuestConfigNtf, [boxes](PkgCS::CSPKGBody& body) {
        PkgCS::CSActiveQuestConfigNtf& ntf = body.CSActiveQuestConfigNtf;
        ntf.totalCount = static_cast<std::uint16_t>(boxes.quests.size());
        ntf.questCount = static_cast<std::uint16_t>(std::min(boxes.quests.size(), kMaxConfigs));
        for (std::size_t i = 0; i < ntf.questCount; ++i) {
            ntf.quests[i].value0 = boxes.quests[i].id;
            FakePackages::CopyText(ntf.quests[i].text, boxes.quests[i].text);
            ntf.quests[i].value1 = boxes.quests[i].points;
        }
    }));
    steps.push_back(Push(PkgCS::kCmdActiveBoxRewardConfigNtf, [boxes](PkgCS::CSPKGBody& body) {
        PkgCS::CSActiveBoxRewardConfigNtf& ntf = body.CSActiveBoxRewardConfigNtf;
        ntf.totalCount = static_cast<std::uint16_t>(boxes.rewards.size());
        ntf.rewardCount = static_cast<std::uint16_t>(std::min(boxes.rewards.size(), kMaxConfigs));
        for (std::size_t i = 0; i < ntf.rewardCount; ++i) {
            const SampleBoxReward& w = boxes.rewards[i];
            PkgCS::ActiveBoxRewardInfo& info = ntf.rewards[i];
            info.value0 = w.id;
            info.value1 = w.amounts[0];
            info.value2 = w.amounts[1];
            // Hearts, shop score and the item id travel in 16 bits, unlike diamonds and gold
            // before them. The sample's values have to stay within 65535 to arrive as written:
            // 70000 hearts would arrive as 4464.
            info.value3 = static_cast<std::uint16_t>(w.amounts[2]);
            info.value4 = static_cast<std::uint16_t>(w.amounts[3]);
            info.value5 = static_cast<std::uint16_t>(w.itemId);
            info.value6 = w.itemCount;
            FakePackages::CopyText(info.text1, w.name);
            info.value7 = w.kind5Count;
            info.value8 = w.kind5Id;
        }
    }));
    return steps;
}

// Sets the replies to the five requests. They share one copy of the sample through the shared
// pointer, which is how a claim or a change made by one request is seen by the next; the caller's
// sample is not touched. The ledger is looked up once, during this call, so it has to belong to
// the server by then. Without one, claims and changes are granted and nothing is paid or charged.
void InstallActivityReplies(FakeGameServer& server, const SampleActivity& activity, std::uint32_t serverTime) {
    const auto shared = std::make_shared<SampleActivity>(activity);
    server.SetReply(PkgCS::kCmdActivityHeadArrayCheckReq, [shared, serverTime](Request request) {
        // The answer comes first and the bodies after it, whatever checkResult says.
        Steps steps{Answer(request, PkgCS::kCmdActivityHeadArrayCheckRes, [shared](PkgCS::CSPKGBody& body) {
            body.CSActivityHeadArrayCheckRes.result = shared->checkResult;
        })};
        // The bodies of the first three activities the client holds (in its order: the larger
        // order value first, then the larger id) follow the check.
        const PkgCS::CSActivityHeadArrayCheckReq& ask = request.body.CSActivityHeadArrayCheckReq;
        std::vector<const SampleActivityEntry*> held;
        // Ids the sample does not know are passed over and do not use up one of the three places.
        // The second bound keeps the index inside the keys when the count sent is larger.
        for (std::uint32_t i = 0; i < ask.keyCount && i < kMaxHeads; ++i) {
            if (const SampleActivityEntry* entry = Find(*shared, ask.keys[i])) held.push_back(entry);
        }
        // For example, activities with order 5 (id 1), 9 (id 2), 5 (id 7) and 1 (id 3) sort to the
        // ids 2, 7, 1, 3, so the bodies of 2, 7 and 1 are sent. The id settles equal orders, which
        // makes the result independent of the order the client listed its keys in.
        std::sort(held.begin(), held.end(), [](const SampleActivityEntry* a, const SampleActivityEntry* b) {
            return a->order != b->order ? a->order > b->order : a->id > b->id;
        });
        for (std::size_t i = 0; i < held.size() && i < 3; ++i) {
            steps.push_back(ActivityBodyPush(*held[i], serverTime));
            if (held[i]->kind == 2) steps.push_back(ActivityProgressPush(*held[i], serverTime));
        }
        return steps;
    });
    server.SetReply(PkgCS::kCmdActivityOneActivityReq, [shared, serverTime](Request request) {
        const PkgCS::CSActivityOneActivityReq& ask = request.body.CSActivityOneActivityReq;
        const SampleActivityEntry* entry = Find(*shared, ask.key.id64);
        // An unknown activity is answered with 1, its key and flag sent back, and no push follows.
        // The function captures the handler's locals by reference, so it must have run before the
        // handler returns; the pushes capture by value instead.
        Steps steps{Answer(request, PkgCS::kCmdActivityOneActivityRes, [&](PkgCS::CSPKGBody& body) {
            body.CSActivityOneActivityRes.result = entry != nullptr ? 0 : 1;
            body.CSActivityOneActivityRes.key = ask.key;
            body.CSActivityOneActivityRes.flag = ask.flag;
        })};
        if (entry != nullptr) {
            steps.push_back(ActivityBodyPush(*entry, serverTime));
            if (entry->kind == 2) steps.push_back(ActivityProgressPush(*entry, serverTime));
        }
        return steps;
    });
    // A granted claim of a ready task pays its rewards to the ledger (pushed before the answer) once:
    // the task is claimed from then on.
    const std::shared_ptr<Ledger> ledger = LedgerOf(server);
    server.SetReply(PkgCS::kCmdActivityGetOneProgressRewardReq, [shared, serverTime, ledger](Request request) {
        const PkgCS::CSActivityGetOneProgressRewardReq& ask = request.body.CSActivityGetOneProgressRewardReq;
        SampleActivityEntry* entry = FindToChange(*shared, ask.key.id64);
        // 3 answers a claim for an activity the sample does not have. The value also protects what
        // follows: the task is touched only when result is 0, and that implies entry is not null.
        std::int32_t result = entry != nullptr ? 0 : 3;
        if (entry != nullptr) {
            const auto found = entry->claimResults.find(ask.stepIndex);
            // An outcome set in the sample for this task goes before everything else: nothing is
            // paid and the task's state stays.
            if (found != entry->claimResults.end()) result = found->second;
        }
        Steps steps;
        // The order of the tests matters: result rules out a null entry, then the index is
        // checked, and only then is the task read.
        if (result == 0 && ask.stepIndex < entry->tasks.size() && entry->tasks[ask.stepIndex].state == kTaskReady) {
            SampleTask& task = entry->tasks[ask.stepIndex];
            const Ledger::Change gift = TaskGift(task);
            const bool moves = gift.gold != 0 || gift.diamonds != 0 || gift.hearts != 0 || gift.score != 0;
            // A gift with nothing for the ledger, such as a task that gives only cups, is claimed
            // without a move and without a balance push. The same goes for a server without a
            // ledger.
            if (!moves || ledger == nullptr) {
                task.state = kTaskClaimed;
            } else if (ledger->Move(gift, "an activity task's reward") == Ledger::Moved::kDone) {
                task.state = kTaskClaimed;
                steps.push_back(ledger->Push());
            } else {
                // The task stays ready here, so the same claim can be made again later.
                result = kClaimNotPaid;
            }
        }
        // Built last because it reads result and the task's state, both of which the payment above
        // may have changed.
        steps.push_back(Answer(request, PkgCS::kCmdActivityGetOneProgressRewardRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSActivityGetOneProgressRewardRes& res = body.CSActivityGetOneProgressRewardRes;
            res.result = result;
            res.stepIndex = ask.stepIndex;
            if (entry == nullptr) return;
            FillStates(*entry, res.progress, serverTime);
            // A granted claim marks the task claimed.
            if (result == 0 && ask.stepIndex < res.progress.stateCount)
                res.progress.states[ask.stepIndex].value2 = kTaskClaimed;
        }));
        return steps;
    });
    // A granted change takes the current task's price (the figure the quest row shows beside its coin) in
    // gold from the ledger, pushed before the answer, and the new task becomes the line's current one.
    server.SetReply(PkgCS::kCmdDailyStageQuestChangeReq, [shared, ledger](Request request) {
        const std::uint32_t kind = request.body.CSDailyStageQuestChangeReq.value;
        // The quest line is found by its kind. The iterator is used again further down to replace
        // the quest, so nothing in between may add to or remove from dailyQuests.
        auto current = std::find_if(shared->dailyQuests.begin(), shared->dailyQuests.end(),
                                    [kind](const SampleDailyQuest& quest) { return quest.kind == kind; });
        std::int32_t result = shared->changeResult;
        Steps steps;
        // A free quest, a kind with no current quest, or a server without a ledger skips the
        // payment and leaves the result as the sample sets it.
        if (result == 0 && current != shared->dailyQuests.end() && current->cost != 0 && ledger != nullptr) {
            // The cost is widened to a signed 64-bit number before the minus, so 200 goes in as
            // -200. Negating an unsigned 32-bit 200 would give 4294967096.
            const Ledger::Change price = Ledger::Of(Ledger::Money::kGold, -std::int64_t(current->cost));
            if (ledger->Move(price, "a daily quest's change") == Ledger::Moved::kDone) {
                steps.push_back(ledger->Push());
            } else {
                result = kChangeNotPaid;
            }
        }
        steps.push_back(Answer(request, PkgCS::kCmdDailyStageQuestChangeRes, [&](PkgCS::CSPKGBody& body) {
            // The field is unsigned, so a refusal of -2 goes out as 4294967294, the same 32 bits.
            body.CSDailyStageQuestChangeRes.result = static_cast<std::uint32_t>(result);
        }));
        if (result == 0) {
            for (const SampleDailyQuest& quest : shared->changedQuests) {
                if (quest.kind != kind) continue;
                steps.push_back(DailyQuestPush(quest));
                // This happens after the payment, so a change costs the price of the quest being
                // replaced. The replacement stays in changedQuests: if the current quest costs 100
                // and its replacement 200, the first change takes 100 and the next takes 200 and
                // sends the same replacement again.
                if (current != shared->dailyQuests.end()) *current = quest;
            }
        }
        return steps;
    });
    // A granted claim of a ready box pays the reward the server chose for it, as the picked box
    // reveals it, to the ledger (pushed before the answer) and leaves one box fewer ready; with no box
    // ready it is refused as all boxes opened.
    server.SetReply(PkgCS::kCmdReceiveActiveBoxReq, [shared, ledger](Request request) {
        // A reference into the shared sample, so that the lowered count is still there for the
        // next claim.
        SampleBoxes& boxes = shared->boxes;
        std::int32_t result = boxes.claimResult;
        Steps steps;
        // An outcome set in the sample goes before this one. The test also keeps the count from
        // being lowered below 0 further down.
        if (result == 0 && boxes.ready == 0) result = kBoxesAllOpened;
        if (result == 0) {
            // The reward follows from the sample's granted id, not from the box the request names;
            // that box id is only sent back in the answer. Each claim therefore pays the same
            // reward for as long as boxes are ready.
            const Ledger::Change gift = BoxGift(boxes, boxes.granted);
            const bool moves = gift.gold != 0 || gift.diamonds != 0 || gift.hearts != 0 || gift.score != 0;
            if (moves && ledger != nullptr) {
                if (ledger->Move(gift, "a gift box's reward") == Ledger::Moved::kDone) {
                    steps.push_back(ledger->Push());
                } else {
                    result = kBoxNotPaid;
                }
            }
        }
        // Lowered only after the payment went through: a claim the ledger refuses leaves the box
        // ready.
        if (result == 0) --boxes.ready;
        steps.push_back(Answer(request, PkgCS::kCmdReceiveActiveBoxRes, [&](PkgCS::CSPKGBody& body) {
            body.CSReceiveActiveBoxRes.result = result;
            body.CSReceiveActiveBoxRes.value = request.body.CSReceiveActiveBoxReq.boxId;
        }));
        // Made after the count was lowered and sent after the answer: with 2 boxes ready, a
        // granted claim is followed by a state that says 1.
        if (result == 0) steps.push_back(BoxStatePush(boxes));
        return steps;
    });
}

}  // namespace FakeReplies

// Loads the sample's activities and wires them to the server. A file that does not read is
// reported on standard error and leaves the server without this set's replies and pushes; the
// server itself goes on.
void AddActivityReplies(FakeGameServer& server, const SampleData& data) {
    FakeReplies::SampleActivity activity;
    std::string error;
    // A sample made in code (no folder) has no activities.
    if (!data.folder.empty() && !FakeReplies::LoadSampleActivity(data.folder, &activity, &error)) {
        std::fprintf(stderr, "fake server: %s\n", error.c_str());
        return;
    }
    const auto time = static_cast<std::uint32_t>(data.serverTime);
    // Claim the commands as this set's, then answer them from the sample.
    for (std::uint32_t cmd : {763u, 757u, 759u, 1260u, 730u}) server.AddReply(cmd, [](Request) { return Steps{}; });
    // The commands claimed above have to be the ones this call answers. A request added there
    // needs its number in that list too.
    FakeReplies::InstallActivityReplies(server, activity, time);
    // The login pushes are made here, once, from the loaded sample, so a later log-in on the same
    // server gets the same activities, quests and boxes as the first.
    if (!activity.activities.empty()) server.AddLoginPush(FakeReplies::ActivityHeadsPush(activity, time));
    for (const FakeReplies::SampleDailyQuest& quest : activity.dailyQuests)
        server.AddLoginPush(FakeReplies::DailyQuestPush(quest));
    // Without box configurations nothing about the boxes is pushed, not even their state. With
    // them, the configurations go first and the state that refers to them last.
    if (!activity.boxes.configs.empty()) {
        for (const FakeGameServer::Step& step : FakeReplies::BoxConfigPushes(activity.boxes)) server.AddLoginPush(step);
        server.AddLoginPush(FakeReplies::BoxStatePush(activity.boxes));
    }
}
