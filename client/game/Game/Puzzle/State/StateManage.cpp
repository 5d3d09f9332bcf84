#include "StateManage.h"

namespace VeyGame {

const Talum::RTTI StateManage::sRTTI("StateManage", &Talum::AIComponent::sRTTI);

}  // namespace VeyGame
