/*
 * Fills a short ranking list in two steps: rank and score come from the stored ranking, then
 * friend details and heart states are added by open id, at once if the friends are known,
 * otherwise after a request. Refresh is the entry; it chooses between the stored ranking, a local
 * score update and a server request, and needs the controls that Bind supplies. The open id in a
 * row's mUserText connects both steps with later updates and clicks. Week games take a parallel
 * path through WeekGameSystem and leave m_RankEntries empty.
 */
#include "PuzzleRankHelper.h"

#include <algorithm>
#include <cstring>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "VeyTutorial.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

// Static, so a ranking fetched for one page also counts as fresh for the others. The key is the
// stage id alone, without the activity, and the value is the player's online time at the fetch.
std::map<int, std::uint64_t> PuzzleRankHelper::m_FetchRankTimeMap;

namespace {

// The entry's open id; the field is read only up to its size even without a terminator.
std::string RankOpenId(const PkgCS::StageRank& entry) {
    return std::string(entry.openId, strnlen(entry.openId, sizeof entry.openId));
}

// The entries a stored ranking holds, never more than its list.
std::vector<PkgCS::StageRank> RanksOf(const PkgCS::CSStageGetStageRankRes& ranking) {
    const std::size_t n = std::min<std::size_t>(ranking.ranksCount, sizeof ranking.ranks / sizeof ranking.ranks[0]);
    return std::vector<PkgCS::StageRank>(ranking.ranks, ranking.ranks + n);
}

void PostButtonSound() {
    if (Talum::EntityManager::self == nullptr) {
        return;
    }
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_UiClickSound);
    event.mPropagate = true;
    event.mFlag = true;
    Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

PuzzleRankHelper::PuzzleRankHelper()
    : m_pBtnGotoFirst(nullptr),
      m_pBtnGotoSelf(nullptr),
      m_pRankList(nullptr),
      m_pLabNoFriend(nullptr),
      m_pfnImageCallBack(nullptr),
      m_bWeekGame(false) {}

PuzzleRankHelper::~PuzzleRankHelper() { m_RankEntries.clear(); }

// False when nobody is signed in, so no row is then taken for the player's own.
bool PuzzleRankHelper::IsOwn(const std::string& openId) const {
    Player* player = SignedInPlayer();
    return player != nullptr && openId == player->GetOpenId();
}

void PuzzleRankHelper::Bind(ZoGUIButton* gotoFirst, ZoGUIButton* gotoSelf, ZoGUIListBoxRow* list, ZoGUILabel* noFriend,
                            PanelType owner) {
    mOwnerPage = owner;
    m_pBtnGotoFirst = gotoFirst;
    m_pBtnGotoSelf = gotoSelf;
    m_pRankList = list;
    m_pLabNoFriend = noFriend;
}

// A stage without a recorded fetch counts as stale, and so does any stage while signed out. The
// limit itself is still fresh: fetched at 100 with a cache time of 60, the ranking holds up to 160
// and is stale from 161.
bool PuzzleRankHelper::IsRankTimeOut(int stageId) {
    auto it = m_FetchRankTimeMap.find(stageId);
    Player* player = SignedInPlayer();
    if (it == m_FetchRankTimeMap.end() || player == nullptr) {
        return true;
    }
    return player->GetOnlineTime() >
           it->second + static_cast<std::uint64_t>(player->GetPuzzleSystem().mRankCacheSeconds);
}

void PuzzleRankHelper::UpdateFetchRankTime(int stageId) {
    Player* player = SignedInPlayer();
    // The stamp uses the same online clock that IsRankTimeOut compares with. Without a player it
    // is 0.
    m_FetchRankTimeMap[stageId] = player != nullptr ? player->GetOnlineTime() : 0;
}

void PuzzleRankHelper::ClearFetchRankTime() { m_FetchRankTimeMap.clear(); }

void PuzzleRankHelper::Init() {
    if (m_pRankList != nullptr) {
        m_pRankList->DelItemAll();
    }
    m_RankEntries.clear();
    ShowControlIf(m_pBtnGotoFirst, false, true);
    ShowControlIf(m_pBtnGotoSelf, false, true);
}

// Picks the source of the list. Week games are drawn at once from local data. For a stage, a fresh
// ranking is reused, after a game with the new score worked in if the caller asks for it; a stale
// one is requested from the server.
void PuzzleRankHelper::Refresh(bool afterGame, bool updateOwnScore, bool weekGame) {
    m_bWeekGame = weekGame;
    Init();
    PuzzleGameData* session = PuzzleGameData::GetInstance();
    if (weekGame) {
        // The score goes in before the rows are drawn, since OnShowFirstRankWeekGame reads the
        // order that this update sorts.
        if (afterGame && updateOwnScore) {
            UpdateWeekGameRankOffLine(session->mTotalScore);
        }
        RefreshRankEmptyTipWeekGame();
        OnShowFirstRankWeekGame(true);
        return;
    }
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    const StageIDStruct stage = player->GetPuzzleSystem().mCurStageID;
    if (!IsRankTimeOut(stage.stageId)) {
        if (!afterGame) {
            InitBaseRank();
            return;
        }
        // A player already listed, or one who has not won, can be handled locally. A winner
        // missing from the ranking has no entry to update and falls through to the request.
        if (!session->IsWin() || SelfInRank()) {
            if (updateOwnScore) {
                UpdateRankOffline(stage, int(session->GetScore()));
            }
            InitBaseRank();
            return;
        }
    }
    // A stale ranking, or a first win on the stage: the server places the player.
    const PageAsking asking(mOwnerPage);
    GameNetHandler::GetInstance()->ReqStageGetStageRank(std::uint32_t(stage.activityId), std::uint16_t(stage.stageId));
}

// Works a better own score into the stored ranking without asking the server. The result has to be
// written back at the end, because InitBaseRank reloads m_RankEntries from the stored ranking and
// would otherwise lose it.
void PuzzleRankHelper::UpdateRankOffline(const StageIDStruct& stage, int score) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    const PkgCS::CSStageGetStageRankRes* ranking = player->GetPuzzleSystem().GetStageRank(stage);
    if (ranking == nullptr) {
        return;
    }
    m_RankEntries = RanksOf(*ranking);
    if (m_RankEntries.empty()) {
        return;
    }
    auto own = std::find_if(m_RankEntries.begin(), m_RankEntries.end(),
                            [&](const PkgCS::StageRank& e) { return IsOwn(RankOpenId(e)); });
    // An equal or lower score changes nothing. Both sides are widened to 64 bits, since comparing
    // the unsigned stored score with a signed int directly would turn a negative score into a huge
    // one.
    if (own == m_RankEntries.end() || std::int64_t(own->score) >= std::int64_t(score)) {
        return;
    }
    own->score = std::uint32_t(score);
    // Move up past strictly lower scores; every position keeps its rank number.
    for (size_t i = size_t(own - m_RankEntries.begin()); i > 0 && m_RankEntries[i - 1].score < m_RankEntries[i].score;
         --i) {
        std::swap(m_RankEntries[i - 1], m_RankEntries[i]);
        // Swapping the entries carried their rank numbers along; this second swap puts the numbers
        // back, so the positions still read 1, 2, 3 in the example.
        std::swap(m_RankEntries[i - 1].rank, m_RankEntries[i].rank);
    }
    player->GetPuzzleSystem().RefreshStageRankOffline(stage, m_RankEntries);
}

