/*
 * Runs the client side of a player-versus-player match: the match tables, the stake shown as paid,
 * the rival's data and the timed requests to the server. The Refresh methods fill the tables, from
 * which the stake methods read the price of the chosen type. Update is called with each frame's
 * seconds and drives the timers; flags in the match and rival data switch them on and off. A
 * search that runs out of time or heartbeats ends in NotifyMatchFailed. The timers are shared by
 * all instances, so ResetTimers affects every one.
 */
#include "MatchSystem.h"

#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "ExtraDefiniteInfo.h"
#include "GameEvent.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "RecordText.h"
#include "SignedInPlayer.h"
#include "ubxDebug.h"

namespace VeyGame {

// Ids of the first reward configs found with value7 1 and 2; 0 means none found yet. RefreshConfig
// does not overwrite an id once it is set.
std::int32_t MatchSystem::s_DiamondCheck = 0;
std::int32_t MatchSystem::s_LandLordCheck = 0;

namespace {

// The six timers' accumulated seconds and the unanswered heartbeats, program-wide.
float sWaitSeconds = 0.0f;
float sHeartBeatSeconds = 0.0f;
int sHeartBeatCount = 0;
float sResultSeconds = 0.0f;
float sChatSeconds = 0.0f;
float sAgainSeconds = 0.0f;
float sIdleSeconds = 0.0f;

constexpr float kResultPeriod = 5.0f;
constexpr float kChatPeriod = 5.0f;
constexpr float kAgainPeriod = 3.0f;
constexpr float kIdlePeriod = 5.0f;

// One timer step: true (accumulator back to 0) when the period is already exceeded, else the
// frame's seconds are added.
bool Tick(float& seconds, float period, float dt) {
    // The test comes before the adding, so a timer fires on the call after it passed its period.
    // With period 3 and steps of 0.5, call 6 reaches 3.0, which is not above 3, call 7 reaches 3.5
    // and call 8 fires. The excess and the firing frame's seconds are dropped.
    if (seconds > period) {
        seconds = 0.0f;
        return true;
    }
    seconds += dt;
    return false;
}

template <typename Record>
void StoreById(std::map<std::int32_t, Record>& map, int count, const Record* records) {
    // Each refresh replaces the whole table, so pointers from the Get...ById methods must not be
    // kept across it. A null array or a count of 0 leaves the table empty, and the last of several
    // records with the same id wins.
    map.clear();
    for (int i = 0; records != nullptr && i < count; ++i) {
        map[static_cast<std::int32_t>(records[i].value1)] = records[i];
    }
}

template <typename Record>
const Record* FindById(const std::map<std::int32_t, Record>& map, int id) {
    auto found = map.find(id);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

void LocalRivalInfo::Reset() {
    openId.clear();
    nickname.clear();
    pictureUrl.clear();
    chatText.clear();
    rivalValue = 0;
    rivalStatus = 0;
    rivalScore = 0;
    rivalValue64 = 0;
    // With this flag and the next one off, the following Update also puts their timers back to 0.
    heartbeatOn = false;
    waitingForResult = false;
    lastValue = 0;
    rivalFlag = false;
    rivalLastValue = 0;
    petSpecies = 0;
}

void MatchSystem::ResetTimers() {
    sWaitSeconds = sHeartBeatSeconds = sResultSeconds = sChatSeconds = sAgainSeconds = sIdleSeconds = 0.0f;
    sHeartBeatCount = 0;
}

void MatchSystem::RefreshConfig(int count, const PkgCS::PvpMatchRewardConfig* configs) {
    StoreById(mRewards, count, configs);
    for (int i = 0; configs != nullptr && i < count; ++i) {
        const std::int32_t id = static_cast<std::int32_t>(configs[i].value1);
        if (s_DiamondCheck == 0 && configs[i].value7 == 1) s_DiamondCheck = id;
        if (s_LandLordCheck == 0 && configs[i].value7 == 2) s_LandLordCheck = id;
    }
}

const PkgCS::PvpMatchRewardConfig* MatchSystem::GetConfigById(int id) const { return FindById(mRewards, id); }

void MatchSystem::RefreshTimeConfig(int count, const PkgCS::PvpMatchTimeConfig* configs) {
    StoreById(mTimes, count, configs);
}

void MatchSystem::RefreshRichTimeConfig(int count, const PkgCS::PvpMatchTimeConfig* configs) {
    StoreById(mRichTimes, count, configs);
}

const PkgCS::PvpMatchTimeConfig* MatchSystem::GetTimeConfigById(int id) const { return FindById(mTimes, id); }

const PkgCS::PvpMatchTimeConfig* MatchSystem::GetRichTimeConfigById(int id) const { return FindById(mRichTimes, id); }

bool MatchSystem::IsMoneyMatch(int id) const {
    const PkgCS::PvpMatchRewardConfig* config = GetConfigById(id);
    // False also stands for an unknown id or nobody signed in, so it does not by itself mean a
    // diamond match. MakeABet asks only after StakeConfig has ruled out both cases.
    if (SignedInPlayer() == nullptr || config == nullptr) return false;
    return config->value7 != 1 && config->value7 != 2;
}

// The config whose price is to be shown as paid, or null when there is nothing to pay: no type
// chosen, bet state 1, an unknown type, nobody signed in, or a non-zero GetPvpItcketData for the
// type.
const PkgCS::PvpMatchRewardConfig* MatchSystem::StakeConfig() const {
    if (mChosenType == 0 || mBetState == 1) return nullptr;
    const PkgCS::PvpMatchRewardConfig* config = GetConfigById(mChosenType);
    const Player* player = SignedInPlayer();
    if (config == nullptr || player == nullptr || player->GetPvpItcketData(mChosenType) != 0) return nullptr;
    return config;
}

void MatchSystem::MakeABet() {
    const PkgCS::PvpMatchRewardConfig* config = StakeConfig();
    // A stake already shown is not taken a second time, however often this is called.
    if (config == nullptr || mStakeShown != Stake::kNone) return;
    Player* player = SignedInPlayer();
    if (IsMoneyMatch(mChosenType)) {
        player->SetGold(player->GetGold() - config->value2);
        // Remembers which currency was lowered, so that CancelABet gives back the same one: 500
        // gold with a value2 of 100 shows 400, and 500 again after a cancel.
        mStakeShown = Stake::kGold;
    } else {
        player->SetDiamond(player->GetDiamond() - config->value3);
        mStakeShown = Stake::kDiamonds;
    }
}

void MatchSystem::CancelABet() {
    const PkgCS::PvpMatchRewardConfig* config = StakeConfig();
    const Stake shown = mStakeShown;
    // The mark is dropped even when StakeConfig gives null by now; in that case nothing is given
    // back.
    mStakeShown = Stake::kNone;
    if (config == nullptr || shown == Stake::kNone) return;
    Player* player = SignedInPlayer();
    if (shown == Stake::kGold) {
        // The amount is read again from the config of mChosenType, so a stake has to be cancelled
        // before another type is chosen.
        player->SetGold(player->GetGold() + config->value2);
    } else {
        player->SetDiamond(player->GetDiamond() + config->value3);
    }
}

// Does not touch the accumulated seconds; Update zeroes them on a frame in which no wait is
// running.
void MatchSystem::StartMatch(bool start, int seconds) {
    mWaiting = start;
    mWaitLimit = start ? static_cast<float>(seconds) : 0.0f;
}

void MatchSystem::Update(float dt) {
    if (!mWaiting) {
        sWaitSeconds = 0.0f;
    } else if (Tick(sWaitSeconds, mWaitLimit, dt)) {
        // Cleared before the notice, so that a handler which starts a new search from the event
        // does not have its wait switched off again here.
        mWaiting = false;
        mWaitLimit = 0.0f;
        NotifyMatchFailed();
    }

    if (!mRival.heartbeatOn) {
        sHeartBeatSeconds = 0.0f;
        sHeartBeatCount = 0;
    } else if (Tick(sHeartBeatSeconds, kHeartBeatPeriod, dt)) {
        // Each period sends one request until kMaxHeartBeats have gone out; the period after the
        // last one ends the search. The count starts again only when the heartbeat is switched off
        // or the search has failed.
        if (sHeartBeatCount < kMaxHeartBeats) {
            ++sHeartBeatCount;
            GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_KNOW_RIVAL);
        } else {
            sHeartBeatCount = 0;
            NotifyMatchFailed();
        }
    }

    if (!mRival.waitingForResult) {
        sResultSeconds = 0.0f;
    } else if (Tick(sResultSeconds, kResultPeriod, dt)) {
        ubxDebug("MatchSystem::Update MatchHeartBeat(PVPMATCH_REPORT_SCORE)\n");
        // Unlike the heartbeat, this poll has no limit and repeats until waitingForResult is
        // cleared.
        GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_GET_REWARD);
    }

