/*
 * Loads, saves and copies one scene layer together with the frames, actors and logic points that
 * are its children. The table kObjectKinds ties each class to its functions: loading finds the
 * entry by class name, saving and copying find it by RTTI, and both then call through it. A loaded
 * object is filled completely before Attach gives it row, column and name and makes it a child.
 * The binary form carries no tags, so each load method must read exactly what its save partner
 * writes, in the same order.
 */
#include "Zo2DSSceneLayer.h"

#include <string>

#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLogicRef.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSSceneLayer::sRTTI("Zo2DSSceneLayer", &Zo2DSTransRef::sRTTI);

namespace {
// Start value for file and ID of a reference. It is passed on unchanged to SetFrame or SetActor
// when the data names neither.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// What the layer does with each kind of object, in one place for the five passes over objects
// (loading and saving in both forms, and copying).
struct ObjectKind {
    // Serves as the key in two ways: its name is matched against stored names, its address against
    // the RTTI of live objects.
    const ZoRTTI* type;
    // Frames and actors carry the placement record; logic points do not.
    bool placed;
    // Used by Clone only; the load functions create their objects themselves.
    Zo2DSTransRef* (*make)(Zo2DSAssetFile* file);
    Zo2DSTransRef* (*loadXml)(Zo2DSSceneLayer& layer, TiXmlElement* element);
    Zo2DSTransRef* (*loadBin)(Zo2DSSceneLayer& layer, ZoStream* stream);
    void (*saveXml)(Zo2DSSceneLayer& layer, TiXmlElement* element, Zo2DSTransRef* object);
    void (*saveBin)(Zo2DSSceneLayer& layer, ZoStream* stream, Zo2DSTransRef* object);
};

// The static casts in the save entries hold because KindOf has matched the exact class before an
// entry is called. A new kind needs one entry here plus its load and save methods; the passes over
// objects need no change unless its record is laid out differently.
const ObjectKind kObjectKinds[] = {
    {&Zo2DSFrameRef::sRTTI, true, [](Zo2DSAssetFile* f) -> Zo2DSTransRef* { return new Zo2DSFrameRef(f); },
     [](Zo2DSSceneLayer& l, TiXmlElement* e) -> Zo2DSTransRef* { return l.LoadXmlFrame(e); },
     [](Zo2DSSceneLayer& l, ZoStream* s) -> Zo2DSTransRef* { return l.LoadBinFrame(s); },
     [](Zo2DSSceneLayer& l, TiXmlElement* e, Zo2DSTransRef* o) { l.SaveXmlFrame(e, static_cast<Zo2DSFrameRef*>(o)); },
     [](Zo2DSSceneLayer& l, ZoStream* s, Zo2DSTransRef* o) { l.SaveBinFrame(s, static_cast<Zo2DSFrameRef*>(o)); }},
    {&Zo2DSActorRef::sRTTI, true, [](Zo2DSAssetFile* f) -> Zo2DSTransRef* { return new Zo2DSActorRef(f); },
     [](Zo2DSSceneLayer& l, TiXmlElement* e) -> Zo2DSTransRef* { return l.LoadXmlActor(e); },
     [](Zo2DSSceneLayer& l, ZoStream* s) -> Zo2DSTransRef* { return l.LoadBinActor(s); },
     [](Zo2DSSceneLayer& l, TiXmlElement* e, Zo2DSTransRef* o) { l.SaveXmlActor(e, static_cast<Zo2DSActorRef*>(o)); },
     [](Zo2DSSceneLayer& l, ZoStream* s, Zo2DSTransRef* o) { l.SaveBinActor(s, static_cast<Zo2DSActorRef*>(o)); }},
    {&Zo2DSLogicRef::sRTTI, false, [](Zo2DSAssetFile* f) -> Zo2DSTransRef* { return new Zo2DSLogicRef(f); },
     [](Zo2DSSceneLayer& l, TiXmlElement* e) -> Zo2DSTransRef* { return l.LoadXmlLogic(e); },
     [](Zo2DSSceneLayer& l, ZoStream* s) -> Zo2DSTransRef* { return l.LoadBinLogic(s); },
     [](Zo2DSSceneLayer& l, TiXmlElement* e, Zo2DSTransRef* o) { l.SaveXmlLogic(e, static_cast<Zo2DSLogicRef*>(o)); },
     [](Zo2DSSceneLayer& l, ZoStream* s, Zo2DSTransRef* o) { l.SaveBinLogic(s, static_cast<Zo2DSLogicRef*>(o)); }},
};

// The kind stored under a class name; null for names of no kind.
const ObjectKind* KindOfName(const std::string& name) {
    for (const ObjectKind& kind : kObjectKinds) {
        // The RTTI name is thus part of both file formats. Renaming a class there would make
        // objects in existing files unknown, and loading would drop them.
        if (name == kind.type->GetName()) {
            return &kind;
        }
    }
    return nullptr;
}

// Only the exact classes are objects of a kind; derived classes are written by name only.
const ObjectKind* KindOf(const ZoRenderObject* object) {
    for (const ObjectKind& kind : kObjectKinds) {
        // Compares addresses, not ancestry, so a class derived from Zo2DSFrameRef with its own
        // RTTI finds no entry here.
        if (object->GetRTTI() == kind.type) {
            return &kind;
        }
    }
    return nullptr;
}

// The file and asset of a frame or actor object: the older "Path" and "File" pair (looked up, and
// loaded, in mgr), replaced by "Resfile" when present; the older ID attribute, replaced by the newer.
void ReadReference(TiXmlElement* element, Zo2DSAssetFileMgr* mgr, const char* olderID, const char* newerID,
                   void (*importFile)(TiXmlElement*, const std::string&, uint32_t&), uint32_t& file, uint32_t& id) {
    std::string path;
    std::string name;
    ZoXmlHelper::ImportAttri(element, "Path", path);
    ZoXmlHelper::ImportAttri(element, "File", name);
    // Either attribute alone is enough to try the lookup. Without a manager the older pair is
    // ignored, and file keeps the caller's start value unless "Resfile" sets it.
    if ((!path.empty() || !name.empty()) && mgr) {
        file = mgr->GetFileID(path, name, true);
    }
    ZoXmlHelper::ImportAttri(element, olderID, id);
    importFile(element, "Resfile", file);
    ZoXmlHelper::ImportAttri(element, newerID, id);
}

// Binding an actor makes its colour white; the colour the scene stores must survive.
void BindActor(Zo2DSActorRef* actor, uint32_t file, uint32_t id) {
    // The placement must therefore be read before this call, as both actor loaders do; otherwise
    // the colour kept here would not be the stored one.
    const ZoColor color = actor->BColor;
    actor->SetActor(file, id);
    actor->BColor = color;
}
}  // namespace

