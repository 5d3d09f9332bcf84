// The player settings, tutorial, achievement-keyword, daily-quest, reward and developer command
// requests.
#include "SettingsService.h"

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "Player.h"
#include "SettingConfig.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The attribute keyword decides which member of attr.value a request fills: with 10 the status
// words, with 31 the name icon data.
constexpr std::uint32_t kAttrStatusWords = 10;
constexpr std::uint32_t kAttrNameIcon = 31;
// Sent as the count in each status-word request, whichever word changes. Word indexes therefore
// have to stay below 7.
constexpr std::uint32_t kStatusWordCount = 7;
// The status word a set-attribute request names (its sub key).
constexpr std::uint32_t kWordNewPlayer = 1;
constexpr std::uint32_t kWordSkin = 2;
constexpr std::uint32_t kWordAchievementHide = 3;
// The one achievement id whose unlock is checked when a keyword reply comes back.
constexpr std::uint32_t kLevelAchievement = 9;

// Unlike other non-zero results of the new-player reward, this one is still passed on to the pages
// as an event.
constexpr std::int32_t kRewardUsedUp = -600001;

// A status-word request: the server takes the word the sub key names.
PkgCS::CSSetAttrByKeywordReq StatusWordRequest(std::uint32_t word, std::uint32_t value) {
    // construct() runs before the assignments, so nothing it sets up can overwrite them. The word
    // serves twice, as the sub key and as the array index, and is not range checked here; callers
    // pass the constants 1 to 3.
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = word;
    req.attr.keyword = kAttrStatusWords;
    req.attr.value.statusmark.statusWordsCount = kStatusWordCount;
    req.attr.value.statusmark.statusWords[word] = value;
    return req;
}

// The word must be the one the request named, and the caller checks reply.result first, since the
// value counts as an answer on success alone.
std::uint32_t ReplyWord(const PkgCS::CSSetAttrByKeywordRes& reply, std::uint32_t word) {
    return reply.attr.value.statusmark.statusWords[word];
}

// With no configuration centre or no setting loaded the answer is false, so commands stay off
// until the configuration says otherwise.
bool DeveloperCommandsOn() {
    const SettingConfig* setting = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
    return setting != nullptr && setting->mGMCmd != 0;
}

// The event data of a reply the pages read while the event is handled; they do not change it.
template <class Record>
void* SettingsEventData(const Record& reply) {
    return const_cast<Record*>(&reply);
}

// A status-word request whose answer changes nothing; the request still waits for it.
void IgnoreStatusReply(const PkgCS::CSSetAttrByKeywordRes&, unsigned) {}
// Shared by requests that neither report nor undo anything on failure. A new-player flag changed
// locally before sending therefore keeps its local value.
void IgnoreSettingsFailure(int, unsigned) {}

}  // namespace

// Sends the whole flag word, not the single bit. With flags 5, setting bit 1 gives mask 2 and
// sends 7; clearing bit 2 from 5 gives mask 4 and sends 1. Returns 0 with nothing changed or sent
// when there is no player or the bit is outside 0 to 31.
std::uint32_t SettingsService::ReqAddNewPlayerFlag(int bit, bool set) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr || bit < 0 || bit > 31) return 0;
    // The range check above has to come first, because shifting a 32-bit value by a negative count
    // or by 32 and more is undefined. The unsigned 1u keeps bit 31 valid.
    const std::uint32_t mask = 1u << bit;
    const std::uint32_t flags = set ? (player->GetNewPlayer() | mask) : (player->GetNewPlayer() & ~mask);
    // The player is updated before the reply arrives, so a second call made in the meantime builds
    // on these flags instead of sending a word that lacks this bit.
    player->UpdateNewPlayerSepecial(flags);
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordNewPlayer, flags);
    return mHub.SendTyped<PkgCS::CSSetAttrByKeywordRes>(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
                                                        IgnoreStatusReply, IgnoreSettingsFailure);
}

// Needs no player, unlike setting a single flag: the zero word is sent either way, and the local
// copy is cleared when there is one.
std::uint32_t SettingsService::ReqResetNewPlayerFlag() {
    if (Player* player = mHub.GetPlayer()) player->UpdateNewPlayerSepecial(0);
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordNewPlayer, 0);
    return mHub.SendTyped<PkgCS::CSSetAttrByKeywordRes>(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
                                                        IgnoreStatusReply, IgnoreSettingsFailure);
}

// The local skin stays as it is until the server accepts; the success handler then applies the
// value from the reply, not the one asked for.
std::uint32_t SettingsService::ReqChangSkin(std::uint32_t skin) {
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordSkin, skin);
    return mHub.SendTyped<PkgCS::CSSetAttrByKeywordRes>(
        PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAttrByKeywordRes& reply, unsigned id) { ChangSkinSuccess(reply, id); },
        IgnoreSettingsFailure);
}

void SettingsService::ChangSkinSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (reply.result == 0 && player != nullptr) player->UpdateSkinIndex(ReplyWord(reply, kWordSkin));
}

