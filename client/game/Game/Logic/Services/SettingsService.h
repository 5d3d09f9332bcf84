#pragma once

// The player-settings service of the request hub.

#include <cstdint>
#include <string>

#include "AskedService.h"

namespace PkgCS {
struct CSDailyStageQuestChangeRes;
struct CSGetOneNewGiftRes;
struct CSSetAchievementByKeywordRes;
struct CSSetAttrByKeywordRes;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The player's status words (kCmdSetAttrByKeywordReq, attribute 10: the new-player word, the board skin, the
// achievement hide mask), the name icon (attribute 31), achievement keywords (712), the tutorial
// skip (737), the daily stage quest exchange (1260), the weekly and new-player rewards (825, 1311,
// 1313) and the developer command line (151). Owned by the hub, main thread only; each request
// returns its id.
class SettingsService {
public:
    // The hub owns the service and outlives it.
    explicit SettingsService(GameNetHandler& hub) : mHub(hub) {}

    // The new-player word changes locally at once (only while logged in, bit 0 to 31); skin and
    // hide mask only when the reply confirms them.
    std::uint32_t ReqAddNewPlayerFlag(int bit, bool set);
    std::uint32_t ReqResetNewPlayerFlag();
    std::uint32_t ReqChangSkin(std::uint32_t skin);
    std::uint32_t ReqHideAchievement(std::uint32_t mask);
    std::uint32_t ReqSetCurrentNameiconId(int id);
    std::uint32_t ReqSetAchievementKeyword(int keyword, int value1, int value2);
    // Under the loading overlay.
    std::uint32_t ReqSkipNewPlayerTutorial();
    std::uint32_t ReqChangeTask(int quest);
    std::uint32_t ReqWeekReward();
    // Nothing is done with the answer.
    std::uint32_t ReqSetAlreadyOpenNewPlayerRewardWindow();
    // Only while logged in (0 otherwise).
    std::uint32_t ReqGetNewPlayerReward(int index);
    // Sent only while the settings' developer command switch is on; otherwise nothing goes out,
    // GameEvent_GMFailed tells the page, and the answer is 0.
    std::uint32_t ReqGM(const std::string& command);

    // The readers of the replies and the failures.
    void ChangSkinSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId);
    void HideAchievementSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId);
    void SetCurrentNameiconIdSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId);
    void HandleSetAchievementKeywordSuccess(const PkgCS::CSSetAchievementByKeywordRes& reply, unsigned requestId);
    void OnSkipTutorialSuccess(std::uint32_t result, unsigned requestId);
    void OnSkipTutorialFailure(int error, unsigned requestId);
    void ChangeTaskSuccess(const PkgCS::CSDailyStageQuestChangeRes& reply, unsigned requestId);
    void ChangeTaskFailure(int error, unsigned requestId);
    void ReqGetNewPlayerRewardSuccess(const PkgCS::CSGetOneNewGiftRes& reply, unsigned requestId);
    void ReqGetNewPlayerRewardFailure(int error, unsigned requestId);
    void HandleGMSuccess(std::uint32_t result, unsigned requestId);
    void HandleGMFailure(int error, unsigned requestId);

private:
    GameNetHandler& mHub;
};

// The request hub's settings service, for callers that need settings only; with a page (its
// registry type), the requests sent through it are asked for that page. The hub is made when there
// is none. Main thread only.
SettingsService& HubSettings();
AskedService<SettingsService> HubSettings(std::int32_t askingPage);

}  // namespace VeyGame