Zo2DSSceneLayer::Zo2DSSceneLayer(uint8_t type, uint16_t cellR, uint16_t cellC, uint16_t cellW, uint16_t cellH,
                                 Zo2DSAssetFile* file)
    : Zo2DSTransRef(file), mType(type), mCellR(cellR), mCellC(cellC), mCellW(cellW), mCellH(cellH) {}

Zo2DSSceneLayer::~Zo2DSSceneLayer() = default;

const ZoRTTI* Zo2DSSceneLayer::GetRTTI() const { return &sRTTI; }

void Zo2DSSceneLayer::SubRender(const ZoMatrix4x4& matrix, const RParam&) { CalFinalM(matrix); }

void Zo2DSSceneLayer::Attach(Zo2DSTransRef* object, int32_t row, int32_t col, const std::string& name) {
    // Row, column and name belong to the part of a record common to all kinds, so the
    // kind-specific loaders leave them to this method.
    object->Row = row;
    object->Col = col;
    object->mName = name;
    AddChild(object);
}

// ---- XML ----

void Zo2DSSceneLayer::LoadXmlTrans(TiXmlElement* element, Zo2DSTransRef* object) {
    // Values go through locals with defaults, so a missing element gives a defined value and not
    // whatever the object held before. An element with only X="10" and Y="20" ends at (10, 20, 0)
    // with scale 1 and a white colour.
    float angle = 0.0f;
    uint8_t flips = 0;
    ZoVector3 scale(1.0f, 1.0f, 1.0f);
    ZoVector3 trans(0.0f, 0.0f, 0.0f);
    ZoColor color = ZoColor::White;
    uint32_t filter = 0;
    uint32_t texEnv = 0;
    Zo2DSOLInfo outline;
    // "X" and "Y" are the older form of the position; a "WorldTrans" element wins.
    ZoXmlHelper::ImportAttri(element, "X", trans.x);
    ZoXmlHelper::ImportAttri(element, "Y", trans.y);
    ZoXmlHelper::ImportValue(element, "WorldAngle", angle);
    ZoXmlHelper::ImportValue(element, "WorldFlips", flips);
    ZoXmlHelper::ImportValue(element, "WorldScale", scale);
    ZoXmlHelper::ImportValue(element, "WorldTrans", trans);
    ZoXmlHelper::ImportValue(element, "BlendColor", color);
    ZoXmlHelper::ImportValue(element, "Filter", filter);
    ZoXmlHelper::ImportValue(element, "TexEnv", texEnv);
    ZoXmlHelper::ImportValue(element, "OLInfo", outline);
    object->WorldAngle = angle;
    object->WorldFlips = flips;
    object->WorldScale = scale;
    object->WorldTrans = trans;
    object->BColor = color;
    object->Filter = filter;
    object->TexEnv = texEnv;
    object->OLInfo = outline;
    // The world fields are assigned directly, so the change has to be flagged by hand.
    object->mWorldChanged = true;
}

