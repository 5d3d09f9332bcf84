#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSAssetFile.h"

class Zo2DSImage;

// A file of sprite images. It names alternative source textures of which one is current: every
// image is cut from the current one, so switching it re-skins every image at once. Source
// textures live in the sprite texture cache; the file keeps their palette indexes.
class Zo2DSImageFile : public Zo2DSAssetFile {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

    Zo2DSImageFile(uint32_t id, const std::string& path);
    // Does not release the textures (see DelSCTex).
    ~Zo2DSImageFile() override;

    const ZoRTTI* GetRTTI() const override;

    // Top-level elements "SCTexList" and "ImageList", either may be missing; false when the
    // document cannot be loaded or parsed.
    bool LoadXml(const std::string& path) override;
    bool SaveXml(const std::string& path) override;
    // The binary twin; false when the file cannot be opened (or, reading, when it ends early).
    bool LoadBin(const std::string& path) override;
    bool SaveBin(const std::string& path) override;
    // Loads the current source texture when auto load is on and texture loading is not held back.
    void Restore() override;
    // Copies flags, source textures and images of source (an image file); others are ignored.
    // The copies take the texture of the current source texture.
    void Clone(Zo2DSAssetFile* source) override;

    // The image of that ID, or null (also for IDs past the table and other assets).
    Zo2DSImage* GetImage(uint32_t id) const;
    // Makes source texture index current: deletes the textures, loads the new one and repoints
    // every image. The current index or one past the list changes nothing.
    void SetSCTexIndex(uint32_t index);
    // Deletes the texture object of every source texture at once; the palette keeps the names,
    // so they load again on use.
    void DelSCTex();
    // Palette index of the current source texture, or kNoIndex.
    uint32_t GetCurrentTexture() const;

    // Load the current source texture as soon as the file is loaded or restored ("SCTexAuto").
    bool mAutoLoad;
    // Source textures decode on a streaming worker ("SCTexAsyn").
    bool mAsync;
    // Their palette entries take part in window-based release ("SCTexManaged").
    bool mManaged;
    // Index into mSCTexList ("SCTexIndex"); kNoIndex for none.
    uint32_t mSCTexIndex;
    // One palette index per source texture; kNoIndex for one without a file name.
    std::vector<uint32_t> mSCTexList;

private:
    // Registers a source texture (folder, file) in the cache and appends its index.
    void AddSCTex(const std::string& folder, const std::string& file, bool async, bool setManaged);
    // Loads the current source texture when the file's settings allow.
    void AutoLoadCurrent();
};
