// The hub's player settings, tutorial, achievement-keyword, daily-quest, reward and developer
// command requests.
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "Prompts.h"
#include "SettingConfig.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kAttrStatusWords = 10;
constexpr std::uint32_t kAttrNameIcon = 31;
constexpr std::uint32_t kStatusWordCount = 7;
// The status word a set-attribute request names (its sub key).
constexpr std::uint32_t kWordNewPlayer = 1;
constexpr std::uint32_t kWordSkin = 2;
constexpr std::uint32_t kWordAchievementHide = 3;
constexpr std::uint32_t kLevelAchievement = 9;

constexpr int kTextRewardFailed = 100013;
constexpr int kTextQuestUsedUp = 530078;
constexpr int kTextQuestNone = 530079;
constexpr int kTextQuestFailed = 530080;

constexpr std::int32_t kRewardUsedUp = -600001;

// A status-word request: the server takes the word the sub key names.
PkgCS::CSSetAttrByKeywordReq StatusWordRequest(std::uint32_t word, std::uint32_t value) {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = word;
    req.attr.keyword = kAttrStatusWords;
    req.attr.value.statusmark.statusWordsCount = kStatusWordCount;
    req.attr.value.statusmark.statusWords[word] = value;
    return req;
}

// Word k of a status-word reply.
std::uint32_t ReplyWord(const unsigned char* data, std::uint32_t word) {
    return reinterpret_cast<const PkgCS::CSSetAttrByKeywordRes*>(data)->attr.value.statusmark.statusWords[word];
}

bool ReplyOk(const unsigned char* data) {
    return reinterpret_cast<const PkgCS::CSSetAttrByKeywordRes*>(data)->result == 0;
}

bool DeveloperCommandsOn() {
    const SettingConfig* setting = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
    return setting != nullptr && setting->mGMCmd != 0;
}

}  // namespace

std::uint32_t GameNetHandler::ReqAddNewPlayerFlag(int bit, bool set) {
    if (!mPlayer || bit < 0 || bit > 31) return 0;
    const std::uint32_t mask = 1u << bit;
    const std::uint32_t flags = set ? (mPlayer->GetNewPlayer() | mask) : (mPlayer->GetNewPlayer() & ~mask);
    mPlayer->UpdateNewPlayerSepecial(flags);
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordNewPlayer, flags);
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::IgnoreReply,
                &GameNetHandler::IgnoreFailure);
}

std::uint32_t GameNetHandler::ReqResetNewPlayerFlag() {
    if (mPlayer) mPlayer->UpdateNewPlayerSepecial(0);
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordNewPlayer, 0);
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::IgnoreReply,
                &GameNetHandler::IgnoreFailure);
}

std::uint32_t GameNetHandler::ReqChangSkin(std::uint32_t skin) {
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordSkin, skin);
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::ChangSkinSuccess,
                &GameNetHandler::IgnoreFailure);
}

void GameNetHandler::ChangSkinSuccess(unsigned char* data, unsigned, unsigned) {
    if (ReplyOk(data) && mPlayer) mPlayer->UpdateSkinIndex(ReplyWord(data, kWordSkin));
}

std::uint32_t GameNetHandler::ReqHideAchievement(std::uint32_t mask) {
    PkgCS::CSSetAttrByKeywordReq req = StatusWordRequest(kWordAchievementHide, mask);
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::HideAchievementSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::HideAchievementSuccess(unsigned char* data, unsigned, unsigned) {
    if (ReplyOk(data) && mPlayer) mPlayer->UpdateAchievementHideFlag(ReplyWord(data, kWordAchievementHide));
}

std::uint32_t GameNetHandler::ReqSetCurrentNameiconId(int id) {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = kWordNewPlayer;
    req.attr.keyword = kAttrNameIcon;
    req.attr.value.nameicondata.currentIconId = static_cast<std::uint32_t>(id);
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::SetCurrentNameiconIdSuccess,
                &GameNetHandler::IgnoreFailure);
}

void GameNetHandler::SetCurrentNameiconIdSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSSetAttrByKeywordRes*>(data);
    if (reply->result != 0) return;
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_NameIconSet, nullptr, false);
    event.Add(static_cast<int>(reply->attr.value.nameicondata.currentIconId));
    PostGuiEvent(event);
}

std::uint32_t GameNetHandler::ReqSetAchievementKeyword(int keyword, int value1, int value2) {
    PkgCS::CSSetAchievementByKeywordReq req;
    req.construct();
    req.keyword = static_cast<std::uint32_t>(keyword);
    req.value1 = static_cast<std::uint32_t>(value1);
    req.value2 = static_cast<std::uint32_t>(value2);
    return Send(PkgCS::kCmdSetAchievementByKeywordReq, &req, sizeof req,
                &GameNetHandler::HandleSetAchievementKeywordSuccess, &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::HandleSetAchievementKeywordSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSSetAchievementByKeywordRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    int level = 0;
    if (reply->achievement.achievementId == kLevelAchievement &&
        mPlayer->CheckAchievementUnlockStatus(reply->achievement, level))
        OfferBestAchievement(reply->achievement.achievementId, level);
    mPlayer->SetAchData(reply->achievement);
}

std::uint32_t GameNetHandler::ReqSkipNewPlayerTutorial() {
    PkgCS::CSSkipTutorialReq req = 0;
    const std::uint32_t id = Send(PkgCS::kCmdSkipTutorialReq, &req, sizeof req, &GameNetHandler::OnSkipTutorialSuccess,
                                  &GameNetHandler::OnSkipTutorialFailure);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdSkipTutorialReq);
    return id;
}

