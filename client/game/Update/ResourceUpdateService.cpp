/*
 * Carries a resource update from the version check to the installed files. The current version is
 * settled first, then one or more queries collect the offered packages, and a strategy picks
 * either an application package or a list of downloads. Packages are fetched one at a time from
 * the front of that list. The HTTP worker only leaves its result in mFinished under mDownloadLock;
 * Update has to be called regularly to install it and start the next. The list holds indexes into
 * mPackages, so mPackages must not change while downloads run.
 */
#include "ResourceUpdateService.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "Md5HashBuffer.h"
#include "RUFileUtility.h"
#include "RUHttpService.h"
#include "RUSocketService.h"
#include "RUZipUtility.h"
#include "ZoHostInfo.h"
#include "ZoHttpClient.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"
#include "ubxFile.h"

const char* const ResourceUpdateService::s_VersionFileName = "resourceVersion";
const char* const ResourceUpdateService::s_IgnoreVersionFileName = "ignoreVersion";
const char* const ResourceUpdateService::s_DownloadPkgName = "update.pkg";
// Set when a download starts and written to the version file once that package is unpacked.
std::string ResourceUpdateService::s_NewVersion;

namespace {

// The first line of a file, without its line end; false when the file cannot be read.
bool ReadFirstLine(const std::string& path, std::string& line) {
    std::ifstream in(path);
    if (!in) return false;
    // A readable but empty file still counts as read and gives an empty line.
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::string VersionText(std::uint64_t version) {
    // cus_version_ntoa needs 24 bytes of room.
    char text[32];
    cus_version_ntoa(version, text);
    return text;
}

std::uint64_t Prefix(std::uint64_t version) { return version >> 16; }

}  // namespace

ResourceUpdateService* ResourceUpdateService::GetInstance() {
    static ResourceUpdateService sInstance;
    return &sInstance;
}

void ResourceUpdateService::Reset() {
    mPkg = tagCusPkg();
    mStrategy = UpdateStrategyInfoEx();
    mDownloadedBytes = 0;
    mTotalSize = 0;
    mShippedVersion.clear();
    mCurrentVersion.clear();
    mPackages.clear();
    mLoginPackages.clear();
    mQueryVersion = 0;
    // The worker's thread writes mFinished alone, so the other fields need no lock.
    std::lock_guard<std::mutex> lock(mDownloadLock);
    mFinished.reset();
}

// Has to run before RequestUpdateInfo, which asks from the version settled here.
void ResourceUpdateService::InitVersion(const std::string& shippedVersion) {
    mShippedVersion = shippedVersion;
    CheckVersion();
}

void ResourceUpdateService::CheckVersion() {
    mCurrentVersion = mShippedVersion;
    const std::string root = RUFileUtility::GetRootDir();
    if (root.empty()) return;
    std::string path = GetAppSupporUpgradeDir() + s_VersionFileName;
    std::string installed;
    if (!ReadFirstLine(path, installed)) {
        path = root + "/Library/" + s_VersionFileName;
        if (!ReadFirstLine(path, installed)) return;
    }
    std::uint64_t shipped = 0;
    std::uint64_t found = 0;
    client_cus_version_aton(mShippedVersion.c_str(), &shipped);
    // An empty line converts to 0 and so counts as older than any shipped version above 0.
    if (client_cus_version_aton(installed.c_str(), &found) != 0) {
        // An unreadable file cannot name a newer install; the shipped resources are used.
        ubxDebug("update: installed version \"%s\" does not convert; shipped resources used", installed.c_str());
        return;
    }
    if (found < shipped) {
        // The version file may be the one directly in Library, outside the Upgrade folder, so it
        // is removed on its own.
        std::remove(path.c_str());
        RUFileUtility::DeleteDirectoryRecusively(root + "/Library/Application Support/Upgrade");
        return;
    }
    mCurrentVersion = installed;
}

void ResourceUpdateService::Init(const ZoHostInfo& host, const std::string&) {
    RUSocketService::GetInstance()->SetHostInfoVec({host});
}

void ResourceUpdateService::RequestUpdateInfo() {
    mDownloadedBytes = 0;
    mTotalSize = 0;
    mPackages.clear();
    mLoginPackages.clear();
    mQueryVersion = 0;
    // Stays 0 when the text does not convert. Follow-up queries are measured against this number.
    client_cus_version_aton(mCurrentVersion.c_str(), &mQueryVersion);
    SendQuery(mCurrentVersion);
}

void ResourceUpdateService::SendQuery(const std::string& version) {
    char buf[kCusQueryBufLen];
    const int len = client_cus_make_reqmsg(version.c_str(), 0, buf);
    RUSocketService* session = RUSocketService::GetInstance();
    auto* ok = new ZoMemberSlot3<ResourceUpdateService, unsigned char*, unsigned, unsigned>(
        this, &ResourceUpdateService::HandleRequestUpdateInfoSuccess);
    auto* fail = new ZoMemberSlot2<ResourceUpdateService, int, unsigned>(
        this, &ResourceUpdateService::HandleRequestUpdateInfoFailure);
    // A text that makes no query fails through the session like any unframed request.
    session->SendCrsMsg(0, reinterpret_cast<unsigned char*>(buf), len < 0 ? 0 : len, ok, fail);
}

void ResourceUpdateService::Report(const UpdateInfo& info, bool close) {
    // Closed before the callback, so a callback that starts a new query does not have its session
    // closed afterwards.
    if (close) RUSocketService::GetInstance()->Close(false);
    if (mCallback) mCallback->RequestUpdateInfoSuccess(info);
}

void ResourceUpdateService::Fail(RequestUpdateInfoError error, bool close) {
    if (close) RUSocketService::GetInstance()->Close(false);
    if (mCallback) mCallback->RequestUpdateInfoFailure(error);
}

// Runs once per reply. mPkg holds only the latest reply, while AddPackages gathers the packages of
// all rounds; the strategy is worked out after the last one.
void ResourceUpdateService::HandleRequestUpdateInfoSuccess(unsigned char* body, unsigned len, unsigned) {
    const int decoded = client_cus_process_msg(&mPkg, reinterpret_cast<const char*>(body), static_cast<int>(len));
    if (decoded != 0) {
        ubxDebug("update: query refused (%d)", decoded);
        // Positive codes are the server's own result and negative ones are decoding errors. Only
        // 104 and 105 are passed on separately.
        Fail(decoded == 104   ? kRequestUpdateInfo104
             : decoded == 105 ? kRequestUpdateInfo105
                              : kRequestUpdateInfoFailed,
             false);
        return;
    }
    AddPackages(mPkg);
    if (mPkg.more != 0) {
        // The follow-up asks from the last offered version; a server that offers nothing newer
        // would keep the client asking forever.
        if (mPackages.empty() || mPackages.back().version <= mQueryVersion) {
            ubxDebug("update: the server announces more packages but offers nothing newer");
            Fail(kRequestUpdateInfoFailed, true);
            return;
        }
        RUSocketService::GetInstance()->Close(false);
        mQueryVersion = mPackages.back().version;
        SendQuery(VersionText(mQueryVersion));
        return;
    }
    UpdateInfo info;
    info.packages = mLoginPackages;
    // Log-in packages alone do not make an update: they are reported with updateType left at its
    // default.
    if (mPackages.empty()) {
        Report(info, true);
        return;
    }
    std::uint64_t current = 0;
    if (client_cus_version_aton(mCurrentVersion.c_str(), &current) != 0) {
        Fail(kRequestUpdateInfoFailed, false);
        return;
    }
    GetUpdateStrategy(current, &mStrategy);
    // An application package takes precedence, and resource downloads are not reported beside it.
    if (mStrategy.appPackageIndex >= 0) {
        const tagUpdatePackage& app = mPackages[static_cast<std::size_t>(mStrategy.appPackageIndex)];
        if (CheckIgnore(VersionText(app.version))) {
            info.updateType = 1;
            Report(info, false);
            return;
        }
        info.updateType = 2;
        // noDownload holds the force decision here, so the flag is 0 for a forced update and 1 for
        // an optional one.
        info.updateFlag = mStrategy.noDownload ^ 1;
        info.fileName = app.fileName;
        Report(info, true);
        return;
    }
    if (mStrategy.downloadIndexes.empty()) {
        Report(info, true);
        return;
    }
    // The last download is the version the whole update leads to, so that is the one compared with
    // the ignored version.
    const tagUpdatePackage& last = mPackages[static_cast<std::size_t>(mStrategy.downloadIndexes.back())];
    if (CheckIgnore(VersionText(last.version))) {
        info.updateType = 1;
        Report(info, false);
        return;
    }
    info.updateType = 3;
    // 2 when every download has mode 2, 0 when the update is forced, 1 otherwise.
    info.updateFlag = mStrategy.allMode2 ? 2 : (mStrategy.forced ^ 1);
    info.totalSize = GetTotalPackageSize();
    // Set for resource downloads only, so GetUpdateProgress stays at 0 for the other outcomes.
    mTotalSize = info.totalSize;
    Report(info, true);
}

void ResourceUpdateService::HandleRequestUpdateInfoFailure(int err, unsigned) {
    ubxDebug("update: query failed (%d)", err);
    Fail(kRequestUpdateInfoFailed, false);
}

// Packages of kind 2 are kept apart because every entry of mPackages takes part in the strategy.
void ResourceUpdateService::AddPackages(tagCusPkg& pkg) {
    for (int i = 0; i < pkg.count && i < kCusMaxPackages; ++i) {
        (pkg.packages[i].packageKind == 2 ? mLoginPackages : mPackages).push_back(pkg.packages[i]);
    }
}

bool ResourceUpdateService::CheckIgnore(std::string version) {
    std::string line;
    return ReadFirstLine(GetAppSupporUpgradeDir() + s_IgnoreVersionFileName, line) && line == version;
}

// Splits mPackages into one application package or a list of downloads and decides whether the
// update is forced. The indexes written to info refer to mPackages as it is now.
void ResourceUpdateService::GetUpdateStrategy(std::uint64_t version, UpdateStrategyInfoEx* info) {
    *info = UpdateStrategyInfoEx();
    std::uint64_t newest = Prefix(version);
    for (const tagUpdatePackage& pkg : mPackages) newest = std::max(newest, Prefix(pkg.version));
    bool force = false;
    bool all2 = true;
    bool any2 = false;
    for (std::size_t i = 0; i < mPackages.size(); ++i) {
        const tagUpdatePackage& pkg = mPackages[i];
        if (pkg.updateMode == 0 && !force) {
            // Only a package of mode 0 can force, and once set the decision stands. The test sees
            // the application package chosen by earlier turns, not by this one, so the order of
            // the packages matters.
            force = info->appPackageIndex == -1 || Prefix(pkg.version) < newest || pkg.packageKind != 0;
        }
        if (Prefix(pkg.version) > Prefix(version) && pkg.packageKind == 1) {
            info->appPackageIndex = static_cast<int>(i);
        } else {
            info->downloadIndexes.push_back(static_cast<int>(i));
            if (pkg.updateMode == 2) {
                any2 = true;
            } else {
                all2 = false;
            }
        }
        info->noDownload = force;
        info->forced = force;
    }
    // The downloads are dropped, but noDownload keeps the force decision for the caller to turn
    // into updateFlag.
    if (info->appPackageIndex >= 0) {
        info->downloadIndexes.clear();
        info->forced = 0;
        info->allMode2 = 0;
        return;
    }
    // all2 is also true for an empty list, hence the second test. Mode 2 mixed with other modes
    // forces the update; without any mode 2 the force decision stands.
    if (all2 && any2) {
        info->forced = 0;
        info->allMode2 = 1;
    } else if (any2) {
        info->forced = 1;
        info->allMode2 = 0;
    }
    // StartUpdateResource refuses to run while this is set.
    info->noDownload = 0;
}

bool ResourceUpdateService::GetPackageFileInfo(int index, char* name, int* size) {
    if (index < 0 || static_cast<std::size_t>(index) >= mPackages.size()) return false;
    const tagUpdatePackage& pkg = mPackages[static_cast<std::size_t>(index)];
    // name needs the full 128 bytes of fileName. Either pointer may be null when its value is not
    // wanted.
    if (name) std::snprintf(name, sizeof(pkg.fileName), "%s", pkg.fileName);
    if (size) *size = static_cast<int>(pkg.size);
    return true;
}

// Reads mStrategy, so GetUpdateStrategy must have filled it first.
std::uint32_t ResourceUpdateService::GetTotalPackageSize() {
    std::uint32_t total = 0;
    for (int index : mStrategy.downloadIndexes) {
        if (index >= 0 && static_cast<std::size_t>(index) < mPackages.size())
            total += mPackages[static_cast<std::size_t>(index)].size;
    }
    return total;
}

std::string ResourceUpdateService::GetAppSupportDir() {
    const std::string root = RUFileUtility::GetRootDir();
    const std::string dir = root + "/Library/Application Support/";
    if (!RUFileUtility::DirExisted(dir)) RUFileUtility::CreateFolderInRootDir(root, "Library/Application Support");
    // Returned whether or not the folder could be created; a failure shows when a file in it is
    // opened.
    return dir;
}

// The trailing slash matters to the callers: file names are appended directly, UnZip expects it
// and GenerateFileListFile cuts it off.
std::string ResourceUpdateService::GetAppSupporUpgradeDir() {
    const std::string root = RUFileUtility::GetRootDir();
    const std::string dir = root + "/Library/Application Support/Upgrade/";
    if (!RUFileUtility::DirExisted(dir))
        RUFileUtility::CreateFolderInRootDir(root, "Library/Application Support/Upgrade");
    return dir;
}

// What the download's worker hands over: the body stays in the client until it is given back.
struct ResourceUpdateService::Download {
    ZoHTTPClient* client = nullptr;
    // Not 0, so a record made without a worker's result counts as a failed download.
    unsigned long status = 1;
    // Points into the client's memory and is invalid once the client is given back.
    const unsigned char* body = nullptr;
    unsigned long len = 0;
};

// Fetches the package at the front of the list; Install calls it again for each later one.
bool ResourceUpdateService::StartUpdateResource() {
    if (mStrategy.noDownload || mStrategy.downloadIndexes.empty()) return false;
    const int index = mStrategy.downloadIndexes.front();
    if (index < 0 || static_cast<std::size_t>(index) >= mPackages.size()) return false;
    const tagUpdatePackage& pkg = mPackages[static_cast<std::size_t>(index)];
    s_NewVersion = VersionText(pkg.version);
    ZoHTTPClient* client = RUHttpService::GetInstance()->GetHttpClient();
    mClient = client;
    // The client travels as its own user data, so the callback knows which one to hand over.
    if (!client->HttpGet(pkg.url, &ResourceUpdateService::HandleHttpRequest, client, "")) {
        // The worker could not start: the callback never comes, so fail here, at the next frame.
        std::lock_guard<std::mutex> lock(mDownloadLock);
        mFinished = std::make_shared<Download>();
        mFinished->client = client;
    }
    // True even when the worker did not start: that failure reaches the callback through Update
    // like any other.
    return true;
}

void ResourceUpdateService::HandleHttpRequest(unsigned long status, void* body, unsigned long len, void* userData) {
    // The worker's thread: only hand the result over; the install runs in the frame update.
    auto download = std::make_shared<Download>();
    download->client = static_cast<ZoHTTPClient*>(userData);
    download->status = status;
    download->body = static_cast<const unsigned char*>(body);
    download->len = status == 0 ? len : 0;
    ResourceUpdateService* service = GetInstance();
    std::lock_guard<std::mutex> lock(service->mDownloadLock);
    service->mFinished = std::move(download);
}

void ResourceUpdateService::Update() {
    std::shared_ptr<Download> download;
    {
        std::lock_guard<std::mutex> lock(mDownloadLock);
        download.swap(mFinished);
    }
    // Installed outside the lock, because Install may call StartUpdateResource, which can take the
    // same mutex and would then deadlock.
    if (download) Install(*download);
}

// Checks the body, writes it to a file, unpacks it and records the version, with an error code for
// the step that failed. The client goes back to the pool on every path.
void ResourceUpdateService::Install(Download& download) {
    const std::string pkgPath = GetAppSupportDir() + s_DownloadPkgName;
    bool ok = false;
    ResourceUpdateError error = kUpdateErrDownload;
    // The front index is the one StartUpdateResource used, as it is erased only after success.
    const int index = mStrategy.downloadIndexes.empty() ? -1 : mStrategy.downloadIndexes.front();
    if (download.status != 0 || index < 0 || static_cast<std::size_t>(index) >= mPackages.size()) {
        error = kUpdateErrDownload;
    } else if (download.len != mPackages[static_cast<std::size_t>(index)].size) {
        // The MD5 text only guards against corruption; the length has to match as well.
        ubxDebug("update: package of %lu bytes, %u announced", download.len,
                 mPackages[static_cast<std::size_t>(index)].size);
        error = kUpdateErrMd5;
    } else {
        unsigned char digest[16];
        const bool hashed = Md5HashBuffer(digest, download.body, static_cast<unsigned>(download.len));
        const std::string expected = GetCurPkgMd5Str();
        const std::string actual = Md5ToHex(digest, 16);
        // The sizes are compared first because std::equal reads as many characters from expected
        // as actual has. Letter case is ignored, so A7 equals a7.
        const bool same =
            hashed && expected.size() == actual.size() &&
            std::equal(actual.begin(), actual.end(), expected.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            });
        // Opened only after the digest matches, so a damaged body is not written to disk.
        FILE* out = same ? std::fopen(pkgPath.c_str(), "wb") : nullptr;
        if (!same) {
            error = kUpdateErrMd5;
        } else if (!out) {
            error = kUpdateErrDownload;
        } else {
            const bool written = std::fwrite(download.body, 1, download.len, out) == download.len;
            const bool closed = std::fclose(out) == 0;
            if (!written || !closed) {
                error = kUpdateErrDownload;
                std::remove(pkgPath.c_str());
            } else if (!RUZipUtility::UnZip(pkgPath, GetAppSupporUpgradeDir())) {
                error = kUpdateErrUnzip;
                std::remove(pkgPath.c_str());
            } else if (!UpdateLocalVersion(s_NewVersion) || !GenerateFileListFile()) {
                error = kUpdateErrFileList;
            } else {
                std::remove(pkgPath.c_str());
                mStrategy.downloadIndexes.erase(mStrategy.downloadIndexes.begin());
                ok = true;
            }
        }
    }
    // The body lives in the client until here.
    RUHttpService::GetInstance()->RetrieveHttpClient(download.client);
    if (mClient == download.client) mClient = nullptr;
    // The returned client no longer counts in GetCurDownloadSize; adding its bytes here keeps the
    // progress from falling back.
    mDownloadedBytes += static_cast<std::uint32_t>(download.len);
    // After a failure the index is still at the front, so another StartUpdateResource tries the
    // same package again.
    if (!ok) {
        if (mCallback) mCallback->ResourceUpdateFailure(error);
        return;
    }
    if (mStrategy.downloadIndexes.empty()) {
        // Reloaded once, after the last package, and before the callback hears of the success.
        ubxFileReloadUpdateList();
        if (mCallback) mCallback->ResourceUpdateSuccess();
    } else {
        StartUpdateResource();
    }
}

