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

// The message types: the panels of the message box (MessageBoxGUIImpl), named after them.
enum MessageType : std::uint32_t {
    kMessageTypePopUpQu = 0,
    kMessageTypePopUpHeart = 1,
    kMessageTypeLBSQuery = 2,
    kMessageTypeLBSWrongAnd = 3,
    kMessageTypeLBSWrongios = 4,
    kMessageTypeKoShare = 5,
    kMessageTypeCpShare = 6,
    kMessageTypeUpdate = 7,
    kMessageTypeNotEnough = 8,
    kMessageTypeChangeTask = 9,
    kMessageTypePVPTips = 10,
    kMessageTypeSysMailDetail = 11,
    kMessageTypeKoPVPQu = 12,
    kMessageTypeCpPVPQu = 13,
    kMessageTypePVENews = 14,
    kMessageTypeDiamondReward = 15,
    kMessageTypeActiveGiftTipsNew = 16,
    kMessageTypeActiveGiftTips = 17,
    kMessageTypeActiveGiftListTips = 18,
    kMessageTypeBonusReceiveTip = 19,
    kMessageTypeStageRes = 20,
    kMessageTypeCpReturn = 21,
    kMessageTypeKoReturn = 22,
    kMessageTypeCollectstarDetail = 23,
};

// The button kinds of a message box, named after their captions (PopupGUI's caption texts).
enum MessageButton : std::int32_t {
    kMessageButtonNone = -1,
    kMessageButtonOk = 0,             // "OK"
    kMessageButtonResend = 1,         // "Retry": send again what failed
    kMessageButtonTurnOff = 2,        // "Turn off"
    kMessageButtonLater = 3,          // "Later"
    kMessageButtonBack = 4,           // "Back"
    kMessageButtonBuy = 5,            // "Buy"
    kMessageButtonShare = 6,          // "Share"
    kMessageButtonRetry = 7,          // "Retry"
    kMessageButtonUpdateLater = 8,    // the update offer's "Later"
    kMessageButtonUpdate = 9,         // "Update"
    kMessageButtonConfirm = 10,       // "Confirm"
    kMessageButtonClose = 11,         // "Close"
    kMessageButtonAccept = 12,        // "Accept"
    kMessageButtonYes = 13,           // "Yes"
    kMessageButtonGo = 14,            // "Go"
    kMessageButtonTryAgain = 15,      // "Try again"
    kMessageButtonSend = 16,          // "Send"
    kMessageButtonInvite = 17,        // "Invite"
    kMessageButtonPlay = 18,          // "Play"
    kMessageButtonContinue = 19,      // "Continue"
    kMessageButtonDone = 20,          // "Done"
    kMessageButtonStart = 21,         // "Start"
    kMessageButtonClaim = 22,         // "Claim"
    kMessageButtonNextBox = 23,       // the gift box's "Next box"
    kMessageButtonView = 24,          // "View"
    kMessageButtonSkip = 25,          // "Skip"
    kMessageButtonCollect = 26,       // "Collect"
    kMessageButtonPlayStages = 27,    // "Play stages"
    kMessageButtonScorePacks = 28,    // "Score packs"
    kMessageButtonScorePackage = 29,  // the package's "Score packs"
};

// One message-box request, a value type. Its four callbacks are plain pointers: once the request
// is queued the queue owns them and deletes them when the request leaves it.
struct MessageInfo {
    // Message type 0 to 23 (a MessageType): the panel of the box.
    uint32_t type = 0;
    // The panel's text arguments in fill order.
    std::vector<std::string> texts;
    // Button kinds 0 to 29 (a MessageButton); -1 no button.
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
