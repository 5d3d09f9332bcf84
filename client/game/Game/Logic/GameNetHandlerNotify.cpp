// The hub's notification table and the account notifications.
#include <algorithm>
#include <cstring>

#include "AchievementLeader.h"
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PageHooks.h"
#include "PetSkillSystem.h"
#include "Prompts.h"
#include "RecordText.h"
#include "VeyGameConfig.h"
#include "WorldData.h"
#include "ZoCSSocketService.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::size_t kRankPageRows = 30;
constexpr int kMaxLoginConfigs = 64;

constexpr int kTextUpdateNeeded = 530009;
constexpr int kTextVersionRefused = 530010;

// The priority of a newly unlocked achievement (lower wins).
int AchievementPriority(std::uint32_t index) {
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
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
}

int Clamp(std::int64_t count, int bound) {
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, bound)));
}

}  // namespace

void GameNetHandler::AddNotification(unsigned command, NotifyHandler handler) {
    ZoCSSocketService::GetInstance()->AddNotification(
        command, new ZoMemberSlot3<GameNetHandler, unsigned, unsigned char*, unsigned>(this, handler));
}

void GameNetHandler::AddNotificationSlot(unsigned command, ZoSlotBase3<unsigned, unsigned char*, unsigned>* slot) {
    ZoCSSocketService::GetInstance()->AddNotification(command, slot);
}

namespace {
// A notification whose arrival is all it says.
class BareNotifySlot : public ZoSlotBase3<unsigned, unsigned char*, unsigned> {
public:
    BareNotifySlot(GameNetHandler* hub, std::function<void()> reader) : mHub(hub), mReader(std::move(reader)) {}
    void Invoke(unsigned, unsigned char*, unsigned) override { mReader(); }
    void* GetThis() override { return mHub; }

private:
    GameNetHandler* mHub;
    std::function<void()> mReader;
};
}  // namespace

void GameNetHandler::AddBareNotification(unsigned command, std::function<void()> reader) {
    AddNotificationSlot(command, new BareNotifySlot(this, std::move(reader)));
}

