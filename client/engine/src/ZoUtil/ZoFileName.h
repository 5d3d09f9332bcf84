#pragma once

#include <string>

// Path helpers. Folders are separated by "/"; a backslash counts only in a path without any "/".
class ZoFileNameHelper {
public:
    // The folder part, up to and including the last separator; empty when there is none.
    static std::string PathName(const std::string& path);
    // Everything after the last separator; the whole path when there is none.
    static std::string FileName(const std::string& path);
    // The extension from the last "." to the end, the dot included; empty without a dot. The dot may
    // lie in a folder name ("a.b/c" gives ".b/c").
    static std::string SuffName(const std::string& path);
    // Everything before the last "."; the whole path without a dot.
    static std::string FileNameNonExt(const std::string& path);
    // The file name without folder and extension.
    static std::string SafeName(const std::string& path);
    // A copy with every backslash turned into "/".
    static std::string UnixName(const std::string& path);
};
