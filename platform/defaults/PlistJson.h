#pragma once

#include <sys/types.h>

#include <string>

#include <json/value.h>
#include <plist/plist.h>

// Property-list values as JSON values, the form the SDKs read dictionaries in. Data becomes a
// string of its bytes and a date its seconds since 1970; the reverse makes the plain types.
Json::Value PlistToJson(plist_t node);
// A new node that the caller frees with plist_free; null for a JSON null.
plist_t JsonToPlist(const Json::Value& value);
// Reads an XML or binary property list; false (and a null value) when it is neither.
bool ParsePlist(const std::string& bytes, Json::Value* value);

// Reads an XML or binary property-list file into a new node that the caller frees with plist_free.
// Null when the file is missing (*damaged false) or is not a property list (*damaged true).
plist_t ReadPlistFile(const std::string& path, bool* damaged);
// Writes root as an XML property list through WriteFileAtomically with the given permission bits
// (folders made owner-only); false, with the old file intact, on any failure.
bool WritePlistFile(const std::string& path, plist_t root, mode_t mode);
// The dictionary under key in dict, made (replacing another kind of value) when missing. Owned by
// dict.
plist_t PlistChildDict(plist_t dict, const std::string& key);