// The mask replaces the whole hide word, so the caller passes the complete set of flags, not a
// change to it.
std::uint32_t SettingsService::ReqHideAchievement(std::uint32_t mask) {
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordAchievementHide, mask);
    return mHub.SendTypedCommon<PkgCS::CSSetAttrByKeywordRes>(
        PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAttrByKeywordRes& reply, unsigned id) { HideAchievementSuccess(reply, id); });
}

void SettingsService::HideAchievementSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (reply.result == 0 && player != nullptr)
        player->UpdateAchievementHideFlag(ReplyWord(reply, kWordAchievementHide));
}

std::uint32_t SettingsService::ReqSetCurrentNameiconId(int id) {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    // Here the constant merely supplies the sub key 1. The keyword selects the name icon, so the
    // new-player word is not involved.
    req.subKey = kWordNewPlayer;
    req.attr.keyword = kAttrNameIcon;
    req.attr.value.nameicondata.currentIconId = static_cast<std::uint32_t>(id);
    return mHub.SendTyped<PkgCS::CSSetAttrByKeywordRes>(
        PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId) {
            SetCurrentNameiconIdSuccess(reply, requestId);
        },
        IgnoreSettingsFailure);
}

// Tells the pages which icon the server confirmed. The Player object is not touched here, so
// whoever shows the icon has to take the id from the event.
void SettingsService::SetCurrentNameiconIdSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned) {
    if (reply.result != 0) return;
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_NameIconSet, nullptr, false);
    event.Add(static_cast<int>(reply.attr.value.nameicondata.currentIconId));
    mHub.PostGuiEvent(event);
}

std::uint32_t SettingsService::ReqSetAchievementKeyword(int keyword, int value1, int value2) {
    PkgCS::CSSetAchievementByKeywordReq req;
    req.construct();
    // The casts keep the bits of negative arguments: -1 goes out as 4294967295.
    req.keyword = static_cast<std::uint32_t>(keyword);
    req.value1 = static_cast<std::uint32_t>(value1);
    req.value2 = static_cast<std::uint32_t>(value2);
    return mHub.SendTypedCommon<PkgCS::CSSetAchievementByKeywordRes>(
        PkgCS::kCmdSetAchievementByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAchievementByKeywordRes& reply, unsigned id) {
            HandleSetAchievementKeywordSuccess(reply, id);
        });
}

void SettingsService::HandleSetAchievementKeywordSuccess(const PkgCS::CSSetAchievementByKeywordRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (reply.result != 0 || player == nullptr) return;
    int level = 0;
    // The unlock check must stay ahead of SetAchData, so that it runs while the player still holds
    // the data from before this reply. The level is used only if the check returns true.
    if (reply.achievement.achievementId == kLevelAchievement &&
        player->CheckAchievementUnlockStatus(reply.achievement, level))
        mHub.OfferBestAchievement(reply.achievement.achievementId, level);
    player->SetAchData(reply.achievement);
}

std::uint32_t SettingsService::ReqSkipNewPlayerTutorial() {
    PkgCS::CSSkipTutorialReq req = 0;
    const std::uint32_t id = mHub.SendTyped<PkgCS::kCmdSkipTutorialRes>(
        PkgCS::kCmdSkipTutorialReq, &req, sizeof req,
        [this](const std::uint32_t& result, unsigned requestId) { OnSkipTutorialSuccess(result, requestId); },
        [this](int error, unsigned requestId) { OnSkipTutorialFailure(error, requestId); });
    // The overlay is keyed by the request command, so both handlers must hide it with that same
    // command, not with the reply's.
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdSkipTutorialReq);
    return id;
}

void SettingsService::OnSkipTutorialSuccess(std::uint32_t result, unsigned) {
    // Hidden before any check, so that a refused result or a missing player cannot leave the
    // overlay up.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdSkipTutorialReq);
    Player* player = mHub.GetPlayer();
    if (result != 0 || player == nullptr) return;
    player->SavePlayerPersistentInfo(Player::kPropGuideTipsKey, "4");
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_TutorialSkipped, nullptr);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

void SettingsService::OnSkipTutorialFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdSkipTutorialReq);
}

std::uint32_t SettingsService::ReqChangeTask(int quest) {
    PkgCS::CSDailyStageQuestChangeReq req;
    req.construct();
    req.value = static_cast<std::uint32_t>(quest);
    return mHub.SendTyped<PkgCS::CSDailyStageQuestChangeRes>(
        PkgCS::kCmdDailyStageQuestChangeReq, &req, sizeof req,
        [this](const PkgCS::CSDailyStageQuestChangeRes& reply, unsigned id) { ChangeTaskSuccess(reply, id); },
        [this](int error, unsigned id) { ChangeTaskFailure(error, id); });
}

