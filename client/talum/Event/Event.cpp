#include "Event/Event.h"

namespace Talum {

const RTTI Event::sRTTI("Event", nullptr);

}  // namespace Talum
