/*
 * Fetches pictures by key and serves them to GUI pictures from textures in memory and files on
 * disk. A request becomes a task that is answered at once from these caches, or else is moved by
 * Update from waiting through downloading and downloaded to finished. The HTTP worker only fills a
 * locked record shared with the task and touches neither files nor textures. A downloaded body is
 * written to disk first and decoded from that file, so without a cache folder no texture is made.
 * Both caches are bounded and make room as new pictures arrive.
 */
#include "UserImageMgr.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include <sys/stat.h>

#include "HttpClientMgr.h"
#include "SafeFileName.h"
#include "ZoConfig.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoHttpClient.h"
#include "ZoImageLoader.h"
#include "ZoImageReader.h"
#include "ZoMathWrap.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"
#include "ubxFile.h"

int UserImageTask::s_TaskId = 0;

namespace VeyGame {

namespace {

constexpr const char kCacheFolder[] = "UserImage/";

// The picture's extension from its first two bytes.
std::string ExtensionOf(const std::string& body) {
    if (body.size() >= 2) {
        // Compared as unsigned: where char is signed, the byte 0xFF would read as -1 and never
        // match.
        const unsigned char a = static_cast<unsigned char>(body[0]);
        const unsigned char b = static_cast<unsigned char>(body[1]);
        if (a == 0xFF && b == 0xD8) return ".jpg";
        if (a == 'G' && b == 'I') return ".gif";
        if (a == 'B' && b == 'M') return ".bmp";
        if (a == 0x89 && b == 0x50) return ".png";
    }
    // Also the answer for a body shorter than two bytes. GetImage takes this extension to mean
    // that there is no picture to decode.
    return ".un";
}

// The size of the file at path, or -1 when it cannot be opened.
long FileLength(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return -1;
    long length = -1;
    // The position at the end is the size, so an empty file gives 0 and stays distinct from the -1
    // of a failure.
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    std::fclose(file);
    return length;
}

// A decimal text as a non-negative int, or -1.
int ParseLength(const std::string& text) {
    if (text.empty()) return -1;
    // strtol reports overflow only through errno and never clears it, so an old error must be
    // wiped first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Text without leading digits, negative values and values beyond an int give -1. Characters
    // after the number are ignored, so "512 bytes" gives 512.
    if (errno != 0 || end == text.c_str() || value < 0 || value > 0x7FFFFFFFL) return -1;
    return int(value);
}

// Reads up to a newline, which is dropped. The result tells an empty line (true, with line empty)
// from the end of the file (false).
bool ReadLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += char(c);
    }
    return any;
}

// A template because the avatar map and the HD map have different key types. It leaves the
// avatars' order list and byte count alone; ClearUserImageTexture resets those.
template <class Map>
void FreeTextures(Map& textures) {
    for (auto& entry : textures) delete entry.second;
    textures.clear();
}

}  // namespace

UserImageMgr::~UserImageMgr() {
    // A running download's worker keeps its handover record alive and writes only there; its
    // client stays lent. Clients whose transfer is over go back to the pool.
    for (UserImageTask* task : mTasks) {
        // Only a downloading task can have a live worker, and done, read under the lock, tells
        // whether that worker has already handed over.
        bool running = task->state == UserImageTask::kDownloading;
        if (running && task->download) {
            std::lock_guard<std::mutex> guard(task->download->lock);
            running = !task->download->done;
        }
        if (!running && HttpClientMgr::self != nullptr) HttpClientMgr::self->RetrieveHttpClient(task->client);
        // Drops only the task's reference to the record; a worker still running holds its own.
        delete task;
    }
    mTasks.clear();
    ClearUserImageTexture();
    FreeTextures(mHDTextures);
}

void UserImageMgr::Init(const std::string& unused) {
    (void)unused;
    if (mInited) return;
    mInited = true;
    char path[1024];
    // Zero means success. On failure mCachePath stays empty, which the other methods take as
    // having no disk cache.
    if (ubxGetAppDirectory("/Library/Caches/", kCacheFolder, path, sizeof path) == 0) {
        mCachePath = path;
        ubxCreateDirectories(path);
    } else {
        ubxLog("UserImageMgr: no cache folder; avatars are not stored");
    }
    HttpClientMgr::Create();
    HttpClientMgr::self->Init();
}

