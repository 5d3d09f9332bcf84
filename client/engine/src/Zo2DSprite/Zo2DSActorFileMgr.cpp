/*
 * Plugs actor files into the common file manager: NewFile supplies the object for a table entry,
 * and GetFile narrows what FetchFile returns to an actor file.
 */
#include "Zo2DSActorFileMgr.h"

#include "Zo2DSActorFile.h"

const ZoRTTI Zo2DSActorFileMgr::sRTTI("Zo2DSActorFileMgr", &Zo2DSAssetFileMgr::sRTTI);
Zo2DSActorFileMgr* Zo2DSActorFileMgr::sInstance = nullptr;

void Zo2DSActorFileMgr::Init() { StartInstance<Zo2DSActorFileMgr>(); }

void Zo2DSActorFileMgr::ShutDown() { StopInstance<Zo2DSActorFileMgr>(); }

Zo2DSActorFileMgr::Zo2DSActorFileMgr() = default;
Zo2DSActorFileMgr::~Zo2DSActorFileMgr() = default;

const ZoRTTI* Zo2DSActorFileMgr::GetRTTI() const { return &sRTTI; }

Zo2DSAssetFile* Zo2DSActorFileMgr::NewFile(uint32_t index, const std::string& path) {
    return new Zo2DSActorFile(index, path);
}

Zo2DSActorFile* Zo2DSActorFileMgr::GetFile(uint32_t index) { return ZoDynamicCast<Zo2DSActorFile>(FetchFile(index)); }