void SettingsService::ChangeTaskSuccess(const PkgCS::CSDailyStageQuestChangeRes& reply, unsigned) {
    // The result travels as an unsigned word; the cast brings back the negative codes, so
    // 4294967294 matches case -2.
    switch (static_cast<std::int32_t>(reply.result)) {
        case 0:
            break;
        case -2:
        case -203:
            mHub.PostGuiEvent(GameEvent_NotEnoughGold, SettingsEventData(reply));
            break;
        case -3:
        case -204:
            mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestUsedUp), 0, nullptr, nullptr,
                                     mHub.AskingPage());
            break;
        case -4:
            mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestNone), 0, nullptr, nullptr, mHub.AskingPage());
            break;
        default:
            mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestFailed), 0, nullptr, nullptr,
                                     mHub.AskingPage());
            break;
    }
    // Posted after each outcome, refusals included, so it marks the end of the request and not a
    // successful change. The failure handler posts it too.
    mHub.PostGuiEvent(GameEvent_QuestDone);
}

void SettingsService::ChangeTaskFailure(int, unsigned) {
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestFailed), 0, nullptr, nullptr, mHub.AskingPage());
    mHub.PostGuiEvent(GameEvent_QuestDone);
}

std::uint32_t SettingsService::ReqWeekReward() {
    PkgCS::CSGetWeekRewardReq req;
    req.construct();
    req.value = 0;
    return mHub.SendTypedCommon<PkgCS::CSGetWeekRewardRes>(PkgCS::kCmdGetWeekRewardReq, &req, sizeof req,
                                                           [](const PkgCS::CSGetWeekRewardRes&, unsigned) {});
}

// Both handlers are null: the caller learns nothing about the outcome beyond the request id.
std::uint32_t SettingsService::ReqSetAlreadyOpenNewPlayerRewardWindow() {
    PkgCS::CSNewPlayerRewardWindowOpenedReq req = 0;
    return mHub.SendTyped<PkgCS::kCmdNewPlayerRewardWindowOpenedRes>(PkgCS::kCmdNewPlayerRewardWindowOpenedReq, &req,
                                                                     sizeof req, nullptr, nullptr);
}

std::uint32_t SettingsService::ReqGetNewPlayerReward(int index) {
    // Checked before the overlay goes up, because a return after ShowLoading with nothing sent
    // would leave no reply to hide it.
    if (mHub.GetPlayer() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdGetNewPlayerRewardReq);
    PkgCS::CSGetNewPlayerRewardReq req = static_cast<std::uint32_t>(index);
    return mHub.SendTyped<PkgCS::CSGetOneNewGiftRes>(
        PkgCS::kCmdGetNewPlayerRewardReq, &req, sizeof req,
        [this](const PkgCS::CSGetOneNewGiftRes& reply, unsigned id) { ReqGetNewPlayerRewardSuccess(reply, id); },
        [this](int error, unsigned id) { ReqGetNewPlayerRewardFailure(error, id); });
}

void SettingsService::ReqGetNewPlayerRewardSuccess(const PkgCS::CSGetOneNewGiftRes& reply, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdGetNewPlayerRewardReq);
    if (mHub.GetPlayer() == nullptr) return;
    const auto result = static_cast<std::int32_t>(reply.result);
    // Other results end quietly here, with the overlay gone and no event. For the two accepted
    // ones the event data points at value1, not at the start of the reply, so readers must not
    // expect the result word there.
    if (result != 0 && result != kRewardUsedUp) return;
    // The pages read what follows the result.
    Talum::Event event(Talum::kEventTypeEntity, result == 0 ? GameEvent_RewardTaken : GameEvent_RewardUsedUp,
                       SettingsEventData(reply.value1));
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

void SettingsService::ReqGetNewPlayerRewardFailure(int, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdGetNewPlayerRewardReq);
    mHub.UnRegisterCallBack(requestId);
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextSomethingWentWrong), 0, nullptr, nullptr, mHub.AskingPage());
}

std::uint32_t SettingsService::ReqGM(const std::string& command) {
    if (!DeveloperCommandsOn()) {
        // Developer commands go out only from builds whose settings switched them on.
        ubxDebug("GameNetHandler: developer command refused, the switch is off");
        // The same event as for a command the server turns down, so a listener handles both
        // refusals alike; the returned 0 tells the caller that nothing was sent.
        mHub.PostEntityEvent(GameEvent_GMFailed);
        return 0;
    }
    PkgCS::CSGMCmdReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.command, command);
    return mHub.SendTypedCommon<PkgCS::kCmdGMCmdRes>(
        PkgCS::kCmdGMCmdReq, &req, sizeof req,
        [this](const std::uint32_t& result, unsigned id) { HandleGMSuccess(result, id); },
        [this](int error, unsigned id) { HandleGMFailure(error, id); });
}

void SettingsService::HandleGMSuccess(std::uint32_t result, unsigned requestId) {
    // The request's failure entry is removed before the event goes out, even when the result is
    // non-zero: a refusal still counts as an answered request.
    mHub.DeleteFromFailMap(requestId);
    mHub.PostEntityEvent(result == 0 ? GameEvent_GMDone : GameEvent_GMFailed);
}

void SettingsService::HandleGMFailure(int, unsigned) { mHub.PostEntityEvent(GameEvent_GMFailed); }

}  // namespace VeyGame