// A key whose SafeFileName is "k" gives "k.jpg" for variant -1 and "k_0.jpg" for variant 0, both
// under mCachePath. KeepCached rebuilds the same names to match index records with files, so the
// two must stay in step.
std::string UserImageMgr::CacheFilePath(const std::string& key, int variant, const std::string& ext) const {
    std::string path = mCachePath + SafeFileName(key);
    if (variant >= 0) path += "_" + std::to_string(variant);
    return path + ext;
}

std::string UserImageMgr::IndexFilePath(const std::string& key, int hdFlag) const {
    return CacheFilePath(key, hdFlag == -1 ? -1 : 0, ".cfg");
}

void UserImageMgr::SetContent(CallBack callBack, const std::string& key, const std::string& url) {
    if (key.empty() || url.empty()) return;
    Request(callBack, key, -1, url);
}

void UserImageMgr::SetHDContent(CallBack callBack, const std::string& key, int variant, const std::string& url) {
    if (key.empty() || url.empty() || variant < 0) return;
    Request(callBack, key, variant, url);
}

// Queues a task and tries the caches at once. On a hit the callback runs before this method
// returns; the finished task stays in mTasks until Update removes it.
void UserImageMgr::Request(CallBack callBack, const std::string& key, int hdFlag, const std::string& url) {
    UserImageTask* task = new UserImageTask();
    task->taskId = ++UserImageTask::s_TaskId;
    task->key = key;
    task->url = url;
    task->hdFlag = hdFlag;
    task->callBack = callBack;
    mTasks.push_back(task);
    // The texture test comes first, so a picture already in memory is used whatever its age and
    // without reading its index.
    if (HasTexture(key, hdFlag) || GetImage(task)) {
        if (task->callBack) task->callBack(task->key.c_str(), task->result);
        task->state = UserImageTask::kFinished;
    }
}

bool UserImageMgr::HasTexture(const std::string& key, int hdFlag) const {
    if (hdFlag == -1) return mTextures.count(key) != 0;
    return mHDTextures.count(std::make_pair(key, hdFlag)) != 0;
}

// Looks through the records in memory, then in the index file, whose lines are the save time, the
// extension and the length, for example "1000", ".jpg" and "5120". The url is not stored there and
// is taken from the caller. The pointer returned points into a vector, so it holds only until that
// vector next changes.
UserImageInfo* UserImageMgr::GetImageInfo(const std::string& key, const std::string& url, int hdFlag) {
    std::vector<UserImageInfo>& infos = hdFlag == -1 ? mImageInfos : mHDImageInfos;
    for (UserImageInfo& info : infos) {
        if (info.key == key) return &info;
    }
    if (mCachePath.empty()) return nullptr;
    std::FILE* file = std::fopen(IndexFilePath(key, hdFlag).c_str(), "rb");
    if (file == nullptr) return nullptr;
    std::string time;
    std::string ext;
    std::string length;
    // A file without a save time counts as no index at all, while a missing extension or length is
    // tolerated.
    const bool read = ReadLine(file, time) && !time.empty();
    if (read) {
        ReadLine(file, ext);
        ReadLine(file, length);
    }
    std::fclose(file);
    if (!read) return nullptr;
    UserImageInfo info;
    info.key = key;
    info.url = url;
    info.ext = ext;
    info.saveTime = std::strtoll(time.c_str(), nullptr, 10);
    info.contentLength = length.empty() ? -1 : ParseLength(length);
    infos.push_back(info);
    return &infos.back();
}

void UserImageMgr::SaveImageInfo(const std::string& key, const std::string& url, const std::string& ext,
                                 int contentLength, int hdFlag) {
    (void)url;
    if (mCachePath.empty()) return;
    std::FILE* file = std::fopen(IndexFilePath(key, hdFlag).c_str(), "wb");
    if (file == nullptr) {
        ubxLog("UserImageMgr: the index of a picture cannot be written");
        return;
    }
    std::fprintf(file, "%lld\n", static_cast<long long>(std::time(nullptr)));
    if (!ext.empty()) std::fprintf(file, "%s\n", ext.c_str());
    std::fprintf(file, "%d\n", contentLength);
    std::fclose(file);
}

// Tries to answer a task from disk; false sends it on to a download.
bool UserImageMgr::GetImage(UserImageTask* task) {
    const UserImageInfo* info = GetImageInfo(task->key, task->url, task->hdFlag);
    if (info == nullptr) return false;
    task->ext = info->ext;
    const std::int64_t age = std::int64_t(std::time(nullptr)) - info->saveTime;
    // Age counts only while mNetType is 0; with other values an old picture is still used. With
    // mExpireTime at 600, a picture saved at 1000 is refused from 1600 on. This test precedes the
    // one for ".un", so such an answer expires too.
    if (mNetType == 0 && age >= std::int64_t(mExpireTime)) return false;
    // A body that was no picture answers without one.
    if (info->ext == ".un") return true;
    if (task->hdFlag == 0) return StartHDExchange(task->key, info->ext, info->contentLength, 0);
    return StartExchange(task->key, info->ext, info->contentLength);
}

