#include "ZoAudioLoader.h"

#include <algorithm>

#include "ZoAudioReaderOGG.h"
#include "ZoAudioReaderWAV.h"
#include "ZoFileName.h"
#include "ubxFile.h"

const ZoRTTI ZoAudioLoader::sRTTI("ZoAudioLoader", &ZoObjectRef::sRTTI);
ZoAudioLoader* ZoAudioLoader::sInstance = nullptr;

void ZoAudioLoader::Init() {
    if (sInstance) return;
    sInstance = new ZoAudioLoader();
    sInstance->AddReader(new ZoAudioReaderWAV());
    sInstance->AddReader(new ZoAudioReaderOGG());
}

int ZoAudioLoader::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
    return 0;
}

ZoAudioLoader::~ZoAudioLoader() {
    for (ZoAudioReader* reader : mReaders) delete reader;
}

const ZoRTTI* ZoAudioLoader::GetRTTI() const { return &sRTTI; }

void ZoAudioLoader::AddReader(ZoAudioReader* reader) {
    if (!reader || std::find(mReaders.begin(), mReaders.end(), reader) != mReaders.end()) return;
    mReaders.push_back(reader);
}

bool ZoAudioLoader::ReadAudioFileSupport(const std::string& path) {
    const std::string extension = ZoFileNameHelper::SuffName(path);
    for (ZoAudioReader* reader : mReaders) {
        if (reader->ReadFileSupport(extension)) return true;
    }
    return false;
}

bool ZoAudioLoader::Read(const std::string& path, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency,
                         uint32_t& format, uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits,
                         uint8_t*& data, bool loadAll) {
    const std::string extension = ZoFileNameHelper::SuffName(path);
    for (ZoAudioReader* reader : mReaders) {
        if (!reader->ReadFileSupport(extension)) continue;
        ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
        if (!file) continue;
        if (reader->Read(file, dataOffset, dataSize, frequency, format, byteRate, channels, codec, bits, data,
                         loadAll)) {
            return true;
        }
    }
    return false;
}
