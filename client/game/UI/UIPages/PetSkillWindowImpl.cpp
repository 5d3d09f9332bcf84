/*
 * Defines the page's runtime type entry, chained to that of PetSkillWindowDesign.
 */
#include "PetSkillWindowImpl.h"

namespace VeyGame {

const ZoRTTI PetSkillWindowImpl::sRTTI("PetSkillWindowImpl", &PetSkillWindowDesign::sRTTI);

}  // namespace VeyGame
