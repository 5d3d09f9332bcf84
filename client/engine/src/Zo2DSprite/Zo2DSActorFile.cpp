/*
 * Adapts the common sub-file asset file to actors. It hands the base class the names and frame
 * import and export functions in kActorKind, makes empty actors through NewAsset, and reports
 * through AddSubfiles which frame files an actor shows. GetSubfileMgr names the manager to which
 * those file indices belong.
 */
#include "Zo2DSActorFile.h"

#include "Zo2DSActor.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

namespace {

// Filled by position, so the entries must follow the member order of Kind.
const Zo2DSSubfileAssetFile::Kind kActorKind = {"FrameFile",
                                                "ActorList",
                                                "Actor",
                                                &ZoXmlHelper::ImportFrame,
                                                &ZoXmlHelper::ExportFrame,
                                                &ZoBinHelper::ImportFrame,
                                                &ZoBinHelper::ExportFrame};

}  // namespace

const ZoRTTI Zo2DSActorFile::sRTTI("Zo2DSActorFile", &Zo2DSAssetFile::sRTTI);

Zo2DSActorFile::Zo2DSActorFile(uint32_t id, const std::string& path) : Zo2DSSubfileAssetFile(id, path, kActorKind) {}

Zo2DSActorFile::~Zo2DSActorFile() = default;

const ZoRTTI* Zo2DSActorFile::GetRTTI() const { return &sRTTI; }

Zo2DSActor* Zo2DSActorFile::GetActor(uint32_t id) const { return ZoDynamicCast<Zo2DSActor>(GetAsset(id)); }

Zo2DSAsset* Zo2DSActorFile::NewAsset() { return new Zo2DSActor(this); }

void Zo2DSActorFile::AddSubfiles(Zo2DSAsset* asset, std::vector<uint32_t>& files) const {
    if (Zo2DSActor* actor = ZoDynamicCast<Zo2DSActor>(asset)) {
        for (Zo2DSLayer* layer : actor->mLayers) {
            // Key frames often share a frame file, so the same index can reach AddOnce many times.
            for (Zo2DSFrameRef* key : layer->mKeyFrames) {
                AddOnce(files, key->mFrameFile);
            }
        }
    }
}

Zo2DSAssetFileMgr* Zo2DSActorFile::GetSubfileMgr() const { return Zo2DSFrameFileMgr::sInstance; }
