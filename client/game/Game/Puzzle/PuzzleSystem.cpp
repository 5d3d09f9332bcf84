/*
 * Holds the level mode's state as the server sends it and answers the pages' questions from it.
 * The Refresh and Set methods copy packets into containers keyed by stage, map or activity; the
 * getters look these up and join them with the map table of ConfigCenter and the signed-in player.
 * An activity id of 0 stands for the main levels, which have their own containers. Each friend
 * list keeps its entries in a map and their order as pointers into it, so the two must change
 * together. The star box and unlock actions send requests, and the matching handlers post events
 * to the GUI.
 */
#include "PuzzleSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "AppHooks.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameCenter.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "PageHooks.h"
#include "Player.h"
#include "PuzzleGoldComputer.h"
#include "PuzzleMapConfig.h"
#include "SignedInPlayer.h"

namespace VeyGame {

// Optional callback, skipped while null. ClearRankInfo calls it, and so the destructor does too,
// which means the target must still be callable at that time.
void (*PuzzleSystem::sOnRankInfoCleared)() = nullptr;

namespace {

constexpr int kRankPageSize = 30;
constexpr int kUnlockTimedOut = 10001;
// In a discount of this kind w1 is compared with the stage and w4 with the item, see
// CheckExistActProp.
constexpr std::int32_t kItemDiscountKind = 114;
constexpr std::int32_t kExpBonusKind = 117;

// The first count entries of a record's list, never more than the list holds.
template <typename Entry, std::size_t N, typename Count>
std::vector<Entry> ListOf(const Entry (&entries)[N], Count count) {
    // A count of 40 for a list of 30 gives 30 entries. The cast comes first, so a negative count
    // turns into a huge number and is capped at N as well.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), N);
    return std::vector<Entry>(entries, entries + n);
}

// A text field of a record, read up to its terminator or its size.
template <std::size_t N>
std::string TextOf(const char (&text)[N]) {
    // A field filled to its last byte has no terminator, so building the string without a length
    // would read past it.
    return std::string(text, strnlen(text, N));
}

void PostLevelWorldEvent(std::int32_t id, const int* value) {
    // A null value posts the bare event id. Without a GUI manager the event is dropped, not kept
    // for later.
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    if (value != nullptr) event.Add(*value);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

const PuzzleMapConfig* MapConfig() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetPuzzleMapConfig() : nullptr;
}

// An entry's top-stage record (attribute 23); all zeros when absent.
PkgCS::maxstageinfo TopStageOf(const LocalPlayerInfo& entry) {
    // Zeroed first, so a player without the record compares as stage 0 and callers need no check
    // of their own.
    PkgCS::maxstageinfo record{};
    if (const PkgCS::attrdataunion* attr = entry.FindAttr(23)) record = attr->maxstageinfo;
    return record;
}

std::int32_t ClampMap(std::int64_t reached, std::int32_t mapCount) {
    // The upper limit is applied last and wins: with 12 maps, 0 becomes 1 and 15 becomes 12, but
    // with no maps the result is 0.
    std::int64_t map = reached < 1 ? 1 : reached;
    if (map > mapCount) map = mapCount;
    return static_cast<std::int32_t>(map);
}

CSStageSimpleInfo SummaryOf(const PkgCS::StageSimpleInfo& stage) {
    CSStageSimpleInfo info;
    info.stageId = stage.stageId;
    // The numbered fields do not follow the order of the summary: value1 is the guide flag, value3
    // the board type and value2 the boss.
    info.guideFlag = stage.value1;
    info.boardType = stage.value3;
    info.bossId = stage.value2;
    info.oneStarScore = stage.score.oneStarScore;
    info.twoStarScore = stage.score.twoStarScore;
    info.threeStarScore = stage.score.threeStarScore;
    for (const PkgCS::SuccessCondition& c : ListOf(stage.conditions.conditions, stage.conditions.conditionsCount))
        info.conditions.push_back(CSSuccessCondition{c.type, c.value1, c.value2});
    return info;
}

template <typename Ntf>
void StoreActStageList(std::map<int, VeyGameConfig::ActStageInfo>& lists, const Ntf& ntf) {
    // Written as a template because the full list and the change packet are different types that
    // both carry an actStage. Stages absent from the packet keep the data already held.
    const PkgCS::actstageinfo& act = ntf.actStage;
    const std::vector<PkgCS::StageData> stages = ListOf(act.stages, act.stagesCount);
    auto it = lists.find(act.actId);
    if (it == lists.end()) {
        VeyGameConfig::ActStageInfo info;
        for (const PkgCS::StageData& stage : stages)
            info.maxStageId = std::max<std::int32_t>(info.maxStageId, stage.stageId);
        it = lists.emplace(act.actId, info).first;
    }
    VeyGameConfig::ActStageInfo& info = it->second;
    info.actId = act.actId;
    info.value1 = act.value1;
    info.time = static_cast<double>(act.value64);
    info.value2 = act.value2;
    for (const PkgCS::StageData& stage : stages) {
        // The maximum only ever rises: a change packet holding just stage 4 leaves a held maximum
        // of 9 alone.
        info.maxStageId = std::max<std::int32_t>(info.maxStageId, stage.stageId);
        info.stages[stage.stageId] = stage;
    }
}

// Replaces the detail of the same box id (or appends it) in the list of its map, then sorts every
// list by stars needed.
template <typename Detail>
void MergeStarDetails(std::map<unsigned, std::vector<Detail>>& lists, const std::vector<Detail>& details) {
    for (const Detail& detail : details) {
        // value1 picks the list and smallMapId identifies the entry within it, so smallMapId is
        // not the map here.
        std::vector<Detail>& list = lists[detail.value1];
        bool replaced = false;
        for (Detail& held : list) {
            if (held.smallMapId != detail.smallMapId) continue;
            held = detail;
            replaced = true;
        }
        if (!replaced) list.push_back(detail);
    }
    // Sorting has to follow the merge even when nothing was added, because a replaced detail may
    // need a different number of stars.
    for (auto& entry : lists)
        std::sort(entry.second.begin(), entry.second.end(),
                  [](const Detail& a, const Detail& b) { return a.value2 < b.value2; });
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
    // Unlike operator[], a lookup this way adds no empty entry, so the const getters can use it.
    // The pointer refers to the held value itself, not to a copy.
    auto it = map.find(key);
    return it != map.end() ? &it->second : nullptr;
}

}  // namespace

// Puts a before b by top stage, extra value, the own entry, then open id.
struct LocalPlayerInfoStageBestRankComp {
    explicit LocalPlayerInfoStageBestRankComp(const std::string& ownOpenId) : own(ownOpenId) {}
    bool operator()(const LocalPlayerInfo* a, const LocalPlayerInfo* b) const {
        const PkgCS::maxstageinfo ra = TopStageOf(*a);
        // std::sort needs a strict order, so each step decides only when the two sides differ.
        // With equal stages and extra values the own entry goes ahead, and between two others the
        // smaller open id does.
        const PkgCS::maxstageinfo rb = TopStageOf(*b);
        if (ra.maxStageId != rb.maxStageId) return ra.maxStageId > rb.maxStageId;
        if (ra.value2 != rb.value2) return ra.value2 > rb.value2;
        const bool aOwn = a->openId == own;
        const bool bOwn = b->openId == own;
        if (aOwn != bOwn) return aOwn;
        return a->openId < b->openId;
    }
    std::string own;
};

PuzzleSystem::PuzzleSystem() : mGoldComputer(new PuzzleGoldComputer()) {}

PuzzleSystem::~PuzzleSystem() {
    // Released before the rank lists are cleared, so the callback in ClearRankInfo already runs
    // without it.
    mGoldComputer.reset();
    ClearRankInfo();
    if (PageHooks* pages = PageHooks::Get()) pages->ForgetRankFetchTimes();
}

// ---- Refreshers ----

void PuzzleSystem::RefreshStageData(const PkgCS::CSStageChangedNtf& ntf) {
    // Merges by stage id: stages the packet does not name keep their earlier record.
    for (const PkgCS::StageData& stage : ListOf(ntf.stages, ntf.stagesCount)) mStageData[stage.stageId] = stage;
}

void PuzzleSystem::OnStageFinishNtf(PkgCS::CSStageFinishedNtf* ntf) {
    if (ntf == nullptr) return;
    // Overwrites the held record at once, so star totals taken from mStageData include the
    // finished stage.
    for (const PkgCS::StageData& stage : ListOf(ntf->stages, ntf->stagesCount)) mStageData[stage.stageId] = stage;
}

void PuzzleSystem::OnStageSimpleInfoNtf(PkgCS::CSStageGetSimpleInfoNtf* ntf) {
    if (ntf == nullptr) return;
    for (const PkgCS::StageSimpleInfo& stage : ListOf(ntf->stages, ntf->stagesCount)) {
        // Main stages and activity stages may share numbers, so they are filed apart: stage 5 of
        // activity 0 and stage 5 of activity 12 are two entries.
        if (ntf->actId == 0) {
            mStageSimpleInfos[stage.stageId] = SummaryOf(stage);
        } else {
            mActStageSimpleInfos[ntf->actId][stage.stageId] = SummaryOf(stage);
        }
    }
}

void PuzzleSystem::RefreshSmallMapData(const PkgCS::CSStageBigMapCfgNtf& ntf) {
    // The server's values are kept beside the configured map table, not written into it.
    // GetPuzzleBigMapItems lays them over a copy on every call, the first as the stage count, the
    // second as value1.
    for (const PkgCS::SmallMapCfg& map : ListOf(ntf.smallMaps, ntf.smallMapsCount))
        mSmallMapOverrides[static_cast<std::int32_t>(map.smallMapId)] = {static_cast<std::int32_t>(map.value1),
                                                                         static_cast<std::int32_t>(map.value2)};
}

void PuzzleSystem::RefreshStageActConfig(const PkgCS::CSActStageActDataNtf& ntf) {
    const std::string version = AppHooks::Get() != nullptr ? AppHooks::Get()->Version() : std::string();
    for (const PkgCS::StageActCfg& act : ListOf(ntf.acts, ntf.actsCount)) {
        const std::vector<PkgCS::StageActClientVersionCfg> versions =
            ListOf(act.clientVersions, act.clientVersionsCount);
        for (const PkgCS::StageActClientVersionCfg& entry : versions) {
            // An activity is stored only through an entry for exactly this client version. One
            // that never had such an entry stays unknown: GetActivityConfig returns null and
            // GetActivityStageNum -1.
            if (TextOf(entry.clientVersion) != version) continue;
            ActConfig config;
            config.actId = static_cast<std::int32_t>(act.actId);
            config.startTime = static_cast<std::uint32_t>(act.startTime);
            config.endTime = static_cast<std::uint32_t>(act.endTime);
            config.limit1 = act.value1;
            config.limit2 = act.value2;
            config.limit3 = act.value3;
            config.versionCount = static_cast<std::uint32_t>(versions.size());
            mActConfigs[config.actId] = {config, entry};
        }
    }
}

void PuzzleSystem::RefreshStageRewardConfig(const PkgCS::CSActStageRewardCfgNtf& ntf) {
    for (const PkgCS::ActStageRewardCfg& row : ListOf(ntf.rewards, ntf.rewardsCount)) {
        CSStageRewardConfigData data;
        data.key = static_cast<std::int32_t>(row.value2);
        for (int i = 0; i < 3; ++i) data.rewards[i] = static_cast<std::int32_t>(row.values[i]);
        // Rows are appended in the order they arrive, and GetActivityStageScoreReward returns the
        // first one with the key, so an earlier row wins over a later one.
        mActRewards[static_cast<int>(row.value1)].push_back(data);
    }
}

void PuzzleSystem::RefreshStageActData(const PkgCS::CSActStageGetActStageListNtf& ntf) {
    StoreActStageList(mActStageInfos, ntf);
}

void PuzzleSystem::RefreshStageActData(const PkgCS::CSActStageActStageChangedNtf& ntf) {
    StoreActStageList(mActStageInfos, ntf);
}

void PuzzleSystem::RefreshActivityDiscountData(const PkgCS::CSOperaActivityInfoNtf& ntf) {
    for (const PkgCS::OperaActivityInfo& info : ListOf(ntf.activities, ntf.activityCount)) {
        ActivityDiscountInfo entry;
        entry.firstTime = static_cast<double>(info.value64);
        entry.startTime = static_cast<double>(info.startTime);
        entry.endTime = static_cast<double>(info.endTime);
        entry.kind = static_cast<std::int32_t>(info.activityType);
        // w1 and w3 are the two keys GetActivityDiscountData matches; w4 is the item
        // CheckExistActProp asks for.
        entry.w1 = static_cast<std::int32_t>(info.targetId);
        entry.w2 = static_cast<std::int32_t>(info.discount);
        entry.w3 = static_cast<std::int32_t>(info.extraKey);
        entry.w4 = static_cast<std::int32_t>(info.value5);
        entry.w5 = static_cast<std::int32_t>(info.value6);
        entry.w6 = static_cast<std::int32_t>(info.value7);
        mDiscounts.push_back(entry);
    }
    const Player* player = SignedInPlayer();
    // Without a signed-in player there is no server time to compare with, so the new entries stay
    // and ended ones are dropped with a later packet.
    if (player == nullptr) return;
    const double now = static_cast<double>(player->GetServerMoniTime());
    // An entry ending exactly now is kept. remove_if leaves the rest in their order, which matters
    // because the discount getters settle on the first match.
    mDiscounts.erase(std::remove_if(mDiscounts.begin(), mDiscounts.end(),
                                    [now](const ActivityDiscountInfo& d) { return d.endTime < now; }),
                     mDiscounts.end());
}

void PuzzleSystem::RefreshStarRewardDetailData(const PkgCS::CSStageSmallMapGiftBagDetailCfgNtf& ntf) {
    MergeStarDetails(mStarDetails, ListOf(ntf.details, ntf.detailsCount));
}

void PuzzleSystem::RefreshActStarRewardDetailData(const PkgCS::CSStageSmallMapActGiftBagDetailCfgNtf& ntf) {
    MergeStarDetails(mActStarDetails, ListOf(ntf.details, ntf.detailsCount));
}

void PuzzleSystem::RefreshStarRewardData(const PkgCS::CSStageSmallMapGiftBagNtf& ntf) {
    for (const PkgCS::SmallMapGiftBagInfo& info : ListOf(ntf.giftBags, ntf.giftBagsCount))
        mStarInfos[info.smallMapId] = info;
}

void PuzzleSystem::RefreshActStarRewardData(const PkgCS::CSStageSmallMapActGiftBagNtf& ntf) {
    // The key comes from smallMapId, but GetActSmallMapStarRewardInfo looks it up with an activity
    // id.
    for (const PkgCS::SmallMapActGiftBagInfo& info : ListOf(ntf.giftBags, ntf.giftBagsCount))
        mActStarInfos[info.smallMapId] = info;
}

void PuzzleSystem::RefreshStageRank(const PkgCS::CSStageGetStageRankRes& reply) {
    // The reply is const, so the places are renumbered in a copy.
    PkgCS::CSStageGetStageRankRes stored = reply;
    const std::size_t count = std::min<std::size_t>(stored.ranksCount, 16);
    // The server counts places from 0, the pages from 1.
    for (std::size_t i = 0; i < count; ++i) ++stored.ranks[i].rank;
    mStageRanks[StageIDStruct{static_cast<std::int32_t>(reply.actId), reply.stageId}] = stored;
}

void PuzzleSystem::RefreshStageRankOffline(StageIDStruct stage, const std::vector<PkgCS::StageRank>& ranks) {
    auto it = mStageRanks.find(stage);
    // Only a held reply with the same number of ranks is updated, so ranksCount stays right
    // without being changed. The ranks are stored as given, without the step from 0 to 1 that
    // RefreshStageRank makes, so they must already count from 1.
    if (it == mStageRanks.end() || ranks.empty() || it->second.ranksCount != ranks.size()) return;
    const std::size_t n = std::min<std::size_t>(ranks.size(), 16);
    std::copy(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(n), it->second.ranks);
}

// Refreshes the named players in a list: each is copied anew from the signed-in player's data, its
// old entry is taken out, and the new one goes to the end of the order. Players the ids do not
// name stay as they are.
void PuzzleSystem::UpkeepFriendList(FriendList& list, const std::vector<std::string>& openIds, bool keepRivals) {
    Player* player = SignedInPlayer();
    for (const std::string& openId : openIds) {
        const LocalPlayerInfo* entry = player != nullptr ? player->GetPlayerBaseInfoByUin(openId) : nullptr;
        // An id the player data does not know is skipped, and an entry already held for it
        // remains.
        if (entry == nullptr) continue;
        LocalPlayerInfo copy = *entry;
        if (!keepRivals && (copy.isNpc || copy.IsNpc())) continue;
        auto held = list.byOpenId.find(openId);
        if (held != list.byOpenId.end()) {
            auto pos = std::find_if(list.order.begin(), list.order.end(),
                                    [&openId](const LocalPlayerInfo* p) { return p->openId == openId; });
            // The pointer has to leave the order before the map entry is erased. The other way
            // round the order would hold a dangling pointer, which the next search by openId would
            // read.
            if (pos != list.order.end()) list.order.erase(pos);
            list.byOpenId.erase(held);
        }
        LocalPlayerInfo& stored = list.byOpenId[openId] = copy;
        // The order points at the copy inside the map, so byOpenId must be a container that keeps
        // its elements in place while others are added.
        list.order.push_back(&stored);
    }
    SortRankInfo();
}

void PuzzleSystem::RefreshSmallMapRankInfo(const PkgCS::CSStageSmallMapRankNtf* ntf) {
    if (ntf == nullptr) return;
    std::vector<std::string> openIds;
    const std::size_t n = std::min<std::size_t>(ntf->stageLeaderCount, 30);
    for (std::size_t i = 0; i < n; ++i) openIds.push_back(TextOf(ntf->stageLeaders[i].openId));
    UpkeepFriendList(mSmallMapFriends, openIds);
}

void PuzzleSystem::RefreshStageRankInfo(const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf* ntf) {
    if (ntf == nullptr) return;
    std::vector<std::string> openIds;
    const std::size_t n = std::min<std::size_t>(ntf->openIdCount, 30);
    for (std::size_t i = 0; i < n; ++i) openIds.push_back(TextOf(ntf->openIds[i]));
    UpkeepFriendList(mStageFriends, openIds);
}

void PuzzleSystem::RefreshStageRankInfo(const PkgCS::CSStageGetAllFriendsRankRes* reply) {
    if (reply == nullptr) return;
    // Empties only the order. Friends missing from the reply stay in byOpenId, so GetFriendInfoVec
    // can still return them, while GetIndexByOpenId gives -1 for them.
    mStageFriends.order.clear();
    std::vector<std::string> openIds;
    const std::size_t n = std::min<std::size_t>(reply->openIdCount, 30);
    for (std::size_t i = 0; i < n; ++i) openIds.push_back(TextOf(reply->openIds[i]));
    // The ranking shows the computer rivals the server ranks among the friends.
    UpkeepFriendList(mStageFriends, openIds, true);
}

void PuzzleSystem::SortRankInfo() {
    // Sorts only the stage friends; the order of mSmallMapFriends remains that of insertion.
    std::sort(mStageFriends.order.begin(), mStageFriends.order.end(), LocalPlayerInfoStageBestRankComp(mUin));
    // Ranks count from 0 and go on across pages: the first entry is 0 on page 0 and 30 on page 1.
    for (std::size_t k = 0; k < mStageFriends.order.size(); ++k)
        mStageFriends.order[k]->rankNum = mRankPage * kRankPageSize + static_cast<int>(k);
}

void PuzzleSystem::SetPuzzleBossCfg(const PkgCS::CSStageBossCfgNtf& ntf) {
    // Replaces the whole list, unlike the refreshers that merge, so pointers from
    // GetPuzzleBossCfgByBossID do not survive it.
    mBossCfgs = ListOf(ntf.bosses, ntf.bossesCount);
}

void PuzzleSystem::SetStageReportRes(const PkgCS::CSStageReportRes& reply) {
    // Filed under the current stage, not under an id from the reply, so mCurStageID must still
    // name the reported stage when this is called.
    mReportResults[mCurStageID.stageId] = reply;
}

void PuzzleSystem::ClearRankInfo() {
    // Assigning empty lists destroys the entries, so pointers handed out by GetFriendInfoVec or
    // GetSmallMapPlayerInfoByStageID are invalid afterwards. The callback runs once both lists are
    // empty.
    mSmallMapFriends = FriendList();
    mStageFriends = FriendList();
    if (sOnRankInfoCleared != nullptr) sOnRankInfoCleared();
}

// ---- Queries ----

const PkgCS::StageData* PuzzleSystem::FindStage(const StageIDStruct& stage) const {
    if (stage.activityId == 0) return Find(mStageData, stage.stageId);
    const ActStageInfo* list = Find(mActStageInfos, stage.activityId);
    return list != nullptr ? Find(list->stages, stage.stageId) : nullptr;
}

bool PuzzleSystem::GetStageData(const StageIDStruct& stage, PkgCS::StageData& out) const {
    const PkgCS::StageData* found = FindStage(stage);
    if (found == nullptr) return false;
    // Copied out so the caller's data does not change with the next packet; on false out is left
    // as it was.
    out = *found;
    return true;
}

const CSStageSimpleInfo* PuzzleSystem::GetStageSimpleInfo(StageIDStruct stage) const {
    if (stage.activityId == 0) return Find(mStageSimpleInfos, stage.stageId);
    return GetActivityStageSimpleInfo(static_cast<unsigned>(stage.activityId), static_cast<unsigned>(stage.stageId));
}

const CSStageSimpleInfo* PuzzleSystem::GetActivityStageSimpleInfo(unsigned activity, unsigned stage) const {
    const auto* stages = Find(mActStageSimpleInfos, static_cast<int>(activity));
    return stages != nullptr ? Find(*stages, static_cast<int>(stage)) : nullptr;
}

int PuzzleSystem::GetActivityStageSimpleInfoCount(int activity) const {
    const auto* stages = Find(mActStageSimpleInfos, activity);
    return stages != nullptr ? static_cast<int>(stages->size()) : 0;
}

std::vector<PuzzleBigMapItem> PuzzleSystem::GetPuzzleBigMapItems() const {
    const PuzzleMapConfig* config = MapConfig();
    // A copy on every call, so the server's values never reach the configured table. Without a
    // configuration the list is empty.
    std::vector<PuzzleBigMapItem> maps = config != nullptr ? config->GetBigMapItems() : std::vector<PuzzleBigMapItem>();
    for (const auto& entry : mSmallMapOverrides) {
        // Only the first listed small map of that id takes the server's values.
        auto it = std::find_if(maps.begin(), maps.end(),
                               [&entry](const PuzzleBigMapItem& item) { return item.smallMapId == entry.first; });
        // Values for a map the configuration does not list are ignored; they do not create a map.
        if (it == maps.end()) continue;
        it->stageCount = entry.second.first;
        it->value1 = entry.second.second;
    }
    return maps;
}

std::map<int, PuzzleStageItem> PuzzleSystem::GetPuzzleStageItems() const {
    const PuzzleMapConfig* config = MapConfig();
    return config != nullptr ? config->GetStageItems() : std::map<int, PuzzleStageItem>();
}

std::map<int, PuzzleStageItem> PuzzleSystem::GetStageItemsBySmallMapId(int map) const {
    std::map<int, PuzzleStageItem> out;
    const std::vector<PuzzleBigMapItem> maps = GetPuzzleBigMapItems();
    auto it =
        std::find_if(maps.begin(), maps.end(), [map](const PuzzleBigMapItem& item) { return item.smallMapId == map; });
    if (it == maps.end()) return out;
    std::int64_t base = 0;
    // Stage ids run on from map to map. With 15, 15 and 20 stages in maps 1 to 3, map 2 has a base
    // of 15 and covers the ids 16 to 30.
    for (const PuzzleBigMapItem& item : maps)
        if (item.smallMapId < map) base += item.stageCount;
    const std::map<int, PuzzleStageItem> stages = GetPuzzleStageItems();
    for (std::int64_t id = base + 1; id <= base + it->stageCount; ++id) {
        auto stage = stages.find(static_cast<int>(id));
        // Ids without a configured stage are left out, so the result can be smaller than the map's
        // stageCount.
        if (stage != stages.end()) out.insert(*stage);
    }
    return out;
}

PuzzleSystem::SmallMapInfo PuzzleSystem::GetSmallMapInfo(MapIDStruct map) const {
    SmallMapInfo info;
    if (map.activityId > 0) {
        info.firstStage = 1;
        // For an activity without a configuration both numbers become -1, since
        // GetActivityStageNum returns that.
        info.lastStage = info.stageNum = GetActivityStageNum(map.activityId);
        return info;
    }
    const std::map<int, PuzzleStageItem> stages = GetStageItemsBySmallMapId(map.mapId);
    info.stageNum = static_cast<std::int32_t>(stages.size());
    if (!stages.empty()) {
        // The map is ordered by stage id, so its two ends are the first and last stage. A map
        // without stages leaves the fields at their defaults.
        info.firstStage = stages.begin()->first;
        info.lastStage = stages.rbegin()->first;
    }
    return info;
}

int PuzzleSystem::GetMapIdByStageId(int stage) const {
    const std::vector<PuzzleBigMapItem> maps = GetPuzzleBigMapItems();
    // 0 means that no maps are known; any other result is a position counted from 1.
    if (maps.empty()) return 0;
    if (stage <= 1) return 1;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        sum += maps[i].stageCount;
        // Returns the position in the list, not smallMapId. With 15, 15 and 20 stages, stage 16
        // gives 2, because the sum reaches 30 there; a stage past 50 falls through to the last
        // map.
        if (sum >= stage) return static_cast<int>(i + 1);
    }
    return static_cast<int>(maps.size());
}

