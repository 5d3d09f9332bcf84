/*
 * Resolves an image file index and an image ID to an image at each use and draws it under the
 * reference's final matrix. Loading, saving and cloning handle the transform part first and the
 * image fields after it; files hold the four corners only in free form. SubRender computes the
 * final matrix and parameters that DrawOnce reads, so DrawOnce must not run before that. The hit
 * test relies on the same bounds that GetOrignBounding reports.
 */
#include "Zo2DSImageRef.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSImageRef::sRTTI("Zo2DSImageRef", &Zo2DSTransRef::sRTTI);

Zo2DSImageRef::Zo2DSImageRef(Zo2DSAssetFile* file)
    : Zo2DSTransRef(file), mImageFile(kNone), mImageID(kNone), mFreedom(false) {}

Zo2DSImageRef::~Zo2DSImageRef() {}

const ZoRTTI* Zo2DSImageRef::GetRTTI() const { return &sRTTI; }

// No image pointer is kept between calls: the lookup goes through the manager again, which loads
// the file if its slot is empty and resets its idle count, so a reference in use keeps its file
// fresh.
Zo2DSImage* Zo2DSImageRef::GetImage() {
    if (mImageFile == kNone || mImageID == kNone || !Zo2DSImageFileMgr::sInstance) {
        return nullptr;
    }
    Zo2DSImageFile* file = Zo2DSImageFileMgr::sInstance->GetFile(mImageFile);
    return file ? file->GetImage(mImageID) : nullptr;
}

void Zo2DSImageRef::SetPolyVtx(uint32_t corner, const ZoVector2& point) {
    if (corner < 4) {
        mPolyVtx[corner] = point;
    }
}

void Zo2DSImageRef::Clone(ZoObjectRef* source) {
    Zo2DSTransRef::Clone(source);
    const Zo2DSImageRef* from = ZoDynamicCast<Zo2DSImageRef>(source);
    if (!from) {
        return;
    }
    mImageFile = from->mImageFile;
    mImageID = from->mImageID;
    mFreedom = from->mFreedom;
    std::copy(from->mPolyVtx, from->mPolyVtx + 4, mPolyVtx);
}

void Zo2DSImageRef::LoadXml(TiXmlNode* node) {
    Zo2DSTransRef::LoadXml(node);
    TiXmlElement* e = node ? node->ToElement() : nullptr;
    if (!e) {
        return;
    }
    std::string folder;
    std::string file;
    ZoXmlHelper::ImportAttri(e, "Path", folder);
    ZoXmlHelper::ImportAttri(e, "File", file);
    // The older attributes are read before the newer ones, so a newer value has the last word when
    // an element carries both. Without the manager there is no table to turn the name into an
    // index.
    if ((!folder.empty() || !file.empty()) && Zo2DSImageFileMgr::sInstance) {
        mImageFile = Zo2DSImageFileMgr::sInstance->GetFileID(folder, file, true);
        ZoXmlHelper::ImportAttri(e, "ID", mImageID);
    }
    ZoXmlHelper::ImportImage(e, "Resfile", mImageFile);
    ZoXmlHelper::ImportAttri(e, "Imageid", mImageID);
    ZoXmlHelper::ImportValue(e, "Freedom", mFreedom);
    float w = 0.0f;
    float h = 0.0f;
    if (Zo2DSImage* image = GetImage()) {
        w = image->mSrcW;
        h = image->mSrcH;
    }
    // The default corners span the image: 64 by 32 gives (0, 0), (64, 32), (0, 32), (64, 0).
    // Without an image all four fall on (0, 0).
    mPolyVtx[0] = ZoVector2(0.0f, 0.0f);
    mPolyVtx[1] = ZoVector2(w, h);
    mPolyVtx[2] = ZoVector2(0.0f, h);
    mPolyVtx[3] = ZoVector2(w, 0.0f);
    if (mFreedom) {
        ZoXmlHelper::ImportValue(e, "PolyVtx0", mPolyVtx[0]);
        ZoXmlHelper::ImportValue(e, "PolyVtx1", mPolyVtx[1]);
        ZoXmlHelper::ImportValue(e, "PolyVtx2", mPolyVtx[2]);
        ZoXmlHelper::ImportValue(e, "PolyVtx3", mPolyVtx[3]);
    }
}

