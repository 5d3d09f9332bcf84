/*
 * Defines the root RTTI record, whose null parent ends the chain.
 */
#include "Entity/Component/Component.h"

namespace Talum {

const RTTI Component::sRTTI("Component", nullptr);

}  // namespace Talum
