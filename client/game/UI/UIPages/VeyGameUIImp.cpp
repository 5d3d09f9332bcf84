#include "VeyGameUIImp.h"

namespace VeyGame {

const ZoRTTI VeyGameUIImp::sRTTI("VeyGameUIImp", &VeyWindow::sRTTI);

}  // namespace VeyGame
