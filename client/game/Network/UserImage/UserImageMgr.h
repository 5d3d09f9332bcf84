#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Core/Singleton.h"
#include "UserImageInfo.h"
#include "UserImageTask.h"
#include "UserImageTexture.h"

class ZoGUIPicture;
class ZoGUIRemotePicture;

namespace VeyGame {

// Players' head pictures: answers a request from the textures in memory or the cache folder, else
// downloads the picture (three clients at most), stores it with a small index file and decodes it
// into a texture. Each Update starts at most one download and decodes at most one picture. Cache
// file names come from the player key through the safe-name helper. Main thread only; the
// downloads' workers only hand their results over.
class UserImageMgr : public Talum::Singleton<UserImageMgr> {
public:
    using CallBack = UserImageTask::CallBack;

    static constexpr std::uint32_t kDefaultExpireTime = 86400;
    // Bounds on what peers' pictures may cost. An avatar is drawn at most 110 pixels a side; its
    // picture may have twice that, for a window shown at twice the design size. A high-resolution
    // picture is no larger than the design page (PagePictureSide). Pictures past them are refused
    // by the image readers with one line, and the page keeps its placeholder.
    static constexpr std::uint32_t kMaxAvatarSide = 256;
    // Decoded avatars kept at once, by count and by bytes; the longest kept goes first.
    static constexpr std::size_t kMaxAvatarTextures = 64;
    static constexpr std::uint64_t kMaxAvatarTextureBytes = 8u * 1024 * 1024;
    // The body a download may bring (the client fails a longer one, and nothing is stored): with
    // at most three downloads at once, at most three times the larger bound is in flight.
    static constexpr std::size_t kMaxAvatarBodyBytes = 1024 * 1024;
    static constexpr std::size_t kMaxPagePictureBodyBytes = 4 * 1024 * 1024;
    // The largest side of a high-resolution picture: the design page's larger side.
    static std::uint32_t PagePictureSide();
    // The cache folder's bound, in pictures (a picture's files: its index and its body) and in
    // bytes; past either, the pictures stored longest ago are removed (one line), never the one
    // stored last.
    static constexpr std::size_t kMaxCachedPictures = 512;
    static constexpr std::uint64_t kMaxCachedBytes = 32u * 1024 * 1024;

    UserImageMgr() = default;
    // Frees the textures and the tasks; a download still running ends into its own handover record.
    ~UserImageMgr() override;
    UserImageMgr(const UserImageMgr&) = delete;
    UserImageMgr& operator=(const UserImageMgr&) = delete;

    // Once: the cache folder home + "/Library/Caches/UserImage/" (made with its parents) and the
    // client pool. The argument is not used.
    void Init(const std::string& unused);
    // Requests the normal picture of key; nothing for an empty key or URL. callBack (may be null)
    // gets (key, 0) when the picture is ready, (key, -1) when the download failed.
    void SetContent(CallBack callBack, const std::string& key, const std::string& url);
    // Requests a high-resolution picture; nothing for an empty key or URL or a negative variant.
    void SetHDContent(CallBack callBack, const std::string& key, int variant, const std::string& url);
    // The high-resolution texture of (key, variant), or null.
    UserImageTexture* GetHDTextureByUinFlag(const std::string& key, int variant);
    // Puts the normal texture of key into picture; false when there is none.
    bool SetPictureContent(ZoGUIRemotePicture* picture, const std::string& key);
    // With a texture for key: shows and fills picture, hides placeholder, true. Without: hides
    // picture, shows placeholder, false. False as well when either control is null.
    bool setPic(const std::string& key, ZoGUIRemotePicture* picture, ZoGUIPicture* placeholder);
    // Shows and fills picture (may be null) with the high-resolution texture: true; else hides it.
    bool setHDPic(const std::string& key, int variant, ZoGUIRemotePicture* picture);
    // The per-frame work.
    void Update();
    // Frees every texture and forgets the index records; pending tasks stay.
    void Reset();
    void ClearUserImageTexture();
    void ClearUserImageHDTexture();

