/*
 * Adapts the general file with sub-files to frames: it supplies the element names, the conversion
 * of image references, the frame objects and the image files they use. The base class gets these
 * through kFrameKind and the overridden methods.
 */
#include "Zo2DSFrameFile.h"

#include "Zo2DSFrame.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSImageRef.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

namespace {

// The entries are matched by position: three names, then XML import and export, then binary import
// and export.
const Zo2DSSubfileAssetFile::Kind kFrameKind = {"ImageFile",
                                                "FrameList",
                                                "Frame",
                                                &ZoXmlHelper::ImportImage,
                                                &ZoXmlHelper::ExportImage,
                                                &ZoBinHelper::ImportImage,
                                                &ZoBinHelper::ExportImage};

}  // namespace

const ZoRTTI Zo2DSFrameFile::sRTTI("Zo2DSFrameFile", &Zo2DSAssetFile::sRTTI);

Zo2DSFrameFile::Zo2DSFrameFile(uint32_t id, const std::string& path) : Zo2DSSubfileAssetFile(id, path, kFrameKind) {}

Zo2DSFrameFile::~Zo2DSFrameFile() = default;

const ZoRTTI* Zo2DSFrameFile::GetRTTI() const { return &sRTTI; }

Zo2DSFrame* Zo2DSFrameFile::GetFrame(uint32_t id) const { return ZoDynamicCast<Zo2DSFrame>(GetAsset(id)); }

Zo2DSAsset* Zo2DSFrameFile::NewAsset() { return new Zo2DSFrame(this); }

void Zo2DSFrameFile::AddSubfiles(Zo2DSAsset* asset, std::vector<uint32_t>& files) const {
    if (Zo2DSFrame* frame = ZoDynamicCast<Zo2DSFrame>(asset)) {
        for (Zo2DSImageRef* ref : frame->mImageRefs) {
            // The numbers collected are indices into the table of the manager that GetSubfileMgr
            // returns, so both methods must refer to the same kind of file.
            AddOnce(files, ref->mImageFile);
        }
    }
}

Zo2DSAssetFileMgr* Zo2DSFrameFile::GetSubfileMgr() const { return Zo2DSImageFileMgr::sInstance; }
