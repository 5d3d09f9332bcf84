#pragma once

// Small helpers the item choice page's sources share.

#include <cstdint>
#include <string>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {
namespace PuzzlePropParts {

inline PuzzleSystem* Model() {
    Player* player = SignedInPlayer();
    return player != nullptr ? &player->GetPuzzleSystem() : nullptr;
}

inline VeyGameConfig* Tables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

inline void SetNumber(ZoGUILabel* label, long long value) { SetLabelText(label, std::to_string(value)); }

inline void SetIndex(ZoGUIPictureCondition* picture, int index) {
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index));
}

inline bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }

inline void Notice(std::int32_t text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, kMessageButtonOk);
}

// Places a control at an absolute pixel point (relative to its parent, as the control stores it).
inline void PlaceAt(ZoGUIControl* control, const ZoVector2& abs) {
    if (control == nullptr) return;
    const ZoVector2 parent =
        control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs() : ZoVector2(0.0f, 0.0f);
    ControlAdaptor::SetRenderPosition(control, ZoVector2(abs.x - parent.x, abs.y - parent.y));
}

// The draw price of a random-item type (-1 without one).
inline int RandomItemPrice(int type) {
    const VeyGameConfig* tables = Tables();
    return tables != nullptr ? tables->GetStageRandomItemCost(type) : -1;
}

}  // namespace PuzzlePropParts
}  // namespace VeyGame
