/*
 * Joins the game to the server session: it owns the signed-in player and the domain services,
 * sends their requests and turns failures into message boxes. A request passes the repeat guard in
 * SendSlots, goes to the session and is noted together with the page that asked for it; a failure
 * later looks up that page, tells the user and runs the slot kept in mFailMap. Slots are raw owned
 * pointers, so each path either hands one on or deletes it. Update drives the player, the login
 * wait and the announcement count once per frame.
 */
#include "GameNetHandler.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "CSCompress.h"
#include "CSPKG.h"
#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerUtil.h"
#include "NetDataLog.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "Services/ActivityService.h"
#include "Services/BattleReportService.h"
#include "Services/BattleService.h"
#include "Services/ChallengeService.h"
#include "Services/FriendService.h"
#include "Services/MailService.h"
#include "Services/MatchService.h"
#include "Services/NearbyService.h"
#include "Services/PetService.h"
#include "Services/RetryMessage.h"
#include "Services/SettingsService.h"
#include "Services/ShopService.h"
#include "Services/StageConfigService.h"
#include "Services/StageReportService.h"
#include "Services/StageService.h"
#include "Services/TypedReply.h"
#include "Services/WeekService.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "WorldData.h"
#include "ZoCSSocketService.h"
#include "ZoNetWorkUtils.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {
GameNetHandler* sInstance = nullptr;

// Byte offset of the command word in a packed package head (length u32, magic u16, version u16).
constexpr std::size_t kHeadCommandOffset = 8;

// The tables reach the signed-in player only through these.
void InstallTableHooks() {
    // Without a signed-in player the hook returns false and leaves now untouched, so the caller
    // has to check the result.
    ConfigCenter::sPlayerServerTime = [](std::uint64_t& now) {
        const Player* player = SignedInPlayer();
        if (player == nullptr) return false;
        now = player->GetServerMoniTime();
        return true;
    };
    ConfigCenter::sPlayerPvp = []() {
        const Player* player = SignedInPlayer();
        // Three answers: -1 when nobody is signed in, otherwise 1 or 0 for the player's PvP flag.
        return player == nullptr ? -1 : (player->IsPVP() ? 1 : 0);
    };
    ConfigCenter::sPlayerWeekGameWindow = [](std::uint64_t start, std::uint64_t end, std::uint32_t id,
                                             std::uint32_t maxStage) {
        Player* player = SignedInPlayer();
        if (player == nullptr) return false;
        WeekGameSystem& week = player->GetWeekGameSystem();
        week.SetOpenDuration({static_cast<std::int64_t>(start), static_cast<std::int64_t>(end)});
        week.SetWeekGameId(id);
        week.SetMaxStageId(maxStage);
        return true;
    };
}

// The per-run values and the platform bridge sit below the hub and reach it only through these,
// registered wherever the hub is linked in.
bool ReadSignedInPlayer(PlayerData::SignedInPlayer& out) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    out.gold = player->GetGold();
    out.pvp = player->IsPVP();
    return true;
}
// GetInstance creates the hub on demand, so a share reported before anything else used the hub
// brings it to life.
void ReportPlatformShare(int shareId, bool flag) { GameNetHandler::GetInstance()->ReportShareEvent(shareId, flag); }
// The comma expression assigns both hooks while this constant is initialised at program start; the
// constant itself is never read, hence maybe_unused.
[[maybe_unused]] const bool sBelowHubHooksRegistered =
    (PlayerData::sSignedInPlayer = &ReadSignedInPlayer, CvPlatformUtil::sShareReport = &ReportPlatformShare, true);
}  // namespace

GameNetHandler* GameNetHandler::GetInstance() {
    if (!sInstance) {
        sInstance = new GameNetHandler();
        // The hooks look up the signed-in player at each call and hold no pointer to the hub, so
        // they remain usable after Release.
        InstallTableHooks();
    }
    return sInstance;
}

bool GameNetHandler::Exists() { return sInstance != nullptr; }

void GameNetHandler::Release() {
    // The destructor runs while sInstance is still set, so Exists still answers true during it.
    delete sInstance;
    sInstance = nullptr;
    NetDataLog::Release();
}

