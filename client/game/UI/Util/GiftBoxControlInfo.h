#pragma once

#include <cstdint>
#include <vector>

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPictureCondition;

namespace VeyGame {

// The controls of one gift box of the message box's gift panel (message type 16). Each vector
// holds the three variants' controls, entry k-1 for variant k-1; a control the layout lacks is
// null. The controls belong to the message box's window.
struct GiftBoxControlInfo {
    // 0 left, 1 middle, 2 right; -1 until read.
    int32_t index = -1;
    std::vector<ZoGUIButton*> buttons;
    std::vector<ZoGUILabel*> idleAnims;
    std::vector<ZoGUILabel*> startAnims;
    std::vector<ZoGUILabel*> bombAnims;
    std::vector<ZoGUILabel*> bombEffectAnims;
    std::vector<ZoGUILabel*> disappearAnims;
    ZoGUIPictureCondition* gift = nullptr;
    ZoGUIPictureCondition* otherGift = nullptr;
    ZoGUILabel* number = nullptr;
    ZoGUILabel* otherNumber = nullptr;
    ZoGUILabel* disappearNumber = nullptr;
    ZoGUILabel* otherDisappearNumber = nullptr;
    // 1 once this box's button was pressed in the request shown.
    int32_t opened = 0;
    ZoGUILabel* background = nullptr;
};

}  // namespace VeyGame
