// The signed-in player's base information and account notifications.
#include "BaseInfoService.h"

#include <algorithm>

#include "AchievementLeader.h"
#include "BossMapSystem.h"
#include "CallBackSystem.h"
#include "ConfigCenter.h"
#include "DailyQuest.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "RateSystem.h"
#include "RecordText.h"
#include "TextId.h"
#include "TypedReply.h"
#include "WeekGameSystem.h"
#include "WorldData.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Upper bounds for the counts the records carry. A reader clamps the received count to the bound
// before its loop, so an oversized count costs the extra entries, not a read past the array.
// kMaxQuestTasks and kMaxLoginRewards are unsigned because std::min compares them directly with
// unsigned counts and needs both arguments to have one type.
constexpr int kMaxAttributes = 20;
constexpr int kMaxAchievements = 50;
constexpr int kMaxLoginConfigs = 64;
constexpr int kMaxGiftItems = 20;
constexpr int kMaxBossMapEntries = 64;
constexpr std::uint32_t kMaxQuestTasks = 10;
// The completedIndex that means no task is completed. It has to be tested before the range check,
// which would otherwise take it for an index past the tasks.
constexpr std::uint32_t kNoCompletedTask = 0xFFFFFFFFu;
// The sign-in activity that carries the bonus: a log-in reward activity, whose bonus is the
// amount of its first reward of kind 1.
constexpr std::uint32_t kLoginRewardActivity = 3;
constexpr std::uint16_t kSignInBonusReward = 1;
constexpr std::uint32_t kMaxLoginRewards = 10;

// The priority of a newly unlocked achievement (lower wins).
int AchievementPriority(std::uint32_t index) {
    // The order from best to worst is 12, 10, 11, 9, 8, 7, 13, 14, then everything else at 100.
    // The values are compared strictly, so among the unlisted ones the first to be offered stays.
    switch (index) {
        case 7:
            return 5;
        case 8:
            return 4;
        case 9:
            return 3;
        case 10:
            return 1;
        case 11:
            return 2;
        case 12:
            return 0;
        case 13:
            return 6;
        case 14:
            return 7;
        default:
            return 100;
    }
}

// A framework event: kind 10, both flag bytes set, no data.
void PostFrameworkGuiEvent(std::int32_t id) {
    // The event lives on the stack and is handed over directly, so its address holds only until
    // OnEvent returns. Without a GUI manager the event is dropped, not queued.
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

// A record's count within its array's bound; a negative count is none.
int InfoCount(std::int64_t count, int bound) {
    // The clamp is done in 64 bits and narrowed only afterwards, when the result already lies
    // between 0 and the bound. With a bound of 20, a count of -3 gives 0, 7 gives 7 and 5000 gives
    // 20.
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, bound)));
}

}  // namespace

