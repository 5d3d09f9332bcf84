// veygame-fakeupdate: the tests' update server as a program, for the runs of the whole game. It
// prints "port N" (N the port it listens on, 127.0.0.1) and answers every version query, telling
// each query on standard error, until its standard input closes or it is sent SIGINT or SIGTERM.
// Without --offer it answers with no update (no packages). With --offer FILE it offers one
// resource package of version 1.0.1.0, the player's to take or not: FILE, by its name, size and
// MD5, downloaded over HTTP from a second port of 127.0.0.1; --corrupt sends it with one byte
// changed, --cut sends half of it and hangs up, its length announced whole. With --application
// ADDRESS it announces a new application of version 1.0.1.0 in its place, whose file name is
// ADDRESS, the store's page the player is sent to for it.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FakeUpdateServer.h"

namespace {

volatile std::sig_atomic_t sStop = 0;

void OnSignal(int) { sStop = 1; }

// The offered package's version, 1.0.1.0.
constexpr std::uint64_t kOfferedVersion = (std::uint64_t(1) << 48) | (std::uint64_t(1) << 16);

// The four 16-bit parts of a version number, as the client writes its version texts.
std::string VersionText(std::uint64_t version) {
    return std::to_string((version >> 48) & 0xFFFF) + "." + std::to_string((version >> 32) & 0xFFFF) + "." +
           std::to_string((version >> 16) & 0xFFFF) + "." + std::to_string(version & 0xFFFF);
}

std::string Md5Hex(const std::vector<std::uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

bool SendAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The package's download: every GET is answered with the package (as the option says), one
// connection at a time.
class PackagePeer {
public:
    enum class Fault { kNone, kCorrupt, kCut };

    bool Start(std::vector<std::uint8_t> package, Fault fault) {
        mPackage = std::move(package);
        mFault = fault;
        mFd = socket(AF_INET, SOCK_STREAM, 0);
        if (mFd < 0) return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(mFd, 4) != 0 ||
            getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return false;
        }
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] { Run(); });
        return true;
    }
    ~PackagePeer() {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        if (mFd >= 0) close(mFd);
    }
    int Port() const { return mPort; }

private:
    void Run() {
        while (!mStop) {
            pollfd p{mFd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            const int client = accept(mFd, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            close(client);
        }
    }
    void Answer(int client) {
        // The request's head, read to its blank line (at most 8 kB, 2 s).
        std::string head;
        for (int i = 0; i < 20 && head.find("\r\n\r\n") == std::string::npos && head.size() < 8192; ++i) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[1024];
            const ssize_t n = recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        if (head.compare(0, 4, "GET ") != 0) return;
        std::vector<std::uint8_t> body = mPackage;
        std::size_t sent = body.size();
        if (mFault == Fault::kCorrupt && !body.empty()) body[body.size() / 2] ^= 0x5A;
        if (mFault == Fault::kCut) sent = body.size() / 2;
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n";
        SendAll(client, reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size());
        SendAll(client, body.data(), sent);
        std::fprintf(stderr, "update peer: package sent, %zu of %zu bytes%s\n", sent, body.size(),
                     mFault == Fault::kCorrupt ? ", one byte changed" : "");
    }

    std::vector<std::uint8_t> mPackage;
    Fault mFault = Fault::kNone;
    int mFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: veygame-fakeupdate [--offer FILE [--corrupt | --cut] | --application ADDRESS]\n"
                 "  Listens on 127.0.0.1 (an ephemeral port, printed as \"port N\") and answers every\n"
                 "  version query, until standard input closes: with no update, or with --offer the\n"
                 "  resource package FILE (version 1.0.1.0), downloaded from a second port; --corrupt\n"
                 "  sends it with one byte changed, --cut half of it; or with --application a new\n"
                 "  application (version 1.0.1.0) to be had at ADDRESS.\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string offer;
    std::string application;
    PackagePeer::Fault fault = PackagePeer::Fault::kNone;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--offer" && i + 1 < argc) {
            offer = argv[++i];
        } else if (arg == "--corrupt" || arg == "--cut") {
            fault = arg == "--cut" ? PackagePeer::Fault::kCut : PackagePeer::Fault::kCorrupt;
        } else if (arg == "--application" && i + 1 < argc && argv[i + 1][0] != '\0') {
            application = argv[++i];
        } else {
            Usage();
            return 2;
        }
    }
    if ((offer.empty() && fault != PackagePeer::Fault::kNone) || (!offer.empty() && !application.empty())) {
        Usage();
        return 2;
    }
    FakeUpdateServer server;
    if (!server.Started()) {
        std::fprintf(stderr, "veygame-fakeupdate: cannot listen on 127.0.0.1\n");
        return 1;
    }
    PackagePeer packages;
    FakeUpdateServer::Reply reply;
    if (!application.empty()) reply = FakeUpdateServer::NewApplication(kOfferedVersion, application);
    if (!offer.empty()) {
        std::ifstream in(offer, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string md5 = Md5Hex(bytes);
        if (!in.good() && !in.eof()) bytes.clear();
        if (bytes.empty() || md5.empty() || !packages.Start(bytes, fault)) {
            std::fprintf(stderr, "veygame-fakeupdate: %s: cannot be offered (missing, empty or no port)\n",
                         offer.c_str());
            return 1;
        }
        const std::string::size_type slash = offer.rfind('/');
        FakeUpdateServer::Package package;
        package.version = kOfferedVersion;
        package.fileName = slash == std::string::npos ? offer : offer.substr(slash + 1);
        package.size = static_cast<std::uint32_t>(bytes.size());
        package.md5 = md5;
        package.updateMode = 1;
        package.packageKind = 0;
        package.url = "http://127.0.0.1:" + std::to_string(packages.Port()) + "/" + package.fileName;
        reply.packages.push_back(package);
    }
    server.SetResponder([reply](const FakeUpdateServer::Query& query) {
        const std::string from = VersionText(FakeUpdateServer::QueryVersion(query.bytes));
        if (reply.packages.empty()) {
            std::fprintf(stderr, "update peer: query from version %s answered: no update\n", from.c_str());
        } else {
            const FakeUpdateServer::Package& p = reply.packages.front();
            if (p.packageKind == 1) {
                std::fprintf(stderr, "update peer: query from version %s answered: application of version %s at %s\n",
                             from.c_str(), VersionText(p.version).c_str(), p.fileName.c_str());
            } else {
                std::fprintf(stderr,
                             "update peer: query from version %s answered: package %s of version %s, %u bytes\n",
                             from.c_str(), p.fileName.c_str(), VersionText(p.version).c_str(), p.size);
            }
        }
        return FakeUpdateServer::Encode(FakeUpdateServer::Sequence(query.bytes), reply);
    });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("port %d\n", server.Port());
    std::fflush(stdout);
    while (!sStop) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&in, 1, 100);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            char buf[256];
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) break;  // closed: the runner is done
        }
    }
    return 0;
}
