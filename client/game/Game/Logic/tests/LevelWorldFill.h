#pragma once

// Fills the signed-in player's level-world model through its refreshers, the way the request hub's
// notifications and replies do, for tests of the pages and the level scene that read it.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "ConfigCenter.h"
#include "PuzzleMapConfig.h"
#include "PuzzleSystem.h"

namespace LevelWorldFill {

template <typename Record>
std::unique_ptr<Record> Zeroed() {
    std::unique_ptr<Record> record(new Record());
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    return record;
}

// A stage summary: its boss, one-star score (two and three stars at 2x and 3x), guide flag and
// board type.
inline void Summary(VeyGame::PuzzleSystem& world, VeyGame::StageIDStruct stage, std::uint32_t bossId,
                    std::uint32_t oneStar, std::uint8_t guide = 0, std::uint8_t board = 0) {
    auto ntf = Zeroed<PkgCS::CSStageGetSimpleInfoNtf>();
    ntf->actId = static_cast<std::uint16_t>(stage.activityId);
    ntf->stagesCount = 1;
    PkgCS::StageSimpleInfo& info = ntf->stages[0];
    info.stageId = static_cast<std::uint16_t>(stage.stageId);
    info.value1 = guide;
    info.value2 = bossId;
    info.value3 = board;
    info.score.oneStarScore = oneStar;
    info.score.twoStarScore = 2 * oneStar;
    info.score.threeStarScore = 3 * oneStar;
    world.OnStageSimpleInfoNtf(ntf.get());
}

// The boss settings, replacing the ones held: boss id, skin number and life.
struct Boss {
    std::uint32_t bossId;
    std::uint32_t skin;
    std::uint32_t life;
};
inline void Bosses(VeyGame::PuzzleSystem& world, const std::vector<Boss>& bosses) {
    auto ntf = Zeroed<PkgCS::CSStageBossCfgNtf>();
    for (const Boss& boss : bosses) {
        PkgCS::StageBossCfg& cfg = ntf->bosses[ntf->bossesCount++];
        cfg.value1 = boss.bossId;
        cfg.value2 = boss.skin;
        cfg.value3 = boss.life;
    }
    world.SetPuzzleBossCfg(*ntf);
}

// An activity's stage list: stage id to stars (score 100 per star).
inline void ActivityStages(VeyGame::PuzzleSystem& world, int activity, const std::map<int, int>& stars) {
    auto ntf = Zeroed<PkgCS::CSActStageGetActStageListNtf>();
    ntf->actStage.actId = static_cast<std::uint16_t>(activity);
    for (const auto& stage : stars) {
        PkgCS::StageData& data = ntf->actStage.stages[ntf->actStage.stagesCount++];
        data.stageId = static_cast<std::uint16_t>(stage.first);
        data.stars = static_cast<std::uint32_t>(stage.second);
        data.score = static_cast<std::uint32_t>(100 * stage.second);
    }
    world.RefreshStageActData(*ntf);
}

// A stage of the new-player guide: its summary carries the guide flag, and an activity stage gets
// an (empty) stage list so that the player's progress in that world can be built.
inline void GuideStage(VeyGame::PuzzleSystem& world, VeyGame::StageIDStruct stage) {
    if (stage.activityId > 0) ActivityStages(world, stage.activityId, {});
    Summary(world, stage, 0, 0, 1);
}

// A stored friends' ranking with the places as pages show them (from 1).
inline void StageRank(VeyGame::PuzzleSystem& world, VeyGame::StageIDStruct stage,
                      const std::vector<PkgCS::StageRank>& ranks) {
    auto reply = Zeroed<PkgCS::CSStageGetStageRankRes>();
    reply->actId = static_cast<std::uint32_t>(stage.activityId);
    reply->stageId = static_cast<std::uint16_t>(stage.stageId);
    for (const PkgCS::StageRank& rank : ranks) {
        if (reply->ranksCount >= 16) break;
        PkgCS::StageRank& stored = reply->ranks[reply->ranksCount++];
        stored = rank;
        // The server counts from 0; the model adds the 1.
        stored.rank = rank.rank - 1;
    }
    world.RefreshStageRank(*reply);
}

// The configured small maps (id, stage count) and their stages, all named.
inline void SmallMaps(const std::vector<std::pair<int, int>>& maps) {
    if (VeyGame::ConfigCenter::self == nullptr) return;
    VeyGame::ConfigCenter::self->LoadConfig(0x80000);
    std::vector<VeyGame::PuzzleBigMapItem> items;
    std::map<std::int32_t, VeyGame::PuzzleStageItem> stages;
    int next = 1;
    for (const auto& map : maps) {
        VeyGame::PuzzleBigMapItem item{};
        item.smallMapId = map.first;
        item.stageCount = map.second;
        items.push_back(item);
        for (int i = 0; i < map.second; ++i, ++next) {
            VeyGame::PuzzleStageItem stage{};
            stage.stageId = next;
            stages[next] = stage;
        }
    }
    VeyGame::ConfigCenter::self->GetPuzzleMapConfig()->SetItems(items, stages);
}

// Normal stage records: stage id to stars (score 100 per star).
inline void Stages(VeyGame::PuzzleSystem& world, const std::map<int, int>& stars) {
    auto ntf = Zeroed<PkgCS::CSStageChangedNtf>();
    for (const auto& stage : stars) {
        if (ntf->stagesCount >= 32) {
            world.RefreshStageData(*ntf);
            ntf->stagesCount = 0;
        }
        PkgCS::StageData& data = ntf->stages[ntf->stagesCount++];
        data.stageId = static_cast<std::uint16_t>(stage.first);
        data.stars = static_cast<std::uint32_t>(stage.second);
        data.score = static_cast<std::uint32_t>(100 * stage.second);
    }
    world.RefreshStageData(*ntf);
}

// One map's star-box state and its box thresholds, through a state and a detail notification.
template <typename StateNtf, typename DetailNtf>
void StarBoxesOf(std::uint32_t id, std::uint32_t boxes, std::uint32_t earned, std::uint32_t opened,
                 const std::vector<std::uint32_t>& thresholds, std::unique_ptr<StateNtf>& state,
                 std::unique_ptr<DetailNtf>& details) {
    state = Zeroed<StateNtf>();
    state->giftBagsCount = 1;
    state->giftBags[0].smallMapId = id;
    state->giftBags[0].value1 = boxes;
    state->giftBags[0].value2 = earned;
    state->giftBags[0].value3 = opened;
    details = Zeroed<DetailNtf>();
    for (std::uint32_t t : thresholds) {
        auto& d = details->details[details->detailsCount];
        d.smallMapId = ++details->detailsCount;  // the box id
        d.value1 = id;
        d.value2 = t;
    }
}

// The star-box state and box thresholds of a small map (or an activity's map).
inline void StarBoxes(VeyGame::PuzzleSystem& world, bool activity, std::uint32_t id, std::uint32_t boxes,
                      std::uint32_t earned, std::uint32_t opened, const std::vector<std::uint32_t>& thresholds) {
    if (activity) {
        std::unique_ptr<PkgCS::CSStageSmallMapActGiftBagNtf> state;
        std::unique_ptr<PkgCS::CSStageSmallMapActGiftBagDetailCfgNtf> details;
        StarBoxesOf(id, boxes, earned, opened, thresholds, state, details);
        world.RefreshActStarRewardData(*state);
        world.RefreshActStarRewardDetailData(*details);
        return;
    }
    std::unique_ptr<PkgCS::CSStageSmallMapGiftBagNtf> state;
    std::unique_ptr<PkgCS::CSStageSmallMapGiftBagDetailCfgNtf> details;
    StarBoxesOf(id, boxes, earned, opened, thresholds, state, details);
    world.RefreshStarRewardData(*state);
    world.RefreshStarRewardDetailData(*details);
}

}  // namespace LevelWorldFill
