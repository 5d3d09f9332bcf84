#pragma once

#include <cstddef>
#include <cstdint>

// The update list in memory: the hashes of the paths that the update folder replaces, sorted so a
// path is found by binary search. One instance is live at a time; the file layer swaps it on reload.
class ubxLiveUpdateConstraint {
public:
    static constexpr int32_t kMaxEntries = 1024;
    // Longest accepted line in bytes; the line buffer holds this plus a terminator.
    static constexpr size_t kMaxLineLength = 255;
    static constexpr uint32_t kHashSeed = 49374;

    // Reads the list file at listPath: one path per line, line feeds end lines (a carriage return
    // stays part of the path), empty lines are skipped, the last line may lack its line feed.
    // A null path or a file that cannot be opened gives an empty list. Over-long lines and lines past
    // kMaxEntries are left out with a log line.
    explicit ubxLiveUpdateConstraint(const char* listPath);

    // The index of the path's entry, or -1 when the list does not name it.
    int32_t Index(const char* path) const;
    int32_t Count() const { return mCount; }

private:
    void Append(const char* line, size_t length);

    uint64_t mHashes[kMaxEntries];
    int32_t mCount;
};
