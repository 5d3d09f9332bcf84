/*
 * Cuts path strings at their last separator or last dot by plain text search, without touching the
 * file system. The folder and file-name halves share one separator search, so joined together they
 * give back the whole path.
 */
#include "ZoFileName.h"

#include <algorithm>

namespace {

std::string::size_type LastSeparator(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash != std::string::npos ? slash : path.rfind('\\');
}

}  // namespace

std::string ZoFileNameHelper::PathName(const std::string& path) {
    std::string::size_type separator = LastSeparator(path);
    if (separator == std::string::npos) return std::string();
    return path.substr(0, separator + 1);
}

std::string ZoFileNameHelper::FileName(const std::string& path) {
    std::string::size_type separator = LastSeparator(path);
    if (separator == std::string::npos) return path;
    return path.substr(separator + 1);
}

std::string ZoFileNameHelper::SuffName(const std::string& path) {
    std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos) return std::string();
    return path.substr(dot);
}

std::string ZoFileNameHelper::FileNameNonExt(const std::string& path) {
    std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos) return path;
    return path.substr(0, dot);
}

// The folder is cut off first, so a dot in a folder name cannot shorten the result: "a.b/c" gives
// "c". Only the last extension goes: "a/b.tar.gz" gives "b.tar".
std::string ZoFileNameHelper::SafeName(const std::string& path) { return FileNameNonExt(FileName(path)); }

std::string ZoFileNameHelper::UnixName(const std::string& path) {
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}
