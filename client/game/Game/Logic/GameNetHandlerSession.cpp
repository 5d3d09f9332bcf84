// The hub's session start, player fetch, heartbeat and log-out.

#include "AppHooks.h"
#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "FileHandler.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PageHooks.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "Services/TypedReply.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UserImageMgr.h"
#include "VeyGameConfig.h"
#include "ZoCSSocketService.h"
#include "ZoNetWorkUtils.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// This value is the whole body of the request that ReqWhetherDiamondChanged sends.
constexpr std::uint32_t kKeywordDiamond = 8;
// The rank page's loading overlay.
constexpr unsigned kRankLoadingKey = 20300;

// Log formats for the login parts 1 to 5, picked by part - 1, so part 3 takes the "GetRank" line.
// Each needs exactly one %d. A further part needs a line here, a wider range test in
// SetGetInfoMapValue and a longer loop in Logout.
const char* const kBaseInfoLines[] = {"GetBaseInfo = %d   \n", "GetHeartBeat = %d   \n", "GetRank = %d   \n",
                                      "GetNotice = %d   \n", "GetActivity = %d   \n"};

// A text of at most 127 bytes (cut on a character boundary) in a 128-byte array with its NUL.
void PutPushText(std::int32_t& length, std::uint8_t (&field)[128], const std::string& text) {
    // The length counts the bytes copied without the NUL, so it is at most 127. A text of 130
    // plain ASCII bytes is stored as its first 127.
    length = static_cast<std::int32_t>(GameNetHandlerUtil::PutText(reinterpret_cast<char*>(field), sizeof field, text));
}

// Empty while no application hooks are registered, so callers need no test of their own.
std::string VersionText() { return AppHooks::Get() != nullptr ? AppHooks::Get()->Version() : std::string(); }

}  // namespace

// Starts a session in a fixed order: the old player goes, the login wait is armed, and the new
// player is made before the first requests leave, because their replies write into mPlayer.
// Progress is then counted by the reply handlers, which mark their part in mBaseInfoFlags and post
// GameEvent_LoginProgress.
void GameNetHandler::LoginSuccess() {
    ubxDebug("GameNetHandler::LoginSuccess()   \n");
    // A second log-in without a log-out in between would still hold the former player and pointers
    // into it.
    DeletePlayer();
    mLoginWaitLimit = kLoginWaitSeconds;
    mLoginWaitStart = ZoNetWorkUtils::GetCurTime();
    mLoginWaitArmed = true;
    // Signed in to the game server: stages start on it from now on (a run without a log-in, such
    // as a stored stage played at once, stays offline).
    mNetConnect = true;
    SetPlayer(new Player());
    mPlayer->SetUin(ZoCSSocketService::GetInstance()->mOpenId);
    // The session's own requests: no page asks for them, and their failures show over any page.
    ReqHeartBeat();
    ReqLogin();
    ReqGetHeartShare();
    if (mPlayer) {
        mPlayer->ClearRankInfo();
        ReqRank(7, -1);
        // DeletePlayer above has set the hub's system pointers to null. Without this copy they
        // would stay null for the whole session, although the player exists.
        CopySystemPointers();
    }
    mActivityData->ClearData();
    if (AppHooks* app = AppHooks::Get()) app->SignedIn();
}

// Refreshes every borrowed pointer into the player's systems in one place. With no player they all
// become null, which lets DeletePlayer use the same method for clearing. A new pointer of this
// kind belongs here or in CopyPetCallBacks, or it would dangle after a log-out.
void GameNetHandler::CopySystemPointers() {
    CopyPetCallBacks();
    mPuzzleSystem = mPlayer ? &mPlayer->GetPuzzleSystem() : nullptr;
    mCallBackSystem = mPlayer ? mPlayer->GetCallBackSystem() : nullptr;
    mWeekGameSystem = mPlayer ? &mPlayer->GetWeekGameSystem() : nullptr;
}

// The order matters: the signed-in player is withdrawn first, so nobody can reach the object
// through it during destruction. The copy comes last because it reads mPlayer and must find it
// empty. Calling this with no player is harmless, as each step then just writes null again.
void GameNetHandler::DeletePlayer() {
    SetSignedInPlayer(nullptr);
    mPlayer.reset();
    // The weekly-contest system dies with the player as well: no pointer to it may stay.
    CopySystemPointers();
}

