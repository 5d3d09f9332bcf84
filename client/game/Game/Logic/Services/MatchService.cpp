// The live PvP match requests: the application, the status heartbeat, chat, the cheat report, and
// the match notifications.
#include "MatchService.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "MatchSystem.h"
#include "PageHooks.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "SettingConfig.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ZoSocketService.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Runs a live match from the application to the reward, the chat and a possible rematch. ReqMatch
// applies, NotifyMatch brings the rival and turns the heartbeat on, and the replies to
// MatchHeartBeat then move the match from status to status. The shared state is the player's
// MatchSystem, which the readers fetch through Matches() and test for null, because the player may
// be gone when an answer arrives. ResetMatch and EndMatchAfterFailure bring that state back to
// idle, and GUI and entity events tell the rest of the game.
constexpr std::int32_t kFaceToFaceKind = 14;
constexpr std::uint32_t kMaxSearchSeconds = 1000;
constexpr std::size_t kMaxMatchProps = 10;
constexpr std::size_t kMaxMatchSkills = 5;
// The chat record's text room; a longer phrase is cut to fit one byte less.
constexpr std::size_t kChatRoom = 128;
constexpr std::uint32_t kMailCheat = 8;
// The application's own failure tells the pages this result.
constexpr int kResultApplicationFailed = -104;

constexpr std::int32_t kResultAppliedTooOften = -111;
constexpr std::int32_t kResultMatchGone = -121;
constexpr std::int32_t kResultNotEnough = -114;

// Zero means the switch is off, which is also the answer while no setting configuration is there.
std::int32_t FaceToFaceValue() {
    const SettingConfig* setting = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
    return setting != nullptr ? setting->mFaceToFace : 0;
}

// The field names do not line up: the server's value1 becomes the token that a score report sends
// back, and its value3 lands in value4.
void CopyOwnStatus(MatchSystem& match, const PkgCS::ClientStatus& self) {
    LocalMyInfo& mine = match.GetMine();
    mine.status = static_cast<std::int32_t>(self.status);
    mine.score = static_cast<std::int32_t>(self.score);
    mine.token = static_cast<std::int32_t>(self.value1);
    mine.value4 = static_cast<std::int32_t>(self.value3);
}

// Looked up for each call rather than kept, since the match system belongs to the signed-in
// player. Null means nobody is signed in or there is no match system.
MatchSystem* Matches(GameNetHandler& hub) {
    Player* player = hub.GetPlayer();
    return player != nullptr ? player->GetMatchSystem() : nullptr;
}

}  // namespace

// Ends the search, the heartbeat, the bet, the rematch and the three polls. The own and the
// rival's data otherwise stay; EndMatchAfterFailure clears those as well.
void MatchService::ResetMatch(MatchSystem& match) {
    match.StartMatch(false, 0);
    match.GetRival().heartbeatOn = false;
    match.GetRival().waitingForResult = false;
    match.CancelABet();
    // Set after CancelABet so that this value stands whatever that call leaves behind.
    match.mBetState = 1;
    match.mChosenType = 0;
    match.mRematch = false;
    // -1 marks that no rematch stage is chosen.
    match.mRematchStage = -1;
    match.mChatPollOn = false;
    match.mAgainPollOn = false;
    match.mIdlePollOn = false;
}

// ---- The application ----

