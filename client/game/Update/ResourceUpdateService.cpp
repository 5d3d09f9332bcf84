#include "ResourceUpdateService.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "RUFileUtility.h"
#include "RUSocketService.h"
#include "ZoHostInfo.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

const char* const ResourceUpdateService::s_VersionFileName = "resourceVersion";
const char* const ResourceUpdateService::s_IgnoreVersionFileName = "ignoreVersion";
const char* const ResourceUpdateService::s_DownloadPkgName = "update.pkg";
std::string ResourceUpdateService::s_NewVersion;

namespace {

// The first line of a file, without its line end; false when the file cannot be read.
bool ReadFirstLine(const std::string& path, std::string& line) {
    std::ifstream in(path);
    if (!in) return false;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::string VersionText(std::uint64_t version) {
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
    std::lock_guard<std::mutex> lock(mDownloadLock);
    mFinished.reset();
}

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
    if (client_cus_version_aton(installed.c_str(), &found) != 0) {
        // An unreadable file cannot name a newer install; the shipped resources are used.
        ubxDebug("update: installed version \"%s\" does not convert; shipped resources used", installed.c_str());
        return;
    }
    if (found < shipped) {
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
    if (close) RUSocketService::GetInstance()->Close(false);
    if (mCallback) mCallback->RequestUpdateInfoSuccess(info);
}

void ResourceUpdateService::Fail(RequestUpdateInfoError error, bool close) {
    if (close) RUSocketService::GetInstance()->Close(false);
    if (mCallback) mCallback->RequestUpdateInfoFailure(error);
}

void ResourceUpdateService::HandleRequestUpdateInfoSuccess(unsigned char* body, unsigned len, unsigned) {
    const int decoded = client_cus_process_msg(&mPkg, reinterpret_cast<const char*>(body), static_cast<int>(len));
    if (decoded != 0) {
        ubxDebug("update: query refused (%d)", decoded);
        Fail(decoded == 104 ? kRequestUpdateInfo104 : decoded == 105 ? kRequestUpdateInfo105 : kRequestUpdateInfoFailed,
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
    if (mStrategy.appPackageIndex >= 0) {
        const tagUpdatePackage& app = mPackages[static_cast<std::size_t>(mStrategy.appPackageIndex)];
        if (CheckIgnore(VersionText(app.version))) {
            info.updateType = 1;
            Report(info, false);
            return;
        }
        info.updateType = 2;
        info.updateFlag = mStrategy.noDownload ^ 1;
        info.fileName = app.fileName;
        Report(info, true);
        return;
    }
    if (mStrategy.downloadIndexes.empty()) {
        Report(info, true);
        return;
    }
    const tagUpdatePackage& last = mPackages[static_cast<std::size_t>(mStrategy.downloadIndexes.back())];
    if (CheckIgnore(VersionText(last.version))) {
        info.updateType = 1;
        Report(info, false);
        return;
    }
    info.updateType = 3;
    info.updateFlag = mStrategy.allMode2 ? 2 : (mStrategy.forced ^ 1);
    info.totalSize = GetTotalPackageSize();
    mTotalSize = info.totalSize;
    Report(info, true);
}

void ResourceUpdateService::HandleRequestUpdateInfoFailure(int err, unsigned) {
    ubxDebug("update: query failed (%d)", err);
    Fail(kRequestUpdateInfoFailed, false);
}

void ResourceUpdateService::AddPackages(tagCusPkg& pkg) {
    for (int i = 0; i < pkg.count && i < kCusMaxPackages; ++i) {
        (pkg.packages[i].packageKind == 2 ? mLoginPackages : mPackages).push_back(pkg.packages[i]);
    }
}

bool ResourceUpdateService::CheckIgnore(std::string version) {
    std::string line;
    return ReadFirstLine(GetAppSupporUpgradeDir() + s_IgnoreVersionFileName, line) && line == version;
}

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
    if (info->appPackageIndex >= 0) {
        info->downloadIndexes.clear();
        info->forced = 0;
        info->allMode2 = 0;
        return;
    }
    if (all2 && any2) {
        info->forced = 0;
        info->allMode2 = 1;
    } else if (any2) {
        info->forced = 1;
        info->allMode2 = 0;
    }
    info->noDownload = 0;
}

bool ResourceUpdateService::GetPackageFileInfo(int index, char* name, int* size) {
    if (index < 0 || static_cast<std::size_t>(index) >= mPackages.size()) return false;
    const tagUpdatePackage& pkg = mPackages[static_cast<std::size_t>(index)];
    if (name) std::snprintf(name, sizeof(pkg.fileName), "%s", pkg.fileName);
    if (size) *size = static_cast<int>(pkg.size);
    return true;
}

std::uint32_t ResourceUpdateService::GetTotalPackageSize() {
    std::uint32_t total = 0;
    for (int index : mStrategy.downloadIndexes) {
        if (index >= 0 && static_cast<std::size_t>(index) < mPackages.size()) total += mPackages[static_cast<std::size_t>(index)].size;
    }
    return total;
}

std::string ResourceUpdateService::GetAppSupportDir() {
    const std::string root = RUFileUtility::GetRootDir();
    const std::string dir = root + "/Library/Application Support/";
    if (!RUFileUtility::DirExisted(dir)) RUFileUtility::CreateFolderInRootDir(root, "Library/Application Support");
    return dir;
}

std::string ResourceUpdateService::GetAppSupporUpgradeDir() {
    const std::string root = RUFileUtility::GetRootDir();
    const std::string dir = root + "/Library/Application Support/Upgrade/";
    if (!RUFileUtility::DirExisted(dir)) RUFileUtility::CreateFolderInRootDir(root, "Library/Application Support/Upgrade");
    return dir;
}

void ResourceUpdateService::Update() {}
