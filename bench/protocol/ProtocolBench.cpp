// Pack and unpack throughput of a large record (a full rank page) and a small one (a heartbeat
// package), each beside memcpy of the same bytes and beside Protocol Buffers twins of the same data
// (serialise and parse into a reused message, as a user of that library would). Every pack, unpack,
// serialise and parse benchmark reports "x_memcpy": its time per operation divided by memcpy's for
// our bytes, measured in the same run; pack and unpack also report "x_protobuf": their time divided by
// the twin's serialise or parse time, measured in the same run (below 1 means faster).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "CSPKG.h"
#include "HeartbeatPeer.pb.h"
#include "ProtocolPeer.pb.h"
#include "ProtocolPeerFill.h"
#include "RankRecords.h"

using namespace PkgCS;

namespace {

// The index makes rows differ: index 7 gets openId "player-0007-0123456789abcdef", and its entry i
// of scores gets 1000 * (i + 7), so 7000 up to 11000. The count fields are written by hand beside
// the loops that fill their arrays, so a changed loop bound needs the matching count changed too.
void fillRow(PlayerBaseInfo& row, int index) {
    row.construct();
    std::snprintf(row.base.openId, sizeof row.base.openId, "player-%04d-0123456789abcdef", index);
    row.base.attributes.attrCount = 10;
    for (int i = 0; i < 10; ++i) {
        attrdata& a = row.base.attributes.attrs[i];
        const std::uint32_t kinds[] = {0, 1, 2, 8, 10, 16, 21, 31, 42, 44};
        a.keyword = kinds[i];
        // The value is constructed with the keyword stored beside it, so the two stay paired.
        a.value.construct(a.keyword);
    }
    // These writes rely on the order of kinds: entry 0 was constructed with keyword 0 and entry 4
    // with keyword 10. Reordering the table would put them on values constructed for other
    // keywords.
    row.base.attributes.attrs[0].value.heartdata.heartCount = 5;
    row.base.attributes.attrs[4].value.statusmark.statusWordsCount = 7;
    row.base.scores.scoreCount = 5;
    for (int i = 0; i < 5; ++i) {
        row.base.scores.scores[i].score = 1000u * static_cast<std::uint32_t>(i + index);
        row.base.scores.historyScores[i].score = 900u * static_cast<std::uint32_t>(i);
    }
    row.base.snsStatus.achievements.achievementIdsCount = 4;
    row.base.petCount = 5;
    row.base.petSkillCount = 5;
    for (int i = 0; i < 5; ++i) {
        std::snprintf(row.base.pets[i].name, sizeof row.base.pets[i].name, "pet %d", i);
        row.base.pets[i].level = static_cast<std::uint16_t>(i + 1);
        row.base.petSkills[i].skillId = static_cast<std::uint32_t>(100 + i);
    }
    row.base.badgeKind = 3;
    row.infoCount = 3;
    for (int i = 0; i < 3; ++i) {
        row.infos[i].infoKind = i + 1;
        row.infos[i].info.construct(i + 1);
    }
    // infos[0] was constructed with kind 1 and infos[1] with kind 2, the kinds whose members are
    // filled here; infos[2], of kind 3, stays as construct left it.
    row.infos[0].info.fachievement.achievementCount = 6;
    row.infos[1].info.detailinfo.gender = 2;
    std::snprintf(row.infos[1].info.detailinfo.nickName, sizeof row.infos[1].info.detailinfo.nickName,
                  "Nick name of player %d", index);
    std::snprintf(row.infos[1].info.detailinfo.avatarUrl, sizeof row.infos[1].info.detailinfo.avatarUrl,
                  "http://avatars.example/%d/large.png", index);
}

// Builds a page of 30 rows, packs it once and fills the twin from that same record, so both
// libraries work on equal data. The two pages are on the heap, so a fixture can be a local
// variable of a benchmark without putting them on the stack.
struct RankFixture {
    RankFixture() : record(new RankPage), back(new RankPage), block(RankPage::kMaxPackedSize) {
        record->construct();
        record->rowCount = 30;
        for (int i = 0; i < 30; ++i) {
            fillRow(record->rows[i], i);
        }
        XpkWriteBuf buf(block.data(), block.size());
        // A failed pack ends the program, since every later figure depends on these bytes and
        // their size.
        if (record->pack(buf, 0) != 0) {
            std::abort();
        }
        // From here on size, not the block's capacity, is the length that unpack reads and memcpy
        // copies.
        size = buf.position;
        back->construct();
        peerFill(*record, &peer);
    }
    std::unique_ptr<RankPage> record;
    std::unique_ptr<RankPage> back;
    std::vector<char> block;
    std::size_t size = 0;
    veygame::peer::RankPage peer;
};

// The same members as the rank fixture, so the benchmark templates take either one. This one packs
// through the overload that takes a plain buffer and returns the length through a pointer. The 128
// bytes must hold the whole package, and benchPack sizes its output from them as well.
struct HeartbeatFixture {
    HeartbeatFixture() : record(new CSPKG), back(new CSPKG), block(128) {
        record->construct();
        record->head.command = 1;
        record->head.protocolVersion = kProtocolVersion;
        // 32 characters and the terminator, so openId needs room for at least 33 bytes.
        std::strcpy(record->head.openId, "0123456789ABCDEF0123456789ABCDEF");
        record->head.sequence = 7;
        // The selector given to the body equals head.command; the two have to change together.
        record->body.construct(1);
        unsigned long used = 0;
        if (record->pack(block.data(), block.size(), &used, 0) != 0) {
            std::abort();
        }
        size = used;
        back->construct();
        peerFill(record->head, peer.mutable_head());
        peer.set_heartbeat(record->body.CSHeartBeat);
    }
    std::unique_ptr<CSPKG> record;
    std::unique_ptr<CSPKG> back;
    std::vector<char> block;
    std::size_t size = 0;
    veygame::peer::HeartbeatPackage peer;
};

// Nanoseconds per call of op, over enough calls to last a few milliseconds.
template <typename Op>
double nanosPerCall(Op op) {
    using Clock = std::chrono::steady_clock;
    // The number of calls doubles until one round takes more than 20 ms, and only that last round
    // counts; the shorter ones serve as warm-up. An op of 100 ns takes about 13 ms for 131072
    // calls, so the result comes from the next round of 262144.
    std::size_t calls = 16;
    for (;;) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < calls; ++i) {
            op();
        }
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (ns > 20e6) {
            return ns / static_cast<double>(calls);
        }
        calls *= 2;
    }
}