std::uint32_t MatchService::ReqMatch(int matchKind, const std::vector<unsigned>& propIds, int sameAsLastRound) {
    Player* player = mHub.GetPlayer();
    if (!player) return 0;
    // Checked before the loading sign and the record, so a player without hearts sends nothing and
    // has no sign to take down.
    if (player->GetHeart().Total() < 1) {
        // No heart to play with: the shop's buy-hearts view instead of an application.
        if (PageHooks* pages = PageHooks::Get()) pages->OpenShopForHearts();
        return 0;
    }
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading), PkgCS::kCmdPvpMatchApplyReq, true);
    PkgCS::CSPvpMatchApplyReq req;
    req.construct();
    req.value1 = 0;
    req.matchKind = static_cast<std::uint32_t>(matchKind);
    // The developer switch for face-to-face matches; off unless its marker file is there.
    const std::int32_t faceToFace = FaceToFaceValue();
    if (faceToFace != 0) {
        // Replaces the kind the caller asked for, and the switch's own value goes along in value3.
        req.matchKind = static_cast<std::uint32_t>(kFaceToFaceKind);
        req.value3 = static_cast<std::uint32_t>(faceToFace);
    }
    req.purchase.sameAsLastRound = static_cast<std::uint32_t>(sameAsLastRound);
    // The first ten props are taken in the caller's order; of 12 the last two are logged as left
    // out.
    const std::size_t props = std::min(propIds.size(), kMaxMatchProps);
    if (propIds.size() > kMaxMatchProps) {
        ubxDebug("MatchService: the match application carries %u of %u props", static_cast<unsigned>(props),
                 static_cast<unsigned>(propIds.size()));
    }
    req.purchase.propIdsCount = static_cast<std::uint32_t>(props);
    for (std::size_t i = 0; i < props; ++i) req.purchase.propIds[i] = propIds[i];
    int discount = 0;
    std::uint64_t end = 0;
    // The end time counts only when GetItemActivity returns true; otherwise 0 is sent, whatever
    // the call wrote. The discount itself is not used here.
    req.purchase.itemDiscountEndTime = mHub.GetItemActivity(discount, end) ? end : 0;
    // A prop id below 1 means there is none, and the item list is then left as construct() made
    // it.
    if (PlayerData::self != nullptr && PlayerData::self->userGameVO.randomPropID >= 1) {
        req.items.valuesCount = 1;
        req.items.values[0] = static_cast<std::uint32_t>(PlayerData::self->userGameVO.randomPropID);
    }
    if (const PetSkillSystem* skills = player->GetPetSkillSystem()) {
        const std::vector<SkillInfo> carried = skills->GetCarrySkillsWithWeekFree();
        // At most five skills go along, the first ones of the list; petSkillCount tells how many
        // entries are filled.
        const std::size_t count = std::min(carried.size(), kMaxMatchSkills);
        req.petSkillCount = static_cast<std::int32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            req.petSkills[i].skillId = static_cast<std::uint32_t>(carried[i].skillId);
            req.petSkills[i].skillLevel = static_cast<std::uint32_t>(carried[i].level);
        }
        // The weekly skill is sent only while its slot is set; a negative slot sends 0.
        req.value2 = skills->mWeekSlot >= 0 ? static_cast<std::uint32_t>(skills->mWeekSkillId) : 0;
    }
    return mHub.SendTypedCommon<PkgCS::CSPvpMatchApplyRes>(
        PkgCS::kCmdPvpMatchApplyReq, &req, sizeof req,
        [this](const PkgCS::CSPvpMatchApplyRes& reply, unsigned id) { MatchSuccess(reply, id); },
        [this](int error, unsigned id) { MatchFailure(error, id); });
}

void MatchService::MatchSuccess(const PkgCS::CSPvpMatchApplyRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpMatchApplyReq);
    // Zero means that the application was taken. The rival comes later, through NotifyMatch.
    if (reply.result == 0) {
        CommonEvent found(Talum::kEventTypeEntity, GameEvent_MatchFound, nullptr, false);
        // Bounded while still unsigned, so the cast cannot turn negative: 5000 seconds become
        // 1000.
        found.Add(static_cast<int>(std::min(reply.value1, kMaxSearchSeconds)));
        mHub.PostGuiEvent(found);
        return;
    }
    MatchSystem* match = Matches(mHub);
    // A second application during a running search or match is dropped without an event, so the
    // pages do not end the one under way. With nothing under way the same result is reported as a
    // refusal.
    if (reply.result == kResultAppliedTooOften && match != nullptr &&
        (match->IsWaiting() || match->GetMine().status != 0)) {
        ubxDebug("MatchService: match applied for too often while one is under way");
        return;
    }
    CommonEvent refused(Talum::kEventTypeEntity, GameEvent_MatchRefused, nullptr, false);
    refused.Add(static_cast<int>(reply.result));
    mHub.PostGuiEvent(refused);
    mHub.PostEntityEvent(GameEvent_MatchSearchEnded);
}

