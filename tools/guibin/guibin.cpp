// Writes the binary twins of the GUI resources with the toolkit's own writers, so that binary
// loading reads exactly what the XML says: every listed layout (".zoLayout" + ".bin"), the
// template file "Template/GUITemplate.bin" made from the classes' ".zoMap" lists, and
// "Language.csv.bin".
//
// Usage: guibin <resource folder> [layout file ...]
// Layout files are named relative to the resource folder, which also holds "2DSResource.meta"
// (the layouts name sprite frames and actors by the ids it gives them).

#include <cstdio>
#include <string>

#include <tinyxml.h>
#include <unistd.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoFile.h"
#include "ZoGUICameraManager.h"
#include "ZoGUILanguage.h"
#include "ZoGUILayoutCache.h"
#include "ZoGUILib.h"
#include "ZoGUIWindow.h"
#include "ZoXmlFile.h"
#include "ubxFile.h"

namespace {

bool OpenForWriting(ZoFile& file, const std::string& path) {
    if (file.Open(path, ZoFile::kWrite | ZoFile::kBinary, nullptr)) {
        return true;
    }
    std::fprintf(stderr, "guibin: cannot write \"%s\"\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: guibin <resource folder> [layout file ...]\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "guibin: no folder \"%s\"\n", argv[1]);
        return 1;
    }
    ubxFileInit();
    ZoConfig::mBinaryLoad = false;
    ZoConfig::mTexLoadFobbiden = true;
    ZoConfig::mGUITemplatePath = "./";
    Zo2DSTextureCache::Init();
    Zo2DSImageFileMgr::Init();
    Zo2DSFrameFileMgr::Init();
    Zo2DSActorFileMgr::Init();
    TiXmlDocument meta;
    if (!ZoXmlLoadFile(meta, "2DSResource.meta")) {
        std::fprintf(stderr, "guibin: cannot read \"%s/2DSResource.meta\"\n", argv[1]);
        return 1;
    }
    Zo2DSImageFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Module"));
    Zo2DSFrameFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Sprite"));
    Zo2DSActorFileMgr::sInstance->LoadMeta(meta.FirstChildElement("Action"));

    int failures = 0;
    ZoGUILib::RegisterClasses();
    // Camera controls in layouts register with the manager.
    ZoGUICameraManager::Init();
    ZoGUILib::AllTempLoad();
    {
        ZoFile file;
        if (OpenForWriting(file, "Template/GUITemplate.bin")) {
            ZoGUILib::SaveBinTemplates(&file);
        } else {
            ++failures;
        }
    }
    {
        ZoGUILanguage table;
        ZoFile file;
        if (!table.LoadCSV("Language.csv")) {
            std::fprintf(stderr, "guibin: cannot read \"Language.csv\"\n");
            ++failures;
        } else if (OpenForWriting(file, "Language.csv.bin")) {
            table.SaveBin(&file);
        } else {
            ++failures;
        }
    }
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        ZoGUIWindow window;
        // The twin carries its layout's stamp, so that a layout changed after the build is read
        // in place of its stale twin.
        const ubxFileStamp source = ZoGUILayoutCache::StampOf(path);
        if (source.size < 0 || !window.LoadXmlFile(path) || !window.SaveBinFile(path + ".bin", &source)) {
            std::fprintf(stderr, "guibin: cannot convert the layout \"%s\"\n", path.c_str());
            ++failures;
        }
    }
    ZoGUILib::DelTempList();
    ZoGUICameraManager::ShutDown();
    Zo2DSActorFileMgr::ShutDown();
    Zo2DSFrameFileMgr::ShutDown();
    Zo2DSImageFileMgr::ShutDown();
    Zo2DSTextureCache::ShutDown();
    return failures == 0 ? 0 : 1;
}