// Fetches the player with a failure handler, so a failed fetch posts GameEvent_LoginDataFailed.
// ReqPlayer sends the same request without one.
std::uint32_t GameNetHandler::ReqLogin() {
    PkgCS::CSGetPlayerInfoReq req = 0;
    return SendTyped<PkgCS::CSGetPlayerInfoRes>(
        PkgCS::kCmdGetPlayerInfoReq, &req, sizeof req,
        [this](const PkgCS::CSGetPlayerInfoRes& reply, unsigned id) { GetPlayerSuccess(reply, id); },
        [this](int error, unsigned id) { GetPlayerFailure(error, id); });
}

// The two unused parameters give this the signature that ShowKindZeroMessage takes as its
// callback, so the retry message can start the fetch again. The reply goes through the same
// GetPlayerSuccess as the first attempt.
void GameNetHandler::ReqPlayer(int, void*) {
    PkgCS::CSGetPlayerInfoReq req = 0;
    SendTypedCommon<PkgCS::CSGetPlayerInfoRes>(
        PkgCS::kCmdGetPlayerInfoReq, &req, sizeof req,
        [this](const PkgCS::CSGetPlayerInfoRes& reply, unsigned id) { GetPlayerSuccess(reply, id); });
}

// Sends nothing itself: it shows the retry text and passes ReqPlayer as the callback, with 0 and
// nullptr as arguments that ReqPlayer ignores.
void GameNetHandler::ReGetBaseInfofacade() {
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextRetryBaseInfo), 0, &GameNetHandler::ReqPlayer, nullptr);
}

// Serves both ReqLogin and ReqPlayer. The configuration is refreshed even without a player, while
// the heart cooldown needs one. Part 1 is marked once, but the progress event is posted for every
// reply, so a listener must bear repeats.
void GameNetHandler::GetPlayerSuccess(const PkgCS::CSGetPlayerInfoRes& reply, unsigned) {
    ZoCSSocketService::GetInstance()->SetRequestID(mServerSeqFloor);
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr)
        ConfigCenter::self->GetVeyGameConfig()->RefreshNetConfig(&reply);
    if (mPlayer) mPlayer->RefreshHeartInfoBySetCD(static_cast<int>(reply.heartCooldown));
    if (!GetBaseInfoFlag(1)) SetGetInfoMapValue(1, 1);
    PostGuiEvent(GameEvent_LoginProgress);
}

void GameNetHandler::GetPlayerFailure(int, unsigned) { PostGuiEvent(GameEvent_LoginDataFailed); }

std::uint32_t GameNetHandler::ReqHeartBeat() {
    PkgCS::CSHeartBeat req = 0;
    return SendTypedCommon<PkgCS::kCmdHeartBeat>(
        PkgCS::kCmdHeartBeat, &req, sizeof req,
        [this](const PkgCS::CSHeartBeat& serverTime, unsigned id) { HandleHeartBeatSuccess(serverTime, id); },
        [this](int error, unsigned id) { HandleHeartBeatFailure(error, id); });
}

// Sends the same record to the same handlers as ReqHeartBeat, but through SendTyped in place of
// SendTypedCommon. A change to the reply handling therefore affects both.
std::uint32_t GameNetHandler::ReqSpecialHeartBeat() {
    PkgCS::CSHeartBeat req = 0;
    return SendTyped<PkgCS::kCmdHeartBeat>(
        PkgCS::kCmdHeartBeat, &req, sizeof req,
        [this](const PkgCS::CSHeartBeat& serverTime, unsigned id) { HandleHeartBeatSuccess(serverTime, id); },
        [this](int error, unsigned id) { HandleHeartBeatFailure(error, id); });
}