void Zo2DSSceneLayer::SaveXmlTrans(TiXmlElement* element, Zo2DSTransRef* object) {
    // The position goes out as "WorldTrans" only; the older "X" and "Y" of an object with a
    // placement record are read but no longer written.
    ZoXmlHelper::ExportValue(element, "WorldAngle", object->WorldAngle);
    ZoXmlHelper::ExportValue(element, "WorldFlips", object->WorldFlips);
    ZoXmlHelper::ExportValue(element, "WorldScale", object->WorldScale);
    ZoXmlHelper::ExportValue(element, "WorldTrans", object->WorldTrans);
    ZoXmlHelper::ExportValue(element, "BlendColor", object->BColor);
    ZoXmlHelper::ExportValue(element, "Filter", object->Filter);
    ZoXmlHelper::ExportValue(element, "TexEnv", object->TexEnv);
    ZoXmlHelper::ExportValue(element, "OLInfo", object->OLInfo);
}

void Zo2DSSceneLayer::LoadXmlParam(TiXmlElement* element, Zo2DSTransRef* object) {
    TiXmlElement* list = element->FirstChildElement("SceneParamList");
    // No list means no parameters to add; those the object already has are left alone.
    if (!list) {
        return;
    }
    for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Zo2DSTransRef::SParam param;
        ZoXmlHelper::ImportAttri(child, "Name", param.mName);
        ZoXmlHelper::ImportAttri(child, "Text", param.mText);
        object->AddSceneParam(param);
    }
}

