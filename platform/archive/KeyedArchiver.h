#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlistValue.h"

// Stands in for the phone's keyed archives: a binary property list holding an object table
// ("$objects", entry 0 is "$null"), the top object ("$top" with "root"), class records
// ("$classname", "$classes") and references between entries as UIDs. Keyed objects keep their
// integers, reals and booleans in place and refer to every other value; lists, dictionaries and
// URLs are recorded under the class names "Array", "Dictionary" and "URL". Thread-safe.
class KeyedArchiver {
public:
    static constexpr const char* kArchiverName = "KeyedArchive";
    static constexpr int64_t kVersion = 100000;

    // The archive of root; empty for a null root.
    static std::vector<uint8_t> archivedDataWithRootObject(const PlistValue& root);
    // Objects of className are recorded under recordedName from now on, process-wide.
    static void setClassName(const std::string& recordedName, const std::string& className);
};

class KeyedUnarchiver {
public:
    // The root of an archive; false (and a null value) for bytes that are not one. References that
    // point outside the table, loop, or nest deeper than 64 read as null values.
    static bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, PlistValue* root);
    // Records under recordedName are read as objects of className from now on, process-wide.
    static void setClass(const std::string& className, const std::string& recordedName);
};