// Heartbeats repeat through a session, so part 2 and its progress event are handled only for the
// first reply. Logout sets the flag back to 0, and the first reply of the next session counts
// again. The clock, in contrast, is updated by each reply while there is a player.
void GameNetHandler::HandleHeartBeatSuccess(std::uint64_t serverTime, unsigned requestId) {
    DeleteFromFailMap(requestId);
    if (mPlayer) {
        mPlayer->SetServerClock(serverTime);
        mPlayer->ComputerServerOffsetTime(serverTime);
    }
    if (!GetBaseInfoFlag(2)) {
        SetGetInfoMapValue(2, 1);
        PostGuiEvent(GameEvent_LoginProgress);
    }
}

void GameNetHandler::HandleHeartBeatFailure(int, unsigned) { PostGuiEvent(GameEvent_LoginDataFailed); }

// Sends the device token with the account id and client version, and does nothing while the device
// has no token. The id and version are also kept in members, because the reply carries only a
// result and SendPushInfoSuccess needs the values that were sent.
void GameNetHandler::ReSendPushInfo() {
    const char* token = ZoSystemInfo::GetDeviceTokenPn();
    if (token == nullptr || token[0] == '\0') return;
    PkgCS::CSPushInfoReq req;
    req.construct();
    mPushOpenId = ZoCSSocketService::GetInstance()->mOpenId;
    mPushVersion = VersionText();
    PutPushText(req.deviceTokenLength, req.deviceToken, token);
    PutPushText(req.openIdLength, req.openId, mPushOpenId);
    PutPushText(req.clientTextLength, req.clientText, mPushVersion);
    SendTyped<PkgCS::kCmdPushInfoRes>(
        PkgCS::kCmdPushInfoReq, &req, sizeof req,
        [this](const std::uint32_t& result, unsigned id) { SendPushInfoSuccess(result, id); },
        [this](int error, unsigned id) { SendPushInfoFailure(error, id); });
}

// Writes the two files only when the server answers 0, so a refused registration leaves the stored
// values as they were. The values come from the members: if a second send went out before this
// reply, the files get the newer ones.
void GameNetHandler::SendPushInfoSuccess(std::uint32_t result, unsigned) {
    if (result != 0) return;
    // The device's account identity: kept readable by the owner only.
    SaveOwnerOnlyStringToFile("ios_tag", mPushVersion);
    SaveOwnerOnlyStringToFile("ios_account", mPushOpenId);
}

void GameNetHandler::SendPushInfoFailure(int, unsigned) {}

std::uint32_t GameNetHandler::ReqWhetherDiamondChanged() {
    PkgCS::CSGetAttrByKeywordReq req = kKeywordDiamond;
    return SendTyped<PkgCS::CSGetAttrByKeywordRes>(
        PkgCS::kCmdGetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSGetAttrByKeywordRes& reply, unsigned id) { OnDiamondChangedReqSuccess(reply, id); },
        [this](int error, unsigned id) { OnDiamondChangedReqFailure(error, id); });
}

// The reply's content is not read here; its arrival alone raises the event. The event lives on the
// stack, so a receiver must not keep its address after OnEvent returns.
void GameNetHandler::OnDiamondChangedReqSuccess(const PkgCS::CSGetAttrByKeywordRes&, unsigned) {
    Talum::Event changed(Talum::kEventTypeEntity, GameEvent_DiamondBalanceChecked, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&changed);
}

void GameNetHandler::OnDiamondChangedReqFailure(int, unsigned) {}

// A part that was never set counts the same as one set to 0. The lookup uses find, so asking does
// not add an entry to the map.
bool GameNetHandler::GetBaseInfoFlag(int part) const {
    auto found = mBaseInfoFlags.find(part);
    return found != mBaseInfoFlags.end() && found->second > 0;
}

// The range test protects the index into kBaseInfoLines only: a part outside 1 to 5 is still
// stored, just not logged.
void GameNetHandler::SetGetInfoMapValue(int part, int value) {
    if (part >= 1 && part <= 5) ubxDebug(kBaseInfoLines[part - 1], value);
    mBaseInfoFlags[part] = value;
}

