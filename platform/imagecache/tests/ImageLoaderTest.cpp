/*
 * Exercises the image cache's file naming on its own, then the loader against an HTTP test server
 * with canned replies. Each load's completion fills an Outcome on the test's stack, and pumping
 * the main queue on the test's own thread is what lets a download's completion run. Loader, cache
 * and queue are shared objects, so the loader test resets the queue at both ends and takes its
 * name provider out again.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "HttpConnection.h"
#include "HttpTestServer.h"
#include "ImageCache.h"
#include "ImageLoader.h"
#include "MainQueue.h"
#include "TempDataRoot.h"

namespace {

// Content-Length is counted from body, so "PNGDATA" announces 7 bytes; status carries code and
// reason together.
HttpTestServer::Reply Answer(const std::string& status, const std::string& body) {
    HttpTestServer::Reply reply;
    reply.chunks = {"HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body};
    return reply;
}

struct Outcome {
    bool done = false;
    std::vector<uint8_t> bytes;
    std::string error;
};

// Gives up after 500 rounds of 10 ms, about 5 seconds, without failing, so callers must check the
// outcome themselves.
void PumpUntil(const Outcome& outcome) {
    for (int i = 0; i < 500 && !outcome.done; ++i) {
        MainQueue::Get()->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

TEST(ImageCacheTest, NamesFromOutsideStayInsideTheFolder) {
    TempDataRoot root;
    ImageCache* cache = ImageCache::sharedImageCache();
    const std::string path = cache->defaultCachePathForKey("../a/b.png?v=2");
    // rfind from position 0 can match only at the start, making this a prefix test.
    EXPECT_EQ(path.rfind(cache->folder() + "/", 0), 0u);
    EXPECT_EQ(path.find('/', cache->folder().size() + 1), std::string::npos);
    EXPECT_EQ(cache->defaultCachePathForKey(""), "");
    ASSERT_TRUE(cache->storeBytes("../x.png", {1, 2, 3}));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(cache->readBytes("../x.png", &bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    cache->removeName("../x.png");
    EXPECT_FALSE(cache->hasName("../x.png"));
}

TEST(ImageLoaderTest, DownloadsIntoTheCacheAndAnswersFromItAfterwards) {
    TempDataRoot root;
    MainQueue::Get()->reset();
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/p.png", Answer("200 OK", "PNGDATA"));
    server.Route("/missing.png", Answer("404 Not Found", "no"));
    ImageLoader* loader = ImageLoader::sharedLoader();
    // "/missing.png" does not contain "p.png", so it gets the empty name.
    loader->setNameProvider(
        [](const std::string& url) { return url.find("p.png") != std::string::npos ? "h.png" : ""; });

    Outcome first;
    loader->load(server.Url("/p.png"), [&](const std::vector<uint8_t>& bytes, const std::string& error) {
        first = {true, bytes, error};
    });
    PumpUntil(first);
    ASSERT_TRUE(first.done);
    EXPECT_EQ(first.error, "");
    EXPECT_EQ(std::string(first.bytes.begin(), first.bytes.end()), "PNGDATA");
    EXPECT_TRUE(ImageCache::sharedImageCache()->hasName("h.png"));

    Outcome second;
    loader->load(server.Url("/p.png"), [&](const std::vector<uint8_t>& bytes, const std::string& error) {
        second = {true, bytes, error};
    });
    EXPECT_TRUE(second.done);  // from the cache, before returning
    EXPECT_EQ(server.Requests().size(), 1u);

    Outcome missing;
    loader->load(server.Url("/missing.png"), [&](const std::vector<uint8_t>& bytes, const std::string& error) {
        missing = {true, bytes, error};
    });
    PumpUntil(missing);
    EXPECT_TRUE(missing.bytes.empty());
    // An outcome never completed keeps its empty error, so a time-out of the pump fails here too.
    EXPECT_NE(missing.error, "");
    loader->setNameProvider(nullptr);
    MainQueue::Get()->reset();
}
