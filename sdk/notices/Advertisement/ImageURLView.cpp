#include "ImageURLView.h"

#include <sys/stat.h>
#include <unistd.h>

#include "AppConfiguration.h"
#include "AtomicFile.h"
#include "NexoLogger.h"
#include "Picture.h"
#include "ubxFile.h"

namespace {

bool IsFile(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// FNV-1a: the same name for the same URL text on every run.
uint64_t StableHash(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

ImageURLView::ImageURLView(const ui::Rect& frame) : ui::ImageView(frame) { clipsToBounds = true; }

ImageURLView::~ImageURLView() {
    if (mConnection) mConnection->cancelled = true;
}

std::string ImageURLView::cachePath(const std::string& url) {
    if (url.empty()) return std::string();
    char caches[1024];
    if (ubxGetAppDirectory("/Library/Caches", nullptr, caches, sizeof caches) != 0) return std::string();
    return std::string(caches) + "/" + std::to_string(StableHash(url));
}

bool ImageURLView::saveCache(const std::vector<uint8_t>& bytes, const std::string& url) {
    const std::string path = cachePath(url);
    if (path.empty() || bytes.empty()) return false;
    return WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()), 0600, 0700);
}

void ImageURLView::setUrlPath(const std::string& path) {
    if (path == mUrlPath) return;
    mUrlPath = path;
    reload();
}

bool ImageURLView::ShowFile(const std::string& path) {
    auto picture = std::make_shared<Picture>();
    if (!Picture::Load(path, picture.get())) return false;
    image = picture;
    return true;
}

bool ImageURLView::ShowBytes(const std::vector<uint8_t>& bytes) {
    auto picture = std::make_shared<Picture>();
    if (!Picture::Decode(bytes, picture.get())) return false;
    image = picture;
    return true;
}

void ImageURLView::ShowDefault() {
    if (!ShowFile(AppConfiguration::Get()->bundlePath() + "defalut.png")) image.reset();
}

void ImageURLView::stopLoading() {
    mLoading = false;
    if (mConnection) mConnection->cancelled = true;
    mConnection.reset();
    ++mGeneration;
    ShowDefault();
}

void ImageURLView::reload() {
    stopLoading();
    if (IsFile(mUrlPath)) {
        if (!ShowFile(mUrlPath)) ShowDefault();
        return;
    }
    const std::string cache = cachePath(mUrlPath);
    if (IsFile(cache)) {
        if (ShowFile(cache)) return;
        unlink(cache.c_str());  // a damaged cache file is fetched again next time
        ShowDefault();
        return;
    }
    if (mUrlPath.find("://") == std::string::npos) return;
    HttpRequest request;
    request.url = mUrlPath;
    request.timeoutSeconds = kTimeoutSeconds;
    request.state = std::make_shared<HttpTransferState>();
    const uint64_t generation = mGeneration;
    const std::string url = mUrlPath;
    std::weak_ptr<ui::View> weak = weak_from_this();
    mConnection = request.state;
    if (!HttpConnection::Send(request, [weak, generation, url](const HttpResponse& response) {
            auto view = std::static_pointer_cast<ImageURLView>(weak.lock());
            if (!view || view->mGeneration != generation) return;
            view->mConnection.reset();
            view->mLoading = false;
            if (response.error != 0) return;  // the default picture stays
            view->mBuffer = response.body;
            // Only a picture is kept: an error page would otherwise stand in the cache.
            if (response.status == 200 && view->ShowBytes(view->mBuffer)) {
                saveCache(view->mBuffer, url);
            } else {
                view->ShowDefault();
            }
        })) {
        mConnection.reset();
        return;
    }
    mLoading = true;
    mBuffer.clear();
}