bool PuzzleSystem::GetMaxStageId(int& out) const {
    const std::map<int, PuzzleStageItem> stages = GetPuzzleStageItems();
    if (stages.empty()) return false;
    out = stages.rbegin()->first;
    return true;
}

bool PuzzleSystem::IsMaxStage(int stage) const {
    int max = 0;
    // Without configured stages there is no highest one, so no stage counts as it.
    return GetMaxStageId(max) && max == stage;
}

int PuzzleSystem::GetTotalStarNum(int map, int activity) const {
    int stars = 0;
    // A main map adds up its configured stages that have a record. An activity has a single list,
    // so the map argument is not looked at.
    if (activity < 1) {
        for (const auto& stage : GetStageItemsBySmallMapId(map))
            if (const PkgCS::StageData* data = Find(mStageData, stage.first)) stars += static_cast<int>(data->stars);
        return stars;
    }
    if (const ActStageInfo* list = Find(mActStageInfos, activity))
        for (const auto& stage : list->stages) stars += static_cast<int>(stage.second.stars);
    return stars;
}

int PuzzleSystem::GetUnMaxStarStage(std::vector<PkgCS::StageData>& out, int map, int activity, int max) const {
    int found = 0;
    auto take = [&](const PkgCS::StageData& data) {
        // Takes stages with one or two stars. Unstarred and three-star ones do not use up the
        // limit, and once max is reached the rest of the walk adds nothing.
        if (found >= max || data.stars < 1 || data.stars > 2) return;
        // out is appended to, not cleared, so the return value counts only what this call added.
        out.push_back(data);
        ++found;
    };
    if (activity < 1) {
        for (const auto& stage : GetStageItemsBySmallMapId(map))
            if (const PkgCS::StageData* data = Find(mStageData, stage.first)) take(*data);
    } else if (const ActStageInfo* list = Find(mActStageInfos, activity)) {
        for (const auto& stage : list->stages) take(stage.second);
    }
    return found;
}

