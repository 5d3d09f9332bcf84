#pragma once

#include <cstdlib>
#include <string>

#include <json/value.h>
#include <plist/plist.h>
#include <sys/types.h>

// Deepest nesting a property list read from outside may have (the top node is level 1).
constexpr int kPlistMaxDepth = 128;

// Calls visit(key, item) for each entry of a dictionary node, in the library's order; key is
// valid during the call only.
template <class Visit>
void ForEachPlistEntry(plist_t dict, Visit visit) {
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(dict, &it);
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(dict, it, &key, &item);
        if (!key) break;
        visit(static_cast<const char*>(key), item);
        std::free(key);
    }
    std::free(it);
}

// Calls visit(item) for each item of an array node, in order. The library's lookup by index walks
// the items of a list it has read from bytes from the first one each time; its iterator does not.
template <class Visit>
void ForEachPlistItem(plist_t array, Visit visit) {
    plist_array_iter it = nullptr;
    plist_array_new_iter(array, &it);
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(array, it, &item);
        if (!item) break;
        visit(item);
    }
    std::free(it);
}

// Property-list values as JSON values, the form the SDKs read dictionaries in. Data becomes a
// string of its bytes and a date its seconds since 1970; the reverse makes the plain types. Nodes
// nested deeper than kPlistMaxDepth become null.
Json::Value PlistToJson(plist_t node);
// A new node that the caller frees with plist_free; null for a JSON null.
plist_t JsonToPlist(const Json::Value& value);
// The one reader of property-list bytes from outside: a new node (free it with plist_free), or null
// when the bytes are not a property list. A list nested deeper than kPlistMaxDepth, holding a text
// or a dictionary key with a NUL character, or whose binary objects refer to one another more often than its bytes can
// hold is refused before the library's recursive reader or its text accessors see it, with one log line naming source.
plist_t ParsePlistBytes(const std::string& bytes, const std::string& source);
// Reads an XML or binary property list; false (and a null value) when it is neither.
bool ParsePlist(const std::string& bytes, Json::Value* value);

// Reads an XML or binary property-list file into a new node that the caller frees with plist_free.
// Null when the file is missing (*damaged false) or is not a property list (*damaged true).
plist_t ReadPlistFile(const std::string& path, bool* damaged);
// root as an XML property list; false when it cannot be written out.
bool PlistXmlBytes(plist_t root, std::string* bytes);
// Writes root as an XML property list through WriteFileAtomically with the given permission bits
// (folders made owner-only); false, with the old file intact, on any failure.
bool WritePlistFile(const std::string& path, plist_t root, mode_t mode);
// The dictionary under key in dict, made (replacing another kind of value) when missing. Owned by
// dict.
plist_t PlistChildDict(plist_t dict, const std::string& key);
