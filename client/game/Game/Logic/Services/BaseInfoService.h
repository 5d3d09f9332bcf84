#pragma once

// The base-information service of the request hub.

#include <cstdint>

namespace PkgCS {
struct CSAchievementLeader;
struct CSActivitySiteNtf;
struct CSAttributeNtf;
struct CSBattleTipsNtf;
struct CSBonusStageNtf;
struct CSBossMapFriendNtf;
struct CSBossMapNtf;
struct CSCpAccountLevel;
struct CSDailySignInConfNtf;
struct CSDailySignInDataNtf;
struct CSDailyStageQuestDataNtf;
struct CSInviteBackFlowInfoNtf;
struct CSKoVipNtf;
struct CSLoginCfgDataNtf;
struct CSRankRewardNotify;
struct CSVersionCheckNotify;
struct achievement;
struct attrdata;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The signed-in player's base information and account notifications: the attributes (command
// 253), the achievements (254 and 257) and their leader (718), the medal (303), the daily sign-in
// and its configuration (260, 259), the daily stage quests (1262), the log-in configuration (900),
// the version notice (804), the IM and chat VIP states (809, 904, 726), the battle tips (612), the
// boss map (322, 324), the activity site (750), the returning player (1291) and the pending bonus
// stage (1268). A notification that needs the player changes nothing while nobody is signed in;
// the version notice is shown either way. Owned by the hub, main thread only.
class BaseInfoService {
public:
    // The hub owns the service and outlives it.
    explicit BaseInfoService(GameNetHandler& hub) : mHub(hub) {}

    // Registers the base-information and account notifications with the session.
    void AddNotifications();
    // A newly unlocked achievement becomes the hub's best one when none is kept yet or when its
    // priority is strictly lower (better) than the kept one's.
    void OfferBestAchievement(std::uint32_t index, int level);

    // The readers of the notifications.
    // At most 20 attributes, in order; kinds the client does not keep are skipped.
    void NotifyBaseInfo(const PkgCS::CSAttributeNtf& ntf);
    // At most 50 entries; each is stored whether or not it unlocked a level.
    void NotifyAchievement(const PkgCS::achievement& ntf);
    void NotifyAchievementLeader(const PkgCS::CSAchievementLeader& ntf);
    void NotifyGetMedalInfo(const PkgCS::CSRankRewardNotify& ntf);
    // A new day: the sign-in state, its bonus, and no share pending any more.
    void NotifyDailySignIn(const PkgCS::CSDailySignInDataNtf& ntf);
    void NotifyDailySignInConf(const PkgCS::CSDailySignInConfNtf& ntf);
    void NotifyDailyStageQuest(const PkgCS::CSDailyStageQuestDataNtf& ntf);
    // At most 64 entries, applied in order.
    void NotifyLoginConfig(const PkgCS::CSLoginCfgDataNtf& ntf);
    // Results 1 and -1 show their message, whose button returns to log-in.
    void NotifyVersionUpdate(const PkgCS::CSVersionCheckNotify& ntf);
    void NotifyKoVip(const PkgCS::CSKoVipNtf& ntf);
    void NotifyCpVip(const PkgCS::CSCpAccountLevel& ntf);
    void NotifyCpWoCard(std::uint32_t card);
    void BattleTipsNotify(const PkgCS::CSBattleTipsNtf& ntf);
    void GetBossMapFriendNtf(const PkgCS::CSBossMapFriendNtf& ntf);
    // At most 64 entries.
    void GetBossMapNtf(const PkgCS::CSBossMapNtf& ntf);
    void NotifyActivityWebSite(const PkgCS::CSActivitySiteNtf& ntf);
    void NotifyBackFlowInfo(const PkgCS::CSInviteBackFlowInfoNtf& ntf);
    void NotifyBonusStageStart(const PkgCS::CSBonusStageNtf& ntf);

private:
    // One attribute of the base information; needs the player.
    void ApplyAttribute(const PkgCS::attrdata& attr);

    GameNetHandler& mHub;
};

}  // namespace VeyGame
