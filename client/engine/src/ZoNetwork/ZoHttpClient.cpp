#include "ZoHttpClient.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "CurlLibrary.h"
#include "ubxDebug.h"

const ZoRTTI ZoHTTPClient::sRTTI("ZoHTTPClient", &ZoObjectRef::sRTTI);

namespace {
// Header lines longer than this end the parsing.
constexpr std::streamsize kHeaderLineMax = 255;
}  // namespace

ZoHTTPClient::ZoHTTPClient()
    : mBody(nullptr),
      mBodySize(0),
      mBodyCapacity(0),
      mTransfer(nullptr),
      mRefusalLogged(false),
      mFreeBodyAfterCallback(false),
      mStatus(0),
      mCallback(nullptr),
      mUserData(nullptr),
      mState(kStateIdle),
      mWorkerActive(false),
      mGeneration(0),
      mThread(),
      mDownloadSize(0.0),
      mRequestSize(0),
      mHeaderSize(0),
      mTimeoutMs(kDefaultTimeoutMs),
      mConnectTimeoutMs(kDefaultConnectTimeoutMs),
      mMaxBodyBytes(kDefaultMaxBodyBytes) {
    ResetData();
}

ZoHTTPClient::~ZoHTTPClient() {
    if (OnWorkerThread()) {
        // The worker still touches the client after the callback returns.
        ubxLog("ZoHTTPClient: deleted from inside its own callback: %s", mUrl.c_str());
    } else if (mState.load() != kStateIdle) {
        ubxDebug("ZoHTTPClient: deleted while a request runs, waiting for it: %s", mUrl.c_str());
    }
    ResetData();
}

const ZoRTTI* ZoHTTPClient::GetRTTI() const { return &sRTTI; }

bool ZoHTTPClient::OnWorkerThread() {
    std::lock_guard<std::mutex> guard(mLock);
    return mWorkerActive && mWorkerId == std::this_thread::get_id();
}

void ZoHTTPClient::WaitForWorker(std::unique_lock<std::mutex>& guard) {
    mWorkerEnded.wait(guard, [this] { return !mWorkerActive; });
}

void ZoHTTPClient::ResetData() {
    std::unique_lock<std::mutex> guard(mLock);
    const bool inCallback = mWorkerActive && mWorkerId == std::this_thread::get_id();
    if (!inCallback) {
        WaitForWorker(guard);
    }
    mUrl.clear();
    mHeaders.clear();
    if (inCallback) {
        // The callback may still read the data it was handed: the memory goes when it returns.
        mBodySize = 0;
        mFreeBodyAfterCallback = true;
    } else {
        FreeBody();
    }
    mHeaderText.clear();
    mExtra.clear();
    mState.store(kStateIdle);
    mStatus = 0;
    mCallback = nullptr;
    mUserData = nullptr;
    mDownloadSize = 0.0;
    mRequestSize = 0;
    mHeaderSize = 0;
}

bool ZoHTTPClient::HttpGet(const std::string& url, Callback callback, void* userData, const char* extra) {
    std::unique_lock<std::mutex> guard(mLock);
    if (mState.load() != kStateIdle) {
        return false;
    }
    if (mWorkerActive) {
        if (mWorkerId == std::this_thread::get_id()) {
            // Inside the callback: the worker still has to finish with the client.
            ubxDebug("ZoHTTPClient: GET %s refused inside the last request's callback", url.c_str());
            return false;
        }
        // The request is over and its worker about to end.
        WaitForWorker(guard);
        if (mState.load() != kStateIdle) {
            return false;
        }
    }
    mState.store(kStateGetting);
    mWorkerActive = true;
    mWorkerId = std::thread::id();
    ++mGeneration;
    mUrl = url;
    mStatus = 0;
    mCallback = callback;
    mUserData = userData;
    mHeaders.clear();
    if (extra) {
        mExtra = extra;
    }
    ubxthread_t thread;
    int err = ubxthread_create(&thread, nullptr, &ZoHTTPClient::WorkerMain, this);
    if (err != 0) {
        // No worker will ever call back: the request has failed here and the client stays usable.
        ubxDebug("ZoHTTPClient: cannot start the download worker (error %d)", err);
        mWorkerActive = false;
        mState.store(kStateIdle);
        return false;
    }
    mThread = thread;
    ubxthread_detach(thread);
    return true;
}

