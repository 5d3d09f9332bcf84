// Cost of the update overlay's work per opened file: hashing a path and finding it in a full list.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "ubxHashing.h"
#include "ubxLiveUpdateConstraint.h"

namespace {

void BM_HashPath(benchmark::State& state) {
    const std::string path = "UI/Layout/Lobby/RankListItem.xml";
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a hash whose result nobody reads.
        benchmark::DoNotOptimize(ubxMurmurHash64(path.data(), path.size(), ubxLiveUpdateConstraint::kHashSeed));
    }
    // The path is 32 characters long, so each iteration counts as 32 bytes in the reported
    // throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(path.size()));
}
BENCHMARK(BM_HashPath);

void BM_LookUpInFullList(benchmark::State& state) {
    // mkdtemp overwrites the six X's in place, so this must be a writable string; afterwards it
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "ubxbench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string listPath = pattern + "/Upgrade.list";
    FILE* list = fopen(listPath.c_str(), "w");
    if (list == nullptr) {
        state.SkipWithError("cannot write the list");
        return;
    }
    for (int i = 0; i < ubxLiveUpdateConstraint::kMaxEntries; ++i) fprintf(list, "UI/Layout/File%04d.xml\n", i);
    // Closing flushes the buffered lines, which must be on file before the constraint is built
    // from it.
    fclose(list);
    ubxLiveUpdateConstraint constraint(listPath.c_str());
    // The folder goes before the first lookup, so the timed loop relies on the constructor having
    // read the list already.
    std::filesystem::remove_all(pattern);

    const bool listed = state.range(0) != 0;
    // The listed name matches the %04d padding above and is present only while kMaxEntries exceeds
    // 512.
    const char* path = listed ? "UI/Layout/File0512.xml" : "UI/Layout/Other.xml";
    for (auto _ : state) benchmark::DoNotOptimize(constraint.Index(path));
}
// Arg(1) times a hit and Arg(0) a miss, read back through state.range(0).
BENCHMARK(BM_LookUpInFullList)->Arg(1)->Arg(0);

}  // namespace
