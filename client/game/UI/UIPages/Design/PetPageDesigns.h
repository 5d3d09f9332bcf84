#pragma once

#include "PanelType.h"

class ZoGUIControl;

namespace VeyGame {

// Builds the page of a type among the shop page (19), the pet pages (46 to 54) and the level
// mode's common head (160); null for any other type or when the layout cannot be loaded.
ZoGUIControl* CreatePetPanel(PanelType type);

}  // namespace VeyGame
