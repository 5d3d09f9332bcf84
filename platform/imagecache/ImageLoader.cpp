/*
 * Delivers a picture's bytes from the disk cache or, failing that, over HTTP, and stores what it
 * downloads. The completion gets either bytes and an empty error or no bytes and a reason. On a
 * cache hit it runs before load returns; after a transfer it runs later, on the main queue. Loads
 * of one URL are not merged, so two that both miss the cache send two requests.
 */
#include "ImageLoader.h"

#include "HttpConnection.h"
#include "ImageCache.h"
#include "MainQueue.h"

ImageLoader* ImageLoader::sharedLoader() {
    static ImageLoader* instance = new ImageLoader();  // lives for the whole run
    return instance;
}

void ImageLoader::setNameProvider(NameProvider provider) {
    std::lock_guard<std::mutex> guard(mLock);
    mNames = std::move(provider);
}

void ImageLoader::setTimeoutSeconds(double seconds) {
    std::lock_guard<std::mutex> guard(mLock);
    mTimeout = seconds > 0.0 ? seconds : 30.0;
}

std::string ImageLoader::NameOf(const std::string& url) {
    NameProvider names;
    {
        std::lock_guard<std::mutex> guard(mLock);
        // Copied so that the provider runs without mLock held; it may then call the loader's
        // setters without a deadlock.
        names = mNames;
    }
    return names ? names(url) : std::string();
}

void ImageLoader::load(const std::string& url, Completion completion) {
    if (!completion) return;
    ImageCache* cache = ImageCache::sharedImageCache();
    const std::string name = NameOf(url);
    std::vector<uint8_t> cached;
    // Without a name the cache is passed over, both here and when storing. An empty file counts as
    // a miss and is fetched again.
    if (!name.empty() && cache->hasName(name) && cache->readBytes(name, &cached) && !cached.empty()) {
        completion(cached, std::string());
        return;
    }
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    {
        std::lock_guard<std::mutex> guard(mLock);
        request.timeoutSeconds = mTimeout;
    }
    auto answer = [name, completion](const HttpResponse& response) {
        if (response.error != 0) {
            completion({}, response.errorText.empty() ? "transfer failed" : response.errorText);
            return;
        }
        if (response.status != 200 || response.body.empty()) {
            completion({}, "status " + std::to_string(response.status));
            return;
        }
        // The result is not needed: the picture is delivered even when it could not be stored.
        if (!name.empty()) ImageCache::sharedImageCache()->storeBytes(name, response.body);
        completion(response.body, std::string());
    };
    // Send makes no callback for a request it refuses, so the completion has to be answered here.
    if (!HttpConnection::Send(request, answer)) {
        DispatchMainAsync([completion] { completion({}, "bad URL"); });
    }
}
