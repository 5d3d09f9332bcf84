// Writes the binary twin (".bin") of every sprite file listed in a resource meta file, with the
// sprite library's own writers, so that binary loading reads exactly what the XML says.
//
// Usage: spritebin <resource folder> [scene file ...]
// The resource folder holds "2DSResource.meta"; scene files, which no meta section lists, are
// named relative to it.

#include <cstdio>
#include <string>

#include <tinyxml.h>
#include <unistd.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSAssetFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSSceneFile.h"
#include "Zo2DSSceneFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoXmlFile.h"

namespace {

// Converts every listed file of mgr; the number of failures.
int Convert(Zo2DSAssetFileMgr* mgr, const char* kind) {
    int failures = 0;
    for (uint32_t i = 0; i < mgr->GetFileCount(); ++i) {
        const Zo2DSAssetFileMgr::FileInfo& info = mgr->mFileInfos[i];
        const std::string path = info.mPath + info.mFile;
        if (path.empty()) {
            continue;
        }
        Zo2DSAssetFile* file = mgr->ResFile(i);
        if (!file || !file->SaveBin(path + ".bin")) {
            std::fprintf(stderr, "spritebin: cannot convert the %s file \"%s\"\n", kind, path.c_str());
            ++failures;
        }
    }
    return failures;
}

// Converts one scene file; false on failure.
bool ConvertScene(const std::string& path) {
    Zo2DSSceneFile scene(0, path);
    if (!scene.LoadXml(path) || !scene.SaveBin(path + ".bin")) {
        std::fprintf(stderr, "spritebin: cannot convert the scene file \"%s\"\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: spritebin <resource folder> [scene file ...]\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "spritebin: no folder \"%s\"\n", argv[1]);
        return 1;
    }
    ZoConfig::mBinaryLoad = false;
    ZoConfig::mTexLoadFobbiden = true;
    Zo2DSTextureCache::Init();
    Zo2DSImageFileMgr::Init();
    Zo2DSFrameFileMgr::Init();
    Zo2DSActorFileMgr::Init();
    Zo2DSSceneFileMgr::Init();
    TiXmlDocument meta;
    if (!ZoXmlLoadFile(meta, "2DSResource.meta")) {
        std::fprintf(stderr, "spritebin: cannot read \"%s/2DSResource.meta\"\n", argv[1]);
        return 1;
    }
    Zo2DSImageFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Module"));
    Zo2DSFrameFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Sprite"));
    Zo2DSActorFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Action"));
    int failures = Convert(Zo2DSImageFileMgr::sInstance, "image");
    failures += Convert(Zo2DSFrameFileMgr::sInstance, "frame");
    failures += Convert(Zo2DSActorFileMgr::sInstance, "actor");
    for (int i = 2; i < argc; ++i) {
        failures += ConvertScene(argv[i]) ? 0 : 1;
    }
    Zo2DSSceneFileMgr::ShutDown();
    Zo2DSActorFileMgr::ShutDown();
    Zo2DSFrameFileMgr::ShutDown();
    Zo2DSImageFileMgr::ShutDown();
    Zo2DSTextureCache::ShutDown();
    return failures == 0 ? 0 : 1;
}