// The services receive the hub while it is still being constructed, so their constructors must not
// count on members that are initialised later. The decompress buffer is allocated once and shared
// by all compressed notifications.
GameNetHandler::GameNetHandler()
    : mBaseInfo(std::make_unique<BaseInfoService>(*this)),
      mFriendRanks(std::make_unique<FriendRankService>(*this)),
      mGameConfig(std::make_unique<GameConfigService>(*this)),
      mMail(std::make_unique<MailService>(*this)),
      mShop(std::make_unique<ShopService>(*this)),
      mNearby(std::make_unique<NearbyService>(*this)),
      mPets(std::make_unique<PetService>(*this)),
      mWeek(std::make_unique<WeekService>(*this)),
      mSettings(std::make_unique<SettingsService>(*this)),
      mActivities(std::make_unique<ActivityService>(*this)),
      mChallenges(std::make_unique<ChallengeService>(*this)),
      mStageReport(std::make_unique<StageReportService>(*this)),
      mStageConfig(std::make_unique<StageConfigService>(*this)),
      mStage(std::make_unique<StageService>(*this)),
      mFriends(std::make_unique<FriendService>(*this)),
      mMatch(std::make_unique<MatchService>(*this)),
      mBattle(std::make_unique<BattleService>(*this)),
      mBattleReport(std::make_unique<BattleReportService>(*this)),
      mActivityData(std::make_unique<ActivityData>()),
      mCustomException(std::make_unique<GameCustomException>()),
      mDecompressBuffer(new unsigned char[kCompressBufferSize]) {}

ActivityData& GameNetHandler::GetActivityData() { return *mActivityData; }

GameCustomException& GameNetHandler::GetCustomException() { return *mCustomException; }

GameNetHandler::~GameNetHandler() {
    // The global pointer is cleared before the player is destroyed, so code that asks for the
    // signed-in player during the teardown gets null and not a half-destroyed object.
    SetSignedInPlayer(nullptr);
    mPlayer.reset();
    // The map owns its slots as raw pointers. They are deleted without being called.
    for (auto& entry : mFailMap) delete entry.second;
    mFailMap.clear();
    // The session outlives the hub: nothing it holds may call into a dead hub.
    if (ZoCSSocketService::Exists()) ZoCSSocketService::GetInstance()->RemoveSlotsOf(this);
}

int GameNetHandler::Init() {
    ++mInitCalls;
    mServerSeqFloor = 0;
    // The parts are numbered 1 to 5; slot 0 of the array is not touched.
    for (int part = 1; part <= 5; ++part) mBaseInfoFlags[part] = 0;
    NetDataLog::GetInstance()->Init();
    AddAllNotification();
    return 1;
}

// The player is updated before the login wait is checked, and the announcement flag is cleared
// last so that the next frame starts fresh.
void GameNetHandler::Update(float seconds) {
    ++mUpdateCalls;
    if (mPlayer) mPlayer->Update(seconds);
    if (NetDataLog::Exists()) NetDataLog::GetInstance()->Update(seconds);
    CheckLoginWait();
    // A frame without announcements ends their burst.
    if (!mActivityThisFrame && mActivityBurst > 0) {
        // A single announcement ends silently; a count of 3 is logged in the first frame that
        // brings none.
        if (mActivityBurst > 1) ubxDebug("GameNetHandler: a burst of %d activity announcements", mActivityBurst);
        mActivityBurst = 0;
    }
    mActivityThisFrame = false;
}

void GameNetHandler::CheckLoginWait() {
    if (!mLoginWaitArmed) return;
    // Equal to the limit is still in time.
    if (ZoNetWorkUtils::GetCurTime() - mLoginWaitStart <= mLoginWaitLimit) return;
    // Disarmed before the message is shown, so the timeout is reported once and not again in every
    // following frame.
    mLoginWaitArmed = false;
    mLoginWaitStart = 0.0;
    if (Prompts* prompts = Prompts::Get()) prompts->Exit();
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextServerUnreachable), 0, &GameNetHandler::KickBack, nullptr);
}