    // Decodes the cached file key + ext into the normal texture of key; true when it is there.
    // contentLength must be known (not negative) and the file at least that long.
    bool StartExchange(const std::string& key, const std::string& ext, int contentLength);
    // The same for the high-resolution picture of (key, variant); keeps at most two in memory.
    bool StartHDExchange(const std::string& key, const std::string& ext, int contentLength, int variant);

    const std::string& GetCachePath() const { return mCachePath; }
    // The cached picture's path of key + ext ("_" and the variant before ext when variant >= 0).
    std::string CacheFilePath(const std::string& key, int variant, const std::string& ext) const;
    const std::list<UserImageTask*>& GetTaskList() const { return mTasks; }

    // Seconds a cached picture is used on Wi-Fi without downloading it again; set by the game
    // base table.
    std::int32_t GetCacheLifetime() const { return std::int32_t(mExpireTime); }
    void SetCacheLifetime(std::int32_t seconds) { mExpireTime = seconds > 0 ? std::uint32_t(seconds) : 0; }
    // The traffic logger's network type: 1 cellular, 0 Wi-Fi, -1 unknown.
    void SetNetType(int type) { mNetType = type; }
    int GetNetType() const { return mNetType; }
    // Clears the four traffic counters.
    void ClearTraffic() { mCellSendBytes = mCellRecvBytes = mWifiSendBytes = mWifiRecvBytes = 0; }

    std::uint32_t mCellSendBytes = 0;
    std::uint32_t mCellRecvBytes = 0;
    std::uint32_t mWifiSendBytes = 0;
    std::uint32_t mWifiRecvBytes = 0;

private:
    void Request(CallBack callBack, const std::string& key, int hdFlag, const std::string& url);
    bool HasTexture(const std::string& key, int hdFlag) const;
    // Whether a usable cached file answers task (its texture is loaded when it has one).
    bool GetImage(UserImageTask* task);
    UserImageInfo* GetImageInfo(const std::string& key, const std::string& url, int hdFlag);
    void SaveImageInfo(const std::string& key, const std::string& url, const std::string& ext, int contentLength,
                       int hdFlag);
    std::string IndexFilePath(const std::string& key, int hdFlag) const;
    bool StartLoad(UserImageTask* task);
    // Takes the worker's result once it is there; true when the task moved to state 2.
    bool TakeDownload(UserImageTask* task);
    // Stores the downloaded body of task in the cache folder.
    void SaveDownload(UserImageTask* task, const std::string& body);
    // Counts the files of the picture stem (its file name without the extension) as stored now,
    // then removes the pictures stored longest ago while the folder is past its bound. The folder
    // is read once, at the first store.
    void KeepCached(const std::string& stem, const std::vector<std::string>& files);
    void ReadCacheFolder();
    void FinishDownload(UserImageTask* task);
    void FillPicture(ZoGUIRemotePicture* picture, const UserImageTexture* texture);
    // Keeps texture as the avatar of key, letting the longest kept ones go past the bounds.
    void KeepAvatar(const std::string& key, UserImageTexture* texture);

    static void HTTP_CallBack(unsigned long status, void* body, unsigned long len, void* userData);

    std::vector<UserImageInfo> mImageInfos;
    std::vector<UserImageInfo> mHDImageInfos;
    std::map<std::string, UserImageTexture*> mTextures;                    // owned
    std::list<std::string> mTextureOrder;                                  // keys of mTextures, oldest first
    std::uint64_t mTextureBytes = 0;                                       // pixels held by mTextures
    std::map<std::pair<std::string, int>, UserImageTexture*> mHDTextures;  // owned
    std::list<UserImageTask*> mTasks;                                      // owned, in request order
    bool mInited = false;
    std::uint32_t mExpireTime = kDefaultExpireTime;
    std::string mCachePath;
    int mNetType = -1;

    // The cache folder's pictures by stem: when stored (nanoseconds, unique), their files' names
    // and bytes.
    struct CachedPicture {
        std::int64_t stamp = 0;
        std::vector<std::string> files;
        std::uint64_t bytes = 0;
    };
    std::map<std::string, CachedPicture> mCached;
    std::uint64_t mCachedBytes = 0;
    std::int64_t mLastStamp = 0;
    bool mCacheRead = false;
};

}  // namespace VeyGame
