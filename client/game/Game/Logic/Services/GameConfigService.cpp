// The game configuration the server sends.
#include "GameConfigService.h"

#include <algorithm>
#include <vector>

#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameNetHandlerCore.h"
#include "PageHooks.h"
#include "TypedReply.h"
#include "VeyGameConfig.h"

namespace VeyGame {

namespace {

// Copies eight kinds of server notification into the tables' VeyGameConfig. AddNotifications ties
// each record type to its reader, and the reader looks the configuration up again through Tables()
// for that one message. Without tables the message is dropped, except that the product list still
// resets the shop page. Array counts from the server go through ConfigCount before they index a
// record. The service holds no state beyond the hub, so a message dropped for lack of tables is
// not replayed from here.
constexpr int kMaxProducts = 20;
constexpr int kMaxInviteRewards = 20;
constexpr int kMaxPveConfigs = 10;
constexpr int kMaxUnsteadyValues = 10;
// The unsteady value that adds to the activity stages.
constexpr std::uint32_t kStageActivityAdd = 0;

// A record's count within its array's bound; a negative count is none.
int ConfigCount(std::int64_t count, int bound) {
    // Both comparisons run in 64 bits, so the cast to int sees a value that already fits. With a
    // bound of 20, a count of 25 gives 20 and a count of -3 gives 0.
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, bound)));
}

// The tables' game configuration, null before the tables are loaded.
VeyGameConfig* Tables() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

}  // namespace

// The lambdas capture this, so the service has to live as long as the hub may call them.
void GameConfigService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSProductListNtf>(
        [this](const PkgCS::CSProductListNtf& ntf) { NotifyIapProductList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSInviteConfigNtf>(
        [this](const PkgCS::CSInviteConfigNtf& ntf) { NotifyInviteConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSInviteRewardNtf>(
        [this](const PkgCS::CSInviteRewardNtf& ntf) { InviteRewardNtf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSRandomItemPriceNtf>(
        [this](const PkgCS::CSRandomItemPriceNtf& ntf) { NotifyRandomItemPrice(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPveRewardNtf>([this](const PkgCS::CSPveRewardNtf& ntf) { NotifyPveAward(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStageMoneyNtf>(
        [this](const PkgCS::CSStageMoneyNtf& ntf) { NotifyStageMoney(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStageMoneyAdditionNtf>(
        [this](const PkgCS::CSStageMoneyAdditionNtf& ntf) { NotifyStageMoneyAddtion(ntf); });
    mHub.AddTypedNotification<PkgCS::CSUnsteadinessDataNtf>(
        [this](const PkgCS::CSUnsteadinessDataNtf& ntf) { NotifyUnsteadinessData(ntf); });
}

void GameConfigService::NotifyIapProductList(const PkgCS::CSProductListNtf& ntf) {
    const int count = ConfigCount(ntf.productCount, kMaxProducts);
    std::vector<int> values1;
    std::vector<int> values2;
    std::vector<PkgCS::ProductContrl> controls;
    // The three lists grow in step, so index i means the same product in each of them.
    for (int i = 0; i < count; ++i) {
        values1.push_back(static_cast<int>(ntf.values1[i]));
        values2.push_back(static_cast<int>(ntf.values2[i]));
        controls.push_back(ntf.controls[i]);
    }
    if (VeyGameConfig* config = Tables()) config->SetServerProductList(values1, values2, controls);
    // Stands outside the table check and passes the bounded count: 25 products sent reset the shop
    // with 20.
    if (PageHooks* pages = PageHooks::Get()) pages->ResetDiamondShop(count);
}

void GameConfigService::NotifyInviteConfig(const PkgCS::CSInviteConfigNtf& ntf) {
    VeyGameConfig* config = Tables();
    if (config == nullptr) return;
    config->inviteTalkValueLimit = static_cast<std::int32_t>(ntf.config.value1);
    config->inviteTalkSkipPercent = static_cast<std::int32_t>(ntf.config.value2);
    // Cleared first so that a repeated message leaves three intervals again rather than six.
    config->inviteTalkIntervals.clear();
    // The position in the list is the range's number less one, so this order must stay.
    for (const PkgCS::FriendNumRange* range : {&ntf.config.range1, &ntf.config.range2, &ntf.config.range3}) {
        config->inviteTalkIntervals.push_back({static_cast<std::int32_t>(range->value1),
                                               static_cast<std::int32_t>(range->value2),
                                               static_cast<std::int32_t>(range->value3)});
    }
}

void GameConfigService::InviteRewardNtf(const PkgCS::CSInviteRewardNtf& ntf) {
    VeyGameConfig* config = Tables();
    if (config == nullptr) return;
    // Cleared before the count is looked at, so a message with no rewards empties the list.
    config->inviteRewards.clear();
    const int count = ConfigCount(ntf.rewardCount, kMaxInviteRewards);
    for (int i = 0; i < count; ++i) config->inviteRewards.push_back(ntf.rewards[i]);
}

void GameConfigService::NotifyRandomItemPrice(const PkgCS::CSRandomItemPriceNtf& ntf) {
    VeyGameConfig* config = Tables();
    if (config == nullptr) return;
    config->randomPropPrice = static_cast<std::int32_t>(ntf.propPrice);
    config->randomPropCutPrice = static_cast<std::int32_t>(ntf.cutPrice);
}

void GameConfigService::NotifyPveAward(const PkgCS::CSPveRewardNtf& ntf) {
    VeyGameConfig* config = Tables();
    if (config == nullptr) return;
    const int count = ConfigCount(ntf.configCount, kMaxPveConfigs);
    // Entries are handed over one by one with no clearing before them, unlike the invitation
    // rewards; a count of zero makes no call at all.
    for (int i = 0; i < count; ++i) config->SetPveConfig(ntf.configs[i]);
}

void GameConfigService::NotifyStageMoney(const PkgCS::CSStageMoneyNtf& ntf) {
    if (VeyGameConfig* config = Tables()) config->UpdatePuzzleStageBonus(&ntf);
}

void GameConfigService::NotifyStageMoneyAddtion(const PkgCS::CSStageMoneyAdditionNtf& ntf) {
    if (VeyGameConfig* config = Tables()) config->UpdatePuzzleBonus(&ntf);
}

void GameConfigService::NotifyUnsteadinessData(const PkgCS::CSUnsteadinessDataNtf& ntf) {
    VeyGameConfig* config = Tables();
    if (config == nullptr) return;
    const int count = ConfigCount(ntf.dataCount, kMaxUnsteadyValues);
    for (int i = 0; i < count; ++i) {
        // Other keys are skipped but still use up places: with 12 entries sent, a matching one at
        // index 11 is not reached. Several matching entries are applied in the order sent.
        if (ntf.data[i].key == kStageActivityAdd) config->UpdateStageActivityAdd(static_cast<int>(ntf.data[i].value));
    }
}

}  // namespace VeyGame