// Fills out from one of three sources: the signed-in player's own top stage, the own activity
// list, or another player's top-stage record. Fields a path does not set keep what the caller
// passed in, so start with a fresh struct. For another player in an activity only the stage count
// and last stage are filled.
bool PuzzleSystem::GetCurPuzzleInfo(std::string openId, int activity, CurPuzzleInfo& out) const {
    Player* player = SignedInPlayer();
    if (player == nullptr || activity < 0) return false;
    const std::vector<PuzzleBigMapItem> maps = GetPuzzleBigMapItems();
    const std::int32_t mapCount = static_cast<std::int32_t>(maps.size());
    if (openId == mUin) {
        if (activity == 0) {
            const PkgCS::maxstageinfo& top = player->GetMaxStageData();
            out.worldId = 0;
            out.maxStageId = static_cast<std::int32_t>(top.maxStageId);
            out.bestScore = static_cast<std::int32_t>(top.value1);
            out.extraValue = static_cast<std::int32_t>(top.value2);
            out.curMapId = ClampMap(top.stageFlagCount, mapCount);
        } else {
            const ActStageInfo* list = Find(mActStageInfos, activity);
            if (list == nullptr) return false;
            out.worldId = activity;
            out.maxStageId = list->maxStageId;
            out.curMapId = 1;
            // Score and stars are set only when the record of the highest stage is held.
            if (const PkgCS::StageData* data = Find(list->stages, list->maxStageId)) {
                out.bestScore = static_cast<std::int32_t>(data->score);
                out.stars = static_cast<std::int32_t>(data->stars);
            }
        }
    } else if (activity == 0) {
        const LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(openId);
        if (entry == nullptr) return false;
        const PkgCS::maxstageinfo top = TopStageOf(*entry);
        out.maxStageId = static_cast<std::int32_t>(top.maxStageId);
        out.bestScore = static_cast<std::int32_t>(top.value1);
        out.extraValue = static_cast<std::int32_t>(top.value2);
        out.curMapId = ClampMap(top.stageFlagCount, mapCount);
    }
    // Activities have no maps in the table, so they end here. Both numbers are -1 when the
    // activity is not configured.
    if (activity != 0) {
        out.stageNum = out.lastStageId = GetActivityStageNum(activity);
        return true;
    }
    if (const CSStageSimpleInfo* summary = GetStageSimpleInfo(StageIDStruct{0, out.maxStageId})) {
        const auto score = static_cast<std::uint32_t>(out.bestScore);
        // Reaching a limit earns its star: with limits of 1000, 2000 and 3000, a score of 2000
        // gives two stars and 1999 gives one.
        out.stars = score < summary->oneStarScore     ? 0
                    : score < summary->twoStarScore   ? 1
                    : score < summary->threeStarScore ? 2
                                                      : 3;
    }
    const std::map<int, PuzzleStageItem> stages = GetPuzzleStageItems();
    std::int64_t sum = 0;
    for (const PuzzleBigMapItem& item : maps) {
        // Adds up the stages of the maps listed ahead of the current one.
        // GetStageItemsBySmallMapId sums by smaller id instead, so both agree while the list is in
        // rising id order.
        if (item.smallMapId != out.curMapId) {
            sum += item.stageCount;
            continue;
        }
        out.stageNum = item.stageCount;
        out.curMapName = TextOf(item.name);
        auto top = stages.find(out.maxStageId);
        out.maxStageName = top != stages.end() ? TextOf(top->second.name) : std::string();
        out.unlockStarNum = item.value1;
        // A map whose last stage is not configured still has one: the computed id.
        const std::int64_t last = sum + item.stageCount;
        auto lastStage = stages.find(static_cast<int>(last));
        out.lastStageId = lastStage != stages.end() ? lastStage->second.stageId : static_cast<std::int32_t>(last);
        break;
    }
    return true;
}

