/*
 * Defines the run-time type record, with AudioComponent's record as its parent.
 */
#include "PetHomeWindowAudio.h"

namespace VeyGame {

const Talum::RTTI PetHomeWindowAudio::sRTTI("PetHomeWindowAudio", &AudioComponent::sRTTI);

}  // namespace VeyGame
