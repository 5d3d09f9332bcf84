/*
 * Runs each HTTP request as a blocking libcurl transfer on a detached thread of its own. Send
 * copies the request, counts it in gInFlight and starts the worker, which lets prepare finish the
 * copy, calls Perform and posts the answer to the main queue. During the transfer libcurl calls
 * back into OnBody, OnHeader and OnProgress, which fill the response, enforce the size limit and
 * carry out a cancel. gExiting is shared by all transfers: once it is set, running ones abort and
 * finished ones no longer post.
 */
#include "HttpConnection.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "CurlLibrary.h"
#include "MainQueue.h"

namespace {

// Raised before the worker starts and lowered after its answer is posted, so at 0 no answer is
// still on its way to the main queue.
std::atomic<int32_t> gInFlight{0};

// While the process exits, transfers still running on their workers are stopped and waited for
// (a short while), before the TLS library cleans up and before the main queue they answer on is
// destroyed. The hook is registered with the first request, after the TLS library's own clean-up
// was registered (CurlPrepareForTransfers) and the main queue was made, so it runs before both go.
// libcurl itself is opened by the first transfer's worker; a worker that starts once the process is
// exiting does not open it, as the TLS library may be gone.
std::atomic<bool> gExiting{false};
std::once_flag gExitHook;

void StopTransfersAtExit() {
    gExiting = true;
    // At most 200 waits of 10 ms, about 2 seconds in all; a transfer still running after that no
    // longer holds up the exit.
    for (int i = 0; i < 200 && gInFlight.load() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Where a transfer's body goes, and how much of it may come.
struct BodySink {
    // Points at the response's body in Perform, which outlives the transfer.
    std::vector<uint8_t>* body;
    std::size_t limit;
    bool overflowed;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // The limit itself is still allowed: with a limit of 4096, a body of 4096 bytes passes and the
    // 4097th byte ends the transfer.
    if (sink->body->size() + bytes > sink->limit) {
        // Fewer bytes taken than offered ends the transfer.
        sink->overflowed = true;
        return 0;
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0) {
        response->headers.clear();  // a new answer (after 100 Continue or a redirect) starts over
        return size * count;
    }
    const std::string::size_type colon = line.find(':');
    if (colon == std::string::npos) return size * count;
    // "X-Reply: yes" splits at the first colon into "X-Reply" and " yes", and the leading blank is
    // then dropped. Later colons stay in the value.
    std::string value = line.substr(colon + 1);
    const std::string::size_type start = value.find_first_not_of(" \t");
    value = start == std::string::npos ? std::string() : value.substr(start);
    response->headers.emplace_back(line.substr(0, colon), value);
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
    // Asked before the state, which may be null, so that transfers without one stop at exit too. A
    // non-zero return makes libcurl abort, and Perform reports that as kErrorConnection.
    if (gExiting.load()) return 1;
    auto* state = static_cast<HttpTransferState*>(user);
    if (!state) return 0;
    state->bytesExpected = static_cast<int64_t>(uploadTotal);
    state->bytesSent = static_cast<int64_t>(uploaded);
    return state->cancelled ? 1 : 0;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string HttpResponse::header(const std::string& name) const {
    for (const auto& entry : headers) {
        if (SameName(entry.first, name)) return entry.second;
    }
    return std::string();
}

HttpResponse HttpConnection::Perform(const HttpRequest& request) {
    HttpResponse response;
    response.tag = request.tag;
    std::string failure;
    const CurlApi* api = gExiting.load() ? nullptr : CurlLibrary(&failure);
    // gExiting is read again, as the exit may have begun while CurlLibrary was at work.
    CURL* curl = api && !gExiting.load() ? api->easy_init() : nullptr;
    if (!curl) {
        response.error = HttpResponse::kErrorConnection;
        response.errorText =
            api || failure.empty() ? "no transfer handle" : "the transfer library did not start: " + failure;
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) {
        // libcurl copies each line, so the temporary string may go, but the list itself must stay
        // until the transfer is over.
        headers = api->slist_append(headers, (header.first + ": " + header.second).c_str());
    }
    api->easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for its time-outs, which do not suit transfers on several
    // threads.
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // 2.5 seconds become 2500 ms; zero or less becomes 0, which libcurl takes as no time limit.
    const long timeoutMs = request.timeoutSeconds > 0.0 ? long(request.timeoutSeconds * 1000.0) : 0L;
    api->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    if (request.method == "POST") {
        api->easy_setopt(curl, CURLOPT_POST, 1L);
        // The size is given explicitly because the body may hold zero bytes. libcurl does not copy
        // the data set below, so request.body must stay unchanged until easy_perform returns.
        api->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        api->easy_setopt(curl, CURLOPT_POSTFIELDS,
                         request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
    }
    if (headers) api->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    BodySink sink{&response.body, request.maxBodyBytes != 0 ? request.maxBodyBytes : HttpRequest::kDefaultMaxBodyBytes,
                  false};
    api->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    api->easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    api->easy_setopt(curl, CURLOPT_HEADERDATA, &response);
    // libcurl calls the progress function only with this at 0; without it neither a cancel nor the
    // exit would stop a transfer.
    api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    api->easy_setopt(curl, CURLOPT_XFERINFODATA, request.state.get());
    const CURLcode code = api->easy_perform(curl);
    // Any complete answer counts as success here: a 404 leaves error at 0 and shows only in
    // status.
    if (code == CURLE_OK) {
        api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else if (sink.overflowed) {
        // A refused write reaches Perform as a general libcurl error, so the sink's flag is tested
        // before the other failures. The partial body is cleared, so a failed response never
        // carries half an answer.
        response.error = HttpResponse::kErrorBodyTooLarge;
        response.errorText = "the answer's body is longer than " + std::to_string(sink.limit) + " bytes";
        response.status = 0;
        response.headers.clear();
        response.body.clear();
    } else {
        response.error =
            code == CURLE_OPERATION_TIMEDOUT ? HttpResponse::kErrorTimeout : HttpResponse::kErrorConnection;
        response.errorText = api->easy_strerror(code);
        response.status = 0;
        response.headers.clear();
        response.body.clear();
    }
    api->slist_free_all(headers);
    api->easy_cleanup(curl);
    return response;
}

bool HttpConnection::Send(const HttpRequest& request, Callback callback) {
    if (request.url.empty() || (request.method != "GET" && request.method != "POST")) return false;
    // Exit handlers and static destructors run in reverse order of registration, so the hook has
    // to be registered after these two calls.
    MainQueue::Get();
    CurlPrepareForTransfers();
    std::call_once(gExitHook, []() { std::atexit(&StopTransfersAtExit); });
    ++gInFlight;
    std::thread worker([ready = HttpRequest(request), callback]() mutable {
        if (ready.prepare) ready.prepare(ready);
        HttpResponse response = Perform(ready);
        // The main queue may be gone once the exit has begun, so the answer is dropped and the
        // callback is not called.
        if (!gExiting.load()) {
            MainQueue::Get()->post([callback, response]() {
                if (callback) callback(response);
            });
        }
        --gInFlight;
    });
    worker.detach();
    return true;
}

int32_t HttpConnection::InFlight() { return gInFlight.load(); }
