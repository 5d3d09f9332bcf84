#pragma once

#include "ControlShowHide.h"
#include "ControllerLinks.h"
#include "PuzzleMapUnlockDesign.h"

namespace VeyGame {

// The small-map unlock page (page type 170). So far it keeps the controllers it reports to and
// records the orders it gets; its controls come with its layout.
class PuzzleMapUnlockImpl : public PuzzleMapUnlockDesign, public ControllerLinks, public ControlShowHide<PuzzleMapUnlockImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMapUnlockImpl", &PuzzleMapUnlockDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void UnlockSmallMapSuccess() { RecordCall("UnlockSmallMapSuccess"); }
    // requested: the request went out and failed; else it was not sent.
    void UnlockSmallMapFail(bool requested) { RecordCall("UnlockSmallMapFail", requested); }
    void ReqSmallMapFriendsSuccess() { RecordCall("ReqSmallMapFriendsSuccess"); }
    void ReqSmallMapFriendsFail() { RecordCall("ReqSmallMapFriendsFail"); }
};

}  // namespace VeyGame
