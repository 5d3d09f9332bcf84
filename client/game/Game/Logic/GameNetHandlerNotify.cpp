// The hub's notification table, its activity announcements, and the calls it keeps of the
// base-information service.
#include <functional>
#include <utility>

#include "ActivityData.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "Services/BaseInfoService.h"
#include "Services/ChallengeService.h"
#include "Services/FriendRankService.h"
#include "Services/GameConfigService.h"
#include "Services/MatchService.h"
#include "Services/TypedReply.h"
#include "Services/WeekService.h"
#include "ZoCSSocketService.h"

namespace VeyGame {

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
    AddTypedNotification<PkgCS::CSCompressedNtf>([this](const PkgCS::CSCompressedNtf& ntf) { NotifyCompress(ntf); });
    AddTypedNotification<PkgCS::kCmdKickOffNtf>([this](const PkgCS::CSKickOffNtf& reason) { KickOff(reason); });
    AddTypedNotification<PkgCS::CSActivityCenterAddOldActNtf>(
        [this](const PkgCS::CSActivityCenterAddOldActNtf& ntf) { NotifyAddOldActivity(ntf); });
    AddTypedNotification<PkgCS::CSActivityMarkNtf>(
        [this](const PkgCS::CSActivityMarkNtf& ntf) { NotifyActivityMark(ntf); });
    ZoCSSocketService::GetInstance()->AddErrorNotification(
        new ZoMemberSlot2<GameNetHandler, int, const char*>(this, &GameNetHandler::ErrorNotification));
    // The player's base information and account, the friends' ranks and the game configuration.
    mBaseInfo->AddNotifications();
    mFriendRanks->AddNotifications();
    mGameConfig->AddNotifications();
    // Level-mode stage rows of the table.
    AddStageNotifications();
    // The shop, mail, pet, nearby-player and activity units.
    AddFeatureNotifications();
    // Weekly contest, live matches and challenges.
    mWeek->AddNotifications();
    mMatch->AddNotifications();
    mChallenges->AddNotifications();
}

// ---- Activity announcements ----

void GameNetHandler::NotifyAddOldActivity(const PkgCS::CSActivityCenterAddOldActNtf& ntf) {
    mActivityData->NotifyAddOldActivity(ntf);
    mActivityThisFrame = true;
    if (mActivityBurst++ > 0) return;
    SetGetInfoMapValue(5, 1);
    PostGuiEvent(GameEvent_LoginProgress);
}

void GameNetHandler::NotifyActivityMark(const PkgCS::CSActivityMarkNtf& ntf) { mActivityData->NotifyActivityMark(ntf); }

// ---- Calls of the services kept by the hub ----

void GameNetHandler::OfferBestAchievement(std::uint32_t index, int level) {
    mBaseInfo->OfferBestAchievement(index, level);
}

}  // namespace VeyGame