bool PuzzleSystem::GetSelfCurPuzzleInfo(int activity, CurPuzzleInfo& out) const {
    if (SignedInPlayer() == nullptr) return false;
    return GetCurPuzzleInfo(mUin, activity, out);
}

bool PuzzleSystem::NeedPuzzleNewbieGuid() const {
    CurPuzzleInfo info;
    // Without a signed-in player the answer is false, not a new player's true.
    return GetSelfCurPuzzleInfo(0, info) && info.maxStageId < 1;
}

std::uint8_t PuzzleSystem::GetBoardType(StageIDStruct stage) const {
    CurPuzzleInfo info;
    if (!GetSelfCurPuzzleInfo(stage.activityId, info)) return 0;
    const CSStageSimpleInfo* summary = GetStageSimpleInfo(stage);
    // 0 also stands for no player data or no summary, so it does not prove that the stage has
    // board type 0.
    return summary != nullptr ? summary->boardType : 0;
}

bool PuzzleSystem::IsInNewGuideStage(StageIDStruct stage) const {
    CurPuzzleInfo info;
    // Only a stage above the top one can be a guide stage, so replays run without it: with a top
    // stage of 7, stage 7 never qualifies and stage 8 does when its flag is set.
    if (!GetSelfCurPuzzleInfo(stage.activityId, info) || info.maxStageId >= stage.stageId) return false;
    const CSStageSimpleInfo* summary = GetStageSimpleInfo(stage);
    return summary != nullptr && summary->guideFlag != 0;
}