// Does more than a refusal by the server: after the events it also cancels the bet and the
// rematch. The loading sign goes first, so that it disappears even when no match system is there.
void MatchService::MatchFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpMatchApplyReq);
    MatchSystem* match = Matches(mHub);
    if (match == nullptr) return;
    CommonEvent failed(Talum::kEventTypeEntity, GameEvent_MatchRefused, nullptr, false);
    // Fills the place of the server's result, so handlers read one number in both cases.
    failed.Add(kResultApplicationFailed);
    mHub.PostGuiEvent(failed);
    mHub.PostEntityEvent(GameEvent_MatchSearchEnded);
    match->CancelABet();
    match->mBetState = 1;
    match->mChosenType = 0;
    match->mRematch = false;
    match->mRematchStage = -1;
}

void MatchService::NotifyMatch(const PkgCS::CSPvpMatchApplyNtf& ntf) {
    MatchSystem* found = Matches(mHub);
    if (found == nullptr) return;
    MatchSystem& match = *found;
    if (ntf.result != 0) {
        // The pages hear of the failure only if a search was still on, while the waiting state and
        // the entity event are dealt with either way.
        if (match.IsWaiting()) mHub.PostGuiEvent(GameEvent_MatchFailed);
        match.StartMatch(false, 0);
        mHub.PostEntityEvent(GameEvent_MatchSearchEnded);
        return;
    }
    // A rival who arrives after the search was ended is ignored, so a match the player gave up
    // does not start.
    if (!match.IsWaiting()) return;
    // Stored before the event, so that pages handling it read the new rival.
    match.SetCurrentRivalInfo(ntf.rival);
    mHub.PostGuiEvent(GameEvent_MatchRivalChanged);
    // From here the match is followed by heartbeats, and the line after it ends the waiting state,
    // so a second rival notification would be ignored.
    match.GetRival().heartbeatOn = true;
    match.StartMatch(false, 0);
    mHub.PostEntityEvent(GameEvent_MatchRivalFound);
}

// ---- The status heartbeat ----

std::uint32_t MatchService::MatchHeartBeat(PkgCS::PVPMATCH_STATUS status) {
    // A missing match system does not stop the heartbeat; it goes out without the rival's id and
    // the token.
    MatchSystem* match = Matches(mHub);
    PkgCS::CSPvpMatchStatusGetHeartBeatReq req;
    req.construct();
    if (match != nullptr) GameNetHandlerUtil::PutText(req.rivalOpenId, match->GetRival().openId);
    req.status.status = static_cast<std::uint32_t>(status);
    // Score and token travel with a score report only; for other statuses they stay as construct()
    // left them.
    if (status == PkgCS::PVPMATCH_REPORT_SCORE) {
        if (PlayerData::self != nullptr)
            req.status.score = static_cast<std::uint32_t>(PlayerData::self->userGameVO.finalScore);
        if (match != nullptr) req.status.value1 = static_cast<std::uint32_t>(match->GetMine().token);
    }
    req.status.value2 = 1;
    req.status.value3 = 0;
    ZoSystemInfo::GetTermHardVer(req.roundStart.deviceModel, static_cast<int>(sizeof req.roundStart.deviceModel));
    req.roundStart.skinIndex =
        PlayerData::self != nullptr ? static_cast<std::uint32_t>(PlayerData::self->skinIndex) : 0;
    req.roundStart.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    GameNetHandler::FailReader failure;
    // An idle heartbeat gets its own failure reader, which reports a lost connection for any
    // error; the other reader tells lost from failed.
    if (status == PkgCS::PVPMATCH_IDLE) {
        failure = [this](int error, unsigned id) { MatchIdelHeartBeatFailure(error, id); };
    } else {
        failure = [this](int error, unsigned id) { MatchHeartBeatFailure(error, id); };
    }
    return mHub.SendTyped<PkgCS::CSPvpMatchStatusGetHeartBeatRes>(
        PkgCS::kCmdPvpMatchStatusGetHeartBeatReq, &req, sizeof req,
        [this](const PkgCS::CSPvpMatchStatusGetHeartBeatRes& reply, unsigned id) { MatchHeartBeatSuccess(reply, id); },
        std::move(failure));
}

