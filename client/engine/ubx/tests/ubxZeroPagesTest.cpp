// Zero pages of a library's record pool go back to the system; everything else stays as it was.
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "ubxZeroPages.h"

namespace {

// Asked at run time because page sizes differ between systems; the sizes below are multiples of
// it.
const size_t kPage = size_t(sysconf(_SC_PAGESIZE));

// A mapping laid out as the C library maps a large block, every page written (resident), holding
// `count` records of `stride` bytes after a table of pointers to them; each record's first word is
// set, the rest is zero.
class FakePool {
public:
    // Rounds down to whole pages and adds one, so the content always fits. With 4096-byte pages,
    // 64 records of 12288 bytes need 786960 bytes, which gives 192 + 1 pages.
    FakePool(size_t count, size_t stride)
        : mBytes((2 * sizeof(size_t) + count * (8 + stride)) / kPage * kPage + kPage) {
        void* at = mmap(nullptr, mBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        mBase = at == MAP_FAILED ? nullptr : static_cast<uint8_t*>(at);
        // The constructor cannot report failure, so mBase stays null and the tests assert on it
        // before using the pool.
        if (!mBase) return;
        // Fresh anonymous pages already read as zero, but writing them is what makes them
        // resident.
        std::memset(mBase, 0, mBytes);
        size_t* header = reinterpret_cast<size_t*>(mBase);
        // The size is a multiple of the page size, so its low bits are free to carry the flag 2.
        header[1] = mBytes | 2;
        uintptr_t* table = reinterpret_cast<uintptr_t*>(header + 2);
        // Records follow the table directly and so are not page-aligned: 64 entries put the first
        // at offset 16 + 512 = 528.
        const uintptr_t first = reinterpret_cast<uintptr_t>(table + count);
        for (size_t i = 0; i < count; ++i) {
            table[i] = first + i * stride;
            *reinterpret_cast<uint64_t*>(table[i]) = 0x1000 + i;
        }
    }
    ~FakePool() {
        if (mBase) munmap(mBase, mBytes);
    }
    ubxMapping Mapping() const { return {Begin(), Begin() + mBytes}; }
    uintptr_t Begin() const { return reinterpret_cast<uintptr_t>(mBase); }
    uintptr_t* Table() const { return reinterpret_cast<uintptr_t*>(mBase + 2 * sizeof(size_t)); }
    size_t ResidentPages() const {
        std::vector<unsigned char> resident(mBytes / kPage);
        mincore(mBase, mBytes, resident.data());
        size_t count = 0;
        // Bit 0 of each byte filled in by mincore tells whether that page is resident.
        for (unsigned char page : resident) count += page & 1;
        return count;
    }
    size_t Pages() const { return mBytes / kPage; }
    uint8_t* mBase = nullptr;
    size_t mBytes;
};

TEST(ubxZeroPages, APoolKeepsItsRecordsAndGivesBackThePagesThatHoldOnlyZeros) {
    const size_t count = 64;
    // The extra 48 bytes shift each record within its page. With 4096-byte pages the offsets run
    // from 528 to 528 + 63 * 48 = 3552, so every first word still lies within one page.
    const size_t stride = 7 * kPage + 48;
    FakePool pool(count, stride);
    ASSERT_NE(nullptr, pool.mBase);
    ubxRecordPool found;
    ASSERT_TRUE(ubxFindRecordPool(pool.Begin(), pool.Mapping().end, &found));
    EXPECT_EQ(pool.Mapping().end, found.end);
    EXPECT_EQ(pool.Table()[0], found.firstRecord);
    EXPECT_EQ(count, found.count);
    EXPECT_EQ(stride, found.stride);
    // All pages must be resident beforehand, or the later count would prove nothing about the
    // release.
    ASSERT_EQ(pool.Pages(), pool.ResidentPages());

    const size_t released = ubxReleaseZeroPages(pool.Mapping().begin, pool.Mapping().end);
    // Each record's head page stays, and so does the table's; the other six pages of a record go.
    EXPECT_GE(released, count * 6 * kPage);
    // Counted before the records are read below, because touching a released page can bring it
    // back.
    EXPECT_EQ(pool.Pages() - released / kPage, pool.ResidentPages());
    for (size_t i = 0; i < count; ++i) {
        const uint64_t* record = reinterpret_cast<const uint64_t*>(pool.Table()[i]);
        EXPECT_EQ(0x1000 + i, record[0]);
        for (size_t w = 1; w < stride / 8; ++w) ASSERT_EQ(0u, record[w]) << "record " << i << " word " << w;
    }
}

TEST(ubxZeroPages, BlocksThatAreNoRecordPoolAreNotTaken) {
    struct Case {
        const char* what;
        size_t count;
        // Each function damages one property of an otherwise well-formed pool, so a refusal can be
        // traced to that property.
        void (*spoil)(FakePool&);
    };
    const Case cases[] = {
        {"a block of zeros, as a new thread's stack", 64, [](FakePool& p) { std::memset(p.mBase, 0, p.mBytes); }},
        {"one entry off its place", 64, [](FakePool& p) { p.Table()[40] += 8; }},
        {"records that would run past the block", 64, [](FakePool& p) { p.Table()[1] = p.Table()[0] + p.mBytes; }},
        {"too few records to be a pool", ubxRecordPool::kMinRecords - 1, [](FakePool&) {}},
        {"a block whose header does not say it was mapped alone", 64,
         [](FakePool& p) { reinterpret_cast<size_t*>(p.mBase)[1] &= ~size_t(2); }},
        {"a header larger than the mapping", 64,
         [](FakePool& p) { reinterpret_cast<size_t*>(p.mBase)[1] = (p.mBytes + 16 * kPage) | 2; }},
    };
    for (const Case& c : cases) {
        FakePool pool(c.count, 3 * kPage);
        ASSERT_NE(nullptr, pool.mBase);
        c.spoil(pool);
        EXPECT_FALSE(ubxFindRecordPool(pool.Begin(), pool.Mapping().end, nullptr)) << c.what;
    }
}

TEST(ubxZeroPages, OnlyPoolsMappedAfterTheListAreReleased) {
    FakePool old(32, 5 * kPage);
    ASSERT_NE(nullptr, old.mBase);
    // Taken between the two mappings, so old is in the list and fresh is not.
    const std::vector<ubxMapping> before = ubxAnonymousMappings();
    FakePool fresh(32, 5 * kPage);
    ASSERT_NE(nullptr, fresh.mBase);

    // Records are five pages apart and only the page with the first word holds data, so at least
    // four pages per record go: 32 * 4 = 128.
    EXPECT_GE(ubxReleaseNewRecordPools(before), 32 * 4 * kPage);
    EXPECT_EQ(old.Pages(), old.ResidentPages());
    EXPECT_LT(fresh.ResidentPages(), fresh.Pages() / 2);
}

}  // namespace