const PkgCS::CSStageGetStageRankRes* PuzzleSystem::GetStageRank(StageIDStruct stage) const {
    return Find(mStageRanks, stage);
}

int PuzzleSystem::GetIndexByOpenId(const std::string& openId) const {
    auto held = mStageFriends.byOpenId.find(openId);
    if (held == mStageFriends.byOpenId.end()) return -1;
    // Compares addresses, which works because the order holds pointers to these very map entries.
    auto pos = std::find(mStageFriends.order.begin(), mStageFriends.order.end(), &held->second);
    return pos != mStageFriends.order.end() ? static_cast<int>(pos - mStageFriends.order.begin()) : -1;
}

std::vector<LocalPlayerInfo*> PuzzleSystem::GetFriendInfoVec(int map, int keep) const {
    std::vector<LocalPlayerInfo*> out;
    // Walks the map, not the sorted order, so the result does not come in rank order. Both
    // computer-rival marks are tested, since the ranking reply may have put such rivals in.
    for (const auto& entry : mStageFriends.byOpenId)
        if (!entry.second.IsNpc() && !entry.second.isNpc &&
            static_cast<std::int64_t>(TopStageOf(entry.second).stageFlagCount) >= map)
            out.push_back(const_cast<LocalPlayerInfo*>(&entry.second));
    // Drops random entries until keep are left: from 8 friends with keep at 5, three go. The empty
    // test ends the loop when keep is negative.
    while (static_cast<int>(out.size()) > keep && !out.empty())
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(static_cast<unsigned>(rand()) % out.size()));
    return out;
}

