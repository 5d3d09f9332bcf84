#include "PicturePeer.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include <png.h>

namespace {

constexpr int kSide = 64;
// The size texts the log-in platforms put behind a head path (none, the chat app's three, the IM
// app's three).
const char* const kSizes[] = {"", "/40", "/100", "/140", "/64", "/132", "/0"};

// A head: a disc of the colour over a lighter ground, as PNG bytes (empty when it does not encode).
std::string HeadPicture(std::uint32_t rgb) {
    std::vector<std::uint8_t> pixels(4 * kSide * kSide);
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = 2 * x + 1 - kSide, dy = 2 * y + 1 - kSide;
            const bool inside = dx * dx + dy * dy <= (kSide - 8) * (kSide - 8);
            std::uint8_t* p = &pixels[4 * (y * kSide + x)];
            p[0] = static_cast<std::uint8_t>(inside ? r : (r + 3 * 255) / 4);
            p[1] = static_cast<std::uint8_t>(inside ? g : (g + 3 * 255) / 4);
            p[2] = static_cast<std::uint8_t>(inside ? b : (b + 3 * 255) / 4);
            p[3] = 0xFF;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSide;
    image.height = kSide;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0) return std::string();
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, &bytes[0], &size, 0, pixels.data(), 0, nullptr) == 0) return std::string();
    bytes.resize(size);
    return bytes;
}

HttpTestServer::Reply PictureReply(const std::string& picture) {
    HttpTestServer::Reply reply;
    reply.chunks = {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(picture.size()) +
                    "\r\nConnection: close\r\n\r\n" + picture};
    return reply;
}

}  // namespace

PicturePeer::PicturePeer() : mServer(std::make_unique<HttpTestServer>()) {}

bool PicturePeer::Serve(SampleData& sample) {
    if (!mServer->Started()) return false;
    std::set<std::string> heads;
    for (const SampleFriend& f : sample.friends) heads.insert(f.head);
    for (const SampleNearby& n : sample.nearby) heads.insert(n.head);
    for (const SampleNearbyMessage& m : sample.nearbyMessages) heads.insert(m.head);
    for (const SampleLeader& l : sample.leaders) heads.insert(l.head);
    for (const SampleProfile& p : sample.profiles) heads.insert(p.head);
    heads.insert(sample.ownProfile.head);
    heads.insert(sample.matchRivalHead);
    heads.erase(std::string());
    for (const std::string& head : heads) {
        // A bright colour of the path's own, the same every run.
        const std::uint32_t hash = static_cast<std::uint32_t>(std::hash<std::string>()(head));
        const std::string picture = HeadPicture(0x404040u | (hash & 0xBFBFBFu));
        if (picture.empty()) return false;
        for (const char* size : kSizes) mServer->Route(head + size, PictureReply(picture));
    }
    const std::string grey = HeadPicture(0x909090u);
    if (grey.empty()) return false;
    mServer->RouteOthers(PictureReply(grey));
    sample.headBase = "http://127.0.0.1:" + std::to_string(mServer->Port());
    return true;
}
