#pragma once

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