void GameNetHandler::OnSkipTutorialSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdSkipTutorialReq);
    if (*reinterpret_cast<const PkgCS::CSSkipTutorialRes*>(data) != 0 || !mPlayer) return;
    mPlayer->SavePlayerPersistentInfo(Player::kPropGuideTipsKey, "4");
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_TutorialSkipped, nullptr);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

void GameNetHandler::OnSkipTutorialFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdSkipTutorialReq);
}

std::uint32_t GameNetHandler::ReqChangeTask(int quest) {
    PkgCS::CSDailyStageQuestChangeReq req;
    req.construct();
    req.value = static_cast<std::uint32_t>(quest);
    return Send(PkgCS::kCmdDailyStageQuestChangeReq, &req, sizeof req, &GameNetHandler::ChangeTaskSuccess,
                &GameNetHandler::ChangeTaskFailure);
}

void GameNetHandler::ChangeTaskSuccess(unsigned char* data, unsigned, unsigned) {
    auto* reply = reinterpret_cast<PkgCS::CSDailyStageQuestChangeRes*>(data);
    switch (static_cast<std::int32_t>(reply->result)) {
        case 0:
            break;
        case -2:
        case -203:
            PostGuiEvent(GameEvent_NotEnoughGold, reply);
            break;
        case -3:
        case -204:
            ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestUsedUp), 0, nullptr, nullptr, mAskingPage);
            break;
        case -4:
            ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestNone), 0, nullptr, nullptr, mAskingPage);
            break;
        default:
            ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestFailed), 0, nullptr, nullptr, mAskingPage);
            break;
    }
    PostGuiEvent(GameEvent_QuestDone);
}

void GameNetHandler::ChangeTaskFailure(int, unsigned) {
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextQuestFailed), 0, nullptr, nullptr, mAskingPage);
    PostGuiEvent(GameEvent_QuestDone);
}

std::uint32_t GameNetHandler::ReqWeekReward() {
    PkgCS::CSGetWeekRewardReq req;
    req.construct();
    req.value = 0;
    return Send(PkgCS::kCmdGetWeekRewardReq, &req, sizeof req, &GameNetHandler::IgnoreReply,
                &GameNetHandler::HandleCommonFailure);
}

std::uint32_t GameNetHandler::ReqSetAlreadyOpenNewPlayerRewardWindow() {
    PkgCS::CSNewPlayerRewardWindowOpenedReq req = 0;
    return Send(PkgCS::kCmdNewPlayerRewardWindowOpenedReq, &req, sizeof req, nullptr, nullptr);
}

std::uint32_t GameNetHandler::ReqGetNewPlayerReward(int index) {
    if (!mPlayer) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdGetNewPlayerRewardReq);
    PkgCS::CSGetNewPlayerRewardReq req = static_cast<std::uint32_t>(index);
    return Send(PkgCS::kCmdGetNewPlayerRewardReq, &req, sizeof req, &GameNetHandler::ReqGetNewPlayerRewardSuccess,
                &GameNetHandler::ReqGetNewPlayerRewardFailure);
}

void GameNetHandler::ReqGetNewPlayerRewardSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdGetNewPlayerRewardReq);
    if (!mPlayer) return;
    auto* reply = reinterpret_cast<PkgCS::CSGetOneNewGiftRes*>(data);
    const auto result = static_cast<std::int32_t>(reply->result);
    if (result != 0 && result != kRewardUsedUp) return;
    // The pages read what follows the result.
    Talum::Event event(Talum::kEventTypeEntity, result == 0 ? GameEvent_RewardTaken : GameEvent_RewardUsedUp,
                       &reply->value1);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

void GameNetHandler::ReqGetNewPlayerRewardFailure(int, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdGetNewPlayerRewardReq);
    UnRegisterCallBack(requestId);
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextRewardFailed), 0, nullptr, nullptr, mAskingPage);
}

std::uint32_t GameNetHandler::ReqGM(const std::string& command) {
    if (!DeveloperCommandsOn()) {
        // Developer commands go out only from builds whose settings switched them on.
        ubxDebug("GameNetHandler: developer command refused, the switch is off");
        PostEntityEvent(GameEvent_GMFailed);
        return 0;
    }
    PkgCS::CSGMCmdReq req;
    req.construct();
    GameNetHandlerUtil::PutText(req.command, command);
    const std::uint32_t id = Send(PkgCS::kCmdGMCmdReq, &req, sizeof req, &GameNetHandler::HandleGMSuccess,
                                  &GameNetHandler::HandleCommonFailure);
    InsertFailMap(id, FailSlot(&GameNetHandler::HandleGMFailure));
    return id;
}

void GameNetHandler::HandleGMSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto result = *reinterpret_cast<const std::uint32_t*>(data);
    PostEntityEvent(result == 0 ? GameEvent_GMDone : GameEvent_GMFailed);
}

void GameNetHandler::HandleGMFailure(int, unsigned) { PostEntityEvent(GameEvent_GMFailed); }

void GameNetHandler::IgnoreReply(unsigned char*, unsigned, unsigned) {}

}  // namespace VeyGame