void Zo2DSImageRef::SaveXml(TiXmlNode* node) {
    Zo2DSTransRef::SaveXml(node);
    TiXmlElement* e = node ? node->ToElement() : nullptr;
    if (!e) {
        return;
    }
    ZoXmlHelper::ExportImage(e, "Resfile", mImageFile);
    ZoXmlHelper::ExportAttri(e, "Imageid", mImageID);
    ZoXmlHelper::ExportValue(e, "Freedom", mFreedom);
    if (mFreedom) {
        ZoXmlHelper::ExportValue(e, "PolyVtx0", mPolyVtx[0]);
        ZoXmlHelper::ExportValue(e, "PolyVtx1", mPolyVtx[1]);
        ZoXmlHelper::ExportValue(e, "PolyVtx2", mPolyVtx[2]);
        ZoXmlHelper::ExportValue(e, "PolyVtx3", mPolyVtx[3]);
    }
}

void Zo2DSImageRef::SaveBin(ZoStream* s) {
    Zo2DSTransRef::SaveBin(s);
    ZoBinHelper::ExportImage(s, mImageFile);
    ZoBinHelper::ExportValue(s, mImageID);
    ZoBinHelper::ExportValue(s, mFreedom);
    if (mFreedom) {
        for (const ZoVector2& p : mPolyVtx) {
            ZoBinHelper::ExportValue(s, p);
        }
    }
}

void Zo2DSImageRef::LoadBin(ZoStream* s) {
    Zo2DSTransRef::LoadBin(s);
    ZoBinHelper::ImportImage(s, mImageFile);
    ZoBinHelper::ImportValue(s, mImageID);
    ZoBinHelper::ImportValue(s, mFreedom);
    // The flag decides whether four points follow in the stream, exactly as SaveBin wrote them;
    // reading them regardless would shift everything after this record.
    if (mFreedom) {
        for (ZoVector2& p : mPolyVtx) {
            ZoBinHelper::ImportValue(s, p);
        }
    }
}

ZoRect Zo2DSImageRef::GetOrignBounding() {
    if (mFreedom) {
        const ZoVector2* p = mPolyVtx;
        // Each side looks at the two corners that belong to it, and fractions are cut off: corners
        // 0 to 3 at (2.5, 1), (60, 30), (0, 32), (64.9, 0) give (0, 0, 64, 32).
        return ZoRect(static_cast<int32_t>(std::min(p[0].x, p[2].x)), static_cast<int32_t>(std::min(p[0].y, p[3].y)),
                      static_cast<int32_t>(std::max(p[1].x, p[3].x)), static_cast<int32_t>(std::max(p[1].y, p[2].y)));
    }
    Zo2DSImage* image = GetImage();
    if (!image) {
        return ZoRect::Empty;
    }
    return ZoRect(0, 0, image->mSrcW, image->mSrcH);
}

bool Zo2DSImageRef::WasPointInside(int32_t x, int32_t y) {
    if (!GetImage()) {
        return false;
    }
    int32_t lx = 0;
    int32_t ly = 0;
    MapToLocal(x, y, lx, ly);
    return Holds(GetOrignBounding(), lx, ly);
}

void Zo2DSImageRef::DrawOnce(Zo2DSImage* image, const ZoMatrix4x4& matrix, const ZoColor& color, uint32_t texEnv) {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (!util) {
        return;
    }
    const RParam& f = mFinalRParam;
    if (mFreedom) {
        util->DrawMorph(image, mPolyVtx, matrix, color, texEnv, f.mFilter, f.mSrcBlend, f.mDstBlend);
    } else {
        // The filter depends on the matrix and the image size, so it is worked out for each draw;
        // free form passes its filter on unchanged.
        const uint32_t filter =
            Zo2DSRenderUtil::FilterAtShownSize(f.mFilter, matrix, float(image->mSrcW), float(image->mSrcH));
        util->DrawImage(image, matrix, color, texEnv, filter, f.mSrcBlend, f.mDstBlend, f.mClipX, f.mClipY,
                        f.mClipWidth, f.mClipHeight, f.mClipOn);
    }
}

void Zo2DSImageRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    // Both run before the image check, so the final matrix and parameters are current even when
    // there is nothing to draw.
    CalFinalM(matrix);
    CalRParam(parameters);
    Zo2DSImage* image = GetImage();
    if (!image) {
        return;
    }
    // An outline already on in the incoming parameters suppresses this one. The silhouettes must
    // come before the image, which then covers their middle; width 2 places the first at (-2, -2)
    // and the last at (2, 2).
    if (OLInfo.IsOn() && !parameters.mOLInfo.IsOn()) {
        // Silhouettes offset in final coordinates, so the outline keeps its width at any scale.
        for (const ZoVector2& offset : Zo2DSOLInfo::Offsets(float(OLInfo.mWidth))) {
            DrawOnce(image, Zo2DSOLInfo::Shift(mFinalMatrix, offset), OLInfo.mColor, 3);
        }
    }
    DrawOnce(image, mFinalMatrix, mFinalRParam.mColor, mFinalRParam.mTexEnv);
}
