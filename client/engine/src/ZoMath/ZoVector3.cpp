/*
 * Defines the constant 3-vectors and the Euclidean length.
 */
#include "ZoVector3.h"

#include <cmath>

// Constant-initialised through the constexpr constructor, so static objects in other files can
// copy them during their own start-up.
const ZoVector3 ZoVector3::Zero(0.0f, 0.0f, 0.0f);
const ZoVector3 ZoVector3::PositiveOne(1.0f, 1.0f, 1.0f);
const ZoVector3 ZoVector3::NegativeOne(-1.0f, -1.0f, -1.0f);
const ZoVector3 ZoVector3::PositiveUnitX(1.0f, 0.0f, 0.0f);
const ZoVector3 ZoVector3::PositiveUnitY(0.0f, 1.0f, 0.0f);
const ZoVector3 ZoVector3::PositiveUnitZ(0.0f, 0.0f, 1.0f);
const ZoVector3 ZoVector3::NegativeUnitX(-1.0f, 0.0f, 0.0f);
const ZoVector3 ZoVector3::NegativeUnitY(0.0f, -1.0f, 0.0f);
const ZoVector3 ZoVector3::NegativeUnitZ(0.0f, 0.0f, -1.0f);

// The squares are summed in float, so components beyond about 1e19 overflow to infinity.
float ZoVector3::Length() const { return std::sqrt(x * x + y * y + z * z); }
