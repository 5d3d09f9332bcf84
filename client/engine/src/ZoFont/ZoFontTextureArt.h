#pragma once

#include <cstdint>

#include "ZoFontTexture.h"

// The glyphs of one art font: the images of a sprite image file, one image per character code
// (image 0 for codes past the file's asset table). The image file is the art font list entry
// ZoConfig::mArtFontVec[face], found in Zo2DSImageFileMgr.
class ZoFontTextureArt : public ZoFontTexture {
public:
    static const ZoRTTI sRTTI;

    // Finds (and loads) the art font's image file.
    explicit ZoFontTextureArt(const ZoFontInfo& info);
    // Deletes the image file with its textures.
    ~ZoFontTextureArt() override;

    const ZoRTTI* GetRTTI() const override;

    // The record, added on first request.
    CharInfo* GetCharInfo(const ZoFontInfo& info, uint32_t character) override;
    // The record of the character's image; null when the file or the image is missing.
    CharInfo* AddCharInfo(const ZoFontInfo& info, uint32_t character) override;

    // Table index of the image file in Zo2DSImageFileMgr; 0xFFFFFFFF when it is not listed.
    uint32_t GetFileIndex() const { return mFileIndex; }

private:
    uint32_t mFileIndex;
};
