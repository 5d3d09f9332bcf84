#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ControlData.h"
#include "GameUIComponent.h"
#include "PuzzleBoardData.h"
#include "ZoVector2.h"

class ZoGUIEventArgs;

namespace VeyGame {

class PuzzleBoard;
class PuzzleGameUIImpl;

// The interface component of the level scene's entity: the one bridge between the level's game
// events and the level HUD page (page type 167). It sets the HUD up for a stage, runs the use-item
// request of an in-level tool with its retry dialog, answers where HUD controls are on screen, and
// ends or restarts a stage with its stage or weekly-contest report. Main thread only.
class PuzzleGameUIComp : public GameUIComponent {
public:
    static const Talum::RTTI sRTTI;

    PuzzleGameUIComp();
    ~PuzzleGameUIComp() override;
    PuzzleGameUIComp(const PuzzleGameUIComp&) = delete;
    PuzzleGameUIComp& operator=(const PuzzleGameUIComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override;
    void OnEvent(Talum::Event* event) override;
    void OnFinalize() override;
    void OnDestroy() override;
    void OnUpdate(float seconds) override;

    // What the HUD shows of a stage's pass conditions: the targets (neither score, boss nor steps)
    // and, when there is none but a score condition, the score line of the first one.
    struct StageTargets {
        std::vector<PuzzlePass> targets;
        bool scoreOnly = false;
        std::string scoreText;
    };
    static StageTargets SortStageTargets(const std::vector<PuzzlePass>& passes);

    // Sets the HUD up for a stage; nothing for a null board.
    void StartGame(const PuzzleBoard* board, bool weekly);
    void EndGame();
    void ReStartGame();

    void RequestUseItem(int activityId, int weeklyGameId, int kind);
    void ReRequestUseItem();
    // Message-box callbacks: the pressed button (0 the first) and the box's user data.
    void ReUseItem(int button, void* data);
    void DealWithWeekGameTimeOut(int button, void* data);

    // 1 when a discount activity runs now, with its percentage written back.
    int GetPropDiscount(int activityType, int key1, int key2, int& percent);
    void RefreshItem();
    void SetBackupOperateUnableFlag(bool blocked);

    // Positions of HUD controls in screen coordinates; the result means nothing.
    int GetBallonControlPos(float& x, float& y);
    int GetCandyControlPos(float& x, float& y);
    int GetTimeControlPos(float& x, float& y);
    int GetLastBlikStartControlPos(float& x, float& y);
    int GetIceBearControlPos(float& x, float& y);
    int GetIceBearContolOffestPos(float& x, float& y);
    bool OnGetControlPos(Control_Data* query);

    // Tutorial forwarders to the HUD page.
    void CoverNewBieTouchPanel(bool show);
    void ShowAllUIShadow(bool show);
    void ShowNewGuideDialog(int icon, float x, float y, int textId);
    void HideNewGuideDialog();
    void ShowNewGuideTouchAnim(float x, float y);
    void HideNewGuideTouchAnim();
    void ShowNewGuidePanel();
    void HideNewGuidePanel();
    void ShowHollowShadow(int n);
    void HideHollowShadow(int n);
    int CheckTouchinHLRect(int x, int y, int n);
    void PassButtonClickToUI(ZoGUIEventArgs& args);
    ZoVector2 GetMaskPanelHLCenter(int n);

    PuzzleGameUIImpl* GetPage() const { return mPage; }
    // The HUD page bound by OnFinalize while the page registry still holds it; null otherwise.
    PuzzleGameUIImpl* Page();
    // The page forgets a component that goes before it.
    void DetachPage();

    PuzzleGameUIImpl* mPage = nullptr;  // not owned: the page registry keeps it
    std::int32_t* mToolUse = nullptr;   // owned: kind, from row, from column, to row, to column, extra
    bool mFiveStepsWarned = false;
    bool mTenStepsWarned = false;
    std::int32_t mRequestStamp = 0;
    std::int32_t mRequestKind = 0;
    std::int32_t mRequestActivityId = 0;
    std::int32_t mRequestWeeklyGameId = 0;
    bool mWeekly = false;

private:
    // The HUD page the page registry holds (built when create is set), null without one.
    static PuzzleGameUIImpl* RegistryPage(bool create);
    void StepsLeft(std::int32_t steps);
    // kind: the tool type; aim: the tool states' aim record, or null.
    void ToolChosen(std::int32_t kind, const void* aim);
    void ItemSpent(std::int32_t kind);
    void ReadyGoStart();
    void WeeklyReset();
    // entryKind: how the level map is entered after an ordinary stage (1 after it, 5 to replay it).
    void LeaveStage(std::int32_t entryKind);
    std::int32_t NewStamp() const;
    void SendUseItem();
};

}  // namespace VeyGame