void GameNetHandler::AddAllNotification() {
    AddNotification(PkgCS::kCmdCompressedNtf, &GameNetHandler::NotifyCompress);
    AddNotification(PkgCS::kCmdAttributeNtf, &GameNetHandler::NotifyBaseInfo);
    AddNotification(PkgCS::kCmdRankRewardNotify, &GameNetHandler::NotifyGetMedalInfo);
    AddNotification(PkgCS::kCmdAchievementNtf, &GameNetHandler::NotifyAchievement);
    AddNotification(PkgCS::kCmdAchievementSecondNtf, &GameNetHandler::NotifyAchievement);
    AddNotification(PkgCS::kCmdKickOffNtf, &GameNetHandler::KickOff);
    AddNotification(PkgCS::kCmdDailySignInDataNtf, &GameNetHandler::NotifyDailySignIn);
    AddNotification(PkgCS::kCmdDailySignInConfNtf, &GameNetHandler::NotifyDailySignInConf);
    AddNotification(PkgCS::kCmdActivityCenterAddOldActNtf, &GameNetHandler::NotifyAddOldActivity);
    AddNotification(PkgCS::kCmdActivityMarkNtf, &GameNetHandler::NotifyActivityMark);
    AddNotification(PkgCS::kCmdProductListNtf, &GameNetHandler::NotifyIapProductList);
    ZoCSSocketService::GetInstance()->AddErrorNotification(
        new ZoMemberSlot2<GameNetHandler, int, const char*>(this, &GameNetHandler::ErrorNotification));
    AddNotification(PkgCS::kCmdRankGetNtf, &GameNetHandler::NotifyRank);
    AddNotification(PkgCS::kCmdStageSmallMapRankNtf, &GameNetHandler::NotifySmallMapRank);
    AddNotification(PkgCS::kCmdStageGetSmallMapUnlockedFriendsNtf, &GameNetHandler::NotifySmallMapFriends);
    AddNotification(PkgCS::kCmdFriendDeleteNtf, &GameNetHandler::NotifyDeleteFriend);
    AddNotification(PkgCS::kCmdFriendReloadNtf, &GameNetHandler::NotifyReloadFriend);
    AddNotification(PkgCS::kCmdAchievementLeader, &GameNetHandler::NotifyAchievementLeader);
    AddNotification(PkgCS::kCmdVersionCheckNotify, &GameNetHandler::NotifyVersionUpdate);
    AddNotification(PkgCS::kCmdKoVipNtf, &GameNetHandler::NotifyKoVip);
    AddNotification(PkgCS::kCmdCpAccountLevel, &GameNetHandler::NotifyCpVip);
    AddNotification(PkgCS::kCmdInviteConfigNtf, &GameNetHandler::NotifyInviteConfig);
    AddNotification(PkgCS::kCmdInviteRewardNtf, &GameNetHandler::InviteRewardNtf);
    AddNotification(PkgCS::kCmdDailyStageQuestDataNtf, &GameNetHandler::NotifyDailyStageQuest);
    AddNotification(PkgCS::kCmdRandomItemPriceNtf, &GameNetHandler::NotifyRandomItemPrice);
    AddNotification(PkgCS::kCmdPveRewardNtf, &GameNetHandler::NotifyPveAward);
    AddNotification(PkgCS::kCmdCpWoCardNtf, &GameNetHandler::NotifyCpWoCard);
    AddNotification(PkgCS::kCmdBattleTipsNtf, &GameNetHandler::BattleTipsNotify);
    AddNotification(PkgCS::kCmdBossMapFriendNtf, &GameNetHandler::GetBossMapFriendNtf);
    AddNotification(PkgCS::kCmdBossMapNtf, &GameNetHandler::GetBossMapNtf);
    AddNotification(PkgCS::kCmdLoginCfgDataNtf, &GameNetHandler::NotifyLoginConfig);
    AddNotification(PkgCS::kCmdStageMoneyNtf, &GameNetHandler::NotifyStageMoney);
    AddNotification(PkgCS::kCmdStageMoneyAdditionNtf, &GameNetHandler::NotifyStageMoneyAddtion);
    AddNotification(PkgCS::kCmdUnsteadinessDataNtf, &GameNetHandler::NotifyUnsteadinessData);
    AddNotification(PkgCS::kCmdActivitySiteNtf, &GameNetHandler::NotifyActivityWebSite);
    AddNotification(PkgCS::kCmdUserVipInfoNtf, &GameNetHandler::NotifyFriendVipInfoAdditional);
    AddNotification(PkgCS::kCmdInviteBackFlowInfoNtf, &GameNetHandler::NotifyBackFlowInfo);
    AddNotification(PkgCS::kCmdBonusStageNtf, &GameNetHandler::NotifyBonusStageStart);
    // Level-mode stage rows of the table.
    AddStageNotifications();
    // The shop, mail, pet, nearby-player and activity units.
    AddFeatureNotifications();
    // Weekly contest, live matches and challenges.
    mWeek->AddNotifications();
    mMatch->AddNotifications();
    mChallenges->AddNotifications();
}

// ---- Base information ----

void GameNetHandler::NotifyBaseInfo(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSAttributeNtf*>(data);
    if (!mPlayer || ntf->attribute.attrCount <= 0) return;
    const int count = Clamp(ntf->attribute.attrCount, 20);
    for (int i = 0; i < count; ++i) ApplyAttribute(ntf->attribute.attrs[i]);
}

