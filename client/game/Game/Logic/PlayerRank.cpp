// The player's friends: the rank list with the own entry, the friend-info cache, the medal players
// and the per-friend heart and share states.
#include <algorithm>
#include <cstring>

#include "LocalPlayerInfoNewComp.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "UserImageMgr.h"
#include "ubxDebug.h"

namespace VeyGame {

// Keeps friend entries in mFriends and ranks them through mRankOrder, a list of pointers into that
// map; mOwnEntry points into it too. Server pages are merged into the map, sorted, and numbered
// from an anchor entry named by mFirstRankOpenId, so the anchor has to be set before a page is
// merged. Heart and status updates look entries up by openId and change them in place. Players
// outside the list live in mPuzzleFriends, a cache whose entries expire. Medal players are
// separate copies, replaced as a whole by each successful reward message.
void (*Player::sWeekRankPicCallBack)(const char* key, int result) = nullptr;

namespace {

constexpr std::int32_t kRankPageSize = 30;
// This and the next limits cap row counts that arrive in messages, so none of them may exceed the
// number of rows its message can hold.
constexpr std::int32_t kMaxPageRows = 30;
constexpr std::int32_t kMaxVipRows = 50;
constexpr std::int32_t kMaxShareRows = 50;
constexpr std::int32_t kMaxFriendInfoRows = 32;
constexpr std::size_t kMaxMedalPlayers = 6;
constexpr std::int32_t kStatusAttr = 10;
constexpr std::uint32_t kStatusWords = 10;
constexpr std::int32_t kLaterInRankLimit = 50;
// Seconds a friend's row keeps its heart-state display after a heart went out.
constexpr std::uint64_t kHeartStateSeconds = 6;

template <std::size_t N>
std::string Text(const char (&text)[N]) {
    // strnlen stops at N, so a field filled to its last byte without a terminator still gives a
    // bounded string of N characters.
    return std::string(text, strnlen(text, N));
}

std::int32_t VipKindOf(std::uint8_t vip) {
    // Values 1 and 2 share kind 1, 3 gives kind 2, and anything else, 0 included, gives 0.
    if (vip == 1 || vip == 2) {
        return 1;
    }
    return vip == 3 ? 2 : 0;
}

// Returns null when the entry carries no status attribute. The pointer leads into the entry's own
// map, so writes through it change the stored entry.
PkgCS::statusmark* StatusOf(LocalPlayerInfo& entry) {
    auto it = entry.attrs.find(kStatusAttr);
    return it != entry.attrs.end() ? &it->second.statusmark : nullptr;
}

const PkgCS::statusmark* StatusOf(const LocalPlayerInfo& entry) {
    const PkgCS::attrdataunion* attr = entry.FindAttr(kStatusAttr);
    return attr != nullptr ? &attr->statusmark : nullptr;
}

}  // namespace

// ---- Rank list ----

void Player::ClearRankInfo() {
    // The pointers in mRankOrder and mOwnEntry lead into mFriends, so all three have to be reset
    // together. The anchor fields and share states stay as they are.
    mRankOrder.clear();
    mFriends.clear();
    mOwnEntry = nullptr;
}

// Only stores the anchor; rankNum values change at the next SortRankInfo, so this belongs before
// the RefreshRankInfo call for the same page. A negative page leaves the old anchor in place.
void Player::RefreshFirstRankInfo(int page, const PkgCS::FirstPlayerRank& first) {
    if (page < 0) {
        return;
    }
    mFirstRankPage = page;
    mFirstRankValue = static_cast<std::int32_t>(first.value);
    mFirstRankOpenId = Text(first.openId);
}

void Player::RefreshRankInfo(const PkgCS::RankPage& page) {
    // A negative count becomes 0 and reads no row; the list is still sorted and renumbered.
    const std::int32_t rows = std::clamp(page.rowCount, 0, kMaxPageRows);
    for (std::int32_t i = 0; i < rows; ++i) {
        const PkgCS::PlayerBaseInfo& record = page.rows[i];
        const std::string openId = Text(record.base.openId);
        auto it = mFriends.find(openId);
        LocalPlayerInfo* stored = nullptr;
        if (it == mFriends.end()) {
            stored = &mFriends.emplace(openId, LocalPlayerInfo(record)).first->second;
            // The address is kept for as long as the entry lives, so mFriends must be a container
            // that doesn't move its elements on insertion.
            mRankOrder.push_back(stored);
        } else {
            stored = &it->second;
            // A known friend is parsed again in place, which keeps its address valid and avoids a
            // second pointer in mRankOrder.
            stored->Parse(record);
        }
        if (!mOpenId.empty() && openId == mOpenId) {
            mOwnEntry = stored;
        }
    }
    // This sort has to come before the check below, because front() is the top entry only once the
    // list is in order.
    SortRankInfo();
    const bool anyNpc =
        std::any_of(mRankOrder.begin(), mRankOrder.end(), [](const LocalPlayerInfo* entry) { return entry->isNpc; });
    if (anyNpc && !mRankOrder.empty()) {
        // Lists with computer-made entries count from their top.
        mFirstRankOpenId = mRankOrder.front()->openId;
        mFirstRankValue = mRankOrder.front()->rankNum;
        // The second pass renumbers from the new anchor: the front entry now gets mFirstRankPage *
        // kRankPageSize, and every other entry counts on from there.
        SortRankInfo();
    }
}

void Player::SortRankInfo() {
    // A stable sort gives the same order as any other for entries that all carry their scores, and
    // stays inside the list when some lack one (the order then is no strict weak ordering).
    std::stable_sort(mRankOrder.begin(), mRankOrder.end(), [](const LocalPlayerInfo* a, const LocalPlayerInfo* b) {
        return LocalPlayerInfoNewComp()(*a, *b);
    });
    // The anchor is looked up after sorting, since its index depends on the new order. If it isn't
    // in the list, the order is new but all rankNum values stay as they were.
    const int first = GetIndexByOpenId(mFirstRankOpenId);
    if (first < 0) {
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(first); i < mRankOrder.size(); ++i) {
        // Ranks are zero-based. With page 1 and the anchor at index 2, index 2 gets 30 and index 5
        // gets 33, while indexes 0 and 1 keep their earlier rankNum.
        mRankOrder[i]->rankNum = mFirstRankPage * kRankPageSize + static_cast<std::int32_t>(i - first);
    }
}

int Player::GetIndexByOpenId(const std::string& openId) const {
    for (std::size_t i = 0; i < mRankOrder.size(); ++i) {
        if (mRankOrder[i]->openId == openId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Without an own entry the caller gets the shared NullInfo, so it must not write through the
// reference before ruling that out.
LocalPlayerInfo& Player::GetMyRankInfo() { return mOwnEntry != nullptr ? *mOwnEntry : LocalPlayerInfo::NullInfo; }

LocalPlayerInfo& Player::GetPlayerBaseInfoByIndex(unsigned i) {
    return i < mRankOrder.size() ? *mRankOrder[i] : LocalPlayerInfo::NullInfo;
}

LocalPlayerInfo* Player::GetPlayerBaseInfoByUin(const std::string& openId) {
    auto it = mFriends.find(openId);
    if (it != mFriends.end()) {
        return &it->second;
    }
    // Players who aren't friends are looked up in mLBS, so a non-null result doesn't prove that
    // the player is in the rank list.
    return mLBS.FindPlayer(openId);
}

void Player::DeleteRankInfo(const std::vector<std::string>& openIds) {
    for (const std::string& openId : openIds) {
        DeleteRankInfoByUin(openId);
    }
    // Ranks are closed up once, after all removals, because DeleteRankInfoByUin itself leaves
    // rankNum untouched.
    SortRankInfo();
}

void Player::DeleteRankInfoByUin(const std::string& openId) {
    ubxLog("NotifyDeleteFriend\n");
    auto it = mFriends.find(openId);
    if (it != mFriends.end()) {
        LocalPlayerInfo* entry = &it->second;
        // The pointer has to leave mRankOrder before the map entry is erased, or the next sort
        // would read freed memory.
        mRankOrder.erase(std::remove(mRankOrder.begin(), mRankOrder.end(), entry), mRankOrder.end());
        // The own entry must not point at a freed entry.
        if (mOwnEntry == entry) {
            mOwnEntry = nullptr;
        }
        mFriends.erase(it);
    }
    if (!mRankOrder.empty()) {
        // The removed friend may have been the anchor, so the front entry takes over and the next
        // SortRankInfo still finds a starting point.
        mFirstRankOpenId = mRankOrder.front()->openId;
    }
}

void Player::RefreshRankVipInfo(const PkgCS::UserVipInfoNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    const std::int32_t rows = std::clamp(ntf->userCount, 0, kMaxVipRows);
    for (std::int32_t i = 0; i < rows; ++i) {
        auto it = mFriends.find(Text(ntf->users[i].openId));
        if (it != mFriends.end()) {
            it->second.vipKind = VipKindOf(ntf->users[i].vipFlags);
        }
    }
}

bool Player::LaterInRank() const {
    if (mOwnEntry == nullptr) {
        return false;
    }
    // rankNum is zero-based, so next is the one-based place; 64 bits keep the addition from
    // overflowing. In a list of 60, rankNum 48 gives 49 and true, while 49 gives 50 and false.
    const std::int64_t next = std::int64_t(mOwnEntry->rankNum) + 1;
    return next <= static_cast<std::int64_t>(mRankOrder.size()) && next < kLaterInRankLimit;
}

// Finds the entry that the given score would overtake among those ranked ahead of the player. When
// it returns false, passed is left untouched; beyond is written only if an own entry exists.
bool Player::ComputePos(int score, LocalPlayerInfo& passed, bool& beyond) const {
    if (mOwnEntry == nullptr) {
        return false;
    }
    LocalPlayerInfo probe;
    probe.scores[0].score = static_cast<std::uint32_t>(score);
    const std::int32_t ownRank = mOwnEntry->rankNum;
    const std::size_t size = mRankOrder.size();
    // Limits the search to the entries ahead of the own one: rank 5 in a list of 20 searches
    // indexes 0 to 4. A negative rank, or one past the list, searches the whole list.
    const std::size_t end =
        ownRank < 0 || static_cast<std::size_t>(ownRank) > size ? size : static_cast<std::size_t>(ownRank);
    LocalPlayerInfoNewComp comp;
    // upper_bound gives the first entry that the probe sorts before, which relies on mRankOrder
    // already being sorted by the same comparator.
    auto it = std::upper_bound(mRankOrder.begin(), mRankOrder.begin() + static_cast<std::ptrdiff_t>(end), &probe,
                               [&comp](const LocalPlayerInfo* a, const LocalPlayerInfo* b) { return comp(*a, *b); });
    if (it == mRankOrder.begin() + static_cast<std::ptrdiff_t>(end)) {
        beyond = false;
        return false;
    }
    passed = **it;
    // True when the own rank lies at or past the end of the loaded list, for example rank 45 with
    // 30 entries.
    beyond = ownRank >= 0 && static_cast<std::size_t>(ownRank) >= size;
    return true;
}

void Player::AddFriend(const LocalPlayerInfo& info) {
    auto it = mFriends.find(info.openId);
    if (it == mFriends.end()) {
        it = mFriends.emplace(info.openId, info).first;
        // A new friend goes to the end with the rankNum it came with; its sorted place comes from
        // the next SortRankInfo.
        mRankOrder.push_back(&it->second);
    } else {
        it->second = info;
    }
    if (!mOpenId.empty() && info.openId == mOpenId) {
        mOwnEntry = &it->second;
    }
}

// ---- Heart and share states ----

void Player::UpdateGiveHeartCDtime(const std::string& openId, std::uint64_t coolDownEnd) {
    auto it = mFriends.find(openId);
    if (it == mFriends.end()) {
        return;
    }
    it->second.sendticketcd = coolDownEnd;
    // An update at server time 1000 sets the stamp to 1006.
    it->second.displayStamp = GetServerMoniTime() + kHeartStateSeconds;
}

void Player::UpdateSendLoading(const std::string& openId, bool sending) {
    auto it = mFriends.find(openId);
    if (it != mFriends.end()) {
        it->second.sending = sending;
    }
}

void Player::UpdateBaseSwitch(const std::string& openId, unsigned value, int index) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= kStatusWords) {
        return;
    }
    auto it = mFriends.find(openId);
    if (it == mFriends.end()) {
        return;
    }
    // Replaces the whole word, not single bits, and unlike SetHeartControl adds no status
    // attribute to an entry without one.
    if (PkgCS::statusmark* status = StatusOf(it->second)) {
        status->statusWords[index] = value;
    }
}

bool Player::GetBaseControl(const std::string& openId, int bit) const {
    auto it = mFriends.find(openId);
    if (it == mFriends.end() || bit < 0 || bit > 31) {
        // Unknown friends and bits outside the 32-bit word count as switched on; the range check
        // also keeps the shift below defined.
        return true;
    }
    const PkgCS::statusmark* status = StatusOf(it->second);
    if (status == nullptr) {
        return true;
    }
    // A set bit means off. With word 0 equal to 5, bit 0 gives false and bit 1 gives true.
    return ((status->statusWords[0] >> bit) & 1u) == 0;
}

void Player::SetHeartControl(const std::string& openId, bool accepts) {
    auto it = mFriends.find(openId);
    if (it == mFriends.end()) {
        return;
    }
    PkgCS::statusmark* status = StatusOf(it->second);
    if (status == nullptr) {
        PkgCS::attrdataunion attr;
        // Zeroing the union first makes every status word start at 0, so only bit 0 can end up set
        // in a new attribute.
        std::memset(static_cast<void*>(&attr), 0, sizeof(attr));
        attr.statusmark.statusWordsCount = 1;
        // status must point at the copy stored in the map, not at the local attr, which ends with
        // this block.
        status = &(it->second.attrs[kStatusAttr] = attr).statusmark;
    }
    // Bit 0 set means hearts are refused; other bits are kept. Word 6 becomes 7 on refusal and 6
    // again on acceptance.
    status->statusWords[0] = accepts ? (status->statusWords[0] & ~1u) : (status->statusWords[0] | 1u);
}

std::uint32_t Player::GetStatusMarkFlag(const std::string& openId, int index) const {
    if (index < 0 || static_cast<std::uint32_t>(index) >= kStatusWords) {
        return 0;
    }
    auto it = mFriends.find(openId);
    if (it == mFriends.end()) {
        return 0;
    }
    const PkgCS::statusmark* status = StatusOf(it->second);
    return status != nullptr ? status->statusWords[index] : 0;
}

void Player::RefreshSendTickShare(int value, const PkgCS::ShareStatusList& list) {
    mShareTick = value;
    const std::int32_t rows = std::clamp(list.statusCount, 0, kMaxShareRows);
    for (std::int32_t i = 0; i < rows; ++i) {
        // Merges into the known states: players absent from the list keep theirs, and the last row
        // wins for a repeated openId.
        mShareStatus[Text(list.statuses[i].openId)] = list.statuses[i].status;
    }
}

std::uint32_t Player::GetShareStatus(const std::string& openId) const {
    auto it = mShareStatus.find(openId);
    // All bits set marks a player without a stored state, which keeps it distinct from a stored
    // status of 0.
    return it != mShareStatus.end() ? it->second : 0xFFFFFFFFu;
}

// ---- Friend cache ----

void Player::AddPuzzleFriendInfo(const PkgCS::CSGetFriendInfoRes* reply) {
    if (reply == nullptr) {
        return;
    }
    const std::int32_t rows = std::clamp(reply->rowCount, 0, kMaxFriendInfoRows);
    for (std::int32_t i = 0; i < rows; ++i) {
        const PkgCS::PlayerBaseInfo& record = reply->rows[i];
        const std::string openId = Text(record.base.openId);
        auto it = mPuzzleFriends.find(openId);
        if (it == mPuzzleFriends.end()) {
            it = mPuzzleFriends.emplace(openId, LocalPlayerInfo(record)).first;
        } else {
            it->second.Parse(record);
        }
        // Stamped for new and known rows alike, so each reply restarts the entry's lifetime.
        it->second.cacheTime = GetServerMoniTime();
    }
}

LocalPlayerInfo* Player::GetPuzzleFriendInfoByUin(const std::string& openId) {
    // The rank list and mLBS take precedence, so a cached copy is used only for players found in
    // neither.
    if (LocalPlayerInfo* entry = GetPlayerBaseInfoByUin(openId)) {
        return entry;
    }
    auto it = mPuzzleFriends.find(openId);
    if (it == mPuzzleFriends.end()) {
        return nullptr;
    }
    // With cacheTime 1000 and a lifetime of 300, the entry is still returned at 1300 and erased at
    // 1301. Erasing ends the validity of pointers handed out earlier, so callers shouldn't keep
    // them.
    if (it->second.cacheTime + mCallBack->GetFriendInfoLifetime() < GetServerMoniTime()) {
        mPuzzleFriends.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Does for cached players what UpdateGiveHeartCDtime and UpdateSendLoading do for friends in
// mFriends, and also takes over status word 0.
void Player::UpdatePuzzleFriendInfo(const PkgCS::CSTicketSendRes* reply) {
    if (reply == nullptr) {
        return;
    }
    auto it = mPuzzleFriends.find(Text(reply->receiverOpenId));
    if (it == mPuzzleFriends.end()) {
        return;
    }
    LocalPlayerInfo& entry = it->second;
    if (PkgCS::statusmark* status = StatusOf(entry)) {
        status->statusWords[0] = reply->status.statusWords[0];
    }
    entry.sendticketcd = reply->heartCooldown;
    entry.displayStamp = GetServerMoniTime() + kHeartStateSeconds;
    entry.sending = false;
}

void Player::AddPuzzleFriend(const LocalPlayerInfo& info) {
    LocalPlayerInfo& stored = mPuzzleFriends[info.openId];
    stored = info;
    // Has to follow the assignment, which overwrites cacheTime with the value from info.
    stored.cacheTime = GetServerMoniTime();
}

// ---- Medal players ----

void Player::SetMedalInfo(const PkgCS::CSRankRewardNotify& ntf) {
    // A failed result keeps the previous medal kind and players.
    if (ntf.result != 0) {
        return;
    }
    mMedalKind = static_cast<std::int32_t>(ntf.medal);
    mMedalPlayers.clear();
    const std::int32_t rows = std::clamp(ntf.page.rowCount, 0, static_cast<std::int32_t>(kMaxMedalPlayers));
    for (std::int32_t i = 0; i < rows; ++i) {
        mMedalPlayers.emplace_back(ntf.page.rows[i]);
    }
    mMedalArrived = true;
}

bool Player::GetMedalInfo(int& kind) {
    kind = mMedalKind;
    // The kind can be read once per message: after a 2, the next call yields -1 and false. A kind
    // outside 0 to 2 is used up as well.
    mMedalKind = -1;
    return kind >= 0 && kind <= 2;
}

void Player::RequestWeekRankPic() {
    UserImageMgr* images = UserImageMgr::self;
    if (images == nullptr) {
        return;
    }
    for (const LocalPlayerInfo& entry : mMedalPlayers) {
        // isNpc is passed as the asIs argument, so the picture address of a computer-made player
        // gets no size suffix.
        images->SetContent(sWeekRankPicCallBack, entry.openId,
                           PlayerUrlUtil::GetPlayerUrl(entry.headUrl, entry.isNpc, false));
    }
}

std::uint32_t Player::GetRankScore(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mMedalPlayers.size()) {
        return 0;
    }
    auto& history = mMedalPlayers[static_cast<std::size_t>(index)].historyScores;
    auto it = history.find(0);
    if (it == history.end()) {
        PkgCS::historyscoredata zero;
        std::memset(static_cast<void*>(&zero), 0, sizeof(zero));
        // A missing record is stored as zeros under key 0, so this getter can change the medal
        // entry and can't be const.
        it = history.emplace(0, zero).first;
    }
    return it->second.score;
}

bool Player::GetWeekRankPlayerInfo(int index, LocalPlayerInfo& out) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mMedalPlayers.size()) {
        return false;
    }
    out = mMedalPlayers[static_cast<std::size_t>(index)];
    return true;
}

int Player::GetWeekRankIndexById(const std::string& openId) const {
    for (std::size_t i = 0; i < mMedalPlayers.size(); ++i) {
        if (mMedalPlayers[i].openId == openId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace VeyGame
