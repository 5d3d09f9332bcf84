/*
 * Checks ZoHTTPClient end to end against a local HttpTestServer, whose routes script the answers:
 * pieces sent with pauses, redirects, cut or oversized bodies, silence. Each test starts a GET and
 * lets the worker thread report into a CallRecord, whose lock and condition variable carry the
 * result back to the test's thread. The usual order is HttpGet, WaitForCall, WaitIdle and then the
 * checks, because the callback runs before the client goes idle. The last two tests depart from
 * that order and act on a client whose worker may still be busy.
 */
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "HttpTestServer.h"
#include "ZoHttpClient.h"
#include "ZoNetwork.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the client's callback was handed, recorded on the worker thread.
struct CallRecord {
    std::mutex lock;
    std::condition_variable changed;
    int calls = 0;
    // The starting values differ from what a failure delivers, which is 1, null and 0, so a field
    // the callback did not write shows up as 99 or as the address 1.
    unsigned long result = 99;
    const void* data = reinterpret_cast<const void*>(1);
    unsigned long size = 99;
    std::string bytes;

    static void OnDone(unsigned long result, void* data, unsigned long size, void* userData) {
        CallRecord* r = static_cast<CallRecord*>(userData);
        std::lock_guard<std::mutex> guard(r->lock);
        ++r->calls;
        r->result = result;
        r->data = data;
        r->size = size;
        // The bytes are copied here because data belongs to the client and goes away when the
        // client is reset or deleted. Null data leaves bytes empty, which the failure rows below
        // compare against.
        if (data) r->bytes.assign(static_cast<const char*>(data), size);
        r->changed.notify_all();
    }

    // The predicate covers a callback that ran before the wait began, when no further notify would
    // come. False means that ten seconds passed without a call. The count is not cleared, so a
    // record that was already used returns at once; a second request needs a record of its own.
    bool WaitForCall() {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(10), [this] { return calls > 0; });
    }
};

