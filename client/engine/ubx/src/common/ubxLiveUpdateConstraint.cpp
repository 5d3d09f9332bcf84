/*
 * Reads the list once, in the constructor, and keeps a sorted array of hashes instead of the
 * paths. A lookup hashes the asked path with the same seed and searches that array, so its
 * spelling must agree with the list byte for byte.
 */
#include "ubxLiveUpdateConstraint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ubxDebug.h"
#include "ubxHashing.h"

ubxLiveUpdateConstraint::ubxLiveUpdateConstraint(const char* listPath) : mHashes(), mCount(0) {
    if (listPath == nullptr) return;
    FILE* file = fopen(listPath, "rb");
    if (file == nullptr) return;

    char line[kMaxLineLength + 1];
    size_t length = 0;
    bool tooLong = false;
    int32_t dropped = 0;
    for (;;) {
        // Kept as int: a char could not tell EOF from the byte 0xFF.
        int c = fgetc(file);
        if (c != EOF && c != '\n') {
            if (length < kMaxLineLength) {
                line[length++] = static_cast<char>(c);
            } else {
                // Keep reading to the line's end so its rest is not taken for a path of its own.
                tooLong = true;
            }
            continue;
        }
        // EOF gets here too, so a last line without a line feed still counts.
        if (tooLong) {
            line[length] = '\0';
            ubxLog("ubxFile: %s: line longer than %zu bytes ignored: %.40s...", listPath, kMaxLineLength, line);
        } else if (length > 0) {
            if (mCount < kMaxEntries) {
                Append(line, length);
            } else {
                ++dropped;
            }
        }
        length = 0;
        tooLong = false;
        if (c == EOF) break;
    }
    fclose(file);

    if (dropped > 0) {
        ubxLog("ubxFile: %s: %d entries past the first %d ignored", listPath, static_cast<int>(dropped),
               static_cast<int>(kMaxEntries));
    }
    // Index needs ascending order for its binary search; a path listed twice leaves two equal
    // neighbours, of which the first is found.
    std::sort(mHashes, mHashes + mCount);
}

void ubxLiveUpdateConstraint::Append(const char* line, size_t length) {
    mHashes[mCount++] = ubxMurmurHash64(line, length, kHashSeed);
}

// The result is a position among the sorted hashes, not a line number of the list.
int32_t ubxLiveUpdateConstraint::Index(const char* path) const {
    if (path == nullptr) return -1;
    uint64_t hash = ubxMurmurHash64(path, strlen(path), kHashSeed);
    const uint64_t* end = mHashes + mCount;
    const uint64_t* found = std::lower_bound(mHashes, end, hash);
    if (found == end || *found != hash) return -1;
    return static_cast<int32_t>(found - mHashes);
}
