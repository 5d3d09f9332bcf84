/*
 * Loads the drawn head pictures, routes the sample's head paths to them on the peer's own HTTP
 * server, and writes that server's address into the sample last, so a failure on the way leaves
 * headBase as it was.
 */
#include "PicturePeer.h"

#include <cstdio>

#include "HeadPictures.h"

PicturePeer::PicturePeer() : mServer(std::make_unique<HttpTestServer>()) {}

bool PicturePeer::Serve(SampleData& sample) {
    if (!mServer->Started()) return false;
    HeadPictures pictures;
    std::string why;
    if (!pictures.Load(HeadPictures::FolderBesideProgram(), &why)) {
        std::fprintf(stderr, "veygame-fakeserver: %s\n", why.c_str());
        return false;
    }
    pictures.Route(*mServer, HeadPictures::HeadsOf(sample));
    HttpTestServer::Reply other;
    other.chunks = {HeadPictures::Answer(pictures.Of(std::string()))};
    mServer->RouteOthers(other);
    sample.headBase = "http://127.0.0.1:" + std::to_string(mServer->Port());
    return true;
}