void Zo2DSSceneLayer::SaveXmlParam(TiXmlElement* element, Zo2DSTransRef* object) {
    // The list is left out when empty, which LoadXmlParam reads back as no parameters. The binary
    // form cannot leave it out and stores a count of 0.
    if (object->mSceneParams.empty()) {
        return;
    }
    TiXmlElement* list = ZoXmlHelper::ExportValue(element, "SceneParamList");
    for (const Zo2DSTransRef::SParam& param : object->mSceneParams) {
        TiXmlElement* child = ZoXmlHelper::ExportValue(list, "SceneParam");
        ZoXmlHelper::ExportAttri(child, "Name", param.mName);
        ZoXmlHelper::ExportAttri(child, "Text", param.mText);
    }
}

Zo2DSFrameRef* Zo2DSSceneLayer::LoadXmlFrame(TiXmlElement* element) {
    Zo2DSFrameRef* frame = new Zo2DSFrameRef(mFile);
    LoadXmlTrans(element, frame);
    LoadXmlParam(element, frame);
    uint32_t file = kNone;
    uint32_t id = kNone;
    ReadReference(element, Zo2DSFrameFileMgr::sInstance, "FrameID", "Frameid", &ZoXmlHelper::ImportFrame, file, id);
    // Called even when nothing was found; file and id are then both kNone.
    frame->SetFrame(file, id);
    return frame;
}

Zo2DSActorRef* Zo2DSSceneLayer::LoadXmlActor(TiXmlElement* element) {
    Zo2DSActorRef* actor = new Zo2DSActorRef(mFile);
    LoadXmlTrans(element, actor);
    LoadXmlParam(element, actor);
    uint32_t file = kNone;
    uint32_t id = kNone;
    ReadReference(element, Zo2DSActorFileMgr::sInstance, "ActorID", "Actorid", &ZoXmlHelper::ImportActor, file, id);
    // Goes through BindActor, not SetActor directly, because LoadXmlTrans has already set the
    // colour.
    BindActor(actor, file, id);
    return actor;
}

Zo2DSLogicRef* Zo2DSSceneLayer::LoadXmlLogic(TiXmlElement* element) {
    Zo2DSLogicRef* logic = new Zo2DSLogicRef(mFile);
    // A logic point has no placement record, so only its parameters, text and position are read.
    LoadXmlParam(element, logic);
    ZoXmlHelper::ImportAttri(element, "Logic", logic->mLogic);
    float x = 0.0f;
    float y = 0.0f;
    ZoXmlHelper::ImportAttri(element, "X", x);
    ZoXmlHelper::ImportAttri(element, "Y", y);
    // The XML form carries just x and y, so z becomes 0. The binary form stores the whole vector.
    logic->WorldTrans = ZoVector3(x, y, 0.0f);
    logic->mWorldChanged = true;
    return logic;
}

void Zo2DSSceneLayer::SaveXmlFrame(TiXmlElement* element, Zo2DSFrameRef* frame) {
    // Writes only the newer attribute names, which ReadReference lets win over the older ones.
    ZoXmlHelper::ExportFrame(element, "Resfile", frame->mFrameFile);
    ZoXmlHelper::ExportAttri(element, "Frameid", frame->mFrameID);
}

void Zo2DSSceneLayer::SaveXmlActor(TiXmlElement* element, Zo2DSActorRef* actor) {
    ZoXmlHelper::ExportActor(element, "Resfile", actor->mActorFile);
    ZoXmlHelper::ExportAttri(element, "Actorid", actor->mActorID);
}

void Zo2DSSceneLayer::SaveXmlLogic(TiXmlElement* element, Zo2DSLogicRef* logic) {
    ZoXmlHelper::ExportAttri(element, "Logic", logic->mLogic);
    ZoXmlHelper::ExportAttri(element, "X", logic->WorldTrans.x);
    ZoXmlHelper::ExportAttri(element, "Y", logic->WorldTrans.y);
}

