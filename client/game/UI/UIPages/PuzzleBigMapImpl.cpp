/*
 * Defines the run-time type entry that places PuzzleBigMapImpl under PuzzleBigMapDesign.
 */
#include "PuzzleBigMapImpl.h"

namespace VeyGame {

const ZoRTTI PuzzleBigMapImpl::sRTTI("PuzzleBigMapImpl", &PuzzleBigMapDesign::sRTTI);

}  // namespace VeyGame