    // The polls of a finished match run only while a match type is chosen.
    if (mBetState == 1) return;
    // While one of these three polls is off its timer stands still instead of going back to 0, so
    // a poll switched on again continues from the old value unless ResetTimers ran.
    if (mChatPollOn && Tick(sChatSeconds, kChatPeriod, dt)) {
        ubxDebug("MatchSystem::Update MatchHeartBeat(PVPMATCH_CHAT)\n");
        GameNetHandler::GetInstance()->ReqMatchChat();
    }
    if (mAgainPollOn && Tick(sAgainSeconds, kAgainPeriod, dt)) {
        ubxDebug("MatchSystem::Update MatchHeartBeat(PVPMATCH_AGAIN)\n");
        GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_AGAIN);
    }
    if (mIdlePollOn && Tick(sIdleSeconds, kIdlePeriod, dt)) {
        ubxDebug("MatchSystem::Update MatchHeartBeat(PVPMATCH_IDLE)\n");
        GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_IDLE);
    }
}

// The interface hears of the failure first, then the heartbeat goes off, then the entities hear
// that the search has ended, so their handlers already see it stopped. Both events live on the
// stack, and a receiver must not keep their addresses.
void MatchSystem::NotifyMatchFailed() {
    CommonEvent failed(Talum::kEventTypeEntity, GameEvent_MatchFailed, nullptr, false);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&failed);
    mRival.heartbeatOn = false;
    Talum::Event ended(Talum::kEventTypeEntity, GameEvent_MatchSearchEnded, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&ended);
}