void GameNetHandler::ApplyAttribute(const PkgCS::attrdata& attr) {
    const PkgCS::attrdataunion& v = attr.value;
    Player& player = *mPlayer;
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
            PostFrameworkGuiEvent(GameEvent_ItemsChanged);
            break;
        case 5:
            mServerSeqFloor = v.value5;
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
            player.UpdateNewPlayerSepecial(v.statusmark.statusWords[1]);
            PostGuiEvent(GameEvent_NewPlayerFlags);
            break;
        case 12:
            player.UpdatePveData(v.value12);
            break;
        case 13:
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
            week.OnTicketsCountNtf(static_cast<int>(v.weeklymatchdata.ticketCount));
            week.SetWeeklyMatchData(v.weeklymatchdata);
            ubxDebug("WeekGame SetFinishedStageID :%d \n", static_cast<int>(v.weeklymatchdata.finishedStageId));
            break;
        }
        case 43: {
            const PkgCS::newgiftdata& gift = v.newgiftdata;
            player.SetNewPlayerRewardInfo(gift.value1 == 1, gift.value2 == 1, Clamp(gift.itemsCount, 20), gift.items,
                                          gift.value3);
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

void GameNetHandler::NotifyAchievement(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::achievement*>(data);
    if (!mPlayer) return;
    const int count = Clamp(ntf->achievementsCount, 50);
    for (int i = 0; i < count; ++i) {
        const PkgCS::achievementdata& entry = ntf->achievements[i];
        int level = 0;
        if (mPlayer->CheckAchievementUnlockStatus(entry, level)) OfferBestAchievement(entry.achievementId, level);
        mPlayer->SetAchData(entry);
    }
}

void GameNetHandler::OfferBestAchievement(std::uint32_t index, int level) {
    if (mBestAchievementIndex == -1 ||
        AchievementPriority(index) < AchievementPriority(static_cast<std::uint32_t>(mBestAchievementIndex))) {
        mBestAchievementIndex = static_cast<std::int32_t>(index);
        mBestAchievementValue = level;
    }
}

// ---- Friends' ranks ----

void GameNetHandler::ClearAllRankEntries(bool weekly) {
    mPlayer->ClearRankInfo();
    if (mPlayer->GetChallengeSystem() != nullptr) mPlayer->GetChallengeSystem()->ClearRankInfo();
    mPlayer->GetPuzzleSystem().ClearRankInfo();
    if (weekly) mPlayer->GetWeekGameSystem().ClearRankInfo();
    PostGuiEvent(GameEvent_RanksCleared);
    PostGuiEvent(GameEvent_RanksReloaded);
}

bool GameNetHandler::MergeRankPage(const PkgCS::RankPage& page) {
    mPlayer->RefreshRankInfo(page);
    mPlayer->GetWeekGameSystem().RefreshWeekGameRank(page);
    if (mPlayer->GetChallengeSystem() != nullptr) mPlayer->GetChallengeSystem()->RefreshPVPRankInfo(page);
    // A page led by a stand-in row (an open id under 4 characters) ends the list.
    return !(page.rowCount > 0 && std::strlen(page.rows[0].base.openId) < 4);
}

bool GameNetHandler::MergeRankRows(const PkgCS::PlayerBaseInfo* rows, int count, std::int32_t eventPerPage) {
    auto page = std::make_unique<PkgCS::RankPage>();
    for (int start = 0; start < count; start += static_cast<int>(kRankPageRows)) {
        page->construct();
        page->rowCount = std::min(count - start, static_cast<int>(kRankPageRows));
        for (int i = 0; i < page->rowCount; ++i) page->rows[i] = rows[start + i];
        const bool more = MergeRankPage(*page);
        if (eventPerPage != 0) PostGuiEvent(eventPerPage);
        if (!more) return false;
    }
    return true;
}

void GameNetHandler::NotifyRank(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSRankGetNtf*>(data);
    const bool reloadOnEntry = mRankReload;
    const bool hasRows = ntf->page.rowCount > 0;
    if (mPlayer) {
        if (mRankReload && hasRows) {
            mRankReload = false;
            ClearAllRankEntries(false);
        }
        if (ntf->rankKind == 2) {
            if (mPlayer->GetChallengeSystem() != nullptr)
                mPlayer->GetChallengeSystem()->RefreshPVPFirstRankInfo(ntf->firstPlayerValue, ntf->firstPlayer);
            if (mPlayer->GetRankCount() == 0) ReqRank(7, -1);
        } else if (ntf->rankKind == 0) {
            mPlayer->RefreshFirstRankInfo(ntf->firstPlayerValue, ntf->firstPlayer);
        }
        if (!MergeRankPage(ntf->page)) return;
    } else if (hasRows && std::strlen(ntf->page.rows[0].base.openId) < 4) {
        return;
    }
    if (reloadOnEntry && !mRankReload && mPlayer) {
        PostGuiEvent(GameEvent_FriendRanksReady);
        PostGuiEvent(GameEvent_RanksMerged);
    }
}

void GameNetHandler::NotifySmallMapRank(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSStageSmallMapRankNtf*>(data);
    if (!mPlayer) return;
    if (!MergeMapAreaRows(ntf->rows, ntf->rowCount)) return;
    mPlayer->GetPuzzleSystem().RefreshSmallMapRankInfo(ntf);
}

void GameNetHandler::NotifySmallMapFriends(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf*>(data);
    if (!mPlayer) return;
    if (!MergeMapAreaRows(ntf->rows, ntf->rowCount)) return;
    mPlayer->GetPuzzleSystem().RefreshStageRankInfo(ntf);
}

bool GameNetHandler::MergeMapAreaRows(const PkgCS::PlayerBaseInfo* rows, int count) {
    if (mRankReload) {
        mRankReload = false;
        ClearAllRankEntries(false);
    }
    if (mPlayer->GetRankCount() == 0) ReqRank(7, -1);
    // The record holds at most one page of rows.
    return MergeRankRows(rows, Clamp(count, static_cast<int>(kRankPageRows)), 0);
}

void GameNetHandler::NotifyDeleteFriend(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSFriendDeleteNtf*>(data);
    if (!mPlayer) return;
    std::vector<std::string> openIds;
    const int count = Clamp(ntf->openIdCount, 30);
    for (int i = 0; i < count; ++i) openIds.emplace_back(ntf->openIds[i], strnlen(ntf->openIds[i], 64));
    mPlayer->DeleteRankInfo(openIds);
}

void GameNetHandler::NotifyReloadFriend(unsigned, unsigned char*, unsigned) { mRankReload = true; }

// ---- Log-in configuration ----

void GameNetHandler::NotifyLoginConfig(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSLoginCfgDataNtf*>(data);
    if (!mPlayer || mPlayer->GetCallBackSystem() == nullptr || ntf->configCount <= 0) return;
    const int count = Clamp(ntf->configCount, kMaxLoginConfigs);
    for (int i = 0; i < count; ++i) {
        const PkgCS::CSLoginConfigData& entry = ntf->configs[i];
        const auto value = static_cast<std::int32_t>(entry.intValue);
        switch (entry.configType) {
            case 2:
                mPlayer->GetCallBackSystem()->OnCallBackSingleRewardConf(value);
                break;
            case 4:
                if (ConfigCenter::self == nullptr) return;
                ConfigCenter::SetHoliday(static_cast<eHolidayDef>(value), entry.longValue1, entry.longValue2);
                PostGuiEvent(GameEvent_HolidayChanged);
                break;
            case 5:
                mPlayer->GetPuzzleSystem().mPetAttackDivisor = value;
                break;
            case 6:
                mPlayer->GetPuzzleSystem().mFruitAttackDivisor = value;
                break;
            case 7:
                mPlayer->GetPuzzleSystem().mRankCacheSeconds = value;
                break;
            case 12:
                mPlayer->GetPuzzleSystem().mConditionFailSetting = value;
                break;
            case 8:
                if (value == 1) mPlayer->mLoginSwitch8 = true;
                break;
            case 9:
                // The pet-skill setting is the diamonds a skill upgrade costs.
                if (mPlayer->GetPetSkillSystem() != nullptr) {
                    mPlayer->GetPetSkillSystem()->mLoginSetting = value;
                    mPlayer->GetPetSkillSystem()->mUpgradePrice = value;
                }
                break;
            case 15:
                mPlayer->mLoginSwitch15 = value == 1;
                break;
            case 16:
                mPlayer->mLoginText16 = RecordText(entry.textValue);
                break;
            case 17:
                mPlayer->GetWeekGameSystem().mLoginSetting = value;
                break;
            default:
                break;
        }
    }
}

// ---- Daily sign-in ----

void GameNetHandler::NotifyDailySignIn(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSDailySignInDataNtf*>(data);
    if (!mPlayer) return;
    const std::uint32_t values[6] = {ntf->value1, ntf->value2, ntf->value3, ntf->value4, ntf->value5, ntf->value6};
    for (int i = 0; i < 6; ++i) mPlayer->mDailySignIn[i] = static_cast<std::int32_t>(values[i]);
    mPlayer->mSignInBonus = 0;
    // The activity is read as the server lays it out: a u32 kind, a u32 count, then 8-byte entries
    // (a 16-bit kind, a u32 value at byte 4); the count never reaches past the record.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&ntf->activity);
    std::uint32_t kind = 0;
    std::uint32_t count = 0;
    std::memcpy(&kind, bytes, 4);
    std::memcpy(&count, bytes + 4, 4);
    if (kind == 3) {
        const std::uint32_t room = static_cast<std::uint32_t>((sizeof ntf->activity - 8) / 8);
        for (std::uint32_t i = 0; i < std::min(count, room); ++i) {
            std::uint16_t entryKind = 0;
            std::uint32_t value = 0;
            std::memcpy(&entryKind, bytes + 8 + 8 * i, 2);
            std::memcpy(&value, bytes + 8 + 8 * i + 4, 4);
            if (entryKind == 1) {
                mPlayer->mSignInBonus = static_cast<std::int32_t>(value);
                break;
            }
        }
    }
    // A new day: no share is pending any more.
    mFriends->ClearShareQueue();
    mPlayer->ClearShareStatus();
}

void GameNetHandler::NotifyDailySignInConf(unsigned, unsigned char* data, unsigned) {
    if (mPlayer) mPlayer->mSignInConf = *reinterpret_cast<const PkgCS::CSDailySignInConfNtf*>(data);
}

// ---- Version, products and activities ----

void GameNetHandler::NotifyVersionUpdate(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSVersionCheckNotify*>(data);
    if (ntf->checkResult != 1 && ntf->checkResult != -1) return;
    WorldData::Create();
    WorldData::self->mUpdateCheckPending = true;
    const int text = ntf->checkResult == 1 ? kTextUpdateNeeded : kTextVersionRefused;
    ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, &GameNetHandler::KickBack, nullptr);
}