// Reads the result before the statuses. A match that is gone and the errors come first, then the
// results 1 to 3, each with its own return. Only result 0 gets as far as the statuses of the two
// players.
void MatchService::MatchHeartBeatSuccess(const PkgCS::CSPvpMatchStatusGetHeartBeatRes& reply, unsigned) {
    MatchSystem* found = Matches(mHub);
    if (found == nullptr) return;
    MatchSystem& match = *found;
    LocalMyInfo& mine = match.GetMine();
    LocalRivalInfo& rival = match.GetRival();
    const std::int32_t result = reply.result;
    if (result == kResultMatchGone) {
        ResetMatch(match);
        mHub.PostGuiEvent(GameEvent_MatchAgainTooOften);
        return;
    }
    // Outside 0 to 3 the result is an error. With own status 2, an error of -7 is passed over, but
    // kResultNotEnough still ends the match. With own status 1, both end it.
    if (result < 0 || result > 3) {
        // A paid match keeps going through a passing error.
        if (result != kResultNotEnough && mine.status == 2) return;
        mHub.PostGuiEvent(GameEvent_MatchHeartBeatFailed);
        ResetMatch(match);
        mHub.PostEntityEvent(GameEvent_MatchSearchEnded);
        return;
    }
    if (result == 1) {
        // Stays set until a later reply brings own status 3 or 4.
        rival.waitingForResult = true;
        return;
    }
    if (result == 2) {
        match.mChatPollOn = false;
        match.mAgainPollOn = false;
        mHub.PostGuiEvent(GameEvent_MatchRivalLeft);
        return;
    }
    if (result == 3) return;

    match.mMatchId = reply.value;
    const auto own = static_cast<std::int32_t>(reply.self.status);
    const auto rivalStatus = static_cast<std::int32_t>(reply.rival.status);
    switch (own) {
        case 0:
        case 1:
            match.UpdateRivalStatus(reply.rival);
            CopyOwnStatus(match, reply.self);
            match.mIdlePollOn = false;
            // Status 0 during a rematch hands over from the rematch poll to the regular heartbeat.
            // Without a rematch, statuses 0 and 1 only refresh the two sides.
            if (own == 0 && match.mRematch) {
                match.mAgainPollOn = false;
                rival.heartbeatOn = true;
                mHub.PostGuiEvent(GameEvent_MatchClosed);
            }
            return;
        case 2:
            match.UpdateRivalStatus(reply.rival);
            CopyOwnStatus(match, reply.self);
            mHub.PostGuiEvent(GameEvent_MatchRoundStart);
            // Once the round starts, the heartbeat, the waiting state and the chat and idle polls
            // go off; mAgainPollOn keeps its value.
            rival.heartbeatOn = false;
            match.StartMatch(false, 0);
            match.mChatPollOn = false;
            match.mIdlePollOn = false;
            return;
        case 3:
            mHub.PostGuiEvent(GameEvent_MatchScoreReported);
            match.UpdateRivalStatus(reply.rival);
            CopyOwnStatus(match, reply.self);
            rival.waitingForResult = false;
            // Sends the next heartbeat from inside the reader to ask for the reward. Its reply
            // comes back through this same reader, where own status 4 finishes the step.
            MatchHeartBeat(PkgCS::PVPMATCH_GET_REWARD);
            return;
        case 4:
            CopyOwnStatus(match, reply.self);
            match.UpdateRivalStatus(reply.rival);
            rival.waitingForResult = false;
            mHub.PostGuiEvent(GameEvent_MatchRewarded);
            // A rematch leaves the chat poll as it is, while the idle poll starts in both cases.
            if (!match.mRematch) match.mChatPollOn = true;
            match.mIdlePollOn = true;
            return;
        default:
            break;
    }
    // The order of these tests decides. Both at 6 must come first, or the rival's 6 would be
    // announced as a new wish. A rival at 7 wins over whatever the own status is, and a rival at 6
    // is reported even when the own status is 5. Except for the last branch, none of them copies
    // the statuses.
    if (own == 6 && rivalStatus == 6) {
        match.mAgainPollOn = true;
    } else if (rivalStatus == 7) {
        mHub.PostGuiEvent(GameEvent_MatchRivalLeft);
        match.mChatPollOn = false;
        match.mIdlePollOn = false;
    } else if (own == 7) {
        mHub.PostGuiEvent(GameEvent_MatchLeft);
        match.mChatPollOn = false;
        match.mAgainPollOn = false;
    } else if (rivalStatus == 6) {
        mHub.PostGuiEvent(GameEvent_MatchRivalWantsRematch);
    } else if (own == 5) {
        // Idle: nothing changes.
    } else if (own == 6) {
        // The own side asked for a rematch and the rival has neither agreed nor left, so the
        // rematch poll takes over from the idle poll.
        match.mAgainPollOn = true;
        match.mIdlePollOn = false;
        mHub.PostGuiEvent(GameEvent_MatchRematchAsked);
    } else {
        // Reached with an own status outside 0 to 7 while the rival is at neither 6 nor 7.
        match.UpdateRivalStatus(reply.rival);
        CopyOwnStatus(match, reply.self);
        mHub.PostEntityEvent(GameEvent_MatchSearchEnded);
    }
}

