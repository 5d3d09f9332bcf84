#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSAssetFile.h"

class Zo2DSActor;

// A file of actors. It lists the frame files its key frames show and makes them resident whenever
// it is loaded or restored.
class Zo2DSActorFile : public Zo2DSAssetFile {
public:
    static const ZoRTTI sRTTI;

    Zo2DSActorFile(uint32_t id, const std::string& path);
    ~Zo2DSActorFile() override;

    const ZoRTTI* GetRTTI() const override;

    // False when the document cannot be read; then the frame files are loaded.
    bool LoadXml(const std::string& path) override;
    // Rewrites the frame-file list from the actors, then writes the file.
    bool SaveXml(const std::string& path) override;
    // False when the file cannot be opened; stops at the end of the data.
    bool LoadBin(const std::string& path) override;
    bool SaveBin(const std::string& path) override;
    // Loads or restores every frame file the actors use.
    void Restore() override;
    // Adds a copy of every actor of source (an actor file), by ID; a null source adds nothing.
    void Clone(Zo2DSAssetFile* source) override;

    // The actor with that ID, or null.
    Zo2DSActor* GetActor(uint32_t id) const;
    // The frame files of the key frames, distinct, in order of first use (-1 too).
    std::vector<uint32_t> CollectSubfile() const;

    // Frame file indices in the frame file manager's table; -1 for none.
    std::vector<uint32_t> mSubfiles;
};
