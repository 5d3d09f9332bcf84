#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HttpConnection.h"
#include "UIControls.h"

// One ad picture: from a local file, from its cache file in the Caches folder, or downloaded (and
// then cached). What cannot be read or loaded shows the app's "defalut.png". Main thread.
class ImageURLView : public ui::ImageView {
public:
    static constexpr double kTimeoutSeconds = 30.0;

    explicit ImageURLView(const ui::Rect& frame = ui::Rect());
    ~ImageURLView() override;

    const std::string& urlPath() const { return mUrlPath; }
    // Reloads when path differs from the current one.
    void setUrlPath(const std::string& path);
    void reload();
    // Cancels a download and shows the default picture.
    void stopLoading();
    bool isLoading() const { return mLoading; }

    // The cache file of a URL text: the Caches folder + "/" + a stable hash of the text in decimal;
    // empty for an empty text.
    static std::string cachePath(const std::string& url);
    // Writes bytes atomically to url's cache file (nothing for an empty URL or no bytes).
    static bool saveCache(const std::vector<uint8_t>& bytes, const std::string& url);

private:
    // Shows bytes or a file as the picture; false when they are no readable picture.
    bool ShowFile(const std::string& path);
    bool ShowBytes(const std::vector<uint8_t>& bytes);
    void ShowDefault();

    std::string mUrlPath;
    bool mLoading = false;
    std::vector<uint8_t> mBuffer;
    std::shared_ptr<HttpTransferState> mConnection;  // the running download
    uint64_t mGeneration = 0;                        // answers of older downloads are dropped
};