// Shared by the two heartbeat failures, which differ in the event alone. It goes further than
// ResetMatch: the own data is replaced by a fresh record and the rival is reset, so no score,
// token or id carries over into the next match.
void MatchService::EndMatchAfterFailure(GameEventID event) {
    MatchSystem* match = Matches(mHub);
    if (match == nullptr) return;
    mHub.PostGuiEvent(event);
    ResetMatch(*match);
    match->GetMine() = LocalMyInfo();
    match->GetRival().Reset();
    mHub.PostEntityEvent(GameEvent_MatchSearchEnded);
}

void MatchService::MatchHeartBeatFailure(int error, unsigned) {
    // These three errors count as a lost connection; any other is reported as a failed heartbeat.
    const bool noConnection = error == kZoErrTimeOut || error == kZoErrConnectFailed || error == kZoErrNoNetwork;
    EndMatchAfterFailure(noConnection ? GameEvent_MatchHeartBeatLost : GameEvent_MatchHeartBeatFailed);
}

void MatchService::MatchIdelHeartBeatFailure(int, unsigned) { EndMatchAfterFailure(GameEvent_MatchHeartBeatLost); }

// ---- Chat and the cheat report ----

std::uint32_t MatchService::ReqMatchChat() {
    MatchSystem* match = Matches(mHub);
    if (match == nullptr) return 0;
    // A reference, so clearing it below empties the match's own text. The caller puts the phrase
    // there before calling.
    std::string& pending = match->GetMine().chatText;
    PkgCS::CSPvpMatchChatReq req;
    req.construct();
    // A phrase that fills the record goes whole; a longer one is cut on a character boundary.
    const std::size_t length =
        pending.size() <= kChatRoom ? pending.size() : GameNetHandlerUtil::Utf8Fit(pending, kChatRoom);
    if (length < pending.size()) {
        ubxDebug("MatchService: chat phrase of %u bytes cut to %u", static_cast<unsigned>(pending.size()),
                 static_cast<unsigned>(length));
    }
    req.content.length = static_cast<std::int32_t>(length);
    // The length travels in its own field, so a phrase of exactly 128 bytes needs no terminator.
    std::copy(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(length), req.content.text);
    GameNetHandlerUtil::PutText(req.rivalOpenId, match->GetRival().openId);
    // A lost phrase needs nothing.
    const std::uint32_t id = mHub.SendTyped<PkgCS::CSPvpMatchChatRes>(
        PkgCS::kCmdPvpMatchChatReq, &req, sizeof req,
        [this](const PkgCS::CSPvpMatchChatRes& reply, unsigned requestId) { MatchChatSuccess(reply, requestId); },
        [](int, unsigned) {});
    // Cleared once the text is in the record, so the same phrase is not sent twice; a lost one is
    // gone.
    pending.clear();
    return id;
}

void MatchService::MatchChatSuccess(const PkgCS::CSPvpMatchChatRes& reply, unsigned) {
    MatchSystem* match = Matches(mHub);
    if (reply.result != 0 || match == nullptr) return;
    // The length comes from the server and marks the end of the copy, so it is held between 0 and
    // 128. Copying by range also works when the text fills the array with no terminator.
    const std::int32_t length = std::clamp<std::int32_t>(reply.content.length, 0, static_cast<std::int32_t>(kChatRoom));
    match->mChatText.assign(std::begin(reply.content.text), std::begin(reply.content.text) + length);
    mHub.PostGuiEvent(GameEvent_MatchChat);
}

