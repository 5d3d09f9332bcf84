/*
 * Lists the level mode's pages in one table and hands it to PageTable in a single call. Most rows
 * are built by the Row template from a design class and a name; the numbered level maps, the
 * activity map and the scrolling map spell their row out, because each needs its own maker
 * function.
 */
#include "PuzzlePages.h"

#include "LevelUpImpl.h"
#include "MaxStarWindowImpl.h"
#include "PageTable.h"
#include "PosUpImpl.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleBigMapImpl.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleFeedBackImpl.h"
#include "PuzzleGameUIImpl.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleToolTipsImpl.h"
#include "ScoreAccountsImpl.h"

namespace VeyGame {

namespace {

// The layout path depends on the panel type, so one maker serves the whole range of level maps.
// The temporary string lives until CreateInstance returns.
ZoGUIControl* MakeLevelMap(PanelType type) {
    return PuzzleMonsterMapDesign::CreateInstance(PageLayoutPath(type).c_str(), false);
}
// Uses the same design class as the level maps, but with a fixed layout and true as the second
// argument. The unused type stays in the signature because the makers are stored as one kind of
// function pointer.
ZoGUIControl* MakeActivityMap(PanelType) {
    return PuzzleMonsterMapDesign::CreateInstance(PuzzleMonsterMapDesign::kActivityLayout, true);
}
ZoGUIControl* MakeScrollMap(PanelType) { return PuzzleScrollMapDesign::CreateInstance(); }

// A handwritten row starts with the first and last panel type it covers; a single page repeats its
// own type.
const PageRow kPuzzleRows[] = {
    Row<LevelUpDesign>(PanelType_LevelUp, "LevelUp"),
    Row<PosUpDesign>(PanelType_PosUp, "PosUp"),
    Row<ScoreAccountsDesign>(PanelType_ScoreAccounts, "ScoreAccounts"),
    Row<PuzzleMonsterMapDesign>(PanelType_LevelMap, "LevelMap"),
    Row<PuzzleDetailDesign>(PanelType_PuzzleDetail, "PuzzleDetail"),
    Row<PuzzlePropDesign>(PanelType_PuzzleProp, "PuzzleProp"),
    Row<PuzzleAccountDesign>(PanelType_PuzzleAccount, "PuzzleAccount"),
    Row<PuzzleSendHeartDesign>(PanelType_PuzzleSendHeart, "PuzzleSendHeart"),
    Row<PuzzleBigMapDesign>(PanelType_PuzzleBigMap, "PuzzleBigMap"),
    Row<PuzzleMapUnlockDesign>(PanelType_PuzzleMapUnlock, "PuzzleMapUnlock"),
    Row<PuzzlePosUpDesign>(PanelType_PuzzlePosUp, "PuzzlePosUp"),
    Row<PuzzleToolTipsDesign>(PanelType_PuzzleToolTips, "PuzzleToolTips"),
    Row<MaxStarWindowDesign>(PanelType_MaxStarWindow, "MaxStarWindow"),
    Row<PuzzleCommonDownDesign>(PanelType_PuzzleCommonDown, "PuzzleCommonDown"),
    Row<PuzzleFeedBackDesign>(PanelType_PuzzleFeedBack, "PuzzleFeedBack"),
    {PanelType_FirstLevelMap, PanelType_LastLevelMap, "FirstLevelMap to LastLevelMap",
     "UI/Layout/LevelMode/LevelMap%d.zoLayout", &MakeLevelMap},
    {PanelType_PuzzleMonsterMap, PanelType_PuzzleMonsterMap, "PuzzleMonsterMap",
     PuzzleMonsterMapDesign::kActivityLayout, &MakeActivityMap},
    {PanelType_PuzzleScrollMap, PanelType_PuzzleScrollMap, "PuzzleScrollMap", PuzzleScrollMapDesign::kLayout,
     &MakeScrollMap},
    Row<PuzzleGameUIDesign>(PanelType_PuzzleGameUI, "PuzzleGameUI"),
};

}  // namespace

void RegisterPuzzlePages() { PageTable::Register(kPuzzleRows); }

}  // namespace VeyGame
