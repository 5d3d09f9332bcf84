/*
 * Changes a board piece's state, asking VeyRound whether a bonus stage runs and posting to the
 * piece's entity when its lock starts to break.
 */
#include "BoardItem.h"

#include "VeyEvents.h"
#include "VeyRound.h"

namespace VeyGame {

void BoardItem::Reset() {
    kind = -1;
    entityId = 0;
    joined = -1;
    busy = false;
    special = Plain;
    attach = None;
    generation = 0;
    hMark = false;
    vMark = false;
    fastPowerFlag = false;
}

bool BoardItem::SetJoined(int patch) {
    // Only Locked refuses: a second join finds Breaking and goes through.
    if (patch != -1 && patch != joined && lock == Locked) {
        lock = Breaking;
        VeyRound::PostToEntity(entityId, kEvtItemLockChanged);
        return false;
    }
    joined = patch;
    return true;
}

void BoardItem::SetItemAttachProperty(ItemAttachProperty property) {
    if (!VeyRound::IsBonusStage()) attach = property;
}

}  // namespace VeyGame