// Refuses a send for one of two reasons: the same command with the same bytes is still
// outstanding, or the command has used up its sends within the last second. It records nothing
// itself; NoteSent does that once the session has taken the request, so refused sends do not use
// up the allowance.
bool GameNetHandler::PassesRepeatGuard(unsigned command, const void* record, int recordSize) {
    const ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    // A request is over once the session answered, failed, timed out or forgot it.
    mOutstanding.erase(std::remove_if(mOutstanding.begin(), mOutstanding.end(),
                                      [session](const SentRequest& sent) {
                                          // The command is compared as well as the id, so a
                                          // pending request of another command under the same id
                                          // does not keep this entry alive.
                                          const RequestCallBack* pending = session->FindRequest(sent.id);
                                          return pending == nullptr || pending->cmdID != sent.command ||
                                                 !pending->Waiting();
                                      }),
                       mOutstanding.end());
    const auto* bytes = static_cast<const unsigned char*>(record);
    // A null record or a size of zero or less counts as zero bytes. Two such requests of one
    // command are equal, and memcmp is not called for them.
    const std::size_t size = record != nullptr && recordSize > 0 ? static_cast<std::size_t>(recordSize) : 0;
    bool passes = true;
    for (const SentRequest& sent : mOutstanding) {
        if (sent.command == command && sent.bytes.size() == size &&
            (size == 0 || std::memcmp(sent.bytes.data(), bytes, size) == 0)) {
            ubxLog(
                "GameNetHandler: command %u is sent again while request %u with the same bytes is outstanding; "
                "dropped",
                command, sent.id);
            passes = false;
            break;
        }
    }
    if (passes) {
        std::vector<double>& times = mRecentSends[command];
        const double now = ZoNetWorkUtils::GetCurTime();
        // Only sends less than a second old count: at 11.0, a send from 10.0 is dropped and one
        // from 10.5 stays.
        times.erase(std::remove_if(times.begin(), times.end(), [now](double at) { return now - at >= 1.0; }),
                    times.end());
        if (times.size() < static_cast<std::size_t>(kMostSendsPerSecond)) return true;
        ubxLog("GameNetHandler: command %u was sent %d times within a second; dropped", command, kMostSendsPerSecond);
    }
    // The wait mark its caller showed for the dropped request would wait for an answer that never
    // comes: it is taken back (an outstanding request of the command keeps its own).
    GameNetHandlerUtil::HideLoading(command);
    return false;
}

void GameNetHandler::NoteSent(std::uint32_t requestId, unsigned command, const void* record, int recordSize,
                              bool answered) {
    // Noted before the early return below, so reports count towards the limit per second even
    // though the repeat test does not apply to them.
    mRecentSends[command].push_back(ZoNetWorkUtils::GetCurTime());
    // A report that waits for no answer is never outstanding: each one is news of its own.
    if (!answered) return;
    SentRequest sent;
    sent.id = requestId;
    sent.command = command;
    if (record != nullptr && recordSize > 0) {
        const auto* bytes = static_cast<const unsigned char*>(record);
        // The bytes are copied because the caller's record may be gone by the time a later request
        // is compared with them.
        sent.bytes.assign(bytes, bytes + recordSize);
    }
    mOutstanding.push_back(std::move(sent));
}

namespace {
// A failure handler of the hub, run as asked for the page its request was asked for; the request
// id is the handler's last argument.
template <class Base, class... Args>
class AskedSlot : public Base {
public:
    using Member = void (GameNetHandler::*)(Args...);
    AskedSlot(GameNetHandler* hub, Member member) : mHub(hub), mMember(member) {}
    void Invoke(Args... args) override {
        // Picks the last argument whatever the number before it, so the handler's signature has to
        // end with the request id.
        const unsigned requestId = std::get<sizeof...(Args) - 1>(std::forward_as_tuple(args...));
        // The guard object has to live until the handler returns, so that requests sent from
        // inside the handler are attributed to the same page. An unknown request falls back to the
        // page asking now.
        const PageAsking asking(mHub->PageOfRequest(requestId, mHub->AskingPage()));
        (mHub->*mMember)(args...);
    }
    void* GetThis() override { return mHub; }

private:
    GameNetHandler* mHub;
    Member mMember;
};
using AskedFailSlot = AskedSlot<ZoSlotBase2<int, unsigned>, int, unsigned>;
}  // namespace

std::int32_t GameNetHandler::PageOfRequest(std::uint32_t requestId, std::int32_t otherwise) const {
    auto found = mRequestPages.find(requestId);
    return found != mRequestPages.end() ? found->second : otherwise;
}

