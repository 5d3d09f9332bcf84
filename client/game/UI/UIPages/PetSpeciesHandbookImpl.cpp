#include "PetSpeciesHandbookImpl.h"

namespace VeyGame {

const ZoRTTI PetSpeciesHandbookImpl::sRTTI("PetSpeciesHandbookImpl", &PetSpeciesHandbookDesign::sRTTI);

}  // namespace VeyGame
