#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The image loader over the URL-connection stand-in and the image cache. Before a download it asks
// its name provider for the cache name of the URL; a cached name answers at once, a download that
// arrives is stored under the name. Completions run on the main thread. Main thread.
class ImageLoader {
public:
    // bytes on success; error not empty on failure.
    using Completion = std::function<void(const std::vector<uint8_t>& bytes, const std::string& error)>;
    // The cache name of a URL; empty for none (the download is then not kept).
    using NameProvider = std::function<std::string(const std::string& url)>;

    static ImageLoader* sharedLoader();

    void setNameProvider(NameProvider provider);
    // Fetches url: a cached name calls completion before returning; a download calls it from a
    // later pump. Answers of status other than 200, empty bodies and transport failures are errors.
    void load(const std::string& url, Completion completion);
    // The time-out of a download (a setting; tests shorten it).
    void setTimeoutSeconds(double seconds);

private:
    ImageLoader() = default;
    std::string NameOf(const std::string& url);

    std::mutex mLock;
    NameProvider mNames;
    double mTimeout = 30.0;
};