void PuzzleRankHelper::UpdateWeekGameRankOffLine(int score) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    WeekGameSystem& week = player->GetWeekGameSystem();
    LocalPlayerInfo* own = week.GetRankByOpenID(player->GetOpenId());
    // Scores are only ever raised here. The entry is changed in place, so the ranking has to be
    // sorted again before anyone reads it by index.
    if (own != nullptr && own->GetWeekScore() < score) {
        own->SetWeekScore(score);
        week.SortRankInfo();
    }
}

// Searches the stored ranking and not m_RankEntries, because Refresh has already emptied that list
// through Init by the time it asks.
bool PuzzleRankHelper::SelfInRank() const {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return false;
    }
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const PkgCS::CSStageGetStageRankRes* ranking = puzzle.GetStageRank(puzzle.mCurStageID);
    if (ranking == nullptr) {
        return false;
    }
    const std::vector<PkgCS::StageRank> ranks = RanksOf(*ranking);
    return std::any_of(ranks.begin(), ranks.end(), [&](const PkgCS::StageRank& e) { return IsOwn(RankOpenId(e)); });
}

int PuzzleRankHelper::GetSelfRank() const {
    for (const PkgCS::StageRank& entry : m_RankEntries) {
        if (IsOwn(RankOpenId(entry))) {
            return int(entry.rank);
        }
    }
    // Callers compare this with 4, so an unlisted player is treated like one in the top three: the
    // list starts at the top and the jump button stays hidden.
    return -1;
}

