#include "ubxZeroPages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// The C library's header before a block: two words, the second the block's size with flags in its
// low bits, of which this one marks a block it mapped on its own.
constexpr size_t kMappedAlone = 2;
constexpr size_t kSizeFlags = 7;

size_t PageSize() {
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? size_t(size) : 4096;
}

// Copies bytes of this process without faulting when the range is gone meanwhile.
bool ReadOwn(uintptr_t address, void* out, size_t bytes) {
    iovec local{out, bytes};
    iovec remote{reinterpret_cast<void*>(address), bytes};
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == ssize_t(bytes);
}

bool AllZero(const uint8_t* page, size_t bytes) {
    const uint64_t* words = reinterpret_cast<const uint64_t*>(page);
    for (size_t i = 0; i < bytes / sizeof(uint64_t); ++i) {
        if (words[i] != 0) return false;
    }
    return true;
}

}  // namespace

std::vector<ubxMapping> ubxAnonymousMappings() {
    std::vector<ubxMapping> mappings;
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return mappings;
    std::string text;
    char chunk[16384];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), maps)) > 0) text.append(chunk, got);
    std::fclose(maps);
    // A line: "begin-end perms offset device inode [name]"; a named line is a file, the heap, a
    // stack or a kernel area.
    const char* at = text.c_str();
    while (*at != '\0') {
        const char* next = std::strchr(at, '\n');
        const char* end = next ? next : at + std::strlen(at);
        char* cursor = nullptr;
        const uintptr_t begin = std::strtoull(at, &cursor, 16);
        const uintptr_t stop = *cursor == '-' ? std::strtoull(cursor + 1, &cursor, 16) : 0;
        const bool writable = std::strncmp(cursor, " rw-p ", 6) == 0;
        // Past offset and device, the inode, then the name if any.
        const char* field = cursor;
        for (int spaces = 0; field < end && spaces < 4; ++field) {
            if (*field == ' ') ++spaces;
        }
        char* afterInode = nullptr;
        const unsigned long long inode = std::strtoull(field, &afterInode, 10);
        const char* name = afterInode;
        while (name < end && *name == ' ') ++name;
        if (writable && stop > begin && inode == 0 && name == end) mappings.push_back({begin, stop});
        at = next ? next + 1 : end;
    }
    return mappings;
}

bool ubxFindRecordPool(uintptr_t begin, uintptr_t limit, ubxRecordPool* pool) {
    size_t header[2] = {0, 0};
    if (limit <= begin || !ReadOwn(begin, header, sizeof(header)) || (header[1] & kMappedAlone) == 0) return false;
    const size_t bytes = header[1] & ~kSizeFlags;
    if (bytes % PageSize() != 0 || bytes > limit - begin) return false;
    const uintptr_t end = begin + bytes;
    const uintptr_t table = begin + sizeof(header);
    uintptr_t first[2] = {0, 0};
    if (end <= table + sizeof(first) || !ReadOwn(table, first, sizeof(first))) return false;
    // The table ends where the first record starts, give or take the records' alignment.
    if (first[0] <= table || first[0] >= end || first[1] <= first[0]) return false;
    const size_t count = (first[0] - table) / sizeof(uintptr_t);
    const size_t stride = first[1] - first[0];
    if (count < ubxRecordPool::kMinRecords || first[0] - (table + count * sizeof(uintptr_t)) >= 2 * sizeof(uintptr_t)) {
        return false;
    }
    if (stride > (end - first[0]) / count) return false;
    std::vector<uintptr_t> entries(count);
    if (!ReadOwn(table, entries.data(), count * sizeof(uintptr_t))) return false;
    for (size_t i = 0; i < count; ++i) {
        if (entries[i] != first[0] + i * stride) return false;
    }
    if (pool) *pool = {begin, end, first[0], count, stride};
    return true;
}

size_t ubxReleaseZeroPages(uintptr_t begin, uintptr_t end) {
    const size_t page = PageSize();
    size_t released = 0;
    // A run of zero pages goes back in one call.
    uintptr_t run = 0;
    auto flush = [&](uintptr_t upTo) {
        if (run != 0 && madvise(reinterpret_cast<void*>(run), upTo - run, MADV_DONTNEED) == 0) released += upTo - run;
        run = 0;
    };
    uintptr_t at = (begin + page - 1) / page * page;
    for (; at + page <= end; at += page) {
        if (!AllZero(reinterpret_cast<const uint8_t*>(at), page)) {
            flush(at);
        } else if (run == 0) {
            run = at;
        }
    }
    flush(at);
    return released;
}

size_t ubxReleaseNewRecordPools(const std::vector<ubxMapping>& before) {
    const size_t page = PageSize();
    size_t released = 0;
    for (const ubxMapping& mapping : ubxAnonymousMappings()) {
        // The parts of the mapping that no earlier mapping covered (the system may have joined an
        // old mapping and a new one).
        std::vector<ubxMapping> fresh{mapping};
        for (const ubxMapping& old : before) {
            std::vector<ubxMapping> rest;
            for (const ubxMapping& part : fresh) {
                if (old.end <= part.begin || old.begin >= part.end) {
                    rest.push_back(part);
                    continue;
                }
                if (part.begin < old.begin) rest.push_back({part.begin, old.begin});
                if (old.end < part.end) rest.push_back({old.end, part.end});
            }
            fresh.swap(rest);
        }
        // Each new part starts with a block of its own; blocks the C library mapped alone follow one
        // another by the sizes their headers give.
        for (const ubxMapping& part : fresh) {
            uintptr_t at = part.begin;
            size_t header[2] = {0, 0};
            while (at + sizeof(header) <= part.end && ReadOwn(at, header, sizeof(header)) &&
                   (header[1] & kMappedAlone) != 0) {
                const size_t bytes = header[1] & ~kSizeFlags;
                if (bytes == 0 || bytes % page != 0 || bytes > part.end - at) break;
                ubxRecordPool pool;
                if (ubxFindRecordPool(at, part.end, &pool)) released += ubxReleaseZeroPages(pool.begin, pool.end);
                at += bytes;
            }
        }
    }
    return released;
}
