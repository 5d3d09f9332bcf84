#include "GameTestSupport.h"

namespace GameTest {

// Registered under the log-in world's interface class, which the template lists.
const Talum::RTTI EventLog::sRTTI("LoginUIComp", &Talum::AIComponent::sRTTI);
std::vector<std::int32_t> EventLog::sEvents;

}  // namespace GameTest
