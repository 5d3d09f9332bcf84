#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CSPKG.h"
#include "FakeGameServer.h"
#include "ReadableStage.h"
#include "SampleData.h"

// The sample player's level world as the server keeps it while it runs: the sample's records, the
// readable stages its stages are made of, and the star boxes opened since. Shared by the replies
// that read it; server thread only.
class LevelWorld {
public:
    // Reads the stage files; a file that cannot be read is reported on standard error and its
    // stages are served without a board.
    explicit LevelWorld(const SampleData& data);

    const SampleLevelWorld& Sample() const { return mSample; }
    // The stage items and tools held by item id (item n at n - 1), as the server keeps them: an
    // item bought inside a stage adds its count, one used takes one away.
    std::uint32_t Held(std::uint32_t item) const;
    void AddHeld(std::uint32_t item, std::int64_t count);
    // The notification of the held items (attribute 24), to push after a change.
    FakeGameServer::Step HeldPush() const;
    // True when the sample has a level world (small maps).
    bool Present() const { return !mSample.smallMaps.empty(); }
    // Stages of a world: the normal world's small maps added up, or the activity's stage count.
    std::uint32_t StageCount(std::uint32_t actId) const;
    // The readable stage that stage n is made of (stages past the file list reuse its last), or
    // null when there is none.
    const ReadableStage* StageOf(std::uint32_t stageId) const;
    std::uint32_t BossOf(std::uint32_t stageId) const;
    bool IsGuide(std::uint32_t stageId) const;
    // The summaries of stages first to last of a world, clipped to the world's stages.
    std::vector<PkgCS::StageSimpleInfo> Summaries(std::uint32_t actId, std::uint32_t first, std::uint32_t last) const;
    // The star boxes of a small map (activity: of the activity), or null.
    SampleStarBoxes* Boxes(bool activity, std::uint32_t map);
    // The normal world's stage records as the finished-stage list gives them.
    const std::vector<SampleStage>& Stages() const { return mSample.stages; }

    // A won stage's score the player reported since the log-in; the best one counts.
    void NoteReported(std::uint32_t stageId, std::uint32_t score);
    // The best reported score of a stage, 0 when none.
    std::uint32_t ReportedScore(std::uint32_t stageId) const;
    // A won stage of the activity world actId: its record keeps the better stars and score (a stage
    // without one gains it); false (nothing kept) when the sample has no such activity or stage.
    bool NoteActivityWon(std::uint32_t actId, std::uint32_t stageId, std::uint32_t stars, std::uint32_t score);

private:
    SampleLevelWorld mSample;
    std::map<std::uint32_t, std::uint32_t> mReported;
    std::vector<std::unique_ptr<ReadableStage>> mFiles;
};