void Zo2DSSceneLayer::LoadXml(TiXmlNode* node) {
    // A null node or one that is not an element leaves the layer untouched.
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    // Passes the current position in, in contrast to the objects' loaders, which start from fixed
    // defaults.
    ZoXmlHelper::ImportAttri(element, "X", WorldTrans.x);
    ZoXmlHelper::ImportAttri(element, "Y", WorldTrans.y);
    mWorldChanged = true;
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // The tag is the class name. An unknown tag gives no object and is passed over; its
        // siblings still load because the element encloses all of its own data.
        const ObjectKind* kind = KindOfName(child->ValueStr());
        Zo2DSTransRef* object = kind ? kind->loadXml(*this, child) : nullptr;
        // Objects without these attributes get kNoCell, the same value SaveXml writes for children
        // that have no cell.
        int32_t row = kNoCell;
        int32_t col = kNoCell;
        std::string name;
        ZoXmlHelper::ImportAttri(child, "Row", row);
        ZoXmlHelper::ImportAttri(child, "Col", col);
        ZoXmlHelper::ImportAttri(child, "Name", name);
        if (object) {
            Attach(object, row, col, name);
        }
    }
}

void Zo2DSSceneLayer::SaveXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportAttri(element, "X", WorldTrans.x);
    ZoXmlHelper::ExportAttri(element, "Y", WorldTrans.y);
    // Each child gets an element, even one of no known kind. Such a child is written with row,
    // column and name only, and LoadXml drops it unless its name matches a kind.
    for (ZoRenderObject* child : mChildren) {
        TiXmlElement* e = ZoXmlHelper::ExportValue(element, child->GetRTTI()->GetName());
        Zo2DSTransRef* object = ZoDynamicCast<Zo2DSTransRef>(child);
        ZoXmlHelper::ExportAttri(e, "Row", object ? object->Row : kNoCell);
        ZoXmlHelper::ExportAttri(e, "Col", object ? object->Col : kNoCell);
        ZoXmlHelper::ExportAttri(e, "Name", child->mName);
        // A match also means that object is not null, since the kinds in the table are all
        // transform references.
        if (const ObjectKind* kind = KindOf(child)) {
            // Logic points skip this step and write their position in SaveXmlLogic instead.
            if (kind->placed) {
                SaveXmlTrans(e, object);
            }
            SaveXmlParam(e, object);
            kind->saveXml(*this, e, object);
        }
    }
}

// ---- Binary ----

void Zo2DSSceneLayer::LoadBinTrans(ZoStream* stream, Zo2DSTransRef* object) {
    // Reads straight into the object, without defaults, because SaveBinTrans stores every field.
    // On short data the object may be half filled; LoadBin then deletes it.
    ZoBinHelper::ImportValue(stream, object->WorldAngle);
    ZoBinHelper::ImportValue(stream, object->WorldFlips);
    ZoBinHelper::ImportValue(stream, object->WorldScale);
    ZoBinHelper::ImportValue(stream, object->WorldTrans);
    ZoBinHelper::ImportValue(stream, object->BColor);
    ZoBinHelper::ImportValue(stream, object->Filter);
    ZoBinHelper::ImportValue(stream, object->TexEnv);
    ZoBinHelper::ImportValue(stream, object->OLInfo);
    object->mWorldChanged = true;
}

void Zo2DSSceneLayer::SaveBinTrans(ZoStream* stream, Zo2DSTransRef* object) {
    // The order is the format: moving, adding or removing a line here without the same change in
    // LoadBinTrans shifts everything read afterwards.
    ZoBinHelper::ExportValue(stream, object->WorldAngle);
    ZoBinHelper::ExportValue(stream, object->WorldFlips);
    ZoBinHelper::ExportValue(stream, object->WorldScale);
    ZoBinHelper::ExportValue(stream, object->WorldTrans);
    ZoBinHelper::ExportValue(stream, object->BColor);
    ZoBinHelper::ExportValue(stream, object->Filter);
    ZoBinHelper::ExportValue(stream, object->TexEnv);
    ZoBinHelper::ExportValue(stream, object->OLInfo);
}