namespace {

// Decodes path when it holds at least contentLength bytes and is at most side pixels a side.
ZoPixelBuffer* ReadCached(const std::string& path, int contentLength, std::uint32_t side) {
    // A negative length means the size is not known, so the file could not be checked for
    // completeness and is refused.
    if (contentLength < 0 || ZoImageLoader::sInstance == nullptr) return nullptr;
    const long length = FileLength(path);
    // A shorter file is an incomplete store. A longer one passes.
    if (length < 0 || length < long(contentLength)) return nullptr;
    // Has to exist before the read and lives until the function returns, so the limit covers the
    // whole decoding.
    ZoImageReader::SideBound bound(side);
    return ZoImageLoader::sInstance->ReadImageFile(path);
}

std::uint64_t TextureBytes(const UserImageTexture* texture) {
    // Reckons four bytes a pixel, so 100 by 100 costs 40000. Widening the first factor keeps the
    // whole product in 64 bits.
    return std::uint64_t(texture->GetWidth()) * texture->GetHeight() * 4;
}

}  // namespace

// Makes sure the avatar texture of key is in memory, decoding its file if needed. Both GetImage
// and FinishDownload come through here, so cached and fresh pictures pass the same checks.
bool UserImageMgr::StartExchange(const std::string& key, const std::string& ext, int contentLength) {
    if (mTextures.count(key) != 0) return true;
    if (mCachePath.empty() || key.empty()) return false;
    const std::string path = CacheFilePath(key, -1, ext);
    ZoPixelBuffer* pixels = ReadCached(path, contentLength, kMaxAvatarSide);
    if (pixels == nullptr) return false;
    KeepAvatar(key, new UserImageTexture(pixels, path));
    return true;
}

// Takes ownership of texture. The key must not be in mTextures yet, which StartExchange has
// checked; otherwise it would be listed and counted twice. Textures leave in the order they were
// loaded, and showing one does not move it back in the queue.
void UserImageMgr::KeepAvatar(const std::string& key, UserImageTexture* texture) {
    mTextures[key] = texture;
    mTextureOrder.push_back(key);
    mTextureBytes += TextureBytes(texture);
    // The newest stays whatever it costs: it was asked for now.
    while (mTextureOrder.size() > 1 &&
           (mTextureOrder.size() > kMaxAvatarTextures || mTextureBytes > kMaxAvatarTextureBytes)) {
        auto oldest = mTextures.find(mTextureOrder.front());
        mTextureOrder.pop_front();
        if (oldest == mTextures.end()) continue;
        // Subtracted before the delete, because the size is read from the texture itself.
        mTextureBytes -= TextureBytes(oldest->second);
        delete oldest->second;
        mTextures.erase(oldest);
    }
}

std::uint32_t UserImageMgr::PagePictureSide() {
    const ZoVector2& page = ZoConfig::mOriDesktop;
    // The longer side of the page in pixels, at least 1, so that the decoding bound is never zero.
    return std::uint32_t(std::max(1, ZoMathWrap::ToPixel(std::max(page.x, page.y))));
}

bool UserImageMgr::StartHDExchange(const std::string& key, const std::string& ext, int contentLength, int variant) {
    const std::pair<std::string, int> id(key, variant);
    if (mHDTextures.count(id) != 0) return true;
    if (mCachePath.empty() || key.empty() || variant < 0) return false;
    const std::string path = CacheFilePath(key, variant, ext);
    ZoPixelBuffer* pixels = ReadCached(path, contentLength, PagePictureSide());
    if (pixels == nullptr) return false;
    // Large pictures: at most two stay in memory.
    if (mHDTextures.size() > 1) FreeTextures(mHDTextures);
    mHDTextures[id] = new UserImageTexture(pixels, path);
    return true;
}

UserImageTexture* UserImageMgr::GetHDTextureByUinFlag(const std::string& key, int variant) {
    auto found = mHDTextures.find(std::make_pair(key, variant));
    return found == mHDTextures.end() ? nullptr : found->second;
}