size_t ZoHTTPClient::ContentReceived() {
    if (mState.load() != kStateGetting) {
        return 0;
    }
    std::lock_guard<std::mutex> guard(mLock);
    return mBodySize;
}

void ZoHTTPClient::GetHeader(const std::string& name, std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    auto it = mHeaders.find(name);
    if (it != mHeaders.end()) {
        value = it->second;
    }
}

std::string ZoHTTPClient::GetHeaderText() {
    std::lock_guard<std::mutex> guard(mLock);
    return mHeaderText;
}

void ZoHTTPClient::SetTimeout(uint32_t totalMs, uint32_t connectMs) {
    if (totalMs != 0) mTimeoutMs = totalMs;
    if (connectMs != 0) mConnectTimeoutMs = connectMs;
}

void ZoHTTPClient::SetMaxBodySize(size_t bytes) {
    if (bytes != 0) mMaxBodyBytes = bytes;
}

void* ZoHTTPClient::WorkerMain(void* client) {
    ZoHTTPClient* self = static_cast<ZoHTTPClient*>(client);
    uint32_t generation;
    {
        std::lock_guard<std::mutex> guard(self->mLock);
        self->mWorkerId = std::this_thread::get_id();
        generation = self->mGeneration;
    }
    self->RunTransfer(generation);
    return nullptr;
}

size_t ZoHTTPClient::ReceiveHeader(char* data, size_t size, size_t count, void* client) {
    ZoHTTPClient* self = static_cast<ZoHTTPClient*>(client);
    if (!self) return 0;
    size_t bytes = size * count;
    std::lock_guard<std::mutex> guard(self->mLock);
    if (self->mHeaderText.size() + bytes > kMaxHeaderBytes) {
        ubxDebug("ZoHTTPClient: headers of %s exceed %zu bytes", self->mUrl.c_str(), kMaxHeaderBytes);
        self->mRefusalLogged = true;
        return 0;  // fails the transfer
    }
    self->mHeaderText.append(data, bytes);
    return bytes;
}