// The worker leaves the client idle right after the callback returns.
bool WaitIdle(ZoHTTPClient& client) {
    // The state is polled because the client gives its owner no event for going idle. Without this
    // wait a check made straight after the callback could still see kStateGetting.
    auto end = Clock::now() + std::chrono::seconds(5);
    while (client.GetState() != ZoHTTPClient::kStateIdle) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Content-Length is computed from body, so "xyz" announces 3 and the answer is complete by
// construction. Each line in headers must bring its own CRLF; an empty string adds no line. Tests
// that need a wrong or absent length write the response out by hand.
std::string Response(const std::string& statusLine, const std::string& headers, const std::string& body) {
    return statusLine + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class ZoHttpClientTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override {
        ASSERT_EQ(0, ZoNetwork::Init());
        ASSERT_TRUE(server.Started());
    }
    void TearDown() override { ZoNetwork::ShutDown(); }

    HttpTestServer server;
};

TEST_F(ZoHttpClientTest, DownloadsABodyInPiecesWithProgressAndRefusesASecondGet) {
    // 32 pieces of 8 KiB with pauses, so the owner sees the body grow.
    std::string body;
    // The alphabet repeats every 26 bytes and 8192 leaves a remainder of 2, so each piece starts
    // two letters after the one before it. Neighbouring pieces therefore differ, and swapping them
    // would change the body.
    for (int i = 0; i < 32 * 8192; ++i) body.push_back(static_cast<char>('a' + i % 26));
    HttpTestServer::Reply reply;
    std::string whole = Response("HTTP/1.1 200 OK", "Content-Type: application/octet-stream\r\n", body);
    // Index of the first body byte. The head goes out as a chunk of its own, so the pieces after
    // it are 8192 body bytes each.
    size_t headEnd = whole.size() - body.size();
    reply.chunks.push_back(whole.substr(0, headEnd));
    for (size_t at = headEnd; at < whole.size(); at += 8192) reply.chunks.push_back(whole.substr(at, 8192));
    // At 15 ms a piece, 32 pieces take about half a second, while the loop below samples every 2
    // ms. That leaves ample time to see a partial body and to try the second GET during the
    // transfer.
    reply.pauseMs = 15;
    server.Route("/big.bin", reply);

    ZoHTTPClient client;
    CallRecord rec;
    ASSERT_TRUE(client.HttpGet(server.Url("/big.bin"), &CallRecord::OnDone, &rec, ""));
    EXPECT_FALSE(client.HttpGet(server.Url("/other"), &CallRecord::OnDone, &rec, nullptr));
    // The refused call must not have replaced the URL of the running request.
    EXPECT_EQ(server.Url("/big.bin"), client.GetUrl());

    std::vector<size_t> progress;
    auto end = Clock::now() + std::chrono::seconds(10);
    while (client.GetState() != ZoHTTPClient::kStateIdle && Clock::now() < end) {
        progress.push_back(client.ContentReceived());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(rec.WaitForCall());
    ASSERT_TRUE(WaitIdle(client));

    bool sawPartial = false;
    for (size_t i = 0; i < progress.size(); ++i) {
        if (progress[i] > 0 && progress[i] < body.size()) sawPartial = true;
        // A zero is left out of the comparison: the request can end between the GetState check and
        // the ContentReceived call, and an idle client reports 0. Any other sample must be at
        // least as large as the one before it.
        if (i > 0 && progress[i] != 0) {
            EXPECT_GE(progress[i], progress[i - 1]);
        }
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(0u, client.ContentReceived());

    EXPECT_EQ(1, rec.calls);
    EXPECT_EQ(0ul, rec.result);
    EXPECT_EQ(body.size(), rec.size);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of 262144 bytes.
    EXPECT_TRUE(rec.bytes == body);
    EXPECT_EQ(200u, client.GetStatus());
    EXPECT_EQ(static_cast<double>(body.size()), client.GetContextSize());
    EXPECT_GT(client.GetHeaderSize(), 0u);
    EXPECT_GT(client.GetRequestSize(), 0u);
    std::string type = "unset";
    client.GetHeader("Content-Type", type);
    EXPECT_EQ("application/octet-stream", type);
    // GetHeader leaves its argument alone when the name is not found, so "unset" surviving shows
    // that the lookup is case-sensitive.
    std::string lower = "unset";
    client.GetHeader("content-type", lower);
    EXPECT_EQ("unset", lower);

    // The request line and host as the peer saw them.
    std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(1u, requests.size());
    // Just the start of the request is compared; the header lines after Host are left to the
    // library.
    std::string expectedStart = "GET /big.bin HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n";
    EXPECT_EQ(expectedStart, requests[0].substr(0, expectedStart.size()));

    // A reset client is reusable and starts from empty data.
    client.ResetData();
    EXPECT_EQ(0.0, client.GetContextSize());
    server.Route("/small", {{Response("HTTP/1.1 200 OK", "", "xyz")}});
    CallRecord again;
    ASSERT_TRUE(client.HttpGet(server.Url("/small"), &CallRecord::OnDone, &again, nullptr));
    ASSERT_TRUE(again.WaitForCall());
    ASSERT_TRUE(WaitIdle(client));
    EXPECT_EQ("xyz", again.bytes);
}

TEST_F(ZoHttpClientTest, FailuresCallBackOnceWithNothingAndLeaveTheClientIdle) {
    server.Route("/missing",
                 {{Response("HTTP/1.1 404 Not Found", "Content-Type: text/html\r\n", "<html>no such page</html>")}});
    server.Route("/error", {{Response("HTTP/1.1 500 Internal Server Error", "", "oops")}});
    HttpTestServer::Reply silent;
    silent.hang = true;
    server.Route("/silent", silent);

    struct Case {
        const char* name;
        std::string url;
        uint32_t timeoutMs;
        uint32_t status;  // status recorded by the client
    };
    // A timeoutMs of 0 keeps the client's default of 120 seconds. The silent route gets 300 ms, as
    // nothing else would end it soon. The two error answers arrive whole, so their status is kept
    // although the result is 1 and their body is withheld.
    const Case cases[] = {
        {"not found", server.Url("/missing"), 0, 404},
        {"server error", server.Url("/error"), 0, 500},
        {"time-out", server.Url("/silent"), 300, 0},
        {"refused", "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/x", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoHTTPClient client;
        client.SetTimeout(c.timeoutMs, 0);
        CallRecord rec;
        auto start = Clock::now();
        ASSERT_TRUE(client.HttpGet(c.url, &CallRecord::OnDone, &rec, nullptr));
        ASSERT_TRUE(rec.WaitForCall());
        ASSERT_TRUE(WaitIdle(client));
        // Five seconds is far below both default time-outs, so passing shows that the 300 ms
        // setting took effect and that a refused connection fails without waiting.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
        // Gives a mistaken second callback time to arrive before the calls are counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(1, rec.calls);
        EXPECT_EQ(1ul, rec.result);
        EXPECT_EQ(nullptr, rec.data);
        EXPECT_EQ(0ul, rec.size);
        EXPECT_EQ(c.status, client.GetStatus());
        EXPECT_EQ(0u, client.ContentReceived());
    }
}

TEST_F(ZoHttpClientTest, HeadersKeepTheFirstValueAndOnlyTheFirstResponse) {
    // X-Spaced checks the trimming: the spaces and the extra colon before the value are dropped,
    // while the colon inside "value: with colon" stays.
    server.Route("/hop", {{Response("HTTP/1.1 302 Found",
                                    "Location: /final\r\nX-Dup: first\r\nX-Dup: second\r\n"
                                    "X-Spaced:  :  value: with colon\r\n",
                                    "")}});
    server.Route("/final", {{Response("HTTP/1.1 200 OK", "X-Final: yes\r\n", "done")}});

    ZoHTTPClient client;
    CallRecord rec;
    ASSERT_TRUE(client.HttpGet(server.Url("/hop"), &CallRecord::OnDone, &rec, nullptr));
    ASSERT_TRUE(rec.WaitForCall());
    ASSERT_TRUE(WaitIdle(client));
    EXPECT_EQ(0ul, rec.result);
    EXPECT_EQ("done", rec.bytes);

    struct Row {
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {"X-Dup", "first"},
        {"X-Spaced", "value: with colon"},
        {"Location", "/final"},
        {"X-Final", "unset"},  // second response: parsing stops at the first blank line
    };
    for (const Row& r : rows) {
        std::string value = "unset";
        client.GetHeader(r.name, value);
        EXPECT_EQ(r.expected, value) << r.name;
    }
    // Unlike the parsed headers, the raw text keeps both responses in the order received, so
    // X-Final is found here though GetHeader misses it.
    std::string text = client.GetHeaderText();
    size_t first = text.find("HTTP/1.1 302 Found");
    size_t second = text.find("HTTP/1.1 200 OK");
    ASSERT_NE(std::string::npos, first);
    ASSERT_NE(std::string::npos, second);
    EXPECT_LT(first, second);
    EXPECT_NE(std::string::npos, text.find("X-Final: yes"));
}

TEST_F(ZoHttpClientTest, OnlyWebAddressesAndRedirectsWithinTheHostAreFollowed) {
    auto redirect = [](const std::string& to) {
        return HttpTestServer::Reply{{Response("HTTP/1.1 302 Found", "Location: " + to + "\r\n", "moved")}};
    };
    const std::string port = std::to_string(server.Port());
    server.Route("/final", {{Response("HTTP/1.1 200 OK", "", "done")}});
    // One hop to the final page. From /hop1 the path is /hop2, /same, /final: three redirects, one
    // more than kMaxRedirects allows.
    server.Route("/same", redirect("/final"));
    server.Route("/same-absolute", redirect("http://127.0.0.1:" + port + "/final"));
    server.Route("/other-host", redirect("http://localhost:" + port + "/final"));
    server.Route("/to-file", redirect("file:///etc/hostname"));
    server.Route("/hop1", redirect("/hop2"));
    server.Route("/hop2", redirect("/same"));
    // A refused redirect is a failure: no status arrived for the resource asked for.
    const struct {
        std::string url;
        unsigned long result;
        const char* bytes;
        uint32_t status;
    } rows[] = {
        {server.Url("/same"), 0, "done", 200}, {server.Url("/same-absolute"), 0, "done", 200},
        {server.Url("/other-host"), 1, "", 0}, {server.Url("/to-file"), 1, "", 0},
        {server.Url("/hop1"), 1, "", 0},  // three redirects in a row
        {"file:///etc/hostname", 1, "", 0},    {"ftp://127.0.0.1:" + port + "/final", 1, "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        ZoHTTPClient client;
        CallRecord rec;
        // HttpGet accepts file and ftp addresses too: it returns true once the worker has started,
        // and the refusal arrives through the callback.
        ASSERT_TRUE(client.HttpGet(row.url, &CallRecord::OnDone, &rec, nullptr));
        ASSERT_TRUE(rec.WaitForCall());
        ASSERT_TRUE(WaitIdle(client));
        EXPECT_EQ(row.result, rec.result);
        EXPECT_EQ(row.bytes, rec.bytes);
        EXPECT_EQ(row.status, client.GetStatus());
    }
}

// A hostile peer's cut, oversized or endless answers fail with one line each and a status of 0;
// what fits arrives whole (an empty body too), followed by a NUL byte.
TEST_F(ZoHttpClientTest, IncompleteOrOversizedResponsesFail) {
    const std::string body(5000, 'b');
    server.Route("/cut-in-headers", {{"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"}});
    // Announces ten bytes and closes after three, so the body is cut.
    server.Route("/short-body", {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\nabc"}});
    server.Route("/large", {{Response("HTTP/1.1 200 OK", "", body)}});
    // The announced length is 2 to the power of 40. The expected log line quotes it, which shows
    // the refusal rests on the header and not on the bytes that follow.
    server.Route("/huge-announced", {{"HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\n" + body}});
    server.Route("/no-length", {{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body}});
    HttpTestServer::Reply endless{{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"}};
    // Sent over and over with no length announced. Four repeats make 4000 bytes and fit; the fifth
    // would make 5000 and crosses the limit of 4096.
    endless.repeat = std::string(1000, 'e');
    server.Route("/endless", endless);
    // Exactly the limit: a body of 4096 bytes is still accepted.
    server.Route("/fits", {{Response("HTTP/1.1 200 OK", "", std::string(4096, 'f'))}});
    server.Route("/fits-no-length", {{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(4000, 'g')}});
    server.Route("/empty", {{Response("HTTP/1.1 200 OK", "", "")}});

    const struct {
        const char* path;
        unsigned long result;
        size_t size;
        uint32_t status;
        const char* line;  // the one line logged
    } rows[] = {
        {"/cut-in-headers", 1, 0, 0, "ended inside the response headers"},
        {"/short-body", 1, 0, 0, "failed"},
        {"/large", 1, 0, 0, "announced as 5000 bytes exceeds 4096 bytes"},  // over the limit of 4096 bytes
        {"/huge-announced", 1, 0, 0, "announced as 1099511627776 bytes exceeds 4096 bytes"},
        {"/no-length", 1, 0, 0, "exceeds 4096 bytes"},  // over the limit without a length announced
        {"/endless", 1, 0, 0, "exceeds 4096 bytes"},
        {"/fits", 0, 4096, 200, nullptr},
        {"/fits-no-length", 0, 4000, 200, nullptr},
        {"/empty", 0, 0, 200, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        ZoHTTPClient client;
        client.SetMaxBodySize(4096);
        CallRecord rec;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(client.HttpGet(server.Url(row.path), &CallRecord::OnDone, &rec, nullptr));
        ASSERT_TRUE(rec.WaitForCall());
        ASSERT_TRUE(WaitIdle(client));
        // Read after the client is idle, so that what the worker logged during the request is in
        // the capture.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(row.result, rec.result);
        EXPECT_EQ(row.size, rec.size);
        EXPECT_EQ(row.status, client.GetStatus());
        EXPECT_LE(client.ContentReceived(), 4096u);
        if (row.line) {
            EXPECT_NE(std::string::npos, log.find(row.line)) << log;
            // One newline means one line: a refusal logged while receiving must not be followed by
            // a general failure line.
            EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n')) << log;
        } else {
            EXPECT_EQ("", log);
            // Holds for the empty body as well: data is not null and its first byte is the NUL.
            // These reads must come before ResetData, which frees the body.
            ASSERT_NE(nullptr, rec.data);
            EXPECT_EQ('\0', static_cast<const char*>(rec.data)[rec.size]);
        }
        client.ResetData();
        EXPECT_EQ(0u, client.GetStatus());
    }
}

// Resets its client inside the callback and records the call, as a client pool does.
struct ResettingCall : CallRecord {
    ZoHTTPClient* client = nullptr;
    // Starts as true so that a refusal inside the callback is what turns it false.
    bool getInside = true;
    static void OnDone(unsigned long result, void* data, unsigned long size, void* userData) {
        ResettingCall* self = static_cast<ResettingCall*>(userData);
        // Called on the worker itself, so it returns without waiting for that worker. The body's
        // memory lasts until the callback returns, which the copy made by CallRecord::OnDone below
        // relies on.
        self->client->ResetData();
        // The worker still has to finish with the client: a new request is refused here.
        self->getInside = self->client->HttpGet("http://127.0.0.1:1/", &CallRecord::OnDone, nullptr, nullptr);
        // Recording comes last because it wakes the test's thread, which then reads getInside and
        // starts the next request. The cast to the base comes before the conversion to void*, as
        // OnDone casts back to CallRecord.
        CallRecord::OnDone(result, data, size, static_cast<CallRecord*>(self));
    }
};

TEST_F(ZoHttpClientTest, AnEndingWorkerLeavesTheNextRequestAlone) {
    server.Route("/first", {{Response("HTTP/1.1 200 OK", "", "one")}});
    HttpTestServer::Reply slow;
    slow.chunks = {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n", "two"};
    // The pause keeps the second request running while the checks after its start are made.
    slow.pauseMs = 300;
    server.Route("/second", slow);

    ZoHTTPClient client;
    ResettingCall first;
    first.client = &client;
    ASSERT_TRUE(client.HttpGet(server.Url("/first"), &ResettingCall::OnDone, &first, nullptr));
    ASSERT_TRUE(first.WaitForCall());
    EXPECT_FALSE(first.getInside);

    // Started as soon as the callback has run: the first worker may still be ending.
    CallRecord second;
    ASSERT_TRUE(client.HttpGet(server.Url("/second"), &CallRecord::OnDone, &second, nullptr));
    // The first worker's ending must not set the state back to idle under the new request.
    EXPECT_EQ(ZoHTTPClient::kStateGetting, client.GetState());
    EXPECT_FALSE(client.HttpGet(server.Url("/first"), &CallRecord::OnDone, &second, nullptr));
    EXPECT_EQ(server.Url("/second"), client.GetUrl());
    ASSERT_TRUE(second.WaitForCall());
    ASSERT_TRUE(WaitIdle(client));
    EXPECT_EQ("two", second.bytes);
}

TEST_F(ZoHttpClientTest, DeletingARunningClientWaitsForItsWorker) {
    HttpTestServer::Reply silent;
    silent.hang = true;
    server.Route("/silent", silent);
    CallRecord rec;
    auto* client = new ZoHTTPClient();
    // Ends the silent request after 200 ms; the deletion below would otherwise wait for the
    // default time-out.
    client->SetTimeout(200, 0);
    ASSERT_TRUE(client->HttpGet(server.Url("/silent"), &CallRecord::OnDone, &rec, nullptr));
    client->DeleteThis();
    // There is no WaitForCall here: the call is already counted at this point only if the deletion
    // waited for the worker. The waiting also keeps rec alive for as long as the callback can use
    // it.
    std::lock_guard<std::mutex> guard(rec.lock);
    EXPECT_EQ(1, rec.calls);
    EXPECT_EQ(1ul, rec.result);
}

}  // namespace
