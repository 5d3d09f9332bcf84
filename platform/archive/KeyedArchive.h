#pragma once

#include <cstdint>
#include <vector>

#include <json/value.h>

// Stands in for the phone's keyed archiving in its least form: an object's coded keys and values
// (a JSON dictionary) kept as a binary property list.
namespace KeyedArchive {

// The archive of a dictionary; empty for anything else.
std::vector<uint8_t> archivedDataWithRootObject(const Json::Value& object);
// The dictionary of an archive; false (and a null value) for bytes that are not one.
bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, Json::Value* object);

}  // namespace KeyedArchive
