/*
 * Keeps the single manager of scene files and tells the general asset manager which class to
 * create for a file. ShutDown clears sInstance, so a later Init builds a new, separate manager.
 */
#include "Zo2DSSceneFileMgr.h"

#include "Zo2DSSceneFile.h"

const ZoRTTI Zo2DSSceneFileMgr::sRTTI("Zo2DSSceneFileMgr", &Zo2DSAssetFileMgr::sRTTI);
Zo2DSSceneFileMgr* Zo2DSSceneFileMgr::sInstance = nullptr;

void Zo2DSSceneFileMgr::Init() {
    if (!sInstance) {
        sInstance = new Zo2DSSceneFileMgr();
    }
}

void Zo2DSSceneFileMgr::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

Zo2DSSceneFileMgr::Zo2DSSceneFileMgr() = default;
Zo2DSSceneFileMgr::~Zo2DSSceneFileMgr() = default;

const ZoRTTI* Zo2DSSceneFileMgr::GetRTTI() const { return &sRTTI; }

Zo2DSAssetFile* Zo2DSSceneFileMgr::NewFile(uint32_t index, const std::string& path) {
    return new Zo2DSSceneFile(index, path);
}
