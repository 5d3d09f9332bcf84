/*
 * Defines the constant 2-vectors and the Euclidean length.
 */
#include "ZoVector2.h"

#include <cmath>

// The constexpr constructor with literal arguments makes these constants ready before dynamic
// initialisers in other files run.
const ZoVector2 ZoVector2::Zero(0.0f, 0.0f);
const ZoVector2 ZoVector2::PositiveOne(1.0f, 1.0f);
const ZoVector2 ZoVector2::NegativeOne(-1.0f, -1.0f);
const ZoVector2 ZoVector2::PositiveUnitX(1.0f, 0.0f);
const ZoVector2 ZoVector2::PositiveUnitY(0.0f, 1.0f);
const ZoVector2 ZoVector2::NegativeUnitX(-1.0f, 0.0f);
const ZoVector2 ZoVector2::NegativeUnitY(0.0f, -1.0f);

float ZoVector2::Length() const { return std::sqrt(x * x + y * y); }
