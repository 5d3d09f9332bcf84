/*
 * Defines the page's type record, with VeyWindow's as its parent.
 */
#include "PuzzleBigMapImpl.h"

namespace VeyGame {

const ZoRTTI PuzzleBigMapImpl::sRTTI("PuzzleBigMapImpl", &VeyWindow::sRTTI);

}  // namespace VeyGame
