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
    Row<InGameEffectImp>(PanelType_InGameEffect, "InGameEffect"),
    Row<NetworkLoadGUIImpl>(PanelType_NetworkLoad, "NetworkLoad"),
    Row<AchievementUnlockImpl>(PanelType_AchievementUnlock, "AchievementUnlock"),
    Row<MainWindowBG>(PanelType_MainWindowBG, "MainWindowBG"),
    Row<BoardCastImpl>(PanelType_BoardCast, "BoardCast"),
    Row<KoVipUIImpl>(PanelType_KoVip, "KoVip"),
    Row<CommonGiftBoxImpl>(PanelType_CommonGiftBox, "CommonGiftBox"),
};

}  // namespace

void RegisterCommonPages() { PageTable::Register(kCommonRows); }

}  // namespace VeyGame
