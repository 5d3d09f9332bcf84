/*
 * Defines the type records that tie both base components to their engine parents.
 */
#include "GameAIComponent.h"
#include "GameUIComponent.h"

namespace VeyGame {

const Talum::RTTI GameAIComponent::sRTTI("GameAIComponent", &Talum::AIComponent::sRTTI);
const Talum::RTTI GameUIComponent::sRTTI("GameUIComponent", &Talum::GUIComponent::sRTTI);

}  // namespace VeyGame
