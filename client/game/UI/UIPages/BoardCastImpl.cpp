#include "BoardCastImpl.h"

namespace VeyGame {

const ZoRTTI BoardCastImpl::sRTTI("BoardCastImpl", &KestrelWindow::sRTTI);

}  // namespace VeyGame