void MatchSystem::SetCurrentRivalInfo(const PkgCS::PvpRivalInfo& rival) {
    mRival.openId = RecordText(rival.openId);
    mRival.nickname = RecordText(rival.nickName);
    mRival.pictureUrl = RecordText(rival.avatarUrl);
    mRival.rivalValue = static_cast<std::int32_t>(rival.value1);

    PkgCS::ExtraDefiniteInfo extra;
    extra.loadFrom(rival);
    mRival.petSpecies = extra.value0;
    mRival.petValue1 = extra.value1;
    mRival.petValue2 = extra.value2;
    mRival.petValue15 = extra.value4;
    mRival.shield.mId = extra.value3;
    mRival.shield.mValue = extra.value5;
    // The shield starts full: the same value serves as its size and as what is left of it.
    mRival.shield.mCurValue = extra.value5;

    // Emptied first, or the skills of the rival before would stay in front of the new ones.
    mRival.skills.clear();
    const Player* player = SignedInPlayer();
    const PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    for (std::size_t i = 0; i < extra.usableSkillCount(); ++i) {
        const std::int32_t id = extra.skillIds[i];
        const PetSkill* known = id != 0 && skills != nullptr ? skills->GetPetSkillById(id) : nullptr;
        // Skips id 0, ids the signed-in player's skill system does not know, and every skill when
        // nobody is signed in; the list can thus be shorter than the record's.
        if (known == nullptr) continue;
        PetSkill skill;
        skill.id = id;
        // The level is the rival's own, from the same position as the id, while the display value
        // comes from the local skill entry.
        skill.level = extra.skillLevels[i];
        skill.exp = 0;
        skill.displayValue = known->displayValue;
        mRival.skills.push_back(skill);
    }
}

void MatchSystem::UpdateRivalStatus(const PkgCS::RivalStatus& status) {
    mRival.rivalStatus = static_cast<std::int32_t>(status.status);
    mRival.rivalScore = static_cast<std::int32_t>(status.value1);
    mRival.rivalValue64 = status.value64;
    // Held to 0 to 128 before the cast below, where a negative length would turn into a huge size:
    // -1 gives 0 and 300 gives 128.
    const std::int32_t length = status.chatLength < 0 ? 0 : (status.chatLength > 128 ? 128 : status.chatLength);
    // Copies by length, so the text needs no terminating zero; a status with length 0 empties the
    // chat text of the one before.
    mRival.chatText.assign(reinterpret_cast<const char*>(status.chat), static_cast<std::size_t>(length));
    mRival.rivalFlag = status.value2 != 0;
    mRival.rivalLastValue = static_cast<std::int32_t>(status.value3);
}

}  // namespace VeyGame
