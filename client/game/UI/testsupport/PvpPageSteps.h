#pragma once

// The way into the PvP page for page tests: the match lobby's challenge button ("btn_MyList"),
// pressed when the match lobby shows it, else its steps taken on the lobby's controller.

#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetInfoDesignHelper.h"
#include "ZoGUIControl.h"

namespace PageTest {

// What the challenge button does: the match lobby hides, the PvP page is marked as opened from
// the button, a loading round asks for the three lists, the PvP state goes on the lobby's stack
// and the page opens.
inline void OpenPvpPageAsTheMatchLobbyDoes(VeyGame::MainWindowComp& lobby) {
    if (VeyGame::PanelCenter::self != nullptr) {
        ZoGUIControl* match = VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PvpNewMatch, false);
        if (match != nullptr) match->Hide(true);
    }
    lobby.SetPvpBtnOpen();
    lobby.ReqPvpServerInfo();
    lobby.PushUIStatus(VeyGame::kUIStatusChallenge);
    lobby.OpenChallengeRank();
}

}  // namespace PageTest
