#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlistValue.h"

// Stands in for the phone's keyed archives: a binary property list holding an object table
// ("$objects", entry 0 is "$null"), the top object ("$top" with "root"), class records
// ("$classname", "$classes") and references between entries as UIDs. Keyed objects keep their
// integers, reals and booleans in place and refer to every other value; lists, dictionaries and
// URLs are recorded under the class names "Array", "Dictionary" and "URL". A text that is not
// UTF-8 (or holds a NUL) is recorded as data and read back as the same text. Thread-safe.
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
    // point outside the table, loop, or nest deeper than 64 read as null values. An archive whose
    // objects are shared so often that reading it would follow more references than it has bytes
    // is refused whole; *refused (when given) tells whether the bytes were refused with a log line
    // (hostile data) rather than simply not being an archive.
    static bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, PlistValue* root, bool* refused = nullptr);
    // Records under recordedName are read as objects of className from now on, process-wide.
    static void setClass(const std::string& className, const std::string& recordedName);
};
