#pragma once

// The stage-configuration service of the request hub.

namespace PkgCS {
struct CSStageConfigNewDataNtf;
struct CSStageGetConfigDataNtf;
struct CSWeekMatchConfigDataNtf;
struct StageConfigNewData;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The stage configurations the server sends (kCmdStageConfigNewDataNtf, kCmdStageGetConfigDataNtf and the weekly
// contest's kCmdWeekMatchConfigDataNtf): a stage's board, settings, conditions, drops and treasures decoded into the
// level-session data as a level file would fill it. A configuration whose sizes do not fit its own cells leaves the
// board reset. Owned by the hub, main thread only.
class StageConfigService {
public:
    // The hub owns the service and outlives it.
    explicit StageConfigService(GameNetHandler& hub) : mHub(hub) {}

    // Registers the three configuration notifications with the session.
    void AddNotifications();

    // The readers of the notifications.
    void NewStageDataNtf(const PkgCS::CSStageConfigNewDataNtf& ntf);
    void StageConfigDataNtf(const PkgCS::CSStageGetConfigDataNtf& ntf);
    // A fresh session of the contest, the stage id and play value, the configuration, then the
    // boss's skills (at most 10).
    void WeekGameStageConfigDataNtf(const PkgCS::CSWeekMatchConfigDataNtf& ntf);
    // The newer configuration record into the level-session data.
    static void ExtractStageConfig(const PkgCS::StageConfigNewData& config);

private:
    GameNetHandler& mHub;
};

}  // namespace VeyGame