void GameNetHandler::NotifyIapProductList(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSProductListNtf*>(data);
    const int count = Clamp(ntf->productCount, 20);
    std::vector<int> values1;
    std::vector<int> values2;
    std::vector<PkgCS::ProductContrl> controls;
    for (int i = 0; i < count; ++i) {
        values1.push_back(static_cast<int>(ntf->values1[i]));
        values2.push_back(static_cast<int>(ntf->values2[i]));
        controls.push_back(ntf->controls[i]);
    }
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr)
        ConfigCenter::self->GetVeyGameConfig()->SetServerProductList(values1, values2, controls);
    if (PageHooks* pages = PageHooks::Get()) pages->ResetDiamondShop(count);
}

void GameNetHandler::NotifyAddOldActivity(unsigned command, unsigned char* data, unsigned length) {
    mActivityData->NotifyAddOldActivity(command, data, length);
    mActivityThisFrame = true;
    if (mActivityBurst++ > 0) return;
    SetGetInfoMapValue(5, 1);
    PostGuiEvent(GameEvent_LoginProgress);
}

void GameNetHandler::NotifyActivityMark(unsigned command, unsigned char* data, unsigned length) {
    mActivityData->NotifyActivityMark(command, data, length);
}

// ---- Small account notifications ----

void GameNetHandler::NotifyGetMedalInfo(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSRankRewardNotify*>(data);
    if (ntf->result != 0 || !mPlayer) return;
    mPlayer->SetMedalInfo(*ntf);
    mPlayer->RequestWeekRankPic();
}

