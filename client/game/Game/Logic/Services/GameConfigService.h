#pragma once

// The game-configuration service of the request hub.

namespace PkgCS {
struct CSInviteConfigNtf;
struct CSInviteRewardNtf;
struct CSProductListNtf;
struct CSPveRewardNtf;
struct CSRandomItemPriceNtf;
struct CSStageMoneyAdditionNtf;
struct CSStageMoneyNtf;
struct CSUnsteadinessDataNtf;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The game configuration the server sends, kept in the tables' game configuration (VeyGameConfig)
// whether or not anybody is signed in: the store's product list (kCmdProductListNtf), the invitation
// settings and rewards (722, 723), the random item's prices (724), the boss rewards (725), the
// stage money and its additions (1210, 1211) and the unsteady stage values (175). Without the
// tables nothing changes. Owned by the hub, main thread only.
class GameConfigService {
public:
    // The hub owns the service and outlives it.
    explicit GameConfigService(GameNetHandler& hub) : mHub(hub) {}

    // Registers the configuration notifications with the session.
    void AddNotifications();

    // The readers of the notifications.
    // At most 20 products; a built diamond shop is reset with their count, also without tables.
    void NotifyIapProductList(const PkgCS::CSProductListNtf& ntf);
    void NotifyInviteConfig(const PkgCS::CSInviteConfigNtf& ntf);
    // At most 20 rewards replace the kept ones.
    void InviteRewardNtf(const PkgCS::CSInviteRewardNtf& ntf);
    void NotifyRandomItemPrice(const PkgCS::CSRandomItemPriceNtf& ntf);
    // At most 10 entries.
    void NotifyPveAward(const PkgCS::CSPveRewardNtf& ntf);
    void NotifyStageMoney(const PkgCS::CSStageMoneyNtf& ntf);
    void NotifyStageMoneyAddtion(const PkgCS::CSStageMoneyAdditionNtf& ntf);
    // At most 10 entries; only those of kind 0 count.
    void NotifyUnsteadinessData(const PkgCS::CSUnsteadinessDataNtf& ntf);

private:
    GameNetHandler& mHub;
};

}  // namespace VeyGame
