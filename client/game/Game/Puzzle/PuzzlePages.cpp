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

ZoGUIControl* MakeLevelMap(PanelType type) {
    return PuzzleMonsterMapImpl::CreateInstance(PageLayoutPath(type).c_str(), false);
}
ZoGUIControl* MakeActivityMap(PanelType) {
    return PuzzleMonsterMapImpl::CreateInstance(PuzzleMonsterMapImpl::kActivityLayout, true);
}
ZoGUIControl* MakeScrollMap(PanelType) { return PuzzleScrollMapImpl::CreateInstance(); }

const PageRow kPuzzleRows[] = {
    Row<LevelUpImpl>(PanelType_LevelUp, "LevelUp"),
    Row<PosUpImpl>(PanelType_PosUp, "PosUp"),
    Row<ScoreAccountsImpl>(PanelType_ScoreAccounts, "ScoreAccounts"),
    Row<PuzzleMonsterMapImpl>(PanelType_LevelMap, "LevelMap"),
    Row<PuzzleDetailImpl>(PanelType_PuzzleDetail, "PuzzleDetail"),
    Row<PuzzlePropImpl>(PanelType_PuzzleProp, "PuzzleProp"),
    Row<PuzzleAccountImpl>(PanelType_PuzzleAccount, "PuzzleAccount"),
    Row<PuzzleSendHeartImpl>(PanelType_PuzzleSendHeart, "PuzzleSendHeart"),
    Row<PuzzleBigMapImpl>(PanelType_PuzzleBigMap, "PuzzleBigMap"),
    Row<PuzzleMapUnlockImpl>(PanelType_PuzzleMapUnlock, "PuzzleMapUnlock"),
    Row<PuzzlePosUpImpl>(PanelType_PuzzlePosUp, "PuzzlePosUp"),
    Row<PuzzleToolTipsImpl>(PanelType_PuzzleToolTips, "PuzzleToolTips"),
    Row<MaxStarWindowImpl>(PanelType_MaxStarWindow, "MaxStarWindow"),
    Row<PuzzleCommonDownImpl>(PanelType_PuzzleCommonDown, "PuzzleCommonDown"),
    Row<PuzzleFeedBackImpl>(PanelType_PuzzleFeedBack, "PuzzleFeedBack"),
    {PanelType_FirstLevelMap, PanelType_LastLevelMap, "FirstLevelMap to LastLevelMap",
     "UI/Layout/LevelMode/LevelMap%d.zoLayout", &MakeLevelMap},
    {PanelType_PuzzleMonsterMap, PanelType_PuzzleMonsterMap, "PuzzleMonsterMap", PuzzleMonsterMapImpl::kActivityLayout,
     &MakeActivityMap},
    {PanelType_PuzzleScrollMap, PanelType_PuzzleScrollMap, "PuzzleScrollMap", PuzzleScrollMapImpl::kLayout,
     &MakeScrollMap},
    Row<PuzzleGameUIImpl>(PanelType_PuzzleGameUI, "PuzzleGameUI"),
};

}  // namespace

void RegisterPuzzlePages() { PageTable::Register(kPuzzleRows); }

}  // namespace VeyGame
