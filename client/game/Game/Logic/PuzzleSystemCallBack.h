#pragma once

#include "StageRecords.h"

namespace VeyGame {

// What the request hub tells the player's level world when stage notifications and the map-area
// unlock reply arrive. Implemented by the level world's model; the hub does not own it.
class PuzzleSystemCallBack {
public:
    virtual ~PuzzleSystemCallBack() = default;
    // Finished stages; the record lives only for the call.
    virtual void OnStageFinishNtf(PkgCS::CSStageFinishedNtf* ntf) = 0;
    // Short descriptions of stages; the record lives only for the call.
    virtual void OnStageSimpleInfoNtf(PkgCS::CSStageGetSimpleInfoNtf* ntf) = 0;
    virtual void OnUnlockSmallMapSuccess() = 0;
    virtual void OnUnlockSmallMapFailure(int error, unsigned requestId) = 0;
};

}  // namespace VeyGame
