// The level HUD page: the weekly-contest variant and the boss-fight bars.

#include <algorithm>
#include <string>

#include "ControlLookup.h"
#include "PuzzleFightBossData.h"
#include "PuzzleGameUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

namespace {

// The pet's anger bar turns red above this share of a full charge.
constexpr float kAngerRedShare = 0.66f;
constexpr int kRollbackTool = 8;
constexpr int kAddThreeStepsTool = 9;

void SetProgress(ZoGUIProgressBar* bar, float value) {
    if (bar != nullptr) bar->SetProgress(value);
}

}  // namespace

void PuzzleGameUIImpl::ChangeUIToWeekGame() {
    mGameMode = 2;
    ShowControlIf(mUi.pan_Up.self, false, true);
    ShowControlIf(mUi.pan_Top.self, false, true);
    ShowControlIf(mUi.pan_WeeklyRankUp.self, true, true);
    ShowControlIf(mUi.pan_WeeklyRankTop.self, true, true);
    for (WeekGamePassConSingleUIModel& row : m_WeeklyPassConditions) ShowControlIf(row.panel, false, true);
    SetProgress(mUi.pan_WeeklyRankUp.proBar_WeeklyScore, 0.0f);
    for (SingleCommonToolUIModel& slot : m_Tools) {
        ShowControlIf(slot.tool, false, true);
        ShowControlIf(slot.weeklyTool, true, true);
        ShowControlIf(slot.toolNumber, false, true);
        ShowControlIf(slot.weeklyToolNumber, true, true);
        ShowControlIf(slot.noUse, false, true);
    }
    // Rollback and +3 steps start greyed in the weekly contest.
    RefreshItem();
    OnDisableTool(kRollbackTool);
    OnDisableTool(kAddThreeStepsTool);
}

void PuzzleGameUIImpl::Reset4WeekGame() {
    InitItemUseState();
    RefreshItem();
    CloseBuyPage();
    OnDisableTool(kRollbackTool);
    OnDisableTool(kAddThreeStepsTool);
}

void PuzzleGameUIImpl::UpdateWeekGameBossHealth(int percent, int value) {
    mUi.pan_WeeklyRankTop.proBar_WeeklyBossBlood->SetProgress(static_cast<float>(percent) / 100.0f);
    mUi.pan_WeeklyRankTop.proBar_WeeklyBossBlood->SetTextA(std::to_string(value));
}

void PuzzleGameUIImpl::UpdateWeekGameBossSkillCount(int count) {
    mUi.pan_WeeklyRankTop.lab_WeeklySkillCount->SetTextA(std::to_string(count));
}

void PuzzleGameUIImpl::UpdateFightBossUIStatus() {
    const PuzzleFightBossData* fight = PuzzleFightBossData::self;
    if (fight == nullptr) return;
    const int life = fight->GetBossLife();
    const int maxLife = fight->GetBossMaxLife();
    const int anger = fight->GetPetAngerValue();
    const int maxAnger = fight->GetPetMaxAngerValue();

    // A boss that is down (or a stage without one) shows no life bar.
    ShowControlIf(mUi.pan_Top.proBar_Blood, life >= 1, true);
    ShowControlIf(mUi.pan_Top.pic_Blood, life >= 1, true);
    if (life >= 1 && maxLife != 0) {
        SetProgress(mUi.pan_Top.proBar_Blood, static_cast<float>(life) / static_cast<float>(maxLife));
    }

    // The anger bar says what it fills with while there is anger to fill: its flame and its caption.
    ShowControlIf(mUi.pan_Top.pic_Anger, maxAnger != 0, true);
    ShowControlIf(mUi.pan_Top.lab_AngerTip, maxAnger != 0, true);
    if (maxAnger == 0) {
        SetProgress(mUi.pan_Top.proBar_Gas, 0.0f);
        return;
    }
    const float share = std::min(1.0f, static_cast<float>(anger) / static_cast<float>(maxAnger));
    const bool red = share > kAngerRedShare;
    ShowControlIf(mUi.pan_Top.proBar_Gas, !red, true);
    ShowControlIf(mUi.pan_Top.proBar_Gas_Red, red, true);
    SetProgress(red ? mUi.pan_Top.proBar_Gas_Red : mUi.pan_Top.proBar_Gas, share);
}

}  // namespace VeyGame