void Zo2DSSceneLayer::LoadBinParam(ZoStream* stream, Zo2DSTransRef* object) {
    uint32_t count = 0;
    if (!ZoBinHelper::ImportValue(stream, count)) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        Zo2DSTransRef::SParam param;
        // A pair counts only when both texts were read. With a count of 3 and data for two pairs,
        // two are added and the loop ends, whatever the count says.
        if (!ZoBinHelper::ImportValue(stream, param.mName) || !ZoBinHelper::ImportValue(stream, param.mText)) {
            return;
        }
        object->AddSceneParam(param);
    }
}

void Zo2DSSceneLayer::SaveBinParam(ZoStream* stream, Zo2DSTransRef* object) {
    // Written even when it is 0, because the reader has no other way to tell where the parameters
    // end.
    ZoBinHelper::ExportValue(stream, uint32_t(object->mSceneParams.size()));
    for (const Zo2DSTransRef::SParam& param : object->mSceneParams) {
        ZoBinHelper::ExportValue(stream, param.mName);
        ZoBinHelper::ExportValue(stream, param.mText);
    }
}

Zo2DSFrameRef* Zo2DSSceneLayer::LoadBinFrame(ZoStream* stream) {
    Zo2DSFrameRef* frame = new Zo2DSFrameRef(mFile);
    // Placement, parameters, file, ID: SaveBin writes the first two itself and leaves the last two
    // to SaveBinFrame, so this order depends on both methods.
    LoadBinTrans(stream, frame);
    LoadBinParam(stream, frame);
    uint32_t file = kNone;
    uint32_t id = kNone;
    ZoBinHelper::ImportFrame(stream, file);
    ZoBinHelper::ImportValue(stream, id);
    frame->SetFrame(file, id);
    return frame;
}

Zo2DSActorRef* Zo2DSSceneLayer::LoadBinActor(ZoStream* stream) {
    Zo2DSActorRef* actor = new Zo2DSActorRef(mFile);
    // Comes first for two reasons: the record is stored that way, and BindActor below needs the
    // colour already in place.
    LoadBinTrans(stream, actor);
    LoadBinParam(stream, actor);
    uint32_t file = kNone;
    uint32_t id = kNone;
    ZoBinHelper::ImportActor(stream, file);
    ZoBinHelper::ImportValue(stream, id);
    BindActor(actor, file, id);
    return actor;
}

Zo2DSLogicRef* Zo2DSSceneLayer::LoadBinLogic(ZoStream* stream) {
    Zo2DSLogicRef* logic = new Zo2DSLogicRef(mFile);
    // There is no placement record to read first, matching the false in this kind's table entry.
    // Calling LoadBinTrans here would consume the parameters as placement data.
    LoadBinParam(stream, logic);
    ZoBinHelper::ImportValue(stream, logic->mLogic);
    ZoBinHelper::ImportValue(stream, logic->WorldTrans);
    logic->mWorldChanged = true;
    return logic;
}

void Zo2DSSceneLayer::SaveBinFrame(ZoStream* stream, Zo2DSFrameRef* frame) {
    // The file goes through ExportFrame, not as a plain number, and has to be read back with
    // ImportFrame.
    ZoBinHelper::ExportFrame(stream, frame->mFrameFile);
    ZoBinHelper::ExportValue(stream, frame->mFrameID);
}

void Zo2DSSceneLayer::SaveBinActor(ZoStream* stream, Zo2DSActorRef* actor) {
    ZoBinHelper::ExportActor(stream, actor->mActorFile);
    ZoBinHelper::ExportValue(stream, actor->mActorID);
}

void Zo2DSSceneLayer::SaveBinLogic(ZoStream* stream, Zo2DSLogicRef* logic) {
    // Text before position, as LoadBinLogic expects them.
    ZoBinHelper::ExportValue(stream, logic->mLogic);
    ZoBinHelper::ExportValue(stream, logic->WorldTrans);
}

