#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoMemberSlot.h"

class ZoGUIControl;

namespace VeyGame {

// Callback of a message box: (result code, user data).
using MessageSlot = ZoSlotBase2<int, void*>;
// Callback for a list item shown in the box: (the event's second word, the sender, its third word).
using MessageListSlot = ZoSlotBase3<uintptr_t, ZoGUIControl*, uintptr_t>;
// Callback when an animation in the box stops: (0, the control whose animation stopped).
using MessageAnimSlot = ZoSlotBase2<int, void*>;

// One message-box request, a value type. Its four callbacks are plain pointers: once the request
// is queued the queue owns them and deletes them when the request leaves it.
struct MessageInfo {
    // Message type 0 to 23: the panel of the box.
    uint32_t type = 0;
    // The panel's text arguments in fill order.
    std::vector<std::string> texts;
    // Button kinds 0 to 29; -1 no button.
    int32_t kind1 = -1;
    int32_t kind2 = -1;
    // The open id whose cached avatar the panel shows; empty for none.
    std::string imageName;
    // -1 no check box, 0 shown and checked, 1 shown and unchecked.
    int32_t checkState = -1;
    // Handed back with the callbacks; not owned.
    void* userData = nullptr;
    // The boss stage results' panel (type 20): the gold the round's pet skills add per boss passed.
    int32_t goldIncrease = 0;
    // Called when the box closes with a result.
    MessageSlot* buttonCallback = nullptr;
    // Called when a stay-open panel confirms.
    MessageSlot* stayOpenCallback = nullptr;
    MessageListSlot* listItemCallback = nullptr;
    MessageAnimSlot* animCallback = nullptr;
    // The page (its registry type) the box belongs to; -1 none. A box whose page is not shown when
    // its turn comes is dropped without its callbacks, and an open one closes when the page goes.
    int32_t ownerPage = -1;

    // Deletes the four callbacks and forgets them.
    void DeleteCallbacks() {
        delete buttonCallback;
        delete stayOpenCallback;
        delete listItemCallback;
        delete animCallback;
        buttonCallback = nullptr;
        stayOpenCallback = nullptr;
        listItemCallback = nullptr;
        animCallback = nullptr;
    }
};

}  // namespace VeyGame
