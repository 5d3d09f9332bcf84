#include "ZoImageLoader.h"

#include <algorithm>

#include "ZoFile.h"
#include "ZoFileName.h"
#include "ZoImageReaderBMP.h"
#include "ZoImageReaderDDS.h"
#include "ZoImageReaderGIF.h"
#include "ZoImageReaderJPG.h"
#include "ZoImageReaderPNG.h"
#include "ZoImageReaderPVR.h"
#include "ZoImageReaderPZD.h"
#include "ZoImageReaderXZD.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"
#include "ubxFile.h"

const ZoRTTI ZoImageLoader::sRTTI("ZoImageLoader", &ZoObjectRef::sRTTI);
ZoImageLoader* ZoImageLoader::sInstance = nullptr;

void ZoImageLoader::Init() {
    if (sInstance) {
        return;
    }
    sInstance = new ZoImageLoader();
    // The engine's own formats come first: they are what the resources mostly hold.
    sInstance->AddReader(new ZoImageReaderXZD());
    sInstance->AddReader(new ZoImageReaderPZD());
    sInstance->AddReader(new ZoImageReaderPNG());
    sInstance->AddReader(new ZoImageReaderBMP());
    sInstance->AddReader(new ZoImageReaderDDS());
    sInstance->AddReader(new ZoImageReaderPVR());
    sInstance->AddReader(new ZoImageReaderJPG());
    sInstance->AddReader(new ZoImageReaderGIF());
}

void ZoImageLoader::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

ZoImageLoader::ZoImageLoader() {}

ZoImageLoader::~ZoImageLoader() {
    for (ZoImageReader* reader : mReaders) {
        delete reader;
    }
    mReaders.clear();
}

const ZoRTTI* ZoImageLoader::GetRTTI() const { return &sRTTI; }

void ZoImageLoader::AddReader(ZoImageReader* reader) {
    if (!reader || std::find(mReaders.begin(), mReaders.end(), reader) != mReaders.end()) {
        return;
    }
    mReaders.push_back(reader);
}

ZoPixelBuffer* ZoImageLoader::ReadImageFile(const std::string& path) {
    const std::string ext = ZoFileNameHelper::SuffName(path);
    for (ZoImageReader* reader : mReaders) {
        if (!reader->ReadFileSupport(ext)) {
            continue;
        }
        ZoFile file;
        if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, ubxUpgradePrefix)) {
            return nullptr;
        }
        ZoPixelBuffer* buffer = reader->ReadFile(&file);
        file.Close();
        // Every reader refuses such sizes before it allocates; this guards against one that does not.
        if (buffer && !ZoImageReader::SizeAllowed(buffer->GetWidth(), buffer->GetHeight())) {
            ubxLog("ZoImageLoader: \"%s\" is larger than a texture may be", path.c_str());
            buffer->DeleteThis();
            return nullptr;
        }
        return buffer;
    }
    return nullptr;
}
