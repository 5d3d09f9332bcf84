#pragma once

#include <cstdint>
#include <vector>

#include <json/value.h>

// Keyed archives of plain records whose coded keys and values sit in a JSON dictionary: the
// dictionary is archived as the root of a keyed archive (KeyedArchiver.h).
namespace KeyedArchive {

// The archive of a dictionary; empty for anything else.
std::vector<uint8_t> archivedDataWithRootObject(const Json::Value& object);
// The dictionary (or keyed object's keys) of an archive, data as strings of their bytes and URLs as
// their text; false (and a null value) for bytes that are not one. A plain binary property-list
// dictionary, the form earlier versions kept, is still read.
bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, Json::Value* object);

}  // namespace KeyedArchive
