#include "ShareUIImpl.h"

namespace VeyGame {

const ZoRTTI ShareUIImpl::sRTTI("ShareUIImpl", &ShareUIDesign::sRTTI);

}  // namespace VeyGame
