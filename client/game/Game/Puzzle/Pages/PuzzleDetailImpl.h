#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "PuzzleDetailDesign.h"
#include "PuzzleRankHelper.h"

namespace VeyGame {

class PuzzleWindowComp;
struct CSSuccessCondition;

// The level-start card (page type 163): the current stage's number, the stars earned on it, its
// pass conditions with their configured texts, the boss on a boss stage and the stage's friends'
// ranking. Start leads on to the item choice page, back rolls the level-mode window stack back.
// The level-mode window component owns its flow. Main thread only.
class PuzzleDetailImpl : public PuzzleDetailDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleDetailImpl", &VeyWindow::sRTTI};
    // The pass label groups (three, four and five pairs) start at these entries of the list.
    static constexpr int kGroupFirst[3] = {0, 6, 14};
    // The pass condition of a boss, the time-limit variant of type 5 and its pass text.
    static constexpr int kBossCondition = 9;
    static constexpr int kTimeLimitScoreType = 5;
    static constexpr int kTimeLimitPassText = 14;
    static constexpr float kBossScale = 1.58f;
    // Formatted pass texts are cut to fit this many bytes.
    static constexpr std::size_t kPassTextBytes = 255;

    PuzzleDetailImpl();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the card for the level world's current stage.
    void Refresh();
    void ResetUI();
    void RefreshStarUI();
    void RefreshPassConditionUI();
    void ShowBoss(bool show);
    // Shows the card for an entry type (a CrossPuzzleWorldType value); 5 goes straight on to the
    // item choice page.
    void ControlShow(int worldType);
    // Plays the body's hide animation; the window's own flag stays.
    void ControlHide();
    void CbOnHideAnimStop(ZoGUIEventArgs& args);
    // The rank panel's orders from the window component.
    void UpdateRankStatus(const std::string& openId, int status);
    void InitBaseRank();
    void InitDetailRank();
    // The avatar manager's callback: the card, when it exists, puts the avatar into its rows.
    static void UserImageCallBack(const char* key, int);

    // The conditions a card shows of a stage's list, in stored order: type 10 never, one of the
    // types 30 to 35 and one of 36 to 38 at most.
    static std::vector<CSSuccessCondition> SelectConditions(const std::vector<CSSuccessCondition>& all);
    // The text of one condition: its configured pass text filled with its number, "Unknown" for a
    // type without a pass id, cut on a character boundary to kPassTextBytes.
    static std::string PassText(const CSSuccessCondition& condition, bool timeLimit);

    PuzzleRankHelper mRankHelper;
    // The level-mode window component that drives the page; not owned, null when none.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;

private:
    // The pass labels and headings in their lists, the ranking strip and the body's handler.
    void OnBound() override;

    // 24 entries: pairs of a lead label and a text label, the groups from kGroupFirst.
    std::vector<ZoGUILabel*> mPassLabels;
    // One heading per group.
    std::array<ZoGUILabel*, 3> mPassTips{};
};

}  // namespace VeyGame
