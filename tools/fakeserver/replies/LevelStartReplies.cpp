// The stage start's pages (levelworld.json's itemPage): the stage items and the stage random item
// held, pushed as base information after the log-in (253, attributes 24 and 30); the stage random
// item draw 739 (the new type in a base-information push, then 740; or -3, another refusal, or no
// answer); and the activity ticket purchase 1256 (the activity's record with the tickets added,
// 1254, then 1257; or -202, another refusal, or no answer).
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::int32_t kDrawShort = -3;
constexpr std::int32_t kTicketsFull = -202;
constexpr std::uint32_t kRefused = 1;

// The codes go out as unsigned words, so a negative one travels as its two's complement: -3
// becomes 4294967293.
std::uint32_t AsWord(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// The activity's record as the server keeps it while it runs: the tickets bought are added.
struct TicketState {
    SampleLevelWorld::Activity activity;
};

// Rewrites the list from the start. Attribute 24 goes in only when the world has stage items,
// attribute 30 always, even for a random item of 0, so attrCount ends as 2 or 1.
void FillHeld(PkgCS::attribute& list, const SampleLevelWorld& w, std::uint32_t randomItem) {
    list.attrCount = 0;
    if (!w.stageItems.empty()) {
        PkgCS::attrdata& items = list.attrs[list.attrCount++];
        items.keyword = 24;
        // Items past the twentieth are dropped: 23 held give a count of 20.
        const std::size_t count = std::min<std::size_t>(w.stageItems.size(), 20);
        items.value.stageitemdata.itemCountsCount = static_cast<std::uint32_t>(count);
        std::copy(w.stageItems.begin(), w.stageItems.begin() + static_cast<long>(count),
                  items.value.stageitemdata.itemCounts);
    }
    PkgCS::attrdata& random = list.attrs[list.attrCount++];
    random.keyword = 30;
    random.value.stagerandomitem.items[0].value1 = randomItem;
}

}  // namespace

void AddLevelStartReplies(FakeGameServer& server, const SampleData& data) {
    const SampleLevelWorld& w = data.levelWorld;
    // Without small maps there is no level world, so neither the push nor the two handlers are
    // registered.
    if (w.smallMaps.empty()) return;
    server.AddLoginPush(Push(PkgCS::kCmdAttributeNtf, [&w](PkgCS::CSPKGBody& body) {
        FillHeld(body.CSAttributeNtf.attribute, w, w.randomItem);
    }));

    // Both handlers share this copy and keep it alive, so they do not depend on data after this
    // function returns.
    auto sample = std::make_shared<SampleData>(data);
    server.AddReply(PkgCS::kCmdStageRandomItemReq, [sample](Request request) {
        const SampleLevelWorld& world = sample->levelWorld;
        if (world.draw == "none") return Steps{};
        Steps steps;
        if (world.draw == "accept") {
            steps.push_back(Push(PkgCS::kCmdAttributeNtf, [&](PkgCS::CSPKGBody& body) {
                // A default world has no stage items, so FillHeld leaves attribute 24 out and the
                // push carries the drawn item alone.
                FillHeld(body.CSAttributeNtf.attribute, SampleLevelWorld{}, world.drawnItem);
            }));
        }
        steps.push_back(Answer(request, PkgCS::kCmdStageRandomItemRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStageRandomItemRes& res = body.CSStageRandomItemRes;
            // Draw modes map to results: accept gives 0, short gives -3, and any other text gives
            // 1, since none has already returned.
            res.result = world.draw == "accept" ? 0 : (world.draw == "short" ? AsWord(kDrawShort) : kRefused);
            res.itemId = world.draw == "accept" ? world.drawnItem : 0;
        }));
        return steps;
    });

    // The running record lives outside the sample, behind a pointer the handler copies, so tickets
    // add up from one request to the next.
    auto tickets = std::make_shared<TicketState>(TicketState{w.activity});
    const std::uint64_t serverTime = data.serverTime;
    server.AddReply(PkgCS::kCmdActStageDiamondBuyTicketReq, [sample, tickets, serverTime](Request request) {
        const std::string& mode = sample->levelWorld.tickets;
        if (mode == "none") return Steps{};
        Steps steps;
        if (mode == "accept") {
            SampleLevelWorld::Activity& act = tickets->activity;
            // Added before the push is built, so the list shows the new total: 3 coins and a
            // purchase of 2 send 5.
            act.coins += request.body.CSActStageDiamondBuyTicketReq.value1;
            steps.push_back(Push(PkgCS::kCmdActStageActStageChangedNtf, [&](PkgCS::CSPKGBody& body) {
                PkgCS::actstageinfo& list = body.CSActStageActStageChangedNtf.actStage;
                list.actId = static_cast<std::uint16_t>(act.id);
                list.value1 = static_cast<std::uint16_t>(act.plays);
                list.value2 = static_cast<std::uint16_t>(act.coins);
                list.value64 = serverTime;
                // The loop below runs on this clipped count, so records past the 64th are left
                // out.
                list.stagesCount = static_cast<std::uint16_t>(std::min<std::size_t>(act.records.size(), 64));
                for (std::size_t i = 0; i < list.stagesCount; ++i) {
                    list.stages[i].stageId = static_cast<std::uint16_t>(act.records[i].id);
                    list.stages[i].stars = act.records[i].stars;
                    list.stages[i].score = act.records[i].score;
                }
            }));
        }
        steps.push_back(Answer(request, PkgCS::kCmdActStageDiamondBuyTicketRes, [&](PkgCS::CSPKGBody& body) {
            // Only accept has changed the record by now; full sends -202 as 4294967094, and other
            // modes send 1.
            body.CSActStageDiamondBuyTicketRes.result =
                mode == "accept" ? 0 : (mode == "full" ? AsWord(kTicketsFull) : kRefused);
        }));
        return steps;
    });
}