void UserImageMgr::FillPicture(ZoGUIRemotePicture* picture, const UserImageTexture* texture) {
    picture->CreateTexture(texture->GetWidth(), texture->GetHeight(), texture->GetPixelFormat(),
                           texture->GetPixelData(), texture->GetPath());
    // The source rectangle uses the GetSrcWidth and GetSrcHeight values, which are kept apart from
    // the texture's own width and height.
    picture->SetSrcRT(ZoRect(0, 0, int32_t(texture->GetSrcWidth()), int32_t(texture->GetSrcHeight())));
}

bool UserImageMgr::SetPictureContent(ZoGUIRemotePicture* picture, const std::string& key) {
    auto found = mTextures.find(key);
    if (picture == nullptr || found == mTextures.end()) return false;
    FillPicture(picture, found->second);
    return true;
}

// Shows exactly one of the two: the picture when the texture of key is in memory, else the
// placeholder. It starts no download, so the caller has to request the picture itself.
bool UserImageMgr::setPic(const std::string& key, ZoGUIRemotePicture* picture, ZoGUIPicture* placeholder) {
    if (picture == nullptr || placeholder == nullptr) return false;
    auto found = mTextures.find(key);
    if (found == mTextures.end()) {
        picture->Hide(false);
        placeholder->Show(false);
        return false;
    }
    picture->Show(false);
    FillPicture(picture, found->second);
    placeholder->Hide(false);
    return true;
}

// The result says whether the texture is in memory. With a null picture the method serves as a
// plain query.
bool UserImageMgr::setHDPic(const std::string& key, int variant, ZoGUIRemotePicture* picture) {
    UserImageTexture* texture = GetHDTextureByUinFlag(key, variant);
    if (texture == nullptr) {
        if (picture) picture->Hide(false);
        return false;
    }
    if (picture) {
        picture->Show(false);
        FillPicture(picture, texture);
    }
    return true;
}

// Empties memory only. The files stay, and the next request reads its index from disk again.
void UserImageMgr::Reset() {
    ClearUserImageTexture();
    ClearUserImageHDTexture();
    mImageInfos.clear();
    mHDImageInfos.clear();
}

void UserImageMgr::ClearUserImageTexture() {
    FreeTextures(mTextures);
    // The order list and byte count describe mTextures, so they must be reset together with it or
    // KeepAvatar would evict by wrong totals.
    mTextureOrder.clear();
    mTextureBytes = 0;
}

void UserImageMgr::ClearUserImageHDTexture() { FreeTextures(mHDTextures); }

// Walks the tasks once. At most one waiting task tries to start and at most one finished download
// is decoded per call, which spreads the costly work over frames; handovers are looked at for
// every downloading task.
void UserImageMgr::Update() {
    bool attempted = false;
    bool loaded = false;
    for (auto it = mTasks.begin(); it != mTasks.end();) {
        UserImageTask* task = *it;
        if (task->state == UserImageTask::kWaiting && !attempted) {
            // Set even when no client is idle, so the pool is asked once per call and the
            // remaining tasks keep waiting.
            attempted = true;
            if (HttpClientMgr::self != nullptr) {
                if (ZoHTTPClient* client = HttpClientMgr::self->GetHttpClient()) {
                    task->client = client;
                    client->SetMaxBodySize(task->hdFlag == -1 ? kMaxAvatarBodyBytes : kMaxPagePictureBodyBytes);
                    task->state = UserImageTask::kDownloading;
                    if (!StartLoad(task)) {
                        // A transfer that cannot start takes the same path as a failed one, so its
                        // callback still runs, with -1.
                        task->result = -1;
                        task->state = UserImageTask::kDownloaded;
                    }
                }
            }
        }
        if (task->state == UserImageTask::kDownloading) TakeDownload(task);
        if (task->state == UserImageTask::kDownloaded && !loaded) {
            loaded = true;
            FinishDownload(task);
        }
        if (task->state == UserImageTask::kFinished) {
            // Done before the task is deleted, because the client pointer is read from it. Tasks
            // without a client pass null, which the pool ignores.
            if (HttpClientMgr::self != nullptr) HttpClientMgr::self->RetrieveHttpClient(task->client);
            it = mTasks.erase(it);
            delete task;
            continue;
        }
        ++it;
    }
}

// Creates the shared record and starts the transfer. The record must be complete before HttpGet,
// since the worker may use it at once.
bool UserImageMgr::StartLoad(UserImageTask* task) {
    task->download = std::make_shared<UserImageDownload>();
    task->download->client = task->client;
    // The worker's own reference; HTTP_CallBack drops it.
    auto* handover = new std::shared_ptr<UserImageDownload>(task->download);
    if (!task->client->HttpGet(task->url, &UserImageMgr::HTTP_CallBack, handover, "")) {
        // No transfer started, so no callback will release this reference.
        delete handover;
        return false;
    }
    return true;
}