size_t ZoHTTPClient::ReceiveBody(char* data, size_t size, size_t count, void* client) {
    ZoHTTPClient* self = static_cast<ZoHTTPClient*>(client);
    if (!self) return 0;
    size_t bytes = size * count;
    std::lock_guard<std::mutex> guard(self->mLock);
    // At the first piece of a body, a length announced beyond the limit fails before anything is
    // held, and one within it sizes the body at once.
    curl_off_t announced = -1;
    const CurlApi* api = CurlLibrary();
    if (self->mBodySize == 0 && api && self->mTransfer) {
        api->easy_getinfo(static_cast<CURL*>(self->mTransfer), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    }
    if (announced > 0 && static_cast<uint64_t>(announced) > self->mMaxBodyBytes) {
        ubxDebug("ZoHTTPClient: body of %s announced as %lld bytes exceeds %zu bytes", self->mUrl.c_str(),
                 static_cast<long long>(announced), self->mMaxBodyBytes);
        self->mRefusalLogged = true;
        return 0;  // fails the transfer
    }
    // A server that streams without end must not grow the process without end.
    if (self->mBodySize + bytes > self->mMaxBodyBytes) {
        ubxDebug("ZoHTTPClient: body of %s exceeds %zu bytes", self->mUrl.c_str(), self->mMaxBodyBytes);
        self->mRefusalLogged = true;
        return 0;
    }
    const size_t needed = self->mBodySize + bytes;
    if (needed > self->mBodyCapacity) {
        // Without a length the body doubles, up to the limit.
        size_t capacity = self->mBodyCapacity > 0 ? self->mBodyCapacity * 2 : size_t(16) * 1024;
        if (announced > 0 && static_cast<uint64_t>(announced) >= needed) capacity = static_cast<size_t>(announced);
        if (capacity < needed) capacity = needed;
        if (capacity > self->mMaxBodyBytes) capacity = self->mMaxBodyBytes;
        if (!self->ReserveBody(capacity)) {
            ubxLog("ZoHTTPClient: no memory for the body of %s (%zu bytes)", self->mUrl.c_str(), capacity);
            self->mRefusalLogged = true;
            return 0;
        }
    }
    std::memcpy(self->mBody + self->mBodySize, data, bytes);
    self->mBodySize += bytes;
    self->mBody[self->mBodySize] = '\0';
    return bytes;
}

bool ZoHTTPClient::ReserveBody(size_t capacity) {
    if (capacity <= mBodyCapacity && mBody) return true;
    char* grown = static_cast<char*>(std::realloc(mBody, capacity + 1));
    if (!grown) return false;
    mBody = grown;
    mBodyCapacity = capacity;
    mBody[mBodySize] = '\0';
    return true;
}

void ZoHTTPClient::FreeBody() {
    mFreeBodyAfterCallback = false;
    std::free(mBody);
    mBody = nullptr;
    mBodySize = 0;
    mBodyCapacity = 0;
}

void ZoHTTPClient::RunTransfer(uint32_t generation) {
    std::string failure;
    const CurlApi* api = CurlLibrary(&failure);
    if (!api) {
        ubxLog("ZoHTTPClient: GET %s failed: the transfer library did not start: %s", mUrl.c_str(), failure.c_str());
        Finish(generation, 1);
        return;
    }
    CURL* handle = api->easy_init();
    if (!handle) {
        Finish(generation, 1);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(mLock);
        mTransfer = handle;
        mRefusalLogged = false;
    }
    api->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(handle, CURLOPT_NOPROGRESS, 1L);
    api->easy_setopt(handle, CURLOPT_URL, mUrl.c_str());
    api->easy_setopt(handle, CURLOPT_HEADERFUNCTION, &ZoHTTPClient::ReceiveHeader);
    api->easy_setopt(handle, CURLOPT_HEADERDATA, this);
    // Addresses come from the server (avatars): nothing but the web, and redirects only within the
    // host asked for, followed here rather than by the library.
    api->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    api->easy_setopt(handle, CURLOPT_NOBODY, 0L);
    api->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ZoHTTPClient::ReceiveBody);
    api->easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // A deliberate addition to the plain GET: a server that stops answering must not hold the
    // worker and its client for ever.
    api->easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(mTimeoutMs));
    api->easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mConnectTimeoutMs));

    std::string current = mUrl;
    CURLcode rc = api->easy_perform(handle);
    for (int hops = 0; rc == CURLE_OK; ++hops) {
        long status = 0;
        char* location = nullptr;
        api->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (status < 300 || status > 399 || api->easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) != CURLE_OK ||
            !location) {
            break;
        }
        const std::string target = location;
        if (hops >= kMaxRedirects || !SameHostRedirect(current, target)) {
            ubxDebug("ZoHTTPClient: GET %s: redirect to %s refused", mUrl.c_str(), target.c_str());
            EndTransfer(handle);
            Finish(generation, 1);
            return;
        }
        {
            // The redirect's own body is not the resource; its headers stay in the text.
            std::lock_guard<std::mutex> guard(mLock);
            mBodySize = 0;
        }
        current = target;
        api->easy_setopt(handle, CURLOPT_URL, current.c_str());
        rc = api->easy_perform(handle);
    }
    if (rc != CURLE_OK) {
        bool logged;
        {
            std::lock_guard<std::mutex> guard(mLock);
            logged = mRefusalLogged;
        }
        if (!logged) ubxDebug("ZoHTTPClient: GET %s failed: %s", mUrl.c_str(), api->easy_strerror(rc));
        EndTransfer(handle);
        Finish(generation, 1);
        return;
    }
    if (!ResponseComplete(handle)) {
        EndTransfer(handle);
        Finish(generation, 1);
        return;
    }

    long code = 0;
    if (api->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code != 0) {
        mStatus = static_cast<uint32_t>(code);
        // A deliberate change from delivering whatever came: an error page is not the resource
        // asked for, and the owner must not store it as such.
        if (code < 200 || code > 299) {
            ubxDebug("ZoHTTPClient: GET %s answered status %ld", mUrl.c_str(), code);
            EndTransfer(handle);
            Finish(generation, 1);
            return;
        }
    }

    curl_off_t downloaded = 0;
    if (api->easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &downloaded) == CURLE_OK) {
        mDownloadSize = static_cast<double>(downloaded);
    }
    long requestSize = 0;
    if (api->easy_getinfo(handle, CURLINFO_REQUEST_SIZE, &requestSize) == CURLE_OK) {
        mRequestSize = static_cast<uint32_t>(requestSize);
    }
    long headerSize = 0;
    if (api->easy_getinfo(handle, CURLINFO_HEADER_SIZE, &headerSize) == CURLE_OK) {
        mHeaderSize = static_cast<uint32_t>(headerSize);
    }
    EndTransfer(handle);
    {
        std::lock_guard<std::mutex> guard(mLock);
        ParseHeaders();
    }
    Finish(generation, 0);
}