void GameNetHandler::NotifyAchievementLeader(unsigned, unsigned char* data, unsigned) {
    if (mPlayer && mPlayer->GetAchievementLeader() != nullptr)
        mPlayer->GetAchievementLeader()->RefreshData(*reinterpret_cast<const PkgCS::CSAchievementLeader*>(data));
}

void GameNetHandler::NotifyKoVip(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSKoVipNtf*>(data);
    if (!mPlayer) return;
    mPlayer->mImVipFlag = ntf->vipFlag != 0;
    mPlayer->mImSuperVip = ntf->superVipFlag != 0;
    mPlayer->mImVipSecond = ntf->vipFlag3 != 0;
    mPlayer->SetKoVipFlags(ntf->vipFlag != 0, ntf->superVipFlag != 0);
    mPlayer->mImVipLevel = ntf->vipLevel;
    mPlayer->mImVip = ntf->vipValue;
}

void GameNetHandler::NotifyCpVip(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSCpAccountLevel*>(data);
    if (!mPlayer) return;
    mPlayer->mChatVipReceived = true;
    mPlayer->mChatVipFlag = ntf->levelFlag != 0 ? 1 : 0;
    mPlayer->mChatVipWords[0] = static_cast<std::int32_t>(ntf->levelValue1);
    mPlayer->mChatVipWords[1] = static_cast<std::int32_t>(ntf->levelValue2);
}