// Takes ownership of both slots, also when the request is refused. A result of 0 means the guard
// dropped it and neither slot will be called.
std::uint32_t GameNetHandler::SendSlots(unsigned command, void* record, int recordSize,
                                        ZoSlotBase3<unsigned char*, unsigned, unsigned>* ok,
                                        ZoSlotBase2<int, unsigned>* fail) {
    if (!PassesRepeatGuard(command, record, recordSize)) {
        // The session never sees these slots, so they have to be deleted here.
        delete ok;
        delete fail;
        return 0;
    }
    const int id = ZoCSSocketService::GetInstance()->SendCrsMsg(command, static_cast<unsigned char*>(record),
                                                                recordSize, ok, fail);
    // The success slot decides whether an answer is awaited: without one the request is not listed
    // as outstanding. An id of zero or less is not noted at all.
    if (id > 0) NoteSent(static_cast<std::uint32_t>(id), command, record, recordSize, ok != nullptr);
    // PanelType_None (0) and -1 name no page.
    if (mAskingPage > 0 && id > 0) {
        // Answered requests leave no trace elsewhere: the oldest entries make room.
        constexpr std::size_t kKeptAskingPages = 64;
        if (mRequestPages.size() >= kKeptAskingPages) mRequestPages.erase(mRequestPages.begin());
        mRequestPages[static_cast<std::uint32_t>(id)] = mAskingPage;
    }
    return static_cast<std::uint32_t>(id);
}

std::uint32_t GameNetHandler::SendReport(unsigned command, void* record, int recordSize) {
    // With no slots, a report with the same bytes may go out again at once; only the limit per
    // second can hold it back.
    return SendSlots(command, record, recordSize, nullptr, nullptr);
}

ZoSlotBase2<int, unsigned>* GameNetHandler::FailSlot(FailHandler failure) {
    // The caller receives ownership of the new slot. A null handler gives a null slot, not one
    // that would call through null.
    return failure != nullptr ? new AskedFailSlot(this, failure) : nullptr;
}

namespace {
// A failure of a domain service, run as asked for the page its request was asked for.
class AskedFailReader : public ZoSlotBase2<int, unsigned> {
public:
    AskedFailReader(GameNetHandler* hub, GameNetHandler::FailReader failure)
        : mHub(hub), mFailure(std::move(failure)) {}
    void Invoke(int error, unsigned requestId) override {
        const PageAsking asking(mHub->PageOfRequest(requestId, mHub->AskingPage()));
        mFailure(error, requestId);
    }
    void* GetThis() override { return mHub; }

private:
    GameNetHandler* mHub;
    GameNetHandler::FailReader mFailure;
};
}  // namespace

ZoSlotBase2<int, unsigned>* GameNetHandler::FailReaderSlot(FailReader failure) {
    // An empty reader gives no slot, so a slot that exists can always be invoked.
    return failure ? new AskedFailReader(this, std::move(failure)) : nullptr;
}

// Decides whether a reply may be read as the given record. It must come before the data is used:
// the command has to be the one the request expects, the data must be present and the length must
// fit. On false the failure has already been reported, so the caller only has to return.
bool GameNetHandler::AdmitReply(unsigned requestId, unsigned command, unsigned length, std::size_t maxLength,
                                const unsigned char* data) {
    ZoCSSocketService* session = ZoCSSocketService::Exists() ? ZoCSSocketService::GetInstance() : nullptr;
    const RequestCallBack* request = session != nullptr ? session->FindRequest(requestId) : nullptr;
    // A request the session no longer knows is treated like one that accepts any reply command;
    // the data and length tests still apply to it.
    const unsigned expected = request != nullptr ? request->replyCmdID : ZoSocketService::kAnyReplyCmd;
    const bool sameCommand = expected == ZoSocketService::kAnyReplyCmd || expected == command;
    if (sameCommand && data != nullptr && length <= maxLength) return true;
    if (!sameCommand) {
        ubxDebug("GameNetHandler: request %u answered with command %u, read as command %u; refused", requestId,
                 expected, command);
    } else {
        ubxDebug("GameNetHandler: request %u answered with %u bytes, more than command %u holds (%u); refused",
                 requestId, length, command, static_cast<unsigned>(maxLength));
    }
    // As the session fails a reply of the wrong command: the request's own failure slot, then the
    // session's error listener.
    if (request != nullptr && request->failCallBack != nullptr) request->failCallBack->Invoke(kZoErrMessage, requestId);
    if (session != nullptr) session->GlobalReqErrorHandler(kZoErrMessage, std::vector<unsigned>{requestId});
    return false;
}

