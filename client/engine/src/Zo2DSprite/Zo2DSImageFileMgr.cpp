/*
 * Hands out sprite image files by table index, loading one when its slot is empty and resetting
 * its idle count on request, and empties the sprite texture cache when the manager goes.
 */
#include "Zo2DSImageFileMgr.h"

#include "Zo2DSImageFile.h"
#include "Zo2DSTextureCache.h"

const ZoRTTI Zo2DSImageFileMgr::sRTTI("Zo2DSImageFileMgr", &Zo2DSAssetFileMgr::sRTTI);
Zo2DSImageFileMgr* Zo2DSImageFileMgr::sInstance = nullptr;

void Zo2DSImageFileMgr::Init() {
    if (!sInstance) {
        sInstance = new Zo2DSImageFileMgr();
    }
}

void Zo2DSImageFileMgr::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

Zo2DSImageFileMgr::Zo2DSImageFileMgr() {}

Zo2DSImageFileMgr::~Zo2DSImageFileMgr() {
    // The cache may already be gone at this point, in which case there is nothing left to empty.
    if (Zo2DSTextureCache::sInstance) {
        Zo2DSTextureCache::sInstance->DelTextureAll();
    }
}

const ZoRTTI* Zo2DSImageFileMgr::GetRTTI() const { return &sRTTI; }

Zo2DSAssetFile* Zo2DSImageFileMgr::NewFile(uint32_t index, const std::string& path) {
    return new Zo2DSImageFile(index, path);
}

Zo2DSImageFile* Zo2DSImageFileMgr::GetFile(uint32_t index) {
    if (index >= mFileInfos.size()) {
        return nullptr;
    }
    mFileInfos[index].mIdle = 0;
    Zo2DSAssetFile* file = mFileInfos[index].mAssetFile;
    if (!file) {
        file = ResFile(index);
    }
    return ZoDynamicCast<Zo2DSImageFile>(file);
}

void Zo2DSImageFileMgr::DelFile(uint32_t index, bool releaseTextures) {
    if (releaseTextures) {
        // GetFile would load an absent file just to delete it. The textures go first because
        // DelSCTex needs the file object alive.
        if (Zo2DSImageFile* file = ZoDynamicCast<Zo2DSImageFile>(GetLoadedFile(index))) {
            file->DelSCTex();
        }
    }
    Zo2DSAssetFileMgr::DelFile(index);
}
