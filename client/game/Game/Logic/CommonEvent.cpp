/*
 * Defines CommonEvent's runtime type as a child of Talum::Event, which From checks before casting.
 */
#include "CommonEvent.h"

namespace VeyGame {

const Talum::RTTI CommonEvent::sRTTI("CommonEvent", &Talum::Event::sRTTI);

}  // namespace VeyGame