void ShowKindZeroBox(const std::string& text, int buttonKind, MessageSlot* button, void* userData,
                     std::int32_t ownerPage) {
    Prompts* prompts = Prompts::Get();
    if (prompts == nullptr) {
        ubxDebug("GameNetHandler: no pop-up service for message \"%s\"", text.c_str());
        // This function owns the button slot. With no service to pass it to, it is deleted here;
        // otherwise it travels on inside info.
        delete button;
        return;
    }
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {text};
    info.kind1 = buttonKind;
    info.userData = userData;
    info.ownerPage = ownerPage;
    info.buttonCallback = button;
    prompts->ShowMessage(info);
}

void GameNetHandler::ShowKindZeroMessage(const std::string& text, int buttonKind, ButtonHandler button, void* userData,
                                         std::int32_t ownerPage) {
    ShowKindZeroBox(text, buttonKind,
                    button != nullptr ? new ZoMemberSlot2<GameNetHandler, int, void*>(this, button) : nullptr, userData,
                    ownerPage);
}

void GameNetHandler::PostGuiEvent(std::int32_t id, void* data, bool flag) {
    // The event lives on the stack and OnEvent runs at once, so data only has to stay valid until
    // this call returns. CommonEvent stores the inverse of flag.
    CommonEvent event(Talum::kEventTypeEntity, id, data, flag);
    PostGuiEvent(event);
}

