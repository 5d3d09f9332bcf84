#pragma once

#include <cstdint>
#include <string>

#include "PanelType.h"

namespace VeyGame {

// The control position query (event 462 to the entity manager): the page of that type answers
// with the named control's absolute render position in x and y, and leaves them alone otherwise.
struct Control_Data {
    float x = 0.0f;
    float y = 0.0f;
    PanelType pageType = PanelType_None;
    std::string name;
};

}  // namespace VeyGame