void UserImageMgr::HTTP_CallBack(unsigned long status, void* body, unsigned long len, void* userData) {
    // Declared before the guard at the end, so it is destroyed after it: the mutex is unlocked
    // before the reference that may be the last one to its record is dropped.
    std::unique_ptr<std::shared_ptr<UserImageDownload>> handover(
        static_cast<std::shared_ptr<UserImageDownload>*>(userData));
    if (!handover || !*handover) return;
    UserImageDownload& download = **handover;
    std::string bytes;
    int contentLength = -1;
    std::uint32_t requestSize = 0;
    std::uint32_t headerSize = 0;
    double contentSize = 0.0;
    // Status 0 is success. In any other case the defaults above are handed over: no body, length
    // -1 and no traffic.
    const bool ok = status == 0;
    if (ok) {
        if (body != nullptr && len > 0) bytes.assign(static_cast<const char*>(body), len);
        std::string header;
        download.client->GetHeader("Content-Length", header);
        // A missing or unusable header gives -1, which ReadCached later refuses.
        contentLength = ParseLength(header);
        requestSize = download.client->GetRequestSize();
        headerSize = download.client->GetHeaderSize();
        contentSize = download.client->GetContextSize();
    }
    // Taken only after the copying and header reading, so the main thread never waits for those.
    std::lock_guard<std::mutex> guard(download.lock);
    download.ok = ok;
    download.body.swap(bytes);
    download.contentLength = contentLength;
    download.requestSize = requestSize;
    download.headerSize = headerSize;
    download.contentSize = contentSize;
    // The signal that the other fields are ready; TakeDownload reads them only after seeing it
    // under the same lock.
    download.done = true;
}

// Moves a completed handover into the task; false means there is nothing to take yet.
bool UserImageMgr::TakeDownload(UserImageTask* task) {
    if (!task->download) return false;
    std::string body;
    {
        std::lock_guard<std::mutex> guard(task->download->lock);
        if (!task->download->done) return false;
        // Swapped out rather than copied, so the lock is held briefly and the file is written
        // after its release.
        body.swap(task->download->body);
        if (!task->download->ok) {
            // A failed transfer skips SaveDownload, so the files and index already on disk stay as
            // they are.
            task->result = -1;
            task->state = UserImageTask::kDownloaded;
            return true;
        }
        task->contentLength = task->download->contentLength;
    }
    SaveDownload(task, body);
    task->result = 0;
    task->state = UserImageTask::kDownloaded;
    return true;
}

void UserImageMgr::SaveDownload(UserImageTask* task, const std::string& body) {
    task->ext = ExtensionOf(body);
    if (mCachePath.empty()) return;
    SaveImageInfo(task->key, task->url, task->ext, task->contentLength, task->hdFlag);
    const int variant = task->hdFlag == 0 ? 0 : -1;
    const std::string path = CacheFilePath(task->key, variant, task->ext);
    // The file name without folder and extension, under which KeepCached groups the picture's
    // index and body.
    const std::string stem = CacheFilePath(task->key, variant, "").substr(mCachePath.size());
    const long existing = FileLength(path);
    // A body already stored whole is not written again.
    if (existing < 0 || existing < long(task->contentLength)) {
        if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
            const bool written = body.empty() || std::fwrite(body.data(), 1, body.size(), file) == body.size();
            std::fclose(file);
            if (!written) ubxLog("UserImageMgr: a picture was stored incompletely");
        } else {
            ubxLog("UserImageMgr: a picture cannot be stored");
        }
    }
    KeepCached(stem, {stem + ".cfg", stem + task->ext});
}

// Builds the table of stored pictures from the folder, once, at the first save. Files sharing a
// name up to the last dot form one picture, so "k_0.cfg" and "k_0.png" both count under "k_0".
void UserImageMgr::ReadCacheFolder() {
    mCacheRead = true;
    std::error_code error;
    for (std::filesystem::directory_iterator it(mCachePath, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const std::string name = it->path().filename().string();
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos || dot == 0) continue;  // no file of the cache
        struct stat info {};
        if (stat(it->path().c_str(), &info) != 0) continue;
        CachedPicture& picture = mCached[name.substr(0, dot)];
        picture.files.push_back(name);
        picture.bytes += std::uint64_t(info.st_size);
        mCachedBytes += std::uint64_t(info.st_size);
        const std::int64_t stamp = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        // The newest modification time among a picture's files is its stamp, so the order of
        // removal carries over from earlier runs.
        picture.stamp = std::max(picture.stamp, stamp);
        mLastStamp = std::max(mLastStamp, stamp);
    }
}

