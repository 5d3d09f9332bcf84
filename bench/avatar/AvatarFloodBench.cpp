// Peers' avatars that claim huge sizes, as a page asks for them all at once: the process's peak
// memory while the avatar manager downloads, checks and decodes them. Each picture is a small PNG
// file (its rows compress to almost nothing) of side x side pixels.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "HttpClientMgr.h"
#include "HttpTestServer.h"
#include "TempDataRoot.h"
#include "UserImageMgr.h"
#include "ZoImageLoader.h"
#include "ZoTestGLContext.h"

namespace {

using VeyGame::UserImageMgr;

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int gAnswers = 0;
int gPictures = 0;
void Record(const char*, int result) {
    ++gAnswers;
    gPictures += result == 0 ? 1 : 0;
}

// Six avatars (a lobby's, a mail page's and a duel page's players) of side x side pixels; the
// argument is the side. Run once: the peak is the process's.
void BM_AvatarFlood(benchmark::State& state) {
    const int side = int(state.range(0));
    TempDataRoot data;
    const std::string png = data.Path() + "/flood.png";
    {
        std::vector<uint8_t> rgba(size_t(side) * size_t(side) * 4, 0);
        ZoTestWritePNG(png, rgba.data(), side, side);
    }
    const std::string body = ReadFile(png);
    HttpTestServer server;
    HttpTestServer::Reply reply;
    reply.chunks = {
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n", body};
    for (int i = 0; i < 6; ++i) server.Route("/a" + std::to_string(i), reply);
    ZoImageLoader::Init();
    UserImageMgr::Create();
    UserImageMgr::self->Init("");
    const long before = PeakKilobytes();
    for (auto _ : state) {
        gAnswers = 0;
        gPictures = 0;
        for (int i = 0; i < 6; ++i) {
            UserImageMgr::self->SetContent(&Record, "player" + std::to_string(i), server.Url("/a" + std::to_string(i)));
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (gAnswers < 6 && std::chrono::steady_clock::now() < end) {
            UserImageMgr::self->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["file_kB"] = double(body.size()) / 1024.0;
    state.counters["pictures"] = gPictures;
    state.counters["peak_MB"] = double(PeakKilobytes()) / 1024.0;
    state.counters["added_MB"] = double(PeakKilobytes() - before) / 1024.0;
    delete UserImageMgr::self;
    UserImageMgr::self = nullptr;
    delete HttpClientMgr::self;
    HttpClientMgr::self = nullptr;
    ZoImageLoader::ShutDown();
}
BENCHMARK(BM_AvatarFlood)->Arg(8192)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
