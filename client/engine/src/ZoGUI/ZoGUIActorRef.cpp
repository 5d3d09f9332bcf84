#include "ZoGUIActorRef.h"

#include <string>

#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "ZoBinHelper.h"
#include "ZoGUIEvent.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIActorRef::sRTTI("ZoGUIActorRef", &Zo2DSActorRef::sRTTI);

ZoGUIActorRef::ZoGUIActorRef() : Zo2DSActorRef(nullptr), mFireEvent(ZoGUIEvent_Show), mDrawFrame(true) {}

ZoGUIActorRef::ZoGUIActorRef(uint32_t actorFile, uint32_t actorID, uint32_t fireEvent, bool drawFrame)
    : Zo2DSActorRef(actorFile, actorID, nullptr), mFireEvent(fireEvent), mDrawFrame(drawFrame) {}

ZoGUIActorRef::~ZoGUIActorRef() = default;

const ZoRTTI* ZoGUIActorRef::GetRTTI() const { return &sRTTI; }

void ZoGUIActorRef::LoadXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    uint32_t file = mActorFile;
    uint32_t actor = mActorID;
    ZoXmlHelper::ImportValue(element, "FrameUse", mDrawFrame);
    std::string path;
    std::string name;
    ZoXmlHelper::ImportAttri(element, "Path", path);
    ZoXmlHelper::ImportAttri(element, "File", name);
    if ((!path.empty() || !name.empty()) && Zo2DSActorFileMgr::sInstance) {
        file = Zo2DSActorFileMgr::sInstance->GetFileID(path, name, true);
        ZoXmlHelper::ImportAttri(element, "ID", actor);
    }
    ZoXmlHelper::ImportActor(element, "Resfile", file);
    ZoXmlHelper::ImportAttri(element, "Actorid", actor);
    ZoXmlHelper::ImportAttri(element, "FireEvent", mFireEvent);
    ZoXmlHelper::ImportAttri(element, "DrawFrame", mDrawFrame);
    SetActor(file, actor);
}

void ZoGUIActorRef::SaveXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportActor(element, "Resfile", mActorFile);
    ZoXmlHelper::ExportAttri(element, "Actorid", mActorID);
    ZoXmlHelper::ExportAttri(element, "FireEvent", mFireEvent);
    ZoXmlHelper::ExportAttri(element, "DrawFrame", mDrawFrame);
}

void ZoGUIActorRef::SaveBin(ZoStream* stream) {
    ZoBinHelper::ExportActor(stream, mActorFile);
    ZoBinHelper::ExportValue(stream, mActorID);
    ZoBinHelper::ExportValue(stream, mFireEvent);
    ZoBinHelper::ExportValue(stream, mDrawFrame);
}

void ZoGUIActorRef::LoadBin(ZoStream* stream) { LoadBinChecked(stream); }

bool ZoGUIActorRef::LoadBinChecked(ZoStream* stream) {
    uint32_t file = mActorFile;
    uint32_t actor = mActorID;
    const bool ok = ZoBinHelper::ImportActor(stream, file) && ZoBinHelper::ImportValue(stream, actor) &&
                    ZoBinHelper::ImportValue(stream, mFireEvent) && ZoBinHelper::ImportValue(stream, mDrawFrame);
    if (ok) {
        SetActor(file, actor);
    }
    return ok;
}