// Shows the stored ranking of the current stage: rank and score at once, friend details as soon as
// they can be had. Without a stored ranking the list stays as Init left it.
void PuzzleRankHelper::InitBaseRank() {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const PkgCS::CSStageGetStageRankRes* ranking = puzzle.GetStageRank(puzzle.mCurStageID);
    if (ranking == nullptr) {
        return;
    }
    m_RankEntries = RanksOf(*ranking);
    // Entries whose friend info is not held locally; their ids go out together in one request.
    std::vector<std::string> unknown;
    for (const PkgCS::StageRank& entry : m_RankEntries) {
        if (player->GetPuzzleFriendInfoByUin(RankOpenId(entry)) == nullptr) {
            unknown.push_back(RankOpenId(entry));
        }
    }
    RefreshRankBtn();
    RefreshRankEmptyTip();
    // Ranks 1 to 3 are visible from the top anyway; from rank 4 on the list opens around the
    // player.
    if (GetSelfRank() < 4) {
        OnShowFirstRank(false);
    } else {
        OnShowSelfRank(false);
    }
    // With an unknown friend in the list the detail step is not run here. The rows show rank and
    // score until InitDetailRank is called.
    if (unknown.empty()) {
        InitDetailRank();
    } else {
        const PageAsking asking(mOwnerPage);
        GameNetHandler::GetInstance()->ReqFriendInfo(unknown);
    }
}

void PuzzleRankHelper::ResetRankListSize(int n) {
    if (m_pRankList == nullptr) {
        return;
    }
    m_pRankList->DelItemAll();
    // The list holds at most kRows rows however long the ranking is; a count of 0 leaves it empty.
    const int rows = std::min(n, kRows);
    if (rows > 0) {
        m_pRankList->AddItem(0, static_cast<unsigned long>(rows));
    }
}

void PuzzleRankHelper::RefreshRankBtn() {
    const int self = GetSelfRank();
    // Jumping to the top makes sense only when the player stands below the visible first rows. The
    // way back starts hidden and appears once the jump is made.
    ShowControlIf(m_pBtnGotoFirst, m_RankEntries.size() >= 4 && self >= 4, true);
    ShowControlIf(m_pBtnGotoSelf, false, true);
}

void PuzzleRankHelper::RefreshRankEmptyTip() { ShowControlIf(m_pLabNoFriend, m_RankEntries.empty(), true); }

void PuzzleRankHelper::RefreshRankEmptyTipWeekGame() {
    Player* player = SignedInPlayer();
    if (player != nullptr) {
        ShowControlIf(m_pLabNoFriend, player->GetWeekGameSystem().GetRankCountToBeShown() == 0, true);
    }
}

void PuzzleRankHelper::FillBaseRow(int row, const PkgCS::StageRank& entry) {
    ZoGUIListBoxAdvItem* item =
        m_pRankList != nullptr ? m_pRankList->GetItem(static_cast<unsigned long>(row)) : nullptr;
    tpl_LevelFriendBinder data;
    if (item == nullptr || !data.Bind(item)) {
        return;
    }
    const std::string openId = RankOpenId(entry);
    m_FriendItemHelper.SetRank(data, int(entry.rank), IsOwn(openId), false);
    m_FriendItemHelper.SetScore(data, int(entry.score));
    // This id is the row's identity from here on: the detail step, GetItemByUin and the heart
    // click all read it instead of a position in m_RankEntries.
    item->mUserText = openId;
}

void PuzzleRankHelper::FillWeekBaseRow(int row, const LocalPlayerInfo* entry) {
    if (row > kRows - 1 || entry == nullptr || m_pRankList == nullptr) {
        return;
    }
    ZoGUIListBoxAdvItem* item = m_pRankList->GetItem(static_cast<unsigned long>(row));
    tpl_LevelFriendBinder data;
    if (item == nullptr || !data.Bind(item)) {
        return;
    }
    m_FriendItemHelper.SetRank(data, entry->rankNum, IsOwn(entry->openId), true);
    m_FriendItemHelper.SetScore(data, int(entry->GetWeekScore()));
    item->mUserText = entry->openId;
}

void PuzzleRankHelper::OnShowFirstRank(bool detail) {
    ResetRankListSize(int(m_RankEntries.size()));
    for (size_t r = 0; r < m_RankEntries.size() && r < size_t(kRows); ++r) {
        FillBaseRow(int(r), m_RankEntries[r]);
    }
    if (detail) {
        InitDetailRank();
    }
}