LocalPlayerInfo* PuzzleSystem::GetSmallMapPlayerInfoByStageID(int stage) const {
    for (LocalPlayerInfo* entry : mSmallMapFriends.order) {
        // The attribute is checked first because TopStageOf gives zeros when it is absent, and a
        // search for stage 0 would then hit a player without a record.
        if (entry->FindAttr(23) != nullptr && static_cast<std::int64_t>(TopStageOf(*entry).maxStageId) == stage)
            return entry;
    }
    return nullptr;
}

bool PuzzleSystem::GetActStageInfoByActId(int activity, ActStageInfo& out) const {
    const ActStageInfo* list = Find(mActStageInfos, activity);
    if (list == nullptr) return false;
    out = *list;
    return true;
}

const ActConfig* PuzzleSystem::GetActivityConfig(int activity) const {
    const auto* held = Find(mActConfigs, activity);
    return held != nullptr ? &held->first : nullptr;
}

int PuzzleSystem::GetActivityStageNum(int activity) const {
    const auto* held = Find(mActConfigs, activity);
    // The stage count comes from value1 of the entry for this client version, not from the
    // ActConfig beside it. -1 means unknown, unlike a real count of 0.
    return held != nullptr ? static_cast<int>(held->second.value1) : -1;
}

int PuzzleSystem::GetActivityTimeLimitLeft(int activity) const {
    const ActConfig* config = GetActivityConfig(activity);
    const Player* player = SignedInPlayer();
    if (config == nullptr || player == nullptr) return 0;
    // The difference is taken in 32 unsigned bits and then read as signed, so an end at 1000 seen
    // at 1200 becomes -200 and is raised to 0.
    const auto left =
        static_cast<std::int32_t>(config->endTime - static_cast<std::uint32_t>(player->GetServerMoniTime()));
    return std::max<std::int32_t>(0, left);
}

