#include "BoardCastImpl.h"

namespace VeyGame {

const ZoRTTI BoardCastImpl::sRTTI("BoardCastImpl", &BoardCastUI::sRTTI);

}  // namespace VeyGame
