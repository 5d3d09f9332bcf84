// The encodings of frame and actor file references and of the GUI frame references built on them,
// declared by the value helpers.

#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFileRef.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

// ---- Frame and actor file references ----

void ZoXmlHelper::ImportFrame(TiXmlElement* element, const std::string& key, uint32_t& index) {
    // The frame and actor functions differ only in the manager they pass on. An index has a
    // meaning only in the table of its own manager, so a frame index must not go through the actor
    // functions.
    Zo2DSFileRef::Import(Zo2DSFrameFileMgr::sInstance, element, key, index);
}

void ZoXmlHelper::ExportFrame(TiXmlElement* element, const std::string& key, uint32_t index) {
    Zo2DSFileRef::Export(Zo2DSFrameFileMgr::sInstance, element, key, index);
}

void ZoXmlHelper::ImportActor(TiXmlElement* element, const std::string& key, uint32_t& index) {
    Zo2DSFileRef::Import(Zo2DSActorFileMgr::sInstance, element, key, index);
}

void ZoXmlHelper::ExportActor(TiXmlElement* element, const std::string& key, uint32_t index) {
    Zo2DSFileRef::Export(Zo2DSActorFileMgr::sInstance, element, key, index);
}

// The result matters to callers that read several values in a row, as the GUI frame reference
// below does to stop at the first failure.
bool ZoBinHelper::ImportFrame(ZoStream* stream, uint32_t& index) {
    return Zo2DSFileRef::Import(Zo2DSFrameFileMgr::sInstance, stream, index);
}

void ZoBinHelper::ExportFrame(ZoStream* stream, uint32_t index) {
    Zo2DSFileRef::Export(Zo2DSFrameFileMgr::sInstance, stream, index);
}

bool ZoBinHelper::ImportActor(ZoStream* stream, uint32_t& index) {
    return Zo2DSFileRef::Import(Zo2DSActorFileMgr::sInstance, stream, index);
}

void ZoBinHelper::ExportActor(ZoStream* stream, uint32_t index) {
    Zo2DSFileRef::Export(Zo2DSActorFileMgr::sInstance, stream, index);
}

// ---- GUI frame references ----

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoGUIFrameRef& value) {
    // The two-argument overload finds the child element named by key; without one, value keeps
    // what it held before the call.
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    // The older form names the frame file by folder and file name; it is loaded when found.
    std::string folder;
    // The newer attributes Resfile and Frameid are read after the older ones, so they take
    // precedence where an element has both.
    std::string file;
    ImportAttri(e, "Path", folder);
    ImportAttri(e, "File", file);
    ImportAttri(e, "ID", value.mFrameID);
    if (!folder.empty() || !file.empty()) {
        // Without a manager the names cannot be turned into an index, so the reference is marked
        // as invalid instead of keeping an earlier file.
        value.mFrameFile = Zo2DSFrameFileMgr::sInstance ? Zo2DSFrameFileMgr::sInstance->GetFileID(folder, file, true)
                                                        : Zo2DSAssetFileMgr::kInvalidIndex;
    }
    ImportFrame(e, "Resfile", value.mFrameFile);
    ImportAttri(e, "Frameid", value.mFrameID);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIFrameRef& value) {
    TiXmlElement* e = ExportValue(node, key);
    if (!e) {
        return nullptr;
    }
    // Only the newer attribute pair is written, so an element read in the older form is saved in
    // the newer one.
    ExportFrame(e, "Resfile", value.mFrameFile);
    ExportAttri(e, "Frameid", value.mFrameID);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoGUIFrameRefWrap& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    // Frame and Color are looked up below the wrapper's own element e, not below node, so several
    // wrappers under one node do not mix their children.
    ImportValue(e, "Frame", value.mFrame);
    ImportValue(e, "Color", value.mColor);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIFrameRefWrap& value) {
    TiXmlElement* e = ExportValue(node, key);
    if (!e) {
        return nullptr;
    }
    // The nested frame element is made by the plain reference's overload, so both kinds of
    // reference share one layout for it.
    ExportValue(e, "Frame", value.mFrame);
    ExportValue(e, "Color", value.mColor);
    return e;
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoGUIFrameRef& value) {
    // Reading stops at the first failure: when the file reference does not arrive, the frame ID is
    // not read and keeps its old value.
    return ImportFrame(stream, value.mFrameFile) && ImportValue(stream, value.mFrameID);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoGUIFrameRef& value) {
    // File first, then frame ID, as the import above expects them.
    ExportFrame(stream, value.mFrameFile);
    ExportValue(stream, value.mFrameID);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoGUIFrameRefWrap& value) {
    // The frame may already be replaced when the colour fails to arrive, so a caller that gets
    // false should not use the value as a whole.
    return ImportValue(stream, value.mFrame) && ImportValue(stream, value.mColor);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoGUIFrameRefWrap& value) {
    // The order has to stay that of the import, since nothing in the stream tells the two parts
    // apart.
    ExportValue(stream, value.mFrame);
    ExportValue(stream, value.mColor);
}
