/*
 * Ties the shared asset file manager to frame files: NewFile decides which type the table holds,
 * and GetFile fetches an entry through the base class and casts it back to that type.
 */
#include "Zo2DSFrameFileMgr.h"

#include "Zo2DSFrameFile.h"

const ZoRTTI Zo2DSFrameFileMgr::sRTTI("Zo2DSFrameFileMgr", &Zo2DSAssetFileMgr::sRTTI);
Zo2DSFrameFileMgr* Zo2DSFrameFileMgr::sInstance = nullptr;

void Zo2DSFrameFileMgr::Init() { StartInstance<Zo2DSFrameFileMgr>(); }

void Zo2DSFrameFileMgr::ShutDown() { StopInstance<Zo2DSFrameFileMgr>(); }

Zo2DSFrameFileMgr::Zo2DSFrameFileMgr() = default;
Zo2DSFrameFileMgr::~Zo2DSFrameFileMgr() = default;

const ZoRTTI* Zo2DSFrameFileMgr::GetRTTI() const { return &sRTTI; }

Zo2DSAssetFile* Zo2DSFrameFileMgr::NewFile(uint32_t index, const std::string& path) {
    return new Zo2DSFrameFile(index, path);
}

Zo2DSFrameFile* Zo2DSFrameFileMgr::GetFile(uint32_t index) { return ZoDynamicCast<Zo2DSFrameFile>(FetchFile(index)); }
