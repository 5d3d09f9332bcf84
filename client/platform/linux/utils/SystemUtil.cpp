#include "SystemUtil.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <dirent.h>

#include "AlertView.h"
#include "AtomicFile.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "MainQueue.h"
#include "SystemFont.h"
#include "TextId.h"
#include "UrlOpener.h"
#include "ZoConfig.h"
#include "ubxDebug.h"
#include "ubxFile.h"
#include "ubxThread.h"

namespace VeyGame {

namespace {

std::atomic<bool> gSystemFontReady{false};

// Hooks, font folder and the job's thread, under one lock: the job reads the folder.
std::mutex gLock;
SystemUtil::PlatformHooks gHooks;
std::string gFontFolder = SystemUtil::kSystemFontFolder;
bool gJobStarted = false;
ubxthread_t gJob;

// The alert on screen, replaced by the next one (main thread).
std::unique_ptr<AlertView> gAlert;

struct FontJob {
    std::string name;
    std::string path;
    std::string folder;
};

void PostEntityEvent(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) {
        return;
    }
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

bool FileExists(const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    if (file == nullptr) {
        return false;
    }
    ubxFileClose(file);
    return true;
}

std::string Translation(std::int32_t id) {
    std::function<std::string(std::int32_t)> hook;
    {
        std::lock_guard<std::mutex> lock(gLock);
        hook = gHooks.translation;
    }
    return hook ? hook(id) : std::string();
}

// readableFont (may be empty): a font file that can be read as it stands, made the first system
// font before the alert shows, so that the alert and the pages have a face for their text while
// the font file is missing. retry (may be empty) runs when the alert's button is pressed.
void ShowAlertOnMainThread(std::int32_t messageId, const std::string& readableFont, std::function<void()> retry) {
    MainQueue::Get()->post([messageId, readableFont, retry] {
        if (!readableFont.empty() && !ZoConfig::mSysFontVec.empty() && ZoConfig::mSysFontVec[0] != readableFont) {
            ZoConfig::ReplaceSysFont(0, readableFont);
        }
        gAlert.reset(new AlertView(Translation(kTextSystemFontAlertTitle), Translation(messageId),
                                   Translation(kTextSystemFontAlertButton), {}));
        if (retry) gAlert->setClicked([retry](AlertView*, int32_t) { retry(); });
        gAlert->show();
        gSystemFontReady = false;
    });
}

// The font file named name in folder, else the first font file of the folder by name; empty when
// the folder holds none.
std::string FindSystemFont(const std::string& folder, const std::string& name) {
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    if (!name.empty() && name.find('/') == std::string::npos && FileExists(base + name)) {
        return base + name;
    }
    std::vector<std::string> fonts;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string file = entry->d_name;
            const std::size_t dot = file.rfind('.');
            const std::string suffix = dot == std::string::npos ? std::string() : file.substr(dot);
            if (suffix == ".ttf" || suffix == ".otf" || suffix == ".ttc" || suffix == ".TTF" || suffix == ".OTF" ||
                suffix == ".TTC") {
                fonts.push_back(file);
            }
        }
        closedir(dir);
    }
    if (fonts.empty()) {
        return std::string();
    }
    return base + *std::min_element(fonts.begin(), fonts.end());
}

void* RunFontJob(void* argument) {
    std::unique_ptr<FontJob> job(static_cast<FontJob*>(argument));
    if (FileExists(job->path)) {
        // Written meanwhile by an earlier job: the font is there.
        gSystemFontReady = true;
        return nullptr;
    }
    const std::string source = FindSystemFont(job->folder, job->name);
    FreeTypeFontSource font(source);
    if (source.empty() || !font.IsOpen()) {
        ubxLog("SystemUtil: no system font for %s\n", job->name.c_str());
        ShowAlertOnMainThread(kTextSystemFontMissing, std::string(), nullptr);
        return nullptr;
    }
    // One copy of the font in memory: built in the string it is written from.
    std::string data;
    if (SystemFont::FontDataForFont(&font, data) && WriteFileAtomically(job->path, data)) {
        gSystemFontReady = true;
    } else {
        // A full disk: the system font itself stands in meanwhile, and the file is written again
        // once the player has read the box and pressed its button.
        ubxLog("SystemUtil: cannot write the font file %s\n", job->path.c_str());
        const std::string name = job->name;
        ShowAlertOnMainThread(kTextSystemFontNoSpace, source, [name] {
            std::string path;
            SystemUtil::CreateSystemFont(name, path);
        });
    }
    return nullptr;
}

}  // namespace

void SystemUtil::SetPlatformHooks(const PlatformHooks& hooks) {
    std::lock_guard<std::mutex> lock(gLock);
    gHooks = hooks;
}

bool SystemUtil::CheckWeakDevice() {
    std::function<bool()> hook;
    {
        std::lock_guard<std::mutex> lock(gLock);
        hook = gHooks.isWeakDevice;
    }
    return hook ? hook() : false;
}

void SystemUtil::Locating() {
    std::function<void(std::function<void()>, std::function<void(std::int32_t)>)> hook;
    {
        std::lock_guard<std::mutex> lock(gLock);
        hook = gHooks.getLocation;
    }
    if (!hook) {
        return;
    }
    hook(
        [] {
            int found = 1;
            PostEntityEvent(GameEvent_LocationFound, &found);
        },
        [](std::int32_t code) {
            int error = code;
            PostEntityEvent(GameEvent_LocationFailed, &error);
        });
}

void SystemUtil::GetLocation(double& longitude, double& latitude) {
    std::lock_guard<std::mutex> lock(gLock);
    if (gHooks.longitude) longitude = gHooks.longitude();
    if (gHooks.latitude) latitude = gHooks.latitude();
}

void SystemUtil::OpenWebView(const std::string& url) {
    if (!UrlOpener::Get()->openURL(url, std::string())) {
        ubxLog("SystemUtil: nothing opens %s\n", url.c_str());
    }
}

bool SystemUtil::CreateSystemFont(const std::string& name, std::string& path) {
    char caches[256];
    if (ubxGetAppDirectory("/Library/Caches", nullptr, caches, sizeof caches) != 0) {
        // Without a caches folder there is nowhere to keep the font.
        ubxLog("SystemUtil: no caches folder for the font %s\n", name.c_str());
        path.clear();
        gSystemFontReady = false;
        return false;
    }
    path = std::string(caches) + "/" + name;
    if (FileExists(path)) {
        gSystemFontReady = true;
        return true;
    }
    gSystemFontReady = false;
    WaitSystemFontJob();
    std::lock_guard<std::mutex> lock(gLock);
    FontJob* job = new FontJob{name, path, gFontFolder};
    if (ubxthread_create(&gJob, nullptr, RunFontJob, job) != 0) {
        delete job;
        ubxLog("SystemUtil: cannot start the font job\n");
        return false;
    }
    gJobStarted = true;
    return false;
}

bool SystemUtil::IsSystemFontReady() { return gSystemFontReady; }

void SystemUtil::WaitSystemFontJob() {
    std::lock_guard<std::mutex> lock(gLock);
    if (gJobStarted) {
        ubxthread_join(gJob, nullptr);
        gJobStarted = false;
    }
}

void SystemUtil::SetSystemFontFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(gLock);
    gFontFolder = folder;
}

}  // namespace VeyGame
