/*
 * Runs real transfers against a local test server and checks what the callback receives. Each test
 * sets up a route, sends a request with Hear() as its callback, and pumps the main queue until the
 * answer lands in mHeard. The pumping matters, because a finished transfer only posts its answer
 * and the callback waits for the next pump. The cases cover headers and bodies, the prepare step
 * on the worker, statuses, a refused connection, time-outs and the body limit.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "HttpConnection.h"
#include "HttpTestServer.h"
#include "MainQueue.h"

namespace {

// Pumps the main queue the way the shell's frames do until every request has answered.
std::vector<HttpResponse> PumpUntil(size_t count, std::vector<HttpResponse>* heard) {
    // Gives up after 2000 rounds of 5 ms, about 10 seconds of sleeping, so a lost answer fails the
    // caller's size check and does not hang the run.
    for (int i = 0; i < 2000 && heard->size() < count; ++i) {
        MainQueue::Get()->Pump();
        if (heard->size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return *heard;
}

// The raw text goes out as it is, so each caller writes the status line, the headers and a
// matching Content-Length itself.
HttpTestServer::Reply Answer(const std::string& raw) {
    HttpTestServer::Reply reply;
    reply.chunks.push_back(raw);
    return reply;
}

HttpRequest Post(const std::string& url, int32_t tag) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.tag = tag;
    return request;
}

class HttpConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        MainQueue::Get()->Pump();  // this thread is the main thread
    }
    // The callbacks from Hear() hold this fixture's address, so answers not yet delivered are
    // dropped before it is destroyed.
    void TearDown() override { MainQueue::Get()->reset(); }

    HttpConnection::Callback Hear() {
        return [this](const HttpResponse& response) {
            // Checked for every answer, so each test that uses Hear() also proves which thread the
            // callback runs on.
            EXPECT_TRUE(MainQueue::Get()->isMainThread());
            mHeard.push_back(response);
        };
    }
    std::vector<HttpResponse> mHeard;
};

TEST_F(HttpConnectionTest, PostCarriesHeadersAndBodyAndTheAnswerComesBackOnTheMainQueue) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/post",
                 Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Reply: yes\r\nConnection: close\r\n\r\nhello"));
    HttpRequest request = Post(server.Url("/post"), 6002);
    request.headers.emplace_back("Content-Type", "application/octet-stream");
    request.body = {'a', 'b', 'c'};
    ASSERT_TRUE(HttpConnection::Send(request, Hear()));
    // Nothing reaches the caller outside a pump.
    while (HttpConnection::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // InFlight reaches 0 only after the answer has been posted, so an empty list here shows that
    // the answer is waiting for a pump and not that it is late.
    EXPECT_TRUE(mHeard.empty());
    PumpUntil(1, &mHeard);
    ASSERT_EQ(1u, mHeard.size());
    const HttpResponse& response = mHeard[0];
    EXPECT_EQ(6002, response.tag);
    EXPECT_EQ(0, response.error);
    EXPECT_EQ(200, response.status);
    // The server sent "X-Reply"; asking in lower case checks that the lookup ignores letter case.
    EXPECT_EQ("yes", response.header("x-reply"));
    EXPECT_EQ(std::string("hello"), std::string(response.body.begin(), response.body.end()));
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0u, requests[0].find("POST /post HTTP/1.1\r\n"));
    EXPECT_NE(std::string::npos, requests[0].find("Content-Type: application/octet-stream\r\n"));
    // Three body bytes were set, and the length libcurl announces comes from the size given to it.
    EXPECT_NE(std::string::npos, requests[0].find("Content-Length: 3\r\n"));
}

TEST_F(HttpConnectionTest, TheRequestIsFinishedOnTheWorkerBeforeItIsSent) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/signed", Answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    // The address and the empty body set here are both replaced in prepare, so the request the
    // server records shows whether the change came before the transfer.
    HttpRequest request = Post(server.Url("/unsigned"), 6004);
    const std::string signedUrl = server.Url("/signed?sig=1");
    const std::thread::id sender = std::this_thread::get_id();
    // Runs on the worker, so it captures copies and touches no fixture state.
    request.prepare = [signedUrl, sender](HttpRequest& ready) {
        EXPECT_NE(sender, std::this_thread::get_id());
        ready.url = signedUrl;
        ready.body = {'x', 'y'};
    };
    ASSERT_TRUE(HttpConnection::Send(request, Hear()));
    PumpUntil(1, &mHeard);
    ASSERT_EQ(1u, mHeard.size());
    EXPECT_EQ(0, mHeard[0].error);
    EXPECT_EQ(200, mHeard[0].status);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0u, requests[0].find("POST /signed?sig=1 HTTP/1.1\r\n"));
    EXPECT_NE(std::string::npos, requests[0].find("Content-Length: 2\r\n"));
}

TEST_F(HttpConnectionTest, StatusesAndFailuresTable) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route("/missing", Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    // A 404 is an answer, so its error is 0 and its status is kept; a port where nobody listens
    // gives a connection error and status 0.
    struct Row {
        std::string url;
        double timeout;
        int32_t error;
        long status;
    } rows[] = {
        {server.Url("/missing"), 10.0, 0, 404},
        {"http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/x", 10.0,
         HttpResponse::kErrorConnection, 0},
    };
    for (const Row& row : rows) {
        // PumpUntil counts everything in the list, so an answer left from the last row would end
        // the wait at once.
        mHeard.clear();
        HttpRequest request;
        request.url = row.url;
        request.timeoutSeconds = row.timeout;
        ASSERT_TRUE(HttpConnection::Send(request, Hear()));
        PumpUntil(1, &mHeard);
        ASSERT_EQ(1u, mHeard.size()) << row.url;
        EXPECT_EQ(row.error, mHeard[0].error) << row.url;
        EXPECT_EQ(row.status, mHeard[0].status) << row.url;
    }
    HttpRequest bad;
    bad.method = "PUT";
    bad.url = server.Url("/missing");
    // A method other than GET or POST is refused before a worker starts, so there is no answer to
    // pump for.
    EXPECT_FALSE(HttpConnection::Send(bad, Hear()));
}

TEST_F(HttpConnectionTest, AShortenedTimeOutGivesError2) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    // The server accepts this request but leaves it without an answer, so only the client's own
    // limit of 200 ms can end the transfer.
    HttpTestServer::Reply hang;
    hang.hang = true;
    server.Route("/slow", hang);
    HttpRequest request;
    request.url = server.Url("/slow");
    request.timeoutSeconds = 0.2;
    ASSERT_TRUE(HttpConnection::Send(request, Hear()));
    PumpUntil(1, &mHeard);
    ASSERT_EQ(1u, mHeard.size());
    EXPECT_EQ(HttpResponse::kErrorTimeout, mHeard[0].error);
}

}  // namespace

TEST_F(HttpConnectionTest, BodiesPastTheCapFailOnceWithTheirOwnError) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    const std::string kilobyte(1024, 'b');
    // Builds an answer whose Content-Length matches its body, so that only the limit can make it
    // fail.
    auto sized = [&](size_t bytes) {
        return Answer("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) + "\r\nConnection: close\r\n\r\n" +
                      std::string(bytes, 'b'));
    };
    server.Route("/4k", sized(4096));
    server.Route("/4k1", sized(4097));
    HttpTestServer::Reply endless;
    endless.chunks.push_back("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
    // One chunk in chunked encoding: the size is in hexadecimal, and 400 there is 1024, the length
    // of kilobyte.
    endless.repeat = "400\r\n" + kilobyte + "\r\n";
    server.Route("/endless", endless);
    // The rows sit on both sides of the limit: 4096 bytes pass a cap of 4096 and 4097 do not,
    // while a cap of 0 takes the 16 MiB default and lets 4097 through. The endless answer
    // announces no length, so it can be stopped only by counting bytes as they arrive, under a
    // small cap and under the default alike.
    struct Row {
        const char* path;
        size_t cap;  // 0: the default
        int32_t error;
        size_t bodyBytes;
    } rows[] = {
        {"/4k", 4096, 0, 4096},
        {"/4k1", 4096, HttpResponse::kErrorBodyTooLarge, 0},
        {"/4k1", 0, 0, 4097},
        {"/endless", 64 * 1024, HttpResponse::kErrorBodyTooLarge, 0},
        {"/endless", 0, HttpResponse::kErrorBodyTooLarge, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " cap " + std::to_string(row.cap));
        mHeard.clear();
        HttpRequest request;
        request.url = server.Url(row.path);
        request.maxBodyBytes = row.cap;
        ASSERT_TRUE(HttpConnection::Send(request, Hear()));
        PumpUntil(1, &mHeard);
        while (HttpConnection::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // One more pump after the worker is done would deliver a second answer if one had been
        // posted; the check for exactly one relies on it.
        MainQueue::Get()->Pump();
        ASSERT_EQ(1u, mHeard.size()) << "the caller hears once";
        EXPECT_EQ(row.error, mHeard[0].error) << mHeard[0].errorText;
        // Failed rows expect 0 bytes, as the part received before the limit must not reach the
        // caller.
        EXPECT_EQ(row.bodyBytes, mHeard[0].body.size());
        if (row.error != 0) {
            EXPECT_NE(std::string::npos, mHeard[0].errorText.find("longer than"));
        }
    }
}