void GameNetHandler::NotifyInviteConfig(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSInviteConfigNtf*>(data);
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    config->inviteTalkValueLimit = static_cast<std::int32_t>(ntf->config.value1);
    config->inviteTalkSkipPercent = static_cast<std::int32_t>(ntf->config.value2);
    config->inviteTalkIntervals.clear();
    for (const PkgCS::FriendNumRange* range : {&ntf->config.range1, &ntf->config.range2, &ntf->config.range3}) {
        config->inviteTalkIntervals.push_back({static_cast<std::int32_t>(range->value1),
                                               static_cast<std::int32_t>(range->value2),
                                               static_cast<std::int32_t>(range->value3)});
    }
}

void GameNetHandler::InviteRewardNtf(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSInviteRewardNtf*>(data);
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    config->inviteRewards.clear();
    const int count = Clamp(ntf->rewardCount, 20);
    for (int i = 0; i < count; ++i) config->inviteRewards.push_back(ntf->rewards[i]);
}

void GameNetHandler::NotifyDailyStageQuest(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSDailyStageQuestDataNtf*>(data);
    if (!mPlayer) return;
    DailyQuest* quest = mPlayer->GetDailyQuest(ntf->questKind == 0 ? 0 : 1);
    if (ntf->hasCurrentTask == 1) {
        quest->SetCurrentTask(static_cast<int>(ntf->value1), ntf->currentTask);
    } else {
        quest->mCurTaskId = -1;
    }
    const std::uint32_t tasks = std::min<std::uint32_t>(ntf->tasksCount, 10);
    if (ntf->completedIndex == 0xFFFFFFFFu) {
        quest->mCompletedTaskId = -1;
    } else if (ntf->completedIndex < tasks) {
        quest->SetCompletedTask(ntf->tasks[ntf->completedIndex]);
        PostGuiEvent(GameEvent_QuestCompleted);
    } else {
        // An index past the tasks names nothing the record holds.
        ubxDebug("GameNetHandler: completed quest %u past the %u tasks; ignored", ntf->completedIndex, tasks);
    }
    PostGuiEvent(GameEvent_QuestChanged);
}

