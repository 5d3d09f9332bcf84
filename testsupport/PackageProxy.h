#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A hostile relay for the tests, on 127.0.0.1 (an ephemeral port), between the client and an
// upstream server on loopback whose packages start with their total length (a big-endian u32).
// Each accepted connection gets its own connection upstream. What the client sends goes up as it
// is; every package coming down passes through the rewrite, which may change it, drop it (an
// empty list) or add more after it. The rewrite runs on the relay's thread.
class PackageProxy {
public:
    using Rewrite = std::function<std::vector<std::string>(const std::string& package)>;

    PackageProxy(int upstreamPort, Rewrite rewrite);
    ~PackageProxy();
    PackageProxy(const PackageProxy&) = delete;
    PackageProxy& operator=(const PackageProxy&) = delete;

    bool Started() const { return mListen >= 0; }
    int Port() const { return mPort; }
    // Packages handed down to clients so far.
    std::size_t Delivered() const { return mDelivered.load(); }

    // Rewrite helpers: the command word of a package (bytes 8 to 11, big-endian), and the package
    // with another command word.
    static unsigned CommandOf(const std::string& package);
    static std::string WithCommand(std::string package, unsigned command);

private:
    struct Pair;
    void Loop();
    bool Pump(Pair& pair);

    int mListen = -1;
    int mPort = 0;
    int mUpstreamPort = 0;
    Rewrite mRewrite;
    std::atomic<bool> mStop{false};
    std::atomic<std::size_t> mDelivered{0};
    std::thread mThread;
};
