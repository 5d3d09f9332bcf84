#pragma once

#include <memory>
#include <string>

#include "HttpTestServer.h"
#include "SampleData.h"

// The head pictures of a sample player's friends, nearby players, leaders and match rival, served
// over HTTP on 127.0.0.1 (an ephemeral port): every head path the sample names, with any of the
// log-in platforms' size texts behind it, answers the face the build drew for it (HeadPictures); any
// other path one other face. SampleData::headBase is set to its address so that the rank rows carry the full URL.
class PicturePeer {
public:
    PicturePeer();
    // False when it does not listen or a picture cannot be written.
    bool Serve(SampleData& sample);
    int Port() const { return mServer->Port(); }

private:
    std::unique_ptr<HttpTestServer> mServer;
};
