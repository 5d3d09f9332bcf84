#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ConfigTableRecords.h"

namespace VeyGame {

// The level world's small maps in file order and its stages by stage id.
class PuzzleMapConfig {
public:
    // Always 1; a missing file leaves its container empty.
    int LoadCfg(const char* bigMapPath, const char* stagePath);

    const std::vector<PuzzleBigMapItem>& GetBigMapItems() const { return mBigMapItems; }
    const std::map<std::int32_t, PuzzleStageItem>& GetStageItems() const { return mStageItems; }
    // Replaces both containers (test and tool helper).
    void SetItems(const std::vector<PuzzleBigMapItem>& maps, const std::map<std::int32_t, PuzzleStageItem>& stages) {
        mBigMapItems = maps;
        mStageItems = stages;
    }

private:
    std::vector<PuzzleBigMapItem> mBigMapItems;
    std::map<std::int32_t, PuzzleStageItem> mStageItems;
};

// Everything the scrolling world map draws, by map id (and by the record's own id inside a map).
class PuzzleScrollMapConfig {
public:
    template <class Record>
    using ByMap = std::map<std::int32_t, std::map<std::int32_t, Record>>;

    // Always 1; the seven paths in this argument order.
    int LoadCfg(const char* mapPath, const char* levelPath, const char* roadPath, const char* backPath,
                const char* actorPath, const char* lockPath, const char* cloudPath);

    // Each copies its whole map into out and answers true.
    bool GetMapInfos(std::map<std::int32_t, MapInfo>& out) const;
    bool GetLevelInfos(ByMap<MapLevelInfo>& out) const;
    bool GetRoadInfos(ByMap<MapLevelRoadInfo>& out) const;
    bool GetMapBackInfos(ByMap<MapBackInfo>& out) const;
    bool GetMapActorInfos(ByMap<MapActorInfo>& out) const;
    bool GetMapLockInfos(ByMap<MapLockInfo>& out) const;
    bool GetMapCloudInfos(ByMap<MapCloudInfo>& out) const;

private:
    std::map<std::int32_t, MapInfo> mMapInfos;
    ByMap<MapLevelInfo> mLevelInfos;
    ByMap<MapLockInfo> mLockInfos;
    ByMap<MapCloudInfo> mCloudInfos;
    ByMap<MapLevelRoadInfo> mRoadInfos;
    ByMap<MapBackInfo> mBackInfos;
    ByMap<MapActorInfo> mActorInfos;
};

}  // namespace VeyGame
