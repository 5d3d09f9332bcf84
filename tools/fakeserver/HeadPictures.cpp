/*
 * Loads head pictures into memory by path and registers them on an HTTP test server as complete
 * responses. Load has to succeed before Of or Route gives useful pictures; HeadsOf gathers the
 * paths a sample player's data mentions, for passing to Route. A path without a picture of its own
 * gets the shared fallback.
 */
#include "HeadPictures.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "HttpTestServer.h"
#include "SampleData.h"

namespace {

// The size texts the log-in platforms put behind a head path (none, the IM app's three, the chat
// app's three), as the client's player URLs add them.
const char* const kSizes[] = {"", "/40", "/100", "/140", "/64", "/132", "/0"};

// An empty file counts as unreadable, so a picture with no bytes is reported by Load rather than
// served.
bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

}  // namespace

std::string HeadPictures::FolderIn(const std::string& buildFolder) { return buildFolder + "/tools/fakeserver/heads"; }

std::string HeadPictures::FolderBesideProgram() {
    char path[4096];
    // readlink does not end the text with a NUL, so the string is built from the returned length.
    // A program at /opt/run/server gives /opt/run/heads; if the link cannot be read, the folder is
    // relative to the working directory.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) return "heads";
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return (slash == std::string::npos ? std::string(".") : program.substr(0, slash)) + "/heads";
}

bool HeadPictures::Load(const std::string& folder, std::string* why) {
    auto fail = [&](const std::string& file) {
        if (why != nullptr) *why = file + " does not read (the build draws it with tools/artkit/headgen.py)";
        return false;
    };
    // The old pictures go first, so a failed Load leaves just the entries read before the failure.
    mByPath.clear();
    if (!ReadFile(folder + "/other.png", mOther)) return fail(folder + "/other.png");
    std::ifstream index(folder + "/index.txt");
    if (!index) return fail(folder + "/index.txt");
    std::string line;
    while (std::getline(index, line)) {
        std::istringstream fields(line);
        std::string file, path;
        // Each line holds a file name and a path split by white space, so neither may contain a
        // space. Lines with fewer than two fields are skipped, and a repeated path keeps its last
        // picture.
        if (!(fields >> file >> path)) continue;
        std::string bytes;
        if (!ReadFile(folder + "/" + file, bytes)) return fail(folder + "/" + file);
        mByPath[path] = bytes;
    }
    return true;
}

// The reference points into this object and must not be kept across another Load.
const std::string& HeadPictures::Of(const std::string& path) const {
    const auto found = mByPath.find(path);
    return found != mByPath.end() ? found->second : mOther;
}

std::set<std::string> HeadPictures::HeadsOf(const SampleData& sample) {
    std::set<std::string> heads;
    for (const SampleFriend& f : sample.friends) heads.insert(f.head);
    for (const SampleNearby& n : sample.nearby) heads.insert(n.head);
    for (const SampleNearbyMessage& m : sample.nearbyMessages) heads.insert(m.head);
    for (const SampleLeader& l : sample.leaders) heads.insert(l.head);
    for (const SampleProfile& p : sample.profiles) heads.insert(p.head);
    for (const SampleMail& m : sample.mails) heads.insert(m.displayHead);
    heads.insert(sample.ownProfile.head);
    heads.insert(sample.matchRivalHead);
    // An empty head means no picture path; left in, Route would register bare size texts such as
    // "/40".
    heads.erase(std::string());
    return heads;
}

std::string HeadPictures::Answer(const std::string& picture) {
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(picture.size()) +
           "\r\nConnection: close\r\n\r\n" + picture;
}

// Each head gets seven routes, all with the same unscaled picture: "/h1" also answers at "/h1/40"
// and "/h1/0".
void HeadPictures::Route(HttpTestServer& server, const std::set<std::string>& heads) const {
    for (const std::string& head : heads) {
        HttpTestServer::Reply reply;
        reply.chunks = {Answer(Of(head))};
        for (const char* size : kSizes) server.Route(head + size, reply);
    }
}