void GameNetHandler::PostGuiEvent(CommonEvent& event) {
    // Before the GUI manager exists, events are dropped without notice and not queued.
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

void GameNetHandler::PostEntityEvent(std::int32_t id, void* data) {
    // Passing false here leaves mFlag set to true, since the constructor inverts it.
    CommonEvent event(Talum::kEventTypeEntity, id, data, false);
    PostEntityEvent(event);
}

void GameNetHandler::PostEntityEvent(CommonEvent& event) {
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

// Keeps a failure slot under its request and takes ownership in every case.
void GameNetHandler::InsertFailMap(std::uint32_t requestId, ZoSlotBase2<int, unsigned>* slot) {
    // 0 is what SendSlots returns for a dropped request. No failure will ever arrive under it, so
    // the slot is discarded.
    if (requestId == 0) {
        delete slot;
        return;
    }
    auto found = mFailMap.find(requestId);
    // At most one slot per request: a later one replaces the earlier, which is deleted uncalled.
    if (found != mFailMap.end()) delete found->second;
    mFailMap[requestId] = slot;
}

void GameNetHandler::InsertFailReader(std::uint32_t requestId, FailReader failure) {
    InsertFailMap(requestId, FailReaderSlot(std::move(failure)));
}

// Discards the slot without calling it, for a request whose failure no longer matters. An unknown
// id does nothing.
void GameNetHandler::DeleteFromFailMap(std::uint32_t requestId) {
    auto found = mFailMap.find(requestId);
    if (found == mFailMap.end()) return;
    delete found->second;
    mFailMap.erase(found);
}

void GameNetHandler::UnRegisterCallBack(std::uint32_t requestId) {
    if (ZoCSSocketService::Exists()) ZoCSSocketService::GetInstance()->RemoveRequest(requestId);
}

// Shows the network error, forgets the request and then runs its failure slot, if one was kept.
// The message comes first, so whatever the slot shows or sends follows it.
void GameNetHandler::HandleCommonFailure(int error, unsigned requestId) {
    const std::string text = GameNetHandlerUtil::NetworkErrorText();
    auto asked = mRequestPages.find(requestId);
    // Read before the entry is erased, because the page is needed both for the message box and for
    // the slot at the end.
    const std::int32_t page = asked != mRequestPages.end() ? asked->second : -1;
    if (asked != mRequestPages.end()) mRequestPages.erase(asked);
    // A failed authentication ends the session. Its box belongs to no page and its button leads to
    // KickBack, while other errors show a box tied to the asking page with no button action.
    if (error == kZoErrAuthFailed) {
        ZoCSSocketService::GetInstance()->Close(true);
        if (Prompts* prompts = Prompts::Get()) prompts->ResetNetworkLoad();
        ShowKindZeroMessage(text, 0, &GameNetHandler::KickBack, nullptr);
    } else {
        ShowKindZeroMessage(text, 0, nullptr, nullptr, page);
    }
    UnRegisterCallBack(requestId);
    auto found = mFailMap.find(requestId);
    if (found == mFailMap.end()) return;
    // The slot may send requests of its own: take it out before calling it. What it sends is
    // asked for the failed request's page.
    ZoSlotBase2<int, unsigned>* slot = found->second;
    mFailMap.erase(found);
    // Without a known page, the one asking now is kept, so the slot's requests are not filed under
    // -1.
    const PageAsking asking(page > 0 ? page : mAskingPage);
    slot->Invoke(error, requestId);
    // The slot was taken out of the map above, so this is its only owner and has to delete it
    // after the call.
    delete slot;
}

// Unlike HandleCommonFailure, this neither removes the request from the session nor always
// consumes the slot. A duplicate sequence is final and raises no box; other errors show one and
// keep the slot.
void GameNetHandler::HandleKeyFailure(int error, unsigned requestId) {
    const std::string text = GameNetHandlerUtil::NetworkErrorText();
    if (error != kZoErrDuplicateSeq) {
        ShowKindZeroMessage(text, 1, &GameNetHandler::ReSendQuest,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(requestId)));
    }
    auto found = mFailMap.find(requestId);
    if (found == mFailMap.end()) return;
    if (error == kZoErrDuplicateSeq) {
        ZoSlotBase2<int, unsigned>* slot = found->second;
        // Taken out before the call, so that the slot may change mFailMap without touching the
        // entry being run.
        mFailMap.erase(found);
        slot->Invoke(error, requestId);
        delete slot;
    } else {
        // The slot stays in the map, which still owns it, so a later failure of the same request
        // can call it again.
        found->second->Invoke(error, requestId);
    }
}

void GameNetHandler::ReSendQuest(int, void*) {}

void GameNetHandler::KickBack(int, void*) {
    // The session is closed before the platform and the game log out. Both arguments are unused;
    // they are there to match the button handler type.
    ZoCSSocketService::GetInstance()->Close(true);
    CvPlatformUtil::GetIns()->LogoutPlatform();
    Logout();
}

// Closes the session for every reason, then sorts the reasons: 1, 2, 3, 4 and 6 also log out, 5
// asks for an update check, and other values leave the login alone.
void GameNetHandler::KickOff(std::uint32_t reason) {
    ZoCSSocketService::GetInstance()->Close(true);
    if (Prompts* prompts = Prompts::Get()) prompts->ResetNetworkLoad();
    if (reason == 1 || reason == 2 || reason == 3 || reason == 4 || reason == 6) {
        CvPlatformUtil::GetIns()->LogoutPlatform();
        Logout();
    }
    // The default text serves reasons 2 and 6 and those not listed; 1, 3, 4 and 5 replace it
    // below.
    int text = kTextKickedOther;
    if (reason == 3 || reason == 4) {
        text = kTextSessionEnded;
    } else if (reason == 5) {
        // Create has to come first, because self is dereferenced on the next line.
        WorldData::Create();
        WorldData::self->mUpdateCheckPending = true;
        text = kTextUpdateNeeded;
    } else if (reason == 1) {
        text = kTextKickedElsewhere;
    }
    if (Prompts* prompts = Prompts::Get()) prompts->Exit();
    ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
}

void GameNetHandler::ErrorNotification(int error, const char*) {
    // Positive codes are ignored; 0 and negative ones lead to a box whose button runs KickBack.
    if (error > 0) return;
    std::string text;
    if (error == -13) {
        const std::string& kept = ZoCSSocketService::GetInstance()->mErrMsg;
        // The session's kept message takes precedence, and the stock text fills in when it is
        // empty.
        text = kept.empty() ? GameNetHandlerUtil::Text(kTextLoginRefused) : kept;
    } else {
        text = GameNetHandlerUtil::Text(kTextSessionEnded);
    }
    ShowKindZeroMessage(text, 0, &GameNetHandler::KickBack, nullptr);
}

// Unpacks the package into the shared buffer and feeds it to the session as if it had arrived that
// way. A failed or empty result is dropped silently.
void GameNetHandler::NotifyCompress(const PkgCS::CSCompressedNtf& ntf) {
    std::size_t used = 0;
    if (PkgCS::decompressPackage(ntf, reinterpret_cast<char*>(mDecompressBuffer.get()), kCompressBufferSize, &used) !=
            0 ||
        used < 1) {
        return;
    }
    // The command word takes bytes 8 to 11, so at least 12 bytes are needed to read it. Shorter
    // results skip this test and go straight to the session.
    if (used >= kHeadCommandOffset + 4) {
        const unsigned char* word = mDecompressBuffer.get() + kHeadCommandOffset;
        // The word is stored with its highest byte first: bytes 0, 0, 1, 2 read as 258. Building
        // it by shifts gives the same value on every platform and needs no alignment.
        const std::uint32_t inner = (std::uint32_t(word[0]) << 24) | (std::uint32_t(word[1]) << 16) |
                                    (std::uint32_t(word[2]) << 8) | std::uint32_t(word[3]);
        // A compressed package inside a compressed package is never unpacked again.
        if (inner == PkgCS::kCmdCompressedNtf) {
            ubxDebug("GameNetHandler: a compressed package holds another one; dropped");
            return;
        }
    }
    ZoCSSocketService::GetInstance()->HandlePacket(mDecompressBuffer.get(), static_cast<unsigned>(used));
}

// Packs a request as it would be sent and compresses the result into out. Only a true result means
// that out holds something to send; on false the caller still has the unchanged record.
bool GameNetHandler::CompressReq(unsigned command, const void* record, int recordSize, PkgCS::CSCompressedNtf& out) {
    out.construct();
    // The packed package may be larger than the record in memory: pack into the package bound.
    std::unique_ptr<unsigned char[]> scratch(new unsigned char[PkgCS::CSPKG::kMaxPackedSize]);
    // Goes in as the capacity of scratch and is read back as the packed length, so it must be set
    // before the call.
    int packedLen = static_cast<int>(PkgCS::CSPKG::kMaxPackedSize);
    // The packer copies the record into the package's body and leaves it as it was.
    auto* body = const_cast<unsigned char*>(static_cast<const unsigned char*>(record));
    if (ZoCSSocketService::GetInstance()->PackMsg(command, 0, body, recordSize, scratch.get(), packedLen) != 0 ||
        packedLen <= 0) {
        ubxDebug("GameNetHandler: command %u does not pack for compression", command);
        return false;
    }
    if (PkgCS::compressPackage(reinterpret_cast<const char*>(scratch.get()), static_cast<std::size_t>(packedLen),
                               out) != 0) {
        ubxDebug("GameNetHandler: command %u (%d bytes) does not compress within %u bytes", command, packedLen,
                 kCompressBufferSize);
        // Cleared so that a failed attempt cannot be taken for a filled package.
        out.compressedLength = 0;
        return false;
    }
    return out.compressedLength > 0;
}

// The codes from kZoErrTimeOut up to kZoErrDuplicateSeq, both included, count as failures; this
// relies on the constants staying in that numeric order.
bool GameNetHandler::IsConnectServerSuccess(int error) { return error < kZoErrTimeOut || error > kZoErrDuplicateSeq; }

void GameNetHandler::SetPlayer(Player* player) {
    // The global pointer is switched before the old player is released, so it never refers to a
    // destroyed one. The hub owns the new player from here on.
    SetSignedInPlayer(player);
    mPlayer.reset(player);
    CopyPetCallBacks();
}

void GameNetHandler::BuyPuzzleStepSuccess() {
    // Raised before the event is sent, so a listener that reads the count sees the purchase
    // included. The event goes out even without a player.
    if (mPlayer) ++mPlayer->GetPuzzleSystem().mBuyTimes;
    Talum::Event bought(Talum::kEventTypeEntity, GameEvent_LevelStepsBought, nullptr);
    if (Talum::AIManager::self) Talum::AIManager::self->OnEvent(&bought);
}

}  // namespace VeyGame
