#include "CommonPages.h"

#include "AchievementUnlockImpl.h"
#include "BoardCastImpl.h"
#include "CommonGiftBoxImpl.h"
#include "InGameEffectImp.h"
#include "KoVipUIImpl.h"
#include "MainWindowBG.h"
#include "NetworkLoadGUIImpl.h"
#include "PageTable.h"

namespace VeyGame {

namespace {

// Types whose page class is not part of the program yet, among them 33, 39 and 166, have no row.
const PageRow kCommonRows[] = {
    Row<VeyGameUIEffectDesign>(PanelType_InGameEffect, "InGameEffect"),
    Row<NetworkLoadGUIDesign>(PanelType_NetworkLoad, "NetworkLoad"),
    Row<AchievementUnlockDesign>(PanelType_AchievementUnlock, "AchievementUnlock"),
    Row<MainWindowBGUI>(PanelType_MainWindowBG, "MainWindowBG"),
    Row<BoardCastUI>(PanelType_BoardCast, "BoardCast"),
    Row<KoVipUIDesign>(PanelType_KoVip, "KoVip"),
    Row<CommonGiftBoxDesign>(PanelType_CommonGiftBox, "CommonGiftBox"),
};

}  // namespace

void RegisterCommonPages() { PageTable::Register(kCommonRows); }

}  // namespace VeyGame