// Each lambda captures this, so the service must stay alive for as long as the session can deliver
// a notification. In most calls the record type alone selects the command; the exceptions name it
// explicitly.
void BaseInfoService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSAttributeNtf>([this](const PkgCS::CSAttributeNtf& ntf) { NotifyBaseInfo(ntf); });
    mHub.AddTypedNotification<PkgCS::CSRankRewardNotify>(
        [this](const PkgCS::CSRankRewardNotify& ntf) { NotifyGetMedalInfo(ntf); });
    // One record type arrives under two commands, so the type cannot select the command and each
    // is passed by hand. Both lead to the same reader.
    for (const unsigned command : {PkgCS::kCmdAchievementNtf, PkgCS::kCmdAchievementSecondNtf})
        mHub.AddTypedNotification<PkgCS::achievement>(
            command, [this](const PkgCS::achievement& ntf) { NotifyAchievement(ntf); });
    mHub.AddTypedNotification<PkgCS::CSDailySignInDataNtf>(
        [this](const PkgCS::CSDailySignInDataNtf& ntf) { NotifyDailySignIn(ntf); });
    mHub.AddTypedNotification<PkgCS::CSDailySignInConfNtf>(
        [this](const PkgCS::CSDailySignInConfNtf& ntf) { NotifyDailySignInConf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSAchievementLeader>(
        [this](const PkgCS::CSAchievementLeader& ntf) { NotifyAchievementLeader(ntf); });
    mHub.AddTypedNotification<PkgCS::CSVersionCheckNotify>(
        [this](const PkgCS::CSVersionCheckNotify& ntf) { NotifyVersionUpdate(ntf); });
    mHub.AddTypedNotification<PkgCS::CSKoVipNtf>([this](const PkgCS::CSKoVipNtf& ntf) { NotifyKoVip(ntf); });
    mHub.AddTypedNotification<PkgCS::CSCpAccountLevel>(
        [this](const PkgCS::CSCpAccountLevel& ntf) { NotifyCpVip(ntf); });
    mHub.AddTypedNotification<PkgCS::CSDailyStageQuestDataNtf>(
        [this](const PkgCS::CSDailyStageQuestDataNtf& ntf) { NotifyDailyStageQuest(ntf); });
    // The payload is a bare 32-bit number, a type that says nothing about its command, so the
    // command itself is the template argument.
    mHub.AddTypedNotification<PkgCS::kCmdCpWoCardNtf>([this](const std::uint32_t& card) { NotifyCpWoCard(card); });
    mHub.AddTypedNotification<PkgCS::CSBattleTipsNtf>(
        [this](const PkgCS::CSBattleTipsNtf& ntf) { BattleTipsNotify(ntf); });
    mHub.AddTypedNotification<PkgCS::CSBossMapFriendNtf>(
        [this](const PkgCS::CSBossMapFriendNtf& ntf) { GetBossMapFriendNtf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSBossMapNtf>([this](const PkgCS::CSBossMapNtf& ntf) { GetBossMapNtf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSLoginCfgDataNtf>(
        [this](const PkgCS::CSLoginCfgDataNtf& ntf) { NotifyLoginConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActivitySiteNtf>(
        [this](const PkgCS::CSActivitySiteNtf& ntf) { NotifyActivityWebSite(ntf); });
    mHub.AddTypedNotification<PkgCS::CSInviteBackFlowInfoNtf>(
        [this](const PkgCS::CSInviteBackFlowInfoNtf& ntf) { NotifyBackFlowInfo(ntf); });
    mHub.AddTypedNotification<PkgCS::CSBonusStageNtf>(
        [this](const PkgCS::CSBonusStageNtf& ntf) { NotifyBonusStageStart(ntf); });
}

// ---- Base information ----

void BaseInfoService::NotifyBaseInfo(const PkgCS::CSAttributeNtf& ntf) {
    // This is the only player check for the whole record: ApplyAttribute dereferences the player
    // without testing it again.
    if (mHub.GetPlayer() == nullptr || ntf.attribute.attrCount <= 0) return;
    const int count = InfoCount(ntf.attribute.attrCount, kMaxAttributes);
    // Applied in record order, so when a keyword occurs twice the later entry is applied on top of
    // the earlier one.
    for (int i = 0; i < count; ++i) ApplyAttribute(ntf.attribute.attrs[i]);
}

void BaseInfoService::ApplyAttribute(const PkgCS::attrdata& attr) {
    // The keyword tells which member of the value is meaningful. A case must read only the member
    // that belongs to its keyword, since nothing else in the record marks which one was filled.
    const PkgCS::attrdataunion& v = attr.value;
    Player& player = *mHub.GetPlayer();
    switch (attr.keyword) {
        case 0:
            player.RefreshHeartInfoByNotify(v.heartdata);
            break;
        case 1:
            player.RefreshGoldByServer(v.moneydata);
            break;
        case 2:
            player.SetLevelData(v.leveldata);
            break;
        case 3:
            player.SetItemData(v.itemdata);
            // Posted after the items are stored, so a listener that reacts at once reads the new
            // data. This event goes straight to the GUI manager, while the others in this class go
            // through the hub's PostGuiEvent.
            PostFrameworkGuiEvent(GameEvent_ItemsChanged);
            break;
        case 5:
            // This value belongs to the hub, not to the player.
            mHub.SetServerSequenceFloor(v.value5);
            break;
        case 7:
            player.SetGoldHeartNum(v.goldenheartdata);
            break;
        case 8:
            player.RefreshDiamondByServer(v.diamonddata);
            break;
        case 9:
            player.SetSkinLockData(v.skinlockdata);
            break;
        case 10:
            // Only the second status word is used here, and it is stored before the event
            // announces it.
            player.UpdateNewPlayerSepecial(v.statusmark.statusWords[1]);
            mHub.PostGuiEvent(GameEvent_NewPlayerFlags);
            break;
        case 12:
            player.UpdatePveData(v.value12);
            break;
        case 13:
            // The rating system can be absent; the mark is then dropped and not kept for later.
            if (player.GetRateSystem() != nullptr) player.GetRateSystem()->SetEvaluateMark(v.evaluatemark);
            break;
        case 14:
            player.mInviteMark = v.invitemark;
            break;
        case 16:
            player.RefreshPVPData(v.pvpdata);
            break;
        case 17:
            player.SetRandomItemData(v.randomitem);
            break;
        case 18:
            player.SetWeekRewardInfo(v.weekreward);
            break;
        case 20:
            player.SetBossData(v.pvedata);
            break;
        case 21:
            player.SetPetAttrData(v.petattr);
            break;
        case 23:
            player.SetMaxStageData(v.maxstageinfo);
            break;
        case 24:
            player.SetStageItemData(v.stageitemdata);
            break;
        case 27:
            player.RefreshStoreScoreByServer(v.storescoredata);
            break;
        case 30:
            player.SetStageRandomItemData(v.stagerandomitem);
            break;
        case 31:
            player.SetNameIconData(v.nameicondata);
            break;
        case 37:
            if (player.GetPetSkillSystem() != nullptr)
                player.GetPetSkillSystem()->SetWeekFreeSkillInfo(v.weekfreefullskilldata);
            break;
        case 41:
            player.SetPvpTicketData(v.pvpticketdata);
            break;
        case 42: {
            WeekGameSystem& week = player.GetWeekGameSystem();
            // The ticket count is passed on by itself before the full record, which contains it
            // too, is stored.
            week.OnTicketsCountNtf(static_cast<int>(v.weeklymatchdata.ticketCount));
            week.SetWeeklyMatchData(v.weeklymatchdata);
            ubxDebug("WeekGame SetFinishedStageID :%d \n", static_cast<int>(v.weeklymatchdata.finishedStageId));
            break;
        }
        case 43: {
            const PkgCS::newgiftdata& gift = v.newgiftdata;
            // Both flags are true for exactly 1; any other value, including 2, counts as false.
            // The item count is clamped to 20 because the items go along as a plain array whose
            // length the receiver knows only from that count.
            player.SetNewPlayerRewardInfo(gift.value1 == 1, gift.value2 == 1, InfoCount(gift.itemsCount, kMaxGiftItems),
                                          gift.items, gift.value3);
            break;
        }
        case 44:
            player.GetWeekGameSystem().SetWeeklyRankRewardInfo(v.weeklymatchweekreward);
            break;
        default:
            break;  // kinds the client does not keep
    }
}

// ---- Achievements ----

void BaseInfoService::NotifyAchievement(const PkgCS::achievement& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    const int count = InfoCount(ntf.achievementsCount, kMaxAchievements);
    for (int i = 0; i < count; ++i) {
        const PkgCS::achievementdata& entry = ntf.achievements[i];
        int level = 0;
        // The check has to come before SetAchData: at this point the player still holds the data
        // from before this entry. Storing first would leave the check nothing older to look at.
        if (player->CheckAchievementUnlockStatus(entry, level)) OfferBestAchievement(entry.achievementId, level);
        player->SetAchData(entry);
    }
}

void BaseInfoService::OfferBestAchievement(std::uint32_t index, int level) {
    // -1 means that no achievement is kept. It needs its own test, because cast to unsigned it
    // would rank as 100, and an unlisted achievement, also 100, could then never become the first
    // one kept.
    const std::int32_t kept = mHub.mBestAchievementIndex;
    // For example, with 9 kept (priority 3), an offer of 10 (priority 1) replaces it, and a
    // following 11 (priority 2) does not.
    if (kept == -1 || AchievementPriority(index) < AchievementPriority(static_cast<std::uint32_t>(kept))) {
        // Index and level are written together, so the level always belongs to the kept
        // achievement.
        mHub.mBestAchievementIndex = static_cast<std::int32_t>(index);
        mHub.mBestAchievementValue = level;
    }
}

void BaseInfoService::NotifyAchievementLeader(const PkgCS::CSAchievementLeader& ntf) {
    Player* player = mHub.GetPlayer();
    if (player != nullptr && player->GetAchievementLeader() != nullptr)
        player->GetAchievementLeader()->RefreshData(ntf);
}

void BaseInfoService::NotifyGetMedalInfo(const PkgCS::CSRankRewardNotify& ntf) {
    Player* player = mHub.GetPlayer();
    // A nonzero result discards the record, leaving the earlier medal information in place and
    // requesting no pictures.
    if (ntf.result != 0 || player == nullptr) return;
    player->SetMedalInfo(ntf);
    player->RequestWeekRankPic();
}

// ---- Daily sign-in and quests ----

void BaseInfoService::NotifyDailySignIn(const PkgCS::CSDailySignInDataNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // Collected in field order, so mDailySignIn[0] holds value1 and mDailySignIn[5] holds value6.
    const std::uint32_t values[6] = {ntf.value1, ntf.value2, ntf.value3, ntf.value4, ntf.value5, ntf.value6};
    for (int i = 0; i < 6; ++i) player->mDailySignIn[i] = static_cast<std::int32_t>(values[i]);
    // Cleared first, so a notification with another activity type, or without a bonus reward,
    // leaves 0 and not the amount from an earlier one.
    player->mSignInBonus = 0;
    const PkgCS::ActivityDataElem& activity = ntf.activity.elem;
    // The log-in reward data is read only once the type confirms that this is what the activity
    // carries.
    if (activity.activityType == kLoginRewardActivity) {
        const PkgCS::VeyLoginReward& login = activity.activity.VeyLoginReward;
        const std::uint32_t count = std::min(login.rewardsCount, kMaxLoginRewards);
        for (std::uint32_t i = 0; i < count; ++i) {
            // The first match wins. Rewards of kinds 2, 1 and 1 with amounts 50, 30 and 80 give a
            // bonus of 30.
            if (login.rewards[i].rewardType == kSignInBonusReward) {
                player->mSignInBonus = static_cast<std::int32_t>(login.rewards[i].rewardCount);
                break;
            }
        }
    }
    // A new day: no share is pending any more.
    mHub.ClearShareQueue();
    // Share state is held in two places, the hub's queue and the player's status, and both are
    // cleared together.
    player->ClearShareStatus();
}

void BaseInfoService::NotifyDailySignInConf(const PkgCS::CSDailySignInConfNtf& ntf) {
    if (Player* player = mHub.GetPlayer()) player->mSignInConf = ntf;
}

void BaseInfoService::NotifyDailyStageQuest(const PkgCS::CSDailyStageQuestDataNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // Kind 0 selects the first quest; every other kind selects the second.
    DailyQuest* quest = player->GetDailyQuest(ntf.questKind == 0 ? 0 : 1);
    if (ntf.hasCurrentTask == 1) {
        quest->SetCurrentTask(static_cast<int>(ntf.value1), ntf.currentTask);
    } else {
        // -1 marks the absence of a current task, so the task from an earlier notification does
        // not linger.
        quest->mCurTaskId = -1;
    }
    // The clamped count also limits the completed index below. A tasksCount of 40 becomes 10, so
    // index 9 is accepted and index 12 is not.
    const std::uint32_t tasks = std::min(ntf.tasksCount, kMaxQuestTasks);
    if (ntf.completedIndex == kNoCompletedTask) {
        quest->mCompletedTaskId = -1;
    } else if (ntf.completedIndex < tasks) {
        // With 3 tasks, index 2 takes the last one, while index 3 falls to the last branch, which
        // only logs and leaves the completed task as it was.
        quest->SetCompletedTask(ntf.tasks[ntf.completedIndex]);
        mHub.PostGuiEvent(GameEvent_QuestCompleted);
    } else {
        // An index past the tasks names nothing the record holds.
        ubxDebug("GameNetHandler: completed quest %u past the %u tasks; ignored", ntf.completedIndex, tasks);
    }
    // Sent in all three cases and after the quest's fields are updated. A completion therefore
    // posts two events, GameEvent_QuestCompleted first.
    mHub.PostGuiEvent(GameEvent_QuestChanged);
}

// ---- Log-in configuration ----

void BaseInfoService::NotifyLoginConfig(const PkgCS::CSLoginCfgDataNtf& ntf) {
    Player* player = mHub.GetPlayer();
    // The recall system is checked once for the whole record, and type 2 below relies on that.
    // Without it no entry is applied, whatever its type.
    if (player == nullptr || player->GetCallBackSystem() == nullptr || ntf.configCount <= 0) return;
    const int count = InfoCount(ntf.configCount, kMaxLoginConfigs);
    for (int i = 0; i < count; ++i) {
        const PkgCS::CSLoginConfigData& entry = ntf.configs[i];
        // Most types use only this signed value; type 4 adds the two long values, and type 16 uses
        // the text instead.
        const auto value = static_cast<std::int32_t>(entry.intValue);
        switch (entry.configType) {
            case 2:
                player->GetCallBackSystem()->OnCallBackSingleRewardConf(value);
                break;
            case 4:
                if (ConfigCenter::self == nullptr) return;
                ConfigCenter::SetHoliday(static_cast<eHolidayDef>(value), entry.longValue1, entry.longValue2);
                mHub.PostGuiEvent(GameEvent_HolidayChanged);
                break;
            case 5:
                player->GetPuzzleSystem().mPetAttackDivisor = value;
                break;
            case 6:
                player->GetPuzzleSystem().mFruitAttackDivisor = value;
                break;
            case 7:
                player->GetPuzzleSystem().mRankCacheSeconds = value;
                break;
            case 12:
                player->GetPuzzleSystem().mConditionFailSetting = value;
                break;
            case 8:
                // This switch can only be turned on here: a value other than 1 leaves it
                // unchanged. Type 15 differs, as it follows the value both ways.
                if (value == 1) player->mLoginSwitch8 = true;
                break;
            case 9:
                // The pet-skill setting is the diamonds a skill upgrade costs.
                if (player->GetPetSkillSystem() != nullptr) {
                    player->GetPetSkillSystem()->mLoginSetting = value;
                    player->GetPetSkillSystem()->mUpgradePrice = value;
                }
                break;
            case 15:
                player->mLoginSwitch15 = value == 1;
                break;
            case 16:
                player->mLoginText16 = RecordText(entry.textValue);
                break;
            case 17:
                player->GetWeekGameSystem().mLoginSetting = value;
                break;
            default:
                break;
        }
    }
}

// ---- Version notice ----

void BaseInfoService::NotifyVersionUpdate(const PkgCS::CSVersionCheckNotify& ntf) {
    // Any other result, 0 included, ends here before the world data is touched.
    if (ntf.checkResult != 1 && ntf.checkResult != -1) return;
    // Create has to come before the use of self on the next line. No player is needed, since this
    // notice can arrive before anyone is signed in.
    WorldData::Create();
    WorldData::self->mUpdateCheckPending = true;
    const int text = ntf.checkResult == 1 ? kTextUpdateNeeded : kTextVersionRefused;
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, &GameNetHandler::KickBack, nullptr);
}

// ---- Small account states ----

void BaseInfoService::NotifyKoVip(const PkgCS::CSKoVipNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    player->mImVipFlag = ntf.vipFlag != 0;
    player->mImSuperVip = ntf.superVipFlag != 0;
    player->mImVipSecond = ntf.vipFlag3 != 0;
    // Receives the same two flags that were just stored in the player's fields; the third flag is
    // not passed on. Keep the two places in step when changing either.
    player->SetKoVipFlags(ntf.vipFlag != 0, ntf.superVipFlag != 0);
    player->mImVipLevel = ntf.vipLevel;
    player->mImVip = ntf.vipValue;
}

void BaseInfoService::NotifyCpVip(const PkgCS::CSCpAccountLevel& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // Tells a level that has arrived as zero apart from one that has not arrived yet, which the
    // values alone could not show.
    player->mChatVipReceived = true;
    player->mChatVipFlag = ntf.levelFlag != 0 ? 1 : 0;
    player->mChatVipWords[0] = static_cast<std::int32_t>(ntf.levelValue1);
    player->mChatVipWords[1] = static_cast<std::int32_t>(ntf.levelValue2);
}

void BaseInfoService::NotifyCpWoCard(std::uint32_t card) {
    if (Player* player = mHub.GetPlayer()) player->mChatCard = static_cast<std::int32_t>(card);
}

void BaseInfoService::BattleTipsNotify(const PkgCS::CSBattleTipsNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    PlayerTips& tips = player->GetPlayerTips();
    // There is room for one tip only: a new notification overwrites the identifier and both texts
    // of the one before.
    tips.mWaitingId = static_cast<std::int32_t>(ntf.tipsId);
    tips.mText = RecordText(ntf.caption);
    tips.mSecondText = RecordText(ntf.content);
}

void BaseInfoService::GetBossMapFriendNtf(const PkgCS::CSBossMapFriendNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player != nullptr && player->GetBossMapSystem() != nullptr)
        player->GetBossMapSystem()->RefreshBossMapFriendInfo(ntf.page);
}

void BaseInfoService::GetBossMapNtf(const PkgCS::CSBossMapNtf& ntf) {
    Player* player = mHub.GetPlayer();
    // The entries go along as a plain array, so the clamped count is what keeps the receiver
    // within it.
    if (player != nullptr && player->GetBossMapSystem() != nullptr)
        player->GetBossMapSystem()->RefreshBossMapInfo(InfoCount(ntf.entryCount, kMaxBossMapEntries), ntf.entries);
}

void BaseInfoService::NotifyActivityWebSite(const PkgCS::CSActivitySiteNtf& ntf) {
    // The pointer from c_str() refers to text that is not kept here, so it is meant for use during
    // this call only.
    if (Player* player = mHub.GetPlayer()) player->SetActivityWebSite(RecordText(ntf.siteUrl).c_str());
}

void BaseInfoService::NotifyBackFlowInfo(const PkgCS::CSInviteBackFlowInfoNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // Any nonzero value sets the flag, while the second value is stored unchanged.
    player->mReturningFlag = ntf.value1 != 0;
    player->mReturningWord = ntf.value2;
}

void BaseInfoService::NotifyBonusStageStart(const PkgCS::CSBonusStageNtf& ntf) {
    // Only the stage id is noted here, and a later notification replaces it; nothing is started by
    // this method.
    if (Player* player = mHub.GetPlayer()) player->mPendingBonusStageId = ntf.bonusStageId;
}

}  // namespace VeyGame