void ZoHTTPClient::EndTransfer(void* handle) {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mTransfer = nullptr;
    }
    // Called by a transfer: the library is open.
    if (const CurlApi* api = CurlLibrary()) api->easy_cleanup(static_cast<CURL*>(handle));
}

bool ZoHTTPClient::SameHostRedirect(const std::string& from, const std::string& target) {
    // Called by a transfer: the library is open.
    const CurlApi* api = CurlLibrary();
    if (!api) return false;
    auto part = [api](const std::string& url, CURLUPart which) {
        std::string out;
        CURLU* parsed = api->url();
        char* text = nullptr;
        if (parsed && api->url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            api->url_get(parsed, which, &text, 0) == CURLUE_OK && text) {
            out = text;
        }
        api->free(text);
        api->url_cleanup(parsed);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string scheme = part(target, CURLUPART_SCHEME);
    const std::string host = part(target, CURLUPART_HOST);
    return (scheme == "http" || scheme == "https") && !host.empty() && host == part(from, CURLUPART_HOST);
}

bool ZoHTTPClient::ResponseComplete(void* handle) {
    // A connection dropped inside the headers can still end the transfer without an error.
    bool headersEnded;
    size_t bodySize;
    {
        std::lock_guard<std::mutex> guard(mLock);
        const std::string& text = mHeaderText;
        headersEnded = (text.size() >= 4 && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0) ||
                       (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0);
        bodySize = mBodySize;
    }
    if (!headersEnded) {
        ubxDebug("ZoHTTPClient: GET %s ended inside the response headers", mUrl.c_str());
        return false;
    }
    const CurlApi* api = CurlLibrary();
    curl_off_t length = -1;
    if (api && api->easy_getinfo(static_cast<CURL*>(handle), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length >= 0 && static_cast<uint64_t>(length) != bodySize) {
        ubxDebug("ZoHTTPClient: GET %s received %zu of %lld body bytes", mUrl.c_str(), bodySize,
                 static_cast<long long>(length));
        return false;
    }
    return true;
}

void ZoHTTPClient::Finish(uint32_t generation, unsigned long result) {
    if (mCallback) {
        if (result == 0) {
            // An empty body is still a text: a NUL of its own.
            if (!mBody) {
                std::lock_guard<std::mutex> guard(mLock);
                ReserveBody(0);
            }
            mCallback(0, static_cast<void*>(mBody), static_cast<unsigned long>(mBodySize), mUserData);
        } else {
            mCallback(1, nullptr, 0, mUserData);
        }
    }
    // Last touch of the client by the worker: the owner may reuse or delete it once the lock is
    // released. A request started meanwhile (after a reset in the callback) keeps its state.
    std::lock_guard<std::mutex> guard(mLock);
    if (mGeneration == generation) {
        mState.store(kStateIdle);
    }
    if (mFreeBodyAfterCallback) {
        FreeBody();
    }
    mWorkerActive = false;
    mWorkerEnded.notify_all();
}

void ZoHTTPClient::ParseHeaders() {
    if (mHeaderText.empty()) return;
    std::istringstream in(mHeaderText);
    char line[kHeaderLineMax + 1];
    // The status line: its code is not needed here.
    if (!in.getline(line, sizeof line, '\r')) return;
    while (in.getline(line, sizeof line, '\r')) {
        const char* start = line + std::strspn(line, "\r\n");
        if (*start == '\0') break;  // the blank line that ends the first response's headers
        const char* colon = std::strchr(start, ':');
        if (!colon || colon == start) break;
        const char* value = colon + std::strspn(colon, ": ");
        mHeaders.emplace(std::string(start, colon), std::string(value));
    }
}