// Cuts out the entries around the player, or returns the whole ranking when it fits into the rows.
// An unlisted player gets an empty window.
std::vector<PkgCS::StageRank> PuzzleRankHelper::SelfWindow() const {
    const size_t n = m_RankEntries.size();
    if (n <= size_t(kRows)) {
        return m_RankEntries;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!IsOwn(RankOpenId(m_RankEntries[i]))) {
            continue;
        }
        // The player stands in the middle, except at the ends, where the window is moved to stay
        // inside the list. In a ranking of 10, index 5 gives entries 4 to 6 and the last, index 9,
        // gives 7 to 9.
        const size_t first = i == 0 ? 0 : (i == n - 1 ? n - 3 : i - 1);
        return std::vector<PkgCS::StageRank>(m_RankEntries.begin() + long(first),
                                             m_RankEntries.begin() + long(first + 3));
    }
    return {};
}

void PuzzleRankHelper::OnShowSelfRank(bool detail) {
    ResetRankListSize(int(m_RankEntries.size()));
    const std::vector<PkgCS::StageRank> window = SelfWindow();
    for (size_t r = 0; r < window.size() && r < size_t(kRows); ++r) {
        FillBaseRow(int(r), window[r]);
    }
    if (detail) {
        InitDetailRank();
    }
}

void PuzzleRankHelper::OnShowFirstRankWeekGame(bool detail) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    WeekGameSystem& week = player->GetWeekGameSystem();
    const int n = week.GetRankCountToBeShown();
    ResetRankListSize(n);
    for (int r = 0; r < std::min(n, kRows); ++r) {
        FillWeekBaseRow(r, week.GetRankByIndex(r));
    }
    if (detail) {
        InitDetailRank();
    }
}

void PuzzleRankHelper::OnShowSelfRankWeekGame(bool detail) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    ResetRankListSize(player->GetWeekGameSystem().GetRankCountToBeShown());
    if (detail) {
        InitDetailRank();
    }
}

// The second step of filling: it walks the rows that exist and looks up each friend by the row's
// mUserText, so the base rows must have been filled before.
void PuzzleRankHelper::InitDetailRank() {
    if (m_pRankList == nullptr) {
        return;
    }
    // Copied: filling may not change the list, but the detail step must not trip over it if it does.
    const ZoGUIControl::ControlList children = m_pRankList->mChildren;
    for (ZoGUIControl* child : children) {
        ZoGUIListBoxAdvItem* item = ZoDynamicCast<ZoGUIListBoxAdvItem>(child);
        tpl_LevelFriendBinder row;
        if (item == nullptr || !row.Bind(item)) {
            continue;
        }
        m_FriendItemHelper.SetFriendItemBaseInfoByUni(item->mUserText, row, m_pfnImageCallBack, m_bWeekGame);
        // Hearts cannot be sent from a week game's ranking, so their controls are hidden row by
        // row.
        if (m_bWeekGame) {
            HideControl(row.PicCon_giveheart);
            HideControl(row.btn_giveheart);
        } else {
            RefreshHeartStatus(item, row);
        }
    }
}

void PuzzleRankHelper::HideHeartStatus(ZoGUIListBoxAdvItem* item) {
    tpl_LevelFriendBinder row;
    if (item != nullptr && row.Bind(item)) {
        HideControl(row.PicCon_giveheart);
        HideControl(row.btn_giveheart);
    }
}

void PuzzleRankHelper::RefreshHeartStatus(ZoGUIListBoxAdvItem* item) {
    tpl_LevelFriendBinder row;
    if (item != nullptr && row.Bind(item)) {
        RefreshHeartStatus(item, row);
    }
}

void PuzzleRankHelper::RefreshHeartStatus(ZoGUIListBoxAdvItem* item, const tpl_LevelFriendBinder& row) {
    ZoGUIPictureCondition* heart = row.PicCon_giveheart;
    if (!m_bWeekGame) {
        heart->Show(false);
    }
    // The none state is set first and the returns below depend on it: the own row, an unknown
    // friend and an NPC keep it. The button is not shown for them, nor for a friend who refuses
    // hearts.
    heart->SetIndex(kHeartNone);
    Player* player = SignedInPlayer();
    const std::string& openId = item->mUserText;
    if (player == nullptr || IsOwn(openId)) {
        return;
    }
    LocalPlayerInfo* friendInfo = player->GetPlayerBaseInfoByUin(openId);
    if (friendInfo == nullptr || friendInfo->IsNpc()) {
        return;
    }
    if (!player->GetHeartControl(openId)) {
        heart->SetIndex(kHeartRefused);
        return;
    }
    // A cooldown ending exactly now already counts as over. The send button is shown during the
    // cooldown too, and SendHeartToFriend deals with a press at that time.
    heart->SetIndex(friendInfo->sendticketcd > player->GetServerMoniTime() ? kHeartCooling : kHeartReady);
    ShowControlIf(row.Panel_LoadingHeart, friendInfo->sending);
    if (!m_bWeekGame) {
        row.btn_giveheart->Show(false);
    }
}

