/*
 * Defines the shared named colours, all with alpha 1 except Transparent.
 */
#include "ZoColor.h"

// constexpr construction makes these constant-initialised: safe to use from other static objects.
const ZoColor ZoColor::White(1.0f, 1.0f, 1.0f, 1.0f);
const ZoColor ZoColor::Black(0.0f, 0.0f, 0.0f, 1.0f);
const ZoColor ZoColor::Red(1.0f, 0.0f, 0.0f, 1.0f);
const ZoColor ZoColor::Green(0.0f, 1.0f, 0.0f, 1.0f);
const ZoColor ZoColor::Blue(0.0f, 0.0f, 1.0f, 1.0f);
const ZoColor ZoColor::Yellow(1.0f, 1.0f, 0.0f, 1.0f);
const ZoColor ZoColor::Gray(0.5f, 0.5f, 0.5f, 1.0f);
const ZoColor ZoColor::Purple(0.63f, 0.63f, 0.63f, 1.0f);
const ZoColor ZoColor::Golden(1.0f, 0.85f, 0.0f, 1.0f);
const ZoColor ZoColor::Orange(1.0f, 0.65f, 0.0f, 1.0f);
// Multiplying by this clears the alpha along with the three colour channels.
const ZoColor ZoColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
