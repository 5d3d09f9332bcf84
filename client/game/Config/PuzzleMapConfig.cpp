/*
 * Loads the puzzle map tables and hands out copies of the scroll map data. Most scroll map tables
 * are grouped by map id and then by the item's own id, through one shared loader. Each load starts
 * by emptying its container, so a reload leaves no stale rows.
 */
#include "PuzzleMapConfig.h"

#include "XpkBinLoader.h"

namespace VeyGame {

namespace {

// Fills a map of maps: the outer key is the map id, the inner one the key that innerKey picks; a
// later record with the same pair replaces the earlier.
template <class Record, class InnerKey>
void LoadByMap(const char* path, PuzzleScrollMapConfig::ByMap<Record>& out, InnerKey innerKey) {
    out.clear();
    // The outer entry appears with the first row that names its map id, so a map without rows in
    // this table has no entry here. Callers should search for the id rather than assume it is
    // present.
    ReadTableRecords<Record>(path, [&](const Record& r) { out[r.mapId][innerKey(r)] = r; });
}

}  // namespace

int PuzzleMapConfig::LoadCfg(const char* bigMapPath, const char* stagePath) {
    mBigMapItems.clear();
    // Big map items keep their table order and any duplicates, while stage items are keyed by id
    // and a later row replaces an earlier one.
    ReadTableRecords<PuzzleBigMapItem>(bigMapPath, [this](const PuzzleBigMapItem& r) { mBigMapItems.push_back(r); });
    mStageItems.clear();
    ReadTableRecords<PuzzleStageItem>(stagePath, [this](const PuzzleStageItem& r) { mStageItems[r.stageId] = r; });
    return 1;
}

int PuzzleScrollMapConfig::LoadCfg(const char* mapPath, const char* levelPath, const char* roadPath,
                                   const char* backPath, const char* actorPath, const char* lockPath,
                                   const char* cloudPath) {
    mMapInfos.clear();
    // Here emplace keeps the first row of a map id, the opposite of LoadByMap, where the last row
    // wins.
    ReadTableRecords<MapInfo>(mapPath, [this](const MapInfo& r) { mMapInfos.emplace(r.mapId, r); });
    LoadByMap(levelPath, mLevelInfos, [](const MapLevelInfo& r) { return r.levelId; });
    LoadByMap(lockPath, mLockInfos, [](const MapLockInfo& r) { return r.lockId; });
    LoadByMap(cloudPath, mCloudInfos, [](const MapCloudInfo& r) { return r.cloudId; });
    LoadByMap(roadPath, mRoadInfos, [](const MapLevelRoadInfo& r) { return r.roadId; });
    LoadByMap(backPath, mBackInfos, [](const MapBackInfo& r) { return r.backId; });
    LoadByMap(actorPath, mActorInfos, [](const MapActorInfo& r) { return r.actorId; });
    return 1;
}

// Replaces whatever the caller's map held with a full copy, so later edits to it do not reach the
// configuration. The result is true even when the table is empty; the other getters below work the
// same way.
bool PuzzleScrollMapConfig::GetMapInfos(std::map<std::int32_t, MapInfo>& out) const {
    out = mMapInfos;
    return true;
}

bool PuzzleScrollMapConfig::GetLevelInfos(ByMap<MapLevelInfo>& out) const {
    out = mLevelInfos;
    return true;
}

bool PuzzleScrollMapConfig::GetRoadInfos(ByMap<MapLevelRoadInfo>& out) const {
    out = mRoadInfos;
    return true;
}

bool PuzzleScrollMapConfig::GetMapBackInfos(ByMap<MapBackInfo>& out) const {
    out = mBackInfos;
    return true;
}

bool PuzzleScrollMapConfig::GetMapActorInfos(ByMap<MapActorInfo>& out) const {
    out = mActorInfos;
    return true;
}

bool PuzzleScrollMapConfig::GetMapLockInfos(ByMap<MapLockInfo>& out) const {
    out = mLockInfos;
    return true;
}

bool PuzzleScrollMapConfig::GetMapCloudInfos(ByMap<MapCloudInfo>& out) const {
    out = mCloudInfos;
    return true;
}

}  // namespace VeyGame