bool PuzzleSystem::CheckHasStageAct(int activity) const {
    const ActConfig* config = GetActivityConfig(activity);
    const Player* player = SignedInPlayer();
    if (config == nullptr || player == nullptr) return false;
    const std::uint64_t now = player->GetServerMoniTime();
    // Both ends belong to the activity: it still runs in the second given by endTime.
    return config->startTime <= now && now <= config->endTime;
}

void PuzzleSystem::GetAllActivity(std::vector<int>& out) const {
    // Cleared before the player check, so a caller gets an empty list and no leftovers when nobody
    // is signed in.
    out.clear();
    const Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const std::uint64_t now = player->GetServerClock();
    for (const auto& entry : mActConfigs)
        if (entry.second.first.startTime <= now && entry.second.first.endTime >= now) out.push_back(entry.first);
}

bool PuzzleSystem::NeedRefreshActLeftTime() const {
    const Player* player = SignedInPlayer();
    const std::int64_t now = player != nullptr ? static_cast<std::int64_t>(player->GetServerMoniTime()) : 0;
    // True once at least 7200 has passed since the mark.
    return now - static_cast<std::int64_t>(mActTimeRefreshMark) > 7199;
}

bool PuzzleSystem::GetActivityDiscountData(int kind, int key1, int key2, ActivityDiscountInfo& out) const {
    for (const ActivityDiscountInfo& entry : mDiscounts) {
        if (entry.kind != kind || entry.w1 != key1) continue;
        // -1 on either side matches anything: an entry with w3 of -1 fits key2 5, and key2 -1 fits
        // an entry with w3 of 9. Otherwise the two must be equal.
        if (entry.w3 != key2 && key2 != -1 && entry.w3 != -1) continue;
        out = entry;
        return true;
    }
    return false;
}

bool PuzzleSystem::CheckExistActProp(int stage, int item, ActivityDiscountInfo& out) const {
    const Player* player = SignedInPlayer();
    // The 0.0 is never compared, because the null test below comes first in the condition.
    const double now = player != nullptr ? static_cast<double>(player->GetServerMoniTime()) : 0.0;
    for (const ActivityDiscountInfo& entry : mDiscounts) {
        if (entry.kind != kItemDiscountKind || entry.w1 != stage || entry.w4 != item) continue;
        // The first matching entry decides, running or not.
        if (player == nullptr || !(entry.startTime < now && now < entry.endTime)) return false;
        out = entry;
        return true;
    }
    return false;
}

