#pragma once

#include <cstdint>
#include <string>

// The vocabulary of vertex semantics. A semantic's number (its GUID) indexes a program's
// attribute table, so that vertex elements bind by meaning rather than by attribute name.
namespace ZoSemantic {

// The number of a name outside the vocabulary.
constexpr uint32_t kInvalid = 0xFFFFFFFFu;
// Semantic numbers run from 0 to kCount - 1.
constexpr uint32_t kCount = 23;

// The number of a full name ("POSITION", "TEXCOORD3", ...), compared exactly (case matters);
// kInvalid for any other name.
uint32_t NameToGUID(const std::string& name);
// The number of a base name with an index: "TEXCOORD" gives 4 + index for index 0 to 9; the other
// names without a digit give their number whatever the index; anything else gives kInvalid.
uint32_t NameToGUID(const std::string& name, uint32_t index);

const std::string& POSITION();
const std::string& TEXCOORD();
const std::string& COLOR();
const std::string& INDEX();

}  // namespace ZoSemantic
