/*
 * Defines the page's runtime type record, based on that of PetHomeDesign.
 */
#include "PetHomeWindowImpl.h"

namespace VeyGame {

const ZoRTTI PetHomeWindowImpl::sRTTI("PetHomeWindowImpl", &PetHomeDesign::sRTTI);

}  // namespace VeyGame
