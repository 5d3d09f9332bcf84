/*
 * Turns the images of one art font file into glyph records. The constructor looks up the file's
 * index in the image file manager; if that fails, the index stays invalid and requests return
 * null. GetCharInfo adds a record on a miss, and AddCharInfo takes its rectangle and texture from
 * the image without copying pixels.
 */
#include "ZoFontTextureArt.h"

#include "Zo2DSAssetFile.h"
#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"
#include "ZoConfig.h"
#include "ZoFontInfo.h"
#include "ubxDebug.h"

const ZoRTTI ZoFontTextureArt::sRTTI("ZoFontTextureArt", &ZoFontTexture::sRTTI);

const ZoRTTI* ZoFontTextureArt::GetRTTI() const { return &sRTTI; }

ZoFontTextureArt::ZoFontTextureArt(const ZoFontInfo& info) : mFileIndex(Zo2DSAssetFileMgr::kInvalidIndex) {
    if (!Zo2DSImageFileMgr::sInstance) {
        ubxLog("ZoFontTextureArt: the image file manager is not running");
        return;
    }
    if (info.mFace >= ZoConfig::mArtFontVec.size()) {
        ubxLog("ZoFontTextureArt: no art font %u (the list holds %zu)", info.mFace, ZoConfig::mArtFontVec.size());
        return;
    }
    mFileIndex = Zo2DSImageFileMgr::sInstance->GetFileID("", ZoConfig::mArtFontVec[info.mFace], true);
    if (mFileIndex == Zo2DSAssetFileMgr::kInvalidIndex) {
        ubxLog("ZoFontTextureArt: art font %s is not in the resource meta", ZoConfig::mArtFontVec[info.mFace].c_str());
    }
}

ZoFontTextureArt::~ZoFontTextureArt() {
    // The manager can be absent here, and an index that was never found has no file to delete.
    if (Zo2DSImageFileMgr::sInstance && mFileIndex != Zo2DSAssetFileMgr::kInvalidIndex) {
        Zo2DSImageFileMgr::sInstance->DelFile(mFileIndex, true);
    }
}

ZoFontTexture::CharInfo* ZoFontTextureArt::GetCharInfo(const ZoFontInfo& info, uint32_t character) {
    if (CharInfo* found = ZoFontTexture::GetCharInfo(info, character)) {
        return found;
    }
    return AddCharInfo(info, character);
}

ZoFontTexture::CharInfo* ZoFontTextureArt::AddCharInfo(const ZoFontInfo& info, uint32_t character) {
    if (!Zo2DSImageFileMgr::sInstance || mFileIndex == Zo2DSAssetFileMgr::kInvalidIndex) {
        return nullptr;
    }
    Zo2DSImageFile* file = Zo2DSImageFileMgr::sInstance->GetFile(mFileIndex);
    if (!file) {
        return nullptr;
    }
    // Codes past the table show image 0, but each is still recorded under its own code.
    const Zo2DSImage* image = file->GetImage(character < Zo2DSAssetFile::kMaxAssets ? character : 0);
    if (!image) {
        return nullptr;
    }
    CharInfo* record = new CharInfo();
    record->mTexIndex = file->GetCurrentTexture();
    // The pen moves by the image's full width; bearing and top keep their default of 0.
    record->mAdvance = image->mSrcW;
    record->mChar = character;
    record->mGlyphRect = ZoRect(image->mSrcX, image->mSrcY, image->mSrcX + image->mSrcW, image->mSrcY + image->mSrcH);
    record->mStrokeRect = ZoRect::Empty;
    // For a character above 0xFFFF this frees the record and returns null.
    return StoreCharInfo(info, character, record);
}
