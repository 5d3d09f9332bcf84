#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "HttpTestServer.h"
#include "ZoHttpClient.h"
#include "ZoNetwork.h"

namespace {

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Done {
    std::mutex lock;
    std::condition_variable changed;
    bool called = false;
    unsigned long size = 0;

    static void OnDone(unsigned long, void*, unsigned long size, void* userData) {
        Done* done = static_cast<Done*>(userData);
        std::lock_guard<std::mutex> guard(done->lock);
        done->called = true;
        done->size = size;
        done->changed.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return called; });
    }
};

// The client's memory for a body that grows up to its limit (the argument, in MB): the peer
// streams without announcing a length, so the body cannot be sized at once. The counter is the
// process's peak resident growth per byte of the limit: about 1 when the body is held once, about
// 2 when growing it copies it. Run once per process: the peak is the process's high-water mark.
void BM_HttpBody_PeakPerBodyByte(benchmark::State& state) {
    const size_t limit = static_cast<size_t>(state.range(0)) << 20;
    ZoNetwork::Init();
    HttpTestServer server;
    HttpTestServer::Reply reply{{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"}};
    reply.repeat = std::string(64 * 1024, 'r');
    server.Route("/stream", reply);
    const long before = PeakKilobytes();
    size_t received = 0;
    for (auto _ : state) {
        ZoHTTPClient client;
        client.SetMaxBodySize(limit);
        Done done;
        client.HttpGet(server.Url("/stream"), &Done::OnDone, &done, nullptr);
        done.Wait();
        received = client.ContentReceived();
    }
    benchmark::DoNotOptimize(received);
    state.counters["peak_per_body_byte"] = double(PeakKilobytes() - before) * 1024.0 / double(limit);
    ZoNetwork::ShutDown();
}
BENCHMARK(BM_HttpBody_PeakPerBodyByte)->Arg(128)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
