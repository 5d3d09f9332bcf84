#include "PetOverviewImpl.h"

namespace VeyGame {

const ZoRTTI PetOverviewImpl::sRTTI("PetOverviewImpl", &PetOverviewDesign::sRTTI);

}  // namespace VeyGame