// The mask and page go out as given, and rankKind is fixed at 0. The log-in asks with mask 7 and
// page -1.
std::uint32_t GameNetHandler::ReqRank(std::uint32_t infoMask, std::int32_t pageIndex) {
    PkgCS::CSRankGetReq req;
    req.construct();
    req.infoMask = infoMask;
    req.pageIndex = pageIndex;
    req.rankKind = 0;
    return SendTypedCommon<PkgCS::CSRankGetRes>(
        PkgCS::kCmdRankGetReq, &req, sizeof req,
        [this](const PkgCS::CSRankGetRes& reply, unsigned id) { RankSuccess(reply, id); },
        [this](int error, unsigned id) { RankFailure(error, id); });
}

// A reply that comes after the player is gone is dropped, once its request is off the fail map.
// Otherwise both end events follow, whether the result was good or not, so a listener waiting for
// the end is released either way. Part 3 is marked on the first good reply only.
void GameNetHandler::RankSuccess(const PkgCS::CSRankGetRes& reply, unsigned requestId) {
    DeleteFromFailMap(requestId);
    if (!mPlayer) return;
    if (reply.result != 0) {
        PostGuiEvent(GameEvent_LoginDataFailed);
    } else {
        mPlayer->mFriendRankTotal = reply.totalCount;
        PostGuiEvent(GameEvent_FriendRanksReady);
        if (!GetBaseInfoFlag(3)) {
            SetGetInfoMapValue(3, 1);
            PostGuiEvent(GameEvent_LoginProgress);
        }
    }
    PostGuiEvent(GameEvent_RankPageEnd);
    PostGuiEvent(GameEvent_RankListEnd);
}

// Withdraws the overlay first, then posts the same two end events as RankSuccess and the login
// failure after them.
void GameNetHandler::RankFailure(int, unsigned) {
    if (Prompts* prompts = Prompts::Get()) prompts->HideNetworkLoad(kRankLoadingKey);
    PostGuiEvent(GameEvent_RankPageEnd);
    PostGuiEvent(GameEvent_RankListEnd);
    PostGuiEvent(GameEvent_LoginDataFailed);
}

// No failure handler is given, and the share status is not one of the counted login parts, so a
// missing answer does not hold back login progress.
std::uint32_t GameNetHandler::ReqGetHeartShare() {
    PkgCS::CSTicketSendGetShareStatusReq req;
    req.construct();
    req.value = 0;
    return SendTypedCommon<PkgCS::CSTicketSendGetShareStatusRes>(
        PkgCS::kCmdTicketSendGetShareStatusReq, &req, sizeof req,
        [this](const PkgCS::CSTicketSendGetShareStatusRes& reply, unsigned id) { GetHeartShareSuccess(reply, id); });
}

void GameNetHandler::GetHeartShareSuccess(const PkgCS::CSTicketSendGetShareStatusRes& reply, unsigned) {
    if (reply.result == 0 && mPlayer) mPlayer->RefreshSendTickShare(static_cast<int>(reply.value), reply.list);
}

// Ends the session: the player goes first, then what other objects hold of it, and the return to
// the login page comes last, when the hub's state is already reset. A step that clears session
// data belongs before that final call.
void GameNetHandler::Logout() {
    ++mLogoutCalls;
    ubxDebug("GameNetHandler::Logout() will DeletePlayer  \n");
    mRankReload = false;
    mLobbyMark = false;
    mServerSkinPending = true;
    DeletePlayer();
    if (UserImageMgr::self != nullptr) UserImageMgr::self->Reset();
    if (PlayerData::self != nullptr) {
        PlayerData::self->Reset();
        // Set after Reset, so that -1 is what remains in both places, whatever Reset leaves there.
        PlayerData::self->userGameVO.randomPropIndex = -1;
        PlayerData::self->userGameVO.SetRandomPropID(-1);
    }
    if (AppHooks* app = AppHooks::Get()) app->ClearPayments();
    mFriends->ClearShareQueue();
    // All five parts go back to 0. A part left at 1 would make the next log-in skip its
    // first-reply step, such as the progress event of the first heartbeat.
    for (int part = 1; part <= 5; ++part) mBaseInfoFlags[part] = 0;
    if (PageHooks* pages = PageHooks::Get()) {
        pages->ClearMailLoading();
        pages->StopNewsStrip();
    }
    if (AppHooks* app = AppHooks::Get()) app->ReturnToLogin();
}

}  // namespace VeyGame
