#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ClientCusProtocol.h"

// Why a query failed: 0 time-out, connection, malformed reply or any unlisted server result;
// 1 server result 104; 2 server result 105.
enum RequestUpdateInfoError { kRequestUpdateInfoFailed = 0, kRequestUpdateInfo104 = 1, kRequestUpdateInfo105 = 2 };

// Why an install failed: 0 the package does not match its size or MD5; 1 download or saving failed;
// 2 unpacking failed; 3 the file list could not be written.
enum ResourceUpdateError { kUpdateErrMd5 = 0, kUpdateErrDownload = 1, kUpdateErrUnzip = 2, kUpdateErrFileList = 3 };

struct UpdateStrategyInfoEx {
    std::uint8_t noDownload = 0;
    std::uint8_t forced = 0;
    std::uint8_t allMode2 = 0;
    int appPackageIndex = -1;
    std::vector<int> downloadIndexes;  // into the main list, in download order
};

// What the log-in flow learns of a query.
struct UpdateInfo {
    int updateType = 0;  // 0 none, 1 ignored version, 2 application package, 3 resource packages
    int updateFlag = 1;
    std::string fileName;                    // type 2
    std::uint32_t totalSize = 0;             // type 3
    std::vector<tagUpdatePackage> packages;  // the kind-2 packages
};

// Implemented by the log-in flow; every call comes on the main thread.
class ResourceUpdateServiceCallback {
public:
    virtual void ResourceUpdateSuccess() = 0;
    virtual void ResourceUpdateFailure(ResourceUpdateError error) = 0;
    virtual void RequestUpdateInfoSuccess(const UpdateInfo& info) = 0;
    virtual void RequestUpdateInfoFailure(RequestUpdateInfoError error) = 0;

protected:
    ~ResourceUpdateServiceCallback() = default;
};

struct ZoHostInfo;
class ZoHTTPClient;

// The resource-update client: keeps the installed resource version, asks the update server which
// packages exist, decides the kind of update and installs resource packages one after another.
// Main thread only, but for the download's completion, which only hands the body over to Update.
class ResourceUpdateService {
public:
    static const char* const s_VersionFileName;
    static const char* const s_IgnoreVersionFileName;
    static const char* const s_DownloadPkgName;
    static std::string s_NewVersion;

    static ResourceUpdateService* GetInstance();

    void InitVersion(const std::string& shippedVersion);
    const std::string& GetVersion() const { return mShippedVersion; }
    const std::string& GetCurrentVersion() const { return mCurrentVersion; }
    void Init(const ZoHostInfo& host, const std::string& version);
    void RequestUpdateInfo();

    void GetUpdateStrategy(std::uint64_t version, UpdateStrategyInfoEx* info);
    bool CheckIgnore(std::string version);
    void AddPackages(tagCusPkg& pkg);
    bool GetPackageFileInfo(int index, char* name, int* size);
    std::uint32_t GetTotalPackageSize();

    // Session slots.
    void HandleRequestUpdateInfoSuccess(unsigned char* body, unsigned len, unsigned seq);
    void HandleRequestUpdateInfoFailure(int err, unsigned seq);

    // Downloads and installs.
    bool StartUpdateResource();
    float GetUpdateProgress();
    static void HandleHttpRequest(unsigned long status, void* body, unsigned long len, void* userData);
    // Once a frame on the main thread: installs a download the worker handed over.
    void Update();
    static std::string GetAppSupportDir();
    static std::string GetAppSupporUpgradeDir();
    static bool UpdateLocalVersion(std::string version);
    static bool GenerateFileListFile();
    static std::string Md5ToHex(const unsigned char* digest, int len);
    std::string GetCurPkgMd5Str();

    ResourceUpdateServiceCallback* mCallback = nullptr;  // not owned; set by the log-in flow

    const std::vector<tagUpdatePackage>& GetPackages() const { return mPackages; }
    const UpdateStrategyInfoEx& GetStrategy() const { return mStrategy; }
    // Forgets everything of a query and the installed version (tests, a new run).
    void Reset();

private:
    struct Download;  // a finished download, handed from the worker to the main thread

    void SendQuery(const std::string& version);
    void CheckVersion();
    void Report(const UpdateInfo& info, bool close);
    void Fail(RequestUpdateInfoError error, bool close);
    void Install(Download& download);
    void FinishInstall(bool ok, ResourceUpdateError error);

    tagCusPkg mPkg;
    UpdateStrategyInfoEx mStrategy;
    std::uint32_t mDownloadedBytes = 0;
    std::uint32_t mTotalSize = 0;
    std::string mShippedVersion;
    std::string mCurrentVersion;
    std::vector<tagUpdatePackage> mPackages;
    std::vector<tagUpdatePackage> mLoginPackages;
    // Version of the last query; a follow-up query must ask for a newer one.
    std::uint64_t mQueryVersion = 0;

    std::mutex mDownloadLock;             // guards mFinished
    std::shared_ptr<Download> mFinished;  // set by the worker, taken by Update
    ZoHTTPClient* mClient = nullptr;      // the client of the running download
};
