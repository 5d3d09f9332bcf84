#include "PuzzleWindowComp.h"

namespace VeyGame {

const Talum::RTTI PuzzleWindowComp::sRTTI("PuzzleWindowComp", &Talum::GUIComponent::sRTTI);

}  // namespace VeyGame