// Updates the account of one picture just stored, then removes the oldest others while the count
// or byte bound is exceeded.
void UserImageMgr::KeepCached(const std::string& stem, const std::vector<std::string>& files) {
    if (!mCacheRead) ReadCacheFolder();
    CachedPicture& picture = mCached[stem];
    for (const std::string& name : files) {
        if (std::find(picture.files.begin(), picture.files.end(), name) == picture.files.end()) {
            picture.files.push_back(name);
        }
    }
    // The files as they are now (an older body of another type among them).
    mCachedBytes -= picture.bytes;
    picture.bytes = 0;
    for (auto it = picture.files.begin(); it != picture.files.end();) {
        const long length = FileLength(mCachePath + *it);
        if (length < 0) {
            // A file that cannot be opened leaves the list, so it is neither counted nor removed
            // later.
            it = picture.files.erase(it);
            continue;
        }
        picture.bytes += std::uint64_t(length);
        ++it;
    }
    mCachedBytes += picture.bytes;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Stamps strictly increase even if the clock stands still or is set back: with mLastStamp at
    // 500 and a clock of 480, the new stamp is 501.
    mLastStamp =
        std::max(mLastStamp + 1, std::int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    picture.stamp = mLastStamp;

    const std::size_t pictures = mCached.size();
    const std::uint64_t bytes = mCachedBytes;
    std::size_t removed = 0;
    // The picture just stored is never chosen, and with more than one entry another always exists,
    // so oldest is valid after the search. One picture alone may exceed the byte bound.
    while (mCached.size() > 1 && (mCached.size() > kMaxCachedPictures || mCachedBytes > kMaxCachedBytes)) {
        auto oldest = mCached.end();
        for (auto it = mCached.begin(); it != mCached.end(); ++it) {
            if (it->first != stem && (oldest == mCached.end() || it->second.stamp < oldest->second.stamp)) oldest = it;
        }
        for (const std::string& name : oldest->second.files) std::remove((mCachePath + name).c_str());
        // A record of its index read before must not outlive it.
        const auto forget = [&](std::vector<UserImageInfo>& infos, const char* suffix) {
            infos.erase(std::remove_if(infos.begin(), infos.end(),
                                       [&](const UserImageInfo& info) {
                                           return SafeFileName(info.key) + suffix == oldest->first;
                                       }),
                        infos.end());
        };
        forget(mImageInfos, "");
        forget(mHDImageInfos, "_0");
        mCachedBytes -= oldest->second.bytes;
        mCached.erase(oldest);
        ++removed;
    }
    if (removed > 0) {
        ubxLog(
            "UserImageMgr: the picture cache held %zu pictures of %llu bytes, past its bound; the %zu stored "
            "longest ago were removed",
            pictures, static_cast<unsigned long long>(bytes), removed);
    }
}

// Decodes the stored picture, answers the request and adds its traffic to the totals.
void UserImageMgr::FinishDownload(UserImageTask* task) {
    const bool texture = task->hdFlag == 0 ? StartHDExchange(task->key, task->ext, task->contentLength, task->hdFlag)
                                           : StartExchange(task->key, task->ext, task->contentLength);
    // Success needs both a good transfer and a texture; if either fails the callback gets -1.
    if (task->callBack) task->callBack(task->key.c_str(), texture ? task->result : -1);
    if (task->download) {
        std::uint32_t requestSize = 0;
        std::uint32_t received = 0;
        {
            std::lock_guard<std::mutex> guard(task->download->lock);
            requestSize = task->download->requestSize;
            received = task->download->headerSize + std::uint32_t(task->download->contentSize);
        }
        // Type 1 counts as cellular and 0 as Wi-Fi; with any other value the traffic is not
        // counted.
        if (mNetType == 1) {
            mCellSendBytes += requestSize;
            mCellRecvBytes += received;
        } else if (mNetType == 0) {
            mWifiSendBytes += requestSize;
            mWifiRecvBytes += received;
        }
    }
    // Update removes the task and returns its client on seeing this state, within the same pass.
    task->state = UserImageTask::kFinished;
}

}  // namespace VeyGame