void Zo2DSSceneLayer::LoadBin(ZoStream* source) {
    // Wraps the source in a read stream of its own, so that WasShort can be asked after each
    // object below.
    Zo2DSReadStream stream(source);
    ZoBinHelper::ImportValue(&stream, WorldTrans);
    mWorldChanged = true;
    uint32_t count = 0;
    // Without a count there are no objects to read; the layer stays as it is, apart from its
    // position.
    if (!ZoBinHelper::ImportValue(&stream, count)) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        std::string kind;
        int32_t row = kNoCell;
        int32_t col = kNoCell;
        std::string name;
        ZoBinHelper::ImportValue(&stream, kind);
        ZoBinHelper::ImportValue(&stream, row);
        ZoBinHelper::ImportValue(&stream, col);
        ZoBinHelper::ImportValue(&stream, name);
        const ObjectKind* objectKind = KindOfName(kind);
        // For an unknown name nothing more is read, so the next record is taken to start right
        // here. That fits children of no known kind, for which SaveBin writes no more than these
        // four fields.
        Zo2DSTransRef* object = objectKind ? objectKind->loadBin(*this, &stream) : nullptr;
        // Must be tested before Attach: a cut-off object is not yet a child, so it can simply be
        // deleted, and deleting null does nothing. With a count of 5 and data ending inside the
        // fourth object, the first three stay attached.
        if (stream.WasShort()) {
            delete object;
            return;
        }
        if (object) {
            Attach(object, row, col, name);
        }
    }
}

void Zo2DSSceneLayer::SaveBin(ZoStream* stream) {
    ZoBinHelper::ExportValue(stream, WorldTrans);
    // Counts all children, so the loop must write a record for each of them. Skipping one would
    // make LoadBin look for a record that is not there.
    ZoBinHelper::ExportValue(stream, uint32_t(mChildren.size()));
    for (ZoRenderObject* child : mChildren) {
        Zo2DSTransRef* object = ZoDynamicCast<Zo2DSTransRef>(child);
        // Stored as text, the same name KindOfName looks up when loading.
        ZoBinHelper::ExportValue(stream, std::string(child->GetRTTI()->GetName()));
        ZoBinHelper::ExportValue(stream, object ? object->Row : kNoCell);
        ZoBinHelper::ExportValue(stream, object ? object->Col : kNoCell);
        ZoBinHelper::ExportValue(stream, child->mName);
        // Without a match the record ends after the name, which is what LoadBin assumes for names
        // it does not know.
        if (const ObjectKind* kind = KindOf(child)) {
            if (kind->placed) {
                SaveBinTrans(stream, object);
            }
            SaveBinParam(stream, object);
            kind->saveBin(*this, stream, object);
        }
    }
}

void Zo2DSSceneLayer::Clone(ZoObjectRef* sourceObject) {
    // Runs before the type check, so the base class has handled the source even if it turns out
    // not to be a scene layer.
    Zo2DSTransRef::Clone(sourceObject);
    Zo2DSSceneLayer* source = ZoDynamicCast<Zo2DSSceneLayer>(sourceObject);
    // Copying a layer onto itself must stop here: the loop below would append to the very list it
    // is walking.
    if (!source || source == this) {
        return;
    }
    mType = source->mType;
    mCellR = source->mCellR;
    mCellC = source->mCellC;
    mCellW = source->mCellW;
    mCellH = source->mCellH;
    for (ZoRenderObject* child : source->mChildren) {
        const ObjectKind* kind = KindOf(child);
        // Children of other classes, derived ones included, are left out of the copy.
        if (!kind) {
            continue;
        }
        // The copy is made for this layer's file, which can differ from the file of the source
        // layer.
        Zo2DSTransRef* copy = kind->make(mFile);
        copy->Clone(child);
        // Attach is not used here, so row, column and name are not set by this method. Children
        // the layer already had stay in front of the copies.
        AddChild(copy);
    }
}
