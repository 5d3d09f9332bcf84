#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSAssetFile.h"

class Zo2DSFrame;

// A file of frames. It lists the image files its frames draw from and makes them resident
// whenever it is loaded or restored.
class Zo2DSFrameFile : public Zo2DSAssetFile {
public:
    static const ZoRTTI sRTTI;

    Zo2DSFrameFile(uint32_t id, const std::string& path);
    ~Zo2DSFrameFile() override;

    const ZoRTTI* GetRTTI() const override;

    // False when the document cannot be read; then the image files are loaded.
    bool LoadXml(const std::string& path) override;
    // Rewrites the image-file list from the frames, then writes the file.
    bool SaveXml(const std::string& path) override;
    // False when the file cannot be opened; stops at the end of the data.
    bool LoadBin(const std::string& path) override;
    bool SaveBin(const std::string& path) override;
    // Loads or restores every image file the frames use.
    void Restore() override;
    // Adds a copy of every asset of source (by ID) as a frame; a null source adds nothing.
    void Clone(Zo2DSAssetFile* source) override;

    // The frame with that ID, or null.
    Zo2DSFrame* GetFrame(uint32_t id) const;
    // The image files of the frames' image references, distinct, in order of first use (-1 too).
    std::vector<uint32_t> CollectSubfile() const;

    // Image file indices in the image file manager's table; -1 for none.
    std::vector<uint32_t> mSubfiles;
};
