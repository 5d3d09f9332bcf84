#include "PicturePeer.h"

#include <cstdio>
#include <set>

#include "HeadPictures.h"

namespace {

// The size texts the log-in platforms put behind a head path (none, the chat app's three, the IM
// app's three).
const char* const kSizes[] = {"", "/40", "/100", "/140", "/64", "/132", "/0"};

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
    for (const SampleMail& m : sample.mails) heads.insert(m.displayHead);
    heads.insert(sample.ownProfile.head);
    heads.insert(sample.matchRivalHead);
    heads.erase(std::string());
    HeadPictures pictures;
    std::string why;
    if (!pictures.Load(HeadPictures::FolderBesideProgram(), &why)) {
        std::fprintf(stderr, "veygame-fakeserver: %s\n", why.c_str());
        return false;
    }
    for (const std::string& head : heads) {
        for (const char* size : kSizes) mServer->Route(head + size, PictureReply(pictures.Of(head)));
    }
    mServer->RouteOthers(PictureReply(pictures.Of(std::string())));
    sample.headBase = "http://127.0.0.1:" + std::to_string(mServer->Port());
    return true;
}
