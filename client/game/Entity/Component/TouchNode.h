#pragma once

#include "ZoNode.h"

namespace VeyGame {

// Root of one of the sprite-visual display trees; updates and draws as a plain engine node.
class TouchNode : public ZoNode {};

}  // namespace VeyGame
