#include "ShieldDetailInfoImpl.h"

namespace VeyGame {

const ZoRTTI ShieldDetailInfoImpl::sRTTI("ShieldDetailInfoImpl", &ShieldDetailInfoDesign::sRTTI);

}  // namespace VeyGame