void GameNetHandler::NotifyRandomItemPrice(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSRandomItemPriceNtf*>(data);
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    config->randomPropPrice = static_cast<std::int32_t>(ntf->propPrice);
    config->randomPropCutPrice = static_cast<std::int32_t>(ntf->cutPrice);
}

void GameNetHandler::NotifyPveAward(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSPveRewardNtf*>(data);
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    const int count = Clamp(ntf->configCount, 10);
    for (int i = 0; i < count; ++i) config->SetPveConfig(ntf->configs[i]);
}

void GameNetHandler::NotifyCpWoCard(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    PkgCS::CSCpWoCardNtf card = 0;
    std::memcpy(&card, data, sizeof card);
    mPlayer->mChatCard = static_cast<std::int32_t>(card);
}

void GameNetHandler::BattleTipsNotify(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSBattleTipsNtf*>(data);
    if (!mPlayer) return;
    PlayerTips& tips = mPlayer->GetPlayerTips();
    tips.mWaitingId = static_cast<std::int32_t>(ntf->tipsId);
    tips.mText = RecordText(ntf->caption);
    tips.mSecondText = RecordText(ntf->content);
}

void GameNetHandler::GetBossMapFriendNtf(unsigned, unsigned char* data, unsigned) {
    if (mPlayer && mPlayer->GetBossMapSystem() != nullptr)
        mPlayer->GetBossMapSystem()->RefreshBossMapFriendInfo(
            reinterpret_cast<const PkgCS::CSBossMapFriendNtf*>(data)->page);
}

void GameNetHandler::GetBossMapNtf(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSBossMapNtf*>(data);
    if (mPlayer && mPlayer->GetBossMapSystem() != nullptr)
        mPlayer->GetBossMapSystem()->RefreshBossMapInfo(Clamp(ntf->entryCount, 64), ntf->entries);
}

void GameNetHandler::NotifyStageMoney(unsigned, unsigned char* data, unsigned) {
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr)
        ConfigCenter::self->GetVeyGameConfig()->UpdatePuzzleStageBonus(
            reinterpret_cast<const PkgCS::CSStageMoneyNtf*>(data));
}

void GameNetHandler::NotifyStageMoneyAddtion(unsigned, unsigned char* data, unsigned) {
    if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr)
        ConfigCenter::self->GetVeyGameConfig()->UpdatePuzzleBonus(
            reinterpret_cast<const PkgCS::CSStageMoneyAdditionNtf*>(data));
}

void GameNetHandler::NotifyUnsteadinessData(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSUnsteadinessDataNtf*>(data);
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    const int count = Clamp(ntf->dataCount, 10);
    for (int i = 0; i < count; ++i) {
        if (ntf->data[i].key == 0) config->UpdateStageActivityAdd(static_cast<int>(ntf->data[i].value));
    }
}

void GameNetHandler::NotifyActivityWebSite(unsigned, unsigned char* data, unsigned) {
    if (mPlayer)
        mPlayer->SetActivityWebSite(
            RecordText(reinterpret_cast<const PkgCS::CSActivitySiteNtf*>(data)->siteUrl).c_str());
}

void GameNetHandler::NotifyFriendVipInfoAdditional(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    mPlayer->RefreshRankVipInfo(reinterpret_cast<const PkgCS::UserVipInfoNtf*>(data));
    PostGuiEvent(GameEvent_FriendVip);
}

void GameNetHandler::NotifyBackFlowInfo(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSInviteBackFlowInfoNtf*>(data);
    if (!mPlayer) return;
    mPlayer->mReturningFlag = ntf->value1 != 0;
    mPlayer->mReturningWord = ntf->value2;
}

void GameNetHandler::NotifyBonusStageStart(unsigned, unsigned char* data, unsigned) {
    if (mPlayer) mPlayer->mPendingBonusStageId = reinterpret_cast<const PkgCS::CSBonusStageNtf*>(data)->bonusStageId;
}

}  // namespace VeyGame
