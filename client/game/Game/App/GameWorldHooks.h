#pragma once

#include <cstdint>
#include <string>

#include "WorldHooks.h"

namespace VeyGame {

// The game object's answers to what the features ask of it: its world loader, pause, versions and
// resource manager. The game object registers the one instance when it is made and takes it back
// when it goes.
class GameWorldHooks : public WorldHooks {
public:
    static GameWorldHooks& Instance();

    void Load(std::int32_t type, bool screened) override;
    void EnterPuzzle() override;
    std::int32_t CurrentType() const override;
    std::int32_t EntryReason() const override;
    void SetEntryReason(std::int32_t reason) override;
    std::int32_t BackToLevelMap() const override;
    void SetBackToLevelMap(std::int32_t value) override;

    bool StandAlone() const override;
    void ClearStandAlone() override;
    bool IsPaused() const override;
    void PauseRound() override;
    void ResumeRound() override;
    void TimePause() override;
    void TimeResume() override;

    std::string Version() const override;
    std::string UpdateVersion() const override;
    void LoadUpdateVersion() override;
    void SetChooseServer(const std::string& server) override;

    void ProcessLoginLoad() override;
    void ProcessUpdateLoad(bool all) override;
    void UnloadTextures(std::int32_t budgetBytes) override;
    void ReloadTextures() override;
    std::int64_t FrameNow() const override;
};

}  // namespace VeyGame