void PuzzleRankHelper::RefreshHeartStatus(const std::string& openId) { RefreshHeartStatus(GetItemByUin(openId)); }

// The passed status is ignored; the row's state is worked out again from the friend's data.
void PuzzleRankHelper::UpdateRankStatus(const std::string& openId, SwitchStatus) { RefreshHeartStatus(openId); }

// Searches only the rows in the list. A ranked friend outside the visible window gives null, which
// the callers accept as nothing to update.
ZoGUIListBoxAdvItem* PuzzleRankHelper::GetItemByUin(const std::string& openId) const {
    if (m_pRankList == nullptr) {
        return nullptr;
    }
    for (ZoGUIControl* child : m_pRankList->mChildren) {
        ZoGUIListBoxAdvItem* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(child);
        if (row != nullptr && row->mUserText == openId) {
            return row;
        }
    }
    return nullptr;
}

void PuzzleRankHelper::SetRankImageContent(const std::string& openId) {
    ZoGUIListBoxAdvItem* item = GetItemByUin(openId);
    tpl_LevelFriendBinder row;
    if (item != nullptr && row.Bind(item)) {
        m_FriendItemHelper.SetRankImageContent(openId, row);
    }
}

// Returns true when the click belonged to the ranking. The two jump buttons replace each other, so
// one press hides the pressed button and offers the way back.
bool PuzzleRankHelper::HandleButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) {
        return false;
    }
    if (sender == m_pBtnGotoFirst) {
        PostButtonSound();
        ShowControlIf(m_pBtnGotoFirst, false, true);
        ShowControlIf(m_pBtnGotoSelf, true, true);
        if (m_bWeekGame) {
            OnShowFirstRankWeekGame(true);
        } else {
            OnShowFirstRank(true);
        }
        return true;
    }
    if (sender == m_pBtnGotoSelf) {
        PostButtonSound();
        ShowControlIf(m_pBtnGotoFirst, true, true);
        ShowControlIf(m_pBtnGotoSelf, false, true);
        if (m_bWeekGame) {
            OnShowSelfRankWeekGame(true);
        } else {
            OnShowSelfRank(true);
        }
        return true;
    }
    // Any click inside a row is taken as a wish to send that friend a heart. It counts as handled
    // even when SendHeartToFriend turns it down.
    if (m_pRankList != nullptr && m_pRankList->WasDescendant(sender)) {
        SendHeartToFriend(m_pRankList->GetItem(sender));
        return true;
    }
    return false;
}

void PuzzleRankHelper::SendHeartToFriend(ZoGUIListBoxAdvItem* item) {
    Player* player = SignedInPlayer();
    tpl_LevelFriendBinder row;
    if (item == nullptr || player == nullptr || !row.Bind(item)) {
        return;
    }
    const std::string openId = item->mUserText;
    if (IsOwn(openId)) {
        return;
    }
    LocalPlayerInfo* friendInfo = player->GetPuzzleFriendInfoByUin(openId);
    if (friendInfo == nullptr) {
        return;
    }
    // Until the heart tutorial's flag is set a press sends nothing. It starts the tutorial
    // instead, and for a guest it does nothing at all.
    if (!player->GetNewPlayerFlag(kHeartTutorialFlag)) {
        if (CvPlatformUtil::GetIns()->GetLoginPlatform() != kGuestPlatform && VeyTutorial::self != nullptr) {
            VeyTutorial::self->StartAction(kHeartTutorialAction);
        }
        return;
    }
    if (friendInfo->IsNpc() || !player->GetHeartControl(openId)) {
        return;
    }
    const std::uint64_t now = player->GetServerMoniTime();
    // During the cooldown no request goes out. The press only stamps the friend with a time
    // kCooldownShowSeconds ahead.
    if (friendInfo->sendticketcd > now) {
        friendInfo->displayStamp = now + kCooldownShowSeconds;
        return;
    }
    row.Panel_LoadingHeart->Show(false);
    // The flag lives on the friend and not on the row, so when the list is rebuilt
    // RefreshHeartStatus can show the loading panel again.
    friendInfo->sending = true;
    PostButtonSound();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    const PageAsking asking(mOwnerPage);
    hub->ReqHeartBeat();
    hub->ReqSendHeart(friendInfo->openId, friendInfo->name);
}

}  // namespace VeyGame