std::uint32_t MatchService::ReportCheat() {
    MatchSystem* match = Matches(mHub);
    if (match == nullptr) return 0;
    auto req = std::make_unique<PkgCS::CSMailSendReq>();
    req->construct();
    req->mailType = kMailCheat;
    GameNetHandlerUtil::PutText(req->receiverOpenId, match->GetRival().openId);
    // The size is that of the record behind the pointer; sizeof req would give the size of the
    // pointer.
    return mHub.SendTyped<PkgCS::CSMailSendRes>(
        PkgCS::kCmdMailSendReq, req.get(), sizeof *req,
        [this](const PkgCS::CSMailSendRes& reply, unsigned id) { ReportCheatSuccess(reply, id); },
        [this](int error, unsigned id) { ReportCheatFailure(error, id); });
}

void MatchService::ReportCheatSuccess(const PkgCS::CSMailSendRes& reply, unsigned) {
    if (reply.result != 0) return;
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextCheatReported), 0, nullptr, nullptr);
}

// Shows the same message as an accepted report.
void MatchService::ReportCheatFailure(int, unsigned) {
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextCheatReported), 0, nullptr, nullptr);
}

// Drops the rematch flag and its stage and leaves the bet and the polls alone. Outside a rematch
// it changes nothing.
void MatchService::ClearMatchAgainStatus() {
    MatchSystem* match = Matches(mHub);
    if (match == nullptr || !match->mRematch) return;
    match->mRematch = false;
    match->mRematchStage = -1;
}

// ---- The match tables ----

void MatchService::NotifyMatchConfig(const PkgCS::CSPvpMatchRewardConfigNtf& ntf) {
    MatchSystem* match = Matches(mHub);
    // An empty table leaves the kept one in place instead of clearing it.
    if (ntf.configCount == 0 || match == nullptr) return;
    const int count = std::clamp<std::int32_t>(ntf.configCount, 0, static_cast<std::int32_t>(std::size(ntf.configs)));
    match->RefreshConfig(count, ntf.configs);
}

void MatchService::NotifyMatchTimeConfig(const PkgCS::CSPvpMatchTimeConfig& ntf) {
    MatchSystem* found = Matches(mHub);
    // A message without windows is ignored as a whole, its thresholds and closing values included.
    if (ntf.windowCount == 0 || found == nullptr) return;
    MatchSystem& match = *found;
    // The world match's thresholds come in the order level, gold, diamonds.
    match.mMinLevel = static_cast<std::int32_t>(ntf.value1);
    match.mMinGold = static_cast<std::int32_t>(ntf.value2);
    match.mMinDiamonds = static_cast<std::int32_t>(ntf.value3);
    const int windows = std::clamp<std::int32_t>(ntf.windowCount, 0, static_cast<std::int32_t>(std::size(ntf.windows)));
    match.RefreshTimeConfig(windows, ntf.windows);
    // Unlike the first count, a zero here is passed on, so the rich windows are refreshed with
    // none.
    const int rich =
        std::clamp<std::int32_t>(ntf.richWindowCount, 0, static_cast<std::int32_t>(std::size(ntf.richWindows)));
    match.RefreshRichTimeConfig(rich, ntf.richWindows);
    match.mClosingValues[0] = static_cast<std::int32_t>(ntf.value5);
    match.mClosingValues[1] = static_cast<std::int32_t>(ntf.value6);
}

// The lambdas capture this, so the service must outlive its registrations. The two tables can come
// at any time, while NotifyMatch takes up a rival only during a search.
void MatchService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSPvpMatchRewardConfigNtf>(
        [this](const PkgCS::CSPvpMatchRewardConfigNtf& ntf) { NotifyMatchConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpMatchTimeConfig>(
        [this](const PkgCS::CSPvpMatchTimeConfig& ntf) { NotifyMatchTimeConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPvpMatchApplyNtf>(
        [this](const PkgCS::CSPvpMatchApplyNtf& ntf) { NotifyMatch(ntf); });
}

}  // namespace VeyGame