// Call this after the state loop, because the throughput uses the final iteration count. The ratio
// comes from separate timings made here, one after the other: 300 ns for op and 100 ns for the
// copy give x_memcpy 3.
template <typename Op>
void reportAgainstMemcpy(benchmark::State& state, std::size_t bytes, Op op) {
    std::vector<char> from(bytes, 'x');
    std::vector<char> to(bytes);
    const double copy = nanosPerCall([&] {
        std::memcpy(to.data(), from.data(), bytes);
        // A compiler barrier over memory, there to keep repeated copies from being merged or
        // dropped.
        benchmark::ClobberMemory();
    });
    state.counters["x_memcpy"] = nanosPerCall(op) / copy;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Runs op once an iteration and reports it against memcpy of the same bytes.
template <typename Op>
void runAgainstMemcpy(benchmark::State& state, std::size_t bytes, Op op) {
    for (auto _ : state) {
        op();
    }
    reportAgainstMemcpy(state, bytes, op);
}

// Each fixture holds `record` packed into `block` (`size` bytes used), `back` to unpack into, and
// `peer`, the Protocol Buffers twin of `record`.
template <typename Fixture>
struct PeerOps {
    // The twin's buffers are made once, outside the timed calls. back starts as a copy of the
    // filled message, so parsing can reuse storage it already has. The fixture is held by
    // reference and must outlive this object.
    explicit PeerOps(Fixture& f) : fixture(f), out(f.peer.ByteSizeLong() + 16), back(f.peer) {
        wire = f.peer.SerializeAsString();
    }
    void serialise() {
        // SerializeToArray works out the message size again on each call, so that is part of the
        // measured cost.
        benchmark::DoNotOptimize(fixture.peer.SerializeToArray(out.data(), static_cast<int>(out.size())));
        benchmark::ClobberMemory();
    }
    void parse() {
        benchmark::DoNotOptimize(back.ParseFromArray(wire.data(), static_cast<int>(wire.size())));
        benchmark::ClobberMemory();
    }
    Fixture& fixture;
    std::vector<char> out;
    std::string wire;
    decltype(Fixture::peer) back;
};

// Packs into a buffer of its own, leaving the fixture's block untouched. The write buffer is made
// anew in each call so that packing starts at the beginning every time.
template <typename Fixture>
void benchPack(benchmark::State& state) {
    Fixture f;
    PeerOps<Fixture> peer(f);
    std::vector<char> out(f.block.size());
    auto op = [&] {
        XpkWriteBuf buf(out.data(), out.size());
        benchmark::DoNotOptimize(f.record->pack(buf, 0));
        benchmark::ClobberMemory();
    };
    runAgainstMemcpy(state, f.size, op);
    state.counters["x_protobuf"] = nanosPerCall(op) / nanosPerCall([&] { peer.serialise(); });
}

// Reads only the f.size bytes in use, and unpacks again and again into the one record constructed
// by the fixture, so no construct call is timed.
template <typename Fixture>
void benchUnpack(benchmark::State& state) {
    Fixture f;
    PeerOps<Fixture> peer(f);
    auto op = [&] {
        XpkReadBuf buf(f.block.data(), f.size);
        benchmark::DoNotOptimize(f.back->unpack(buf, 0));
        benchmark::ClobberMemory();
    };
    runAgainstMemcpy(state, f.size, op);
    state.counters["x_protobuf"] = nanosPerCall(op) / nanosPerCall([&] { peer.parse(); });
}

// The memcpy baseline and the byte rate use our packed size, not the twin's; protobuf_bytes shows
// the twin's own size so that the two can be told apart.
template <typename Fixture>
void benchSerialise(benchmark::State& state) {
    Fixture f;
    PeerOps<Fixture> peer(f);
    runAgainstMemcpy(state, f.size, [&] { peer.serialise(); });
    state.counters["protobuf_bytes"] = static_cast<double>(peer.wire.size());
}

template <typename Fixture>
void benchParse(benchmark::State& state) {
    Fixture f;
    PeerOps<Fixture> peer(f);
    runAgainstMemcpy(state, f.size, [&] { peer.parse(); });
    state.counters["protobuf_bytes"] = static_cast<double>(peer.wire.size());
}

// The plain copy as a benchmark of its own. The x_memcpy ratios do not read its result, since each
// benchmark times its own copy.
template <typename Fixture>
void benchMemcpy(benchmark::State& state) {
    Fixture f;
    std::vector<char> out(f.size);
    for (auto _ : state) {
        std::memcpy(out.data(), f.block.data(), f.size);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(f.size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.size));
}

// Plain functions, so that each pairing of template and fixture is registered under a readable
// name.
void BM_RankPagePack(benchmark::State& state) { benchPack<RankFixture>(state); }
void BM_RankPageUnpack(benchmark::State& state) { benchUnpack<RankFixture>(state); }
void BM_RankPageMemcpy(benchmark::State& state) { benchMemcpy<RankFixture>(state); }
void BM_RankPageProtobufSerialise(benchmark::State& state) { benchSerialise<RankFixture>(state); }
void BM_RankPageProtobufParse(benchmark::State& state) { benchParse<RankFixture>(state); }
void BM_HeartbeatPack(benchmark::State& state) { benchPack<HeartbeatFixture>(state); }
void BM_HeartbeatUnpack(benchmark::State& state) { benchUnpack<HeartbeatFixture>(state); }
void BM_HeartbeatMemcpy(benchmark::State& state) { benchMemcpy<HeartbeatFixture>(state); }
void BM_HeartbeatProtobufSerialise(benchmark::State& state) { benchSerialise<HeartbeatFixture>(state); }
void BM_HeartbeatProtobufParse(benchmark::State& state) { benchParse<HeartbeatFixture>(state); }

}  // namespace

// The library may call a function several times while it looks for an iteration count; each call
// builds its fixture again, outside the timed loop.
BENCHMARK(BM_RankPagePack);
BENCHMARK(BM_RankPageUnpack);
BENCHMARK(BM_RankPageMemcpy);
BENCHMARK(BM_RankPageProtobufSerialise);
BENCHMARK(BM_RankPageProtobufParse);
BENCHMARK(BM_HeartbeatPack);
BENCHMARK(BM_HeartbeatUnpack);
BENCHMARK(BM_HeartbeatMemcpy);
BENCHMARK(BM_HeartbeatProtobufSerialise);
BENCHMARK(BM_HeartbeatProtobufParse);
