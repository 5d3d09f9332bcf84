#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Resident memory that a library zero-fills ahead of use is handed back to the system page by page:
// a page that holds only zeros reads as zeros again once released, and becomes resident again only
// when something writes to it.

// A private, writable, anonymous mapping of the process: [begin, end).
struct ubxMapping {
    uintptr_t begin = 0;
    uintptr_t end = 0;
    bool operator==(const ubxMapping& other) const { return begin == other.begin && end == other.end; }
};

// The process's private, writable, anonymous mappings, in address order.
std::vector<ubxMapping> ubxAnonymousMappings();

// A record pool: a block the C library mapped on its own (two words of header, the second the
// block's size with bit 1 set, then the payload) whose payload starts with a table of at least
// kMinRecords pointers to equally spaced records that follow the table in the same block.
struct ubxRecordPool {
    static constexpr size_t kMinRecords = 16;
    uintptr_t begin = 0;
    uintptr_t end = 0;
    uintptr_t firstRecord = 0;
    size_t count = 0;
    size_t stride = 0;
};
// Whether a record pool starts at begin and ends by limit. Another thread may unmap the memory
// meanwhile: it is read without touching it directly.
bool ubxFindRecordPool(uintptr_t begin, uintptr_t limit, ubxRecordPool* pool);

// Releases every page of [begin, end) (page-aligned inside it) that holds only zeros; returns the
// bytes released. Nothing else may write to the range meanwhile.
size_t ubxReleaseZeroPages(uintptr_t begin, uintptr_t end);

// For every record pool among the blocks the C library mapped alone since before was listed,
// releases the pages of it that hold only zeros; returns the bytes released. Nothing else may
// write to such a pool meanwhile.
size_t ubxReleaseNewRecordPools(const std::vector<ubxMapping>& before);