int PuzzleSystem::GetStageExpUpValue() const {
    // Takes the first entry of the kind without looking at its times; ended ones are dropped in
    // RefreshActivityDiscountData.
    for (const ActivityDiscountInfo& entry : mDiscounts)
        if (entry.kind == kExpBonusKind) return entry.w1;
    return 0;
}

int PuzzleSystem::GetActivityStageScoreReward(int activity, int key, int index) const {
    // The result page asks with stars - 1, which is -1 for a stage passed without a star.
    if (index < 0 || index > 2) return 0;
    const auto* rows = Find(mActRewards, activity);
    if (rows == nullptr) return 0;
    for (const CSStageRewardConfigData& row : *rows)
        if (row.key == key) return row.rewards[index];
    return 0;
}

const PkgCS::SmallMapGiftBagInfo* PuzzleSystem::GetSmallMapStarRewardInfo(unsigned map) const {
    return Find(mStarInfos, map);
}

const PkgCS::SmallMapActGiftBagInfo* PuzzleSystem::GetActSmallMapStarRewardInfo(unsigned activity) const {
    return Find(mActStarInfos, activity);
}

const PuzzleSystem::StarDetails* PuzzleSystem::GetSmallMapStarRewardDetailInfo(unsigned map) const {
    // The details come sorted by stars needed, which MergeStarDetails restores after each packet.
    return Find(mStarDetails, map);
}

const PuzzleSystem::ActStarDetails* PuzzleSystem::GetActSmallMapStarRewardDetailInfo(unsigned activity) const {
    return Find(mActStarDetails, activity);
}

const PkgCS::StageBossCfg* PuzzleSystem::GetPuzzleBossCfgByBossID(int bossId) const {
    for (const PkgCS::StageBossCfg& boss : mBossCfgs)
        if (static_cast<int>(boss.value1) == bossId) return &boss;
    return nullptr;
}

// The mapping follows no formula, so a new type needs its own case. -1 means that the type has no
// id.
int PuzzleSystem::GetIDByPuzzlePassType(int type, int first) {
    switch (type) {
        case 5:
            return 2;
        case 6:
            return 5;
        case 7:
            return 4;
        case 8:
            // The one type where first matters: 0 gives 6, 1 gives 7 and other values give -1.
            return first == 0 ? 6 : (first == 1 ? 7 : -1);
        case 9:
            return 3;
        case 12:
            return 8;
        case 13:
            return 9;
        case 14:
            return 12;
        case 15:
            return 15;
        case 16:
            // 16 and 17 cross over on purpose of the table: 16 maps to 17 and 17 to 16.
            return 17;
        case 17:
            return 16;
        case 39:
            return 22;
        default:
            break;
    }
    // Whole ranges share one id: 30 to 35 give 10 and 36 to 38 give 11, while 39 has its own case
    // above.
    if (type >= 30 && type <= 35) return 10;
    if (type >= 36 && type <= 38) return 11;
    return -1;
}

bool PuzzleSystem::IsStageFirstPass(int stage) const {
    // Reports are keyed by stage number alone, so an activity's stage 5 could find the report of
    // main stage 5; activities are therefore turned away first.
    if (mCurMapID.activityId >= 1) return false;
    const PkgCS::CSStageReportRes* report = Find(mReportResults, stage);
    return report != nullptr && report->firstPass != 0;
}

int PuzzleSystem::GetCurStageFailReason() const {
    const PkgCS::CSStageReportRes* report = Find(mReportResults, mCurStageID.stageId);
    // -1 tells that no report is held for the current stage, which keeps it apart from a reason of
    // 0 sent by the server.
    return report != nullptr ? static_cast<int>(report->failReason) : -1;
}

// ---- Actions ----

void PuzzleSystem::OpenStarReward(int map, int activity) {
    if (!GameNetHandler::Exists()) return;
    // For an activity its own id is sent and map is ignored. Without a net handler nothing is sent
    // and no event is posted here.
    if (activity > 0) {
        GameNetHandler::GetInstance()->ReqOpenActStarRewardGift(static_cast<unsigned>(activity));
    } else {
        GameNetHandler::GetInstance()->ReqOpenStarRewardGift(static_cast<unsigned>(map));
    }
}

void PuzzleSystem::OnOpenStarRewardSuccess(int) { PostLevelWorldEvent(GameEvent_StarRewardOpened, nullptr); }

// The code rides along for the pages that show why; readers of the bare event are unaffected.
void PuzzleSystem::OnOpenStarRewardFailed(int error) { PostLevelWorldEvent(GameEvent_StarRewardFailed, &error); }

void PuzzleSystem::UnlockSmallmap() {
    // 0 means that no unlock is under way. A first try at 5000 stores 5000, and a retry at 9000
    // after a time-out still sends 5000.
    if (mUnlockStamp == 0) mUnlockStamp = GameCenter::self != nullptr ? GameCenter::self->mTotalGameMs : 0;
    if (GameNetHandler::Exists()) GameNetHandler::GetInstance()->ReqUnlockSmallMap(mUnlockStamp);
}

void PuzzleSystem::OnUnlockSmallMapSuccess() {
    // The stamp has done its work; clearing it makes the next unlock take a fresh one.
    mUnlockStamp = 0;
    PostLevelWorldEvent(GameEvent_SmallMapUnlocked, nullptr);
}

void PuzzleSystem::OnUnlockSmallMapFailure(int error, unsigned) {
    // After a time-out the next attempt sends the same stamp, so the server sees one unlock.
    if (error != kUnlockTimedOut) mUnlockStamp = 0;
    PostLevelWorldEvent(GameEvent_SmallMapUnlockFailed, &error);
}

}  // namespace VeyGame
