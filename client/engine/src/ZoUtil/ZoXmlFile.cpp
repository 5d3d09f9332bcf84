#include "ZoXmlFile.h"

#include "ubxFile.h"

bool ZoXmlLoadFile(TiXmlDocument& document, const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    FILE* stream = ubxFileGetFILE(file);
    if (!stream) {
        ubxFileClose(file);
        return false;
    }
    const bool loaded = document.LoadFile(stream);
    ubxFileClose(file);
    return loaded;
}

bool ZoXmlSaveFile(const TiXmlDocument& document, const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "w", nullptr);
    FILE* stream = ubxFileGetFILE(file);
    if (!stream) {
        ubxFileClose(file);
        return false;
    }
    bool saved = document.SaveFile(stream);
    // SaveFile does not report write errors of the stream itself.
    if (ubxFileFlush(file) != 0 || ubxFileError(file) != 0) {
        saved = false;
    }
    ubxFileClose(file);
    return saved;
}
