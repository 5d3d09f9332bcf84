/*
 * Turns the sample's level world into state the reply handlers can query and change. The
 * constructor copies the sample and loads the stage files; StageOf maps a stage number to one of
 * them, and Summaries combines it with the stage count, bosses and guide stages. Reports, opened
 * star boxes and held items change only this object's copy. AddHeld must come before HeldPush,
 * which copies the counts of that moment.
 */
#include "LevelWorld.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ReplySets.h"

LevelWorld::LevelWorld(const SampleData& data) : mSample(data.levelWorld) {
    std::string folder = mSample.stageFolder;
    if (!folder.empty() && folder[0] != '/')
        folder = (data.folder.empty() ? SampleData::DefaultFolder() : data.folder) + "/" + folder;
    for (const std::string& file : mSample.stageFiles) {
        auto stage = std::make_unique<ReadableStage>();
        std::string error;
        if (!stage->Load(folder + "/" + file, &error)) {
            std::fprintf(stderr, "fake server: level world stage %s\n", error.c_str());
            // A failed file keeps its place as a null entry, so the numbering holds: with the
            // second of three files unreadable, stage 3 still gets the third.
            stage.reset();
        }
        mFiles.push_back(std::move(stage));
    }
}

std::uint32_t LevelWorld::StageCount(std::uint32_t actId) const {
    if (actId != 0) return actId == mSample.activity.id ? mSample.activity.stages : 0;
    std::uint32_t count = 0;
    for (const SampleSmallMap& map : mSample.smallMaps) count += map.stages;
    return count;
}

const ReadableStage* LevelWorld::StageOf(std::uint32_t stageId) const {
    if (mFiles.empty() || stageId == 0) return nullptr;
    // Stage n uses file n - 1, and the last file serves the rest: with 3 files, stage 2 takes
    // index 1 and stage 7 index 2.
    const std::size_t index = std::min<std::size_t>(stageId, mFiles.size()) - 1;
    return mFiles[index].get();
}

std::uint32_t LevelWorld::BossOf(std::uint32_t stageId) const {
    for (const SampleBossStage& boss : mSample.bossStages)
        if (boss.stage == stageId) return boss.boss;
    return 0;
}

bool LevelWorld::IsGuide(std::uint32_t stageId) const {
    return std::find(mSample.guideStages.begin(), mSample.guideStages.end(), stageId) != mSample.guideStages.end();
}

std::vector<PkgCS::StageSimpleInfo> LevelWorld::Summaries(std::uint32_t actId, std::uint32_t first,
                                                          std::uint32_t last) const {
    std::vector<PkgCS::StageSimpleInfo> out;
    // Clipping to the stage count ends the list early: stages 21 to 40 of a 35-stage world give 15
    // summaries, and an unknown activity gives none.
    const std::uint32_t end = std::min(last, StageCount(actId));
    for (std::uint32_t id = std::max<std::uint32_t>(first, 1); id <= end; ++id) {
        PkgCS::StageSimpleInfo info{};
        info.conditions.conditionsCount = 0;
        info.stageId = static_cast<std::uint16_t>(id);
        // Guide stages and bosses belong to the normal world.
        const bool normal = actId == 0;
        // Without a readable stage the summary still goes out, with its id and zeros elsewhere.
        if (const ReadableStage* stage = StageOf(id))
            stage->FillSummary(info, info.stageId, normal && IsGuide(id), normal ? BossOf(id) : 0);
        out.push_back(info);
    }
    return out;
}

SampleStarBoxes* LevelWorld::Boxes(bool activity, std::uint32_t map) {
    // Id 0 means no activity, so a request for map 0 must not match it. The pointer leads into
    // mSample, so a caller's change to the boxes stays.
    if (activity) return mSample.activity.id != 0 && map == mSample.activity.id ? &mSample.activity.starBoxes : nullptr;
    for (SampleStarBoxes& boxes : mSample.starBoxes)
        if (boxes.map == map) return &boxes;
    return nullptr;
}

void LevelWorld::NoteReported(std::uint32_t stageId, std::uint32_t score) {
    std::uint32_t& best = mReported[stageId];
    best = std::max(best, score);
}

std::uint32_t LevelWorld::ReportedScore(std::uint32_t stageId) const {
    const auto found = mReported.find(stageId);
    return found != mReported.end() ? found->second : 0;
}

bool LevelWorld::NoteActivityWon(std::uint32_t actId, std::uint32_t stageId, std::uint32_t stars, std::uint32_t score) {
    SampleLevelWorld::Activity& act = mSample.activity;
    if (act.id == 0 || actId != act.id || stageId == 0 || stageId > act.stages) return false;
    for (SampleStage& record : act.records) {
        if (record.id != stageId) continue;
        // Stars and score are kept apart, so they may come from different plays: 3 stars with 500,
        // then 1 with 900, leave 3 and 900.
        record.stars = std::max(record.stars, stars);
        record.score = std::max(record.score, score);
        return true;
    }
    SampleStage record;
    record.id = stageId;
    record.stars = stars;
    record.score = score;
    act.records.push_back(record);
    std::sort(act.records.begin(), act.records.end(),
              [](const SampleStage& a, const SampleStage& b) { return a.id < b.id; });
    return true;
}

std::uint32_t LevelWorld::Held(std::uint32_t item) const {
    return item >= 1 && item <= mSample.stageItems.size() ? mSample.stageItems[item - 1] : 0;
}

void LevelWorld::AddHeld(std::uint32_t item, std::int64_t count) {
    // The notification carries 20 items.
    if (item < 1 || item > 20) return;
    if (mSample.stageItems.size() < item) mSample.stageItems.resize(item, 0);
    // Signed 64-bit arithmetic lets a count of -1 on an empty stock reach -1 and be clamped to 0
    // instead of wrapping to a huge number.
    const std::int64_t held = static_cast<std::int64_t>(mSample.stageItems[item - 1]) + count;
    mSample.stageItems[item - 1] = static_cast<std::uint32_t>(std::clamp<std::int64_t>(held, 0, UINT32_MAX));
}

FakeGameServer::Step LevelWorld::HeldPush() const {
    const std::vector<std::uint32_t> held = mSample.stageItems;
    return FakeReplies::Push(PkgCS::kCmdAttributeNtf, [held](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 1;
        PkgCS::attrdata& items = list.attrs[0];
        items.keyword = 24;
        const std::size_t count = std::min<std::size_t>(held.size(), 20);
        items.value.stageitemdata.itemCountsCount = static_cast<std::uint32_t>(count);
        std::copy(held.begin(), held.begin() + static_cast<long>(count), items.value.stageitemdata.itemCounts);
    });
}