float ResourceUpdateService::GetUpdateProgress() {
    if (mTotalSize == 0) return 0.0f;
    // With 1000 bytes in total, 400 from finished packages and 100 received by the running one
    // give 0.5.
    const unsigned long done = mDownloadedBytes + RUHttpService::GetInstance()->GetCurDownloadSize();
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(mTotalSize));
}

bool ResourceUpdateService::UpdateLocalVersion(std::string version) {
    FILE* out = std::fopen((GetAppSupporUpgradeDir() + s_VersionFileName).c_str(), "w");
    if (!out) return false;
    const bool written = std::fprintf(out, "%s\n", version.c_str()) > 0;
    // fclose comes first so that the file is closed even after a failed write; it also reports
    // errors in flushing the buffered text.
    return std::fclose(out) == 0 && written;
}

bool ResourceUpdateService::GenerateFileListFile() {
    const std::string folder = GetAppSupporUpgradeDir();
    const std::string listPath = folder + ubxUpgradeListName;
    // Removed before the listing and reopened only after it, so that the list does not name
    // itself.
    std::remove(listPath.c_str());
    // GenerateFileList adds its own slash, so the trailing one is cut.
    const std::string base = folder.substr(0, folder.size() - 1);
    const std::vector<std::string> files = RUFileUtility::GenerateFileList(base);
    FILE* out = std::fopen(listPath.c_str(), "w");
    if (!out) return false;
    bool ok = true;
    for (const std::string& file : files) {
        if (file.compare(0, base.size() + 1, base + "/") != 0) continue;
        // Writes the path relative to the folder: Upgrade/a/b.png becomes a/b.png. fprintf stands
        // first so that later lines are still written after one fails.
        ok = std::fprintf(out, "%s\n", file.c_str() + base.size() + 1) > 0 && ok;
    }
    return std::fclose(out) == 0 && ok;
}

std::string ResourceUpdateService::Md5ToHex(const unsigned char* digest, int len) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; digest && i < len; ++i) {
        // High half first: the byte 0xA7 gives a7.
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

// Empty when no valid package is at the front; Install then finds the lengths unequal and refuses
// the body.
std::string ResourceUpdateService::GetCurPkgMd5Str() {
    if (mStrategy.downloadIndexes.empty()) return std::string();
    const int index = mStrategy.downloadIndexes.front();
    if (index < 0 || static_cast<std::size_t>(index) >= mPackages.size()) return std::string();
    return mPackages[static_cast<std::size_t>(index)].md5;
}
