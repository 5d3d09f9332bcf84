/*
 * Loads, saves, copies and measures a frame made of image references and colliders. LoadXml and
 * LoadBin create the parts with this frame's file and append them to the two owned lists, which
 * Clear deletes. The bounding follows from the image references unless mBoundCustom is set:
 * LoadXml computes it after reading and SaveBin before writing, while LoadBin and SaveXml use the
 * stored value. The position of an image reference in its list matters, because CalBounding picks
 * the grid parts of an accept-scale frame by index.
 */
#include "Zo2DSFrame.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSCollider.h"
#include "Zo2DSImage.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSFrame::sRTTI("Zo2DSFrame", &Zo2DSAsset::sRTTI);

Zo2DSFrame::Zo2DSFrame(Zo2DSAssetFile* file)
    : Zo2DSAsset(file), mBoundCustom(false), mMulLanguage(false), mAcceptScale(false) {}

Zo2DSFrame::Zo2DSFrame(uint32_t id, const std::string& name, Zo2DSAssetFile* file)
    : Zo2DSAsset(id, name, file), mBoundCustom(false), mMulLanguage(false), mAcceptScale(false) {}

Zo2DSFrame::~Zo2DSFrame() { Clear(); }

const ZoRTTI* Zo2DSFrame::GetRTTI() const { return &sRTTI; }

void Zo2DSFrame::Clear() {
    for (Zo2DSImageRef* ref : mImageRefs) {
        delete ref;
    }
    // The lists are emptied as well as their objects deleted, because Clone fills them again after
    // this call.
    mImageRefs.clear();
    for (Zo2DSCollider* collider : mColliders) {
        delete collider;
    }
    mColliders.clear();
}

void Zo2DSFrame::LoadXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ImportAttri(element, "ID", mID);
    ZoXmlHelper::ImportAttri(element, "Name", mName);
    ZoXmlHelper::ImportValue(element, "Bounding", mBounding);
    ZoXmlHelper::ImportValue(element, "BoundCustom", mBoundCustom);
    ZoXmlHelper::ImportValue(element, "AcceptScale", mAcceptScale);
    ZoXmlHelper::ImportValue(element, "MulLanguage", mMulLanguage);
    if (TiXmlElement* list = element->FirstChildElement("ImageRefList")) {
        for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
            // The limit is tested before a part is created, so nothing has to be freed when the
            // loop stops. Children are taken in document order whatever their tag name.
            if (mImageRefs.size() >= kMaxParts) {
                ubxLog("Zo2DSFrame: frame \"%s\" has more than %u image references; the rest are skipped",
                       mName.c_str(), kMaxParts);
                break;
            }
            Zo2DSImageRef* ref = new Zo2DSImageRef(mFile);
            ref->LoadXml(child);
            mImageRefs.push_back(ref);
        }
    }
    if (TiXmlElement* list = element->FirstChildElement("ColliderList")) {
        for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (mColliders.size() >= kMaxParts) {
                ubxLog("Zo2DSFrame: frame \"%s\" has more than %u colliders; the rest are skipped", mName.c_str(),
                       kMaxParts);
                break;
            }
            Zo2DSCollider* collider = new Zo2DSCollider(mFile);
            collider->LoadXml(child);
            mColliders.push_back(collider);
        }
    }
    // This must follow the image references, since the result is computed from them. It replaces
    // the "Bounding" value read above, which therefore counts only for a custom bounding.
    if (!mBoundCustom) {
        mBounding = CalBounding();
    }
}

void Zo2DSFrame::SaveXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportAttri(element, "ID", mID);
    ZoXmlHelper::ExportAttri(element, "Name", mName);
    ZoXmlHelper::ExportValue(element, "Bounding", mBounding);
    ZoXmlHelper::ExportValue(element, "BoundCustom", mBoundCustom);
    ZoXmlHelper::ExportValue(element, "AcceptScale", mAcceptScale);
    ZoXmlHelper::ExportValue(element, "MulLanguage", mMulLanguage);
    TiXmlElement* refs = ZoXmlHelper::ExportValue(element, "ImageRefList");
    for (Zo2DSImageRef* ref : mImageRefs) {
        // One child is written per reference in list order, which keeps the drawing order and the
        // grid positions for LoadXml.
        ref->SaveXml(ZoXmlHelper::ExportValue(refs, "ImageRef"));
    }
    TiXmlElement* colliders = ZoXmlHelper::ExportValue(element, "ColliderList");
    for (Zo2DSCollider* collider : mColliders) {
        collider->SaveXml(ZoXmlHelper::ExportValue(colliders, "Collider"));
    }
}

namespace {

// Parts past the 16-bit counters' reach are read and dropped.
template <class Part>
void KeepPart(std::vector<Part*>& parts, Part* part) {
    // Takes over the part in either case. The binary loader cannot simply stop as LoadXml does:
    // the collider list begins after the last image reference, so surplus ones must be consumed
    // too.
    if (parts.size() < Zo2DSFrame::kMaxParts) {
        parts.push_back(part);
    } else {
        delete part;
    }
}

}  // namespace

void Zo2DSFrame::LoadBin(ZoStream* source) {
    // Counts in the file are believed only as far as the data goes.
    Zo2DSReadStream stream(source);
    // The order of these reads must match SaveBin; the values are not named in the stream.
    ZoBinHelper::ImportValue(&stream, mID);
    ZoBinHelper::ImportValue(&stream, mName);
    ZoBinHelper::ImportValue(&stream, mBounding);
    ZoBinHelper::ImportValue(&stream, mBoundCustom);
    ZoBinHelper::ImportValue(&stream, mAcceptScale);
    ZoBinHelper::ImportValue(&stream, mMulLanguage);
    // The first function creates an empty part for the list reader, the second takes over the part
    // handed back.
    const bool complete = stream.ReadList([this]() { return new Zo2DSImageRef(mFile); },
                                          [this](Zo2DSImageRef* ref) { KeepPart(mImageRefs, ref); });
    // If the image references broke off early, the stream does not stand at the start of the
    // colliders, so these are not attempted.
    if (complete) {
        stream.ReadList([this]() { return new Zo2DSCollider(mFile); },
                        [this](Zo2DSCollider* collider) { KeepPart(mColliders, collider); });
    }
}

void Zo2DSFrame::SaveBin(ZoStream* stream) {
    // The bounding is written ahead of the parts and LoadBin does not recompute it, so it has to
    // be brought up to date first. Saving can thus change the frame.
    if (!mBoundCustom) {
        mBounding = CalBounding();
    }
    ZoBinHelper::ExportValue(stream, mID);
    ZoBinHelper::ExportValue(stream, mName);
    ZoBinHelper::ExportValue(stream, mBounding);
    ZoBinHelper::ExportValue(stream, mBoundCustom);
    ZoBinHelper::ExportValue(stream, mAcceptScale);
    ZoBinHelper::ExportValue(stream, mMulLanguage);
    // The cast fixes the count at 32 bits in the file, whatever the width of size_t on the
    // platform.
    ZoBinHelper::ExportValue(stream, uint32_t(mImageRefs.size()));
    for (Zo2DSImageRef* ref : mImageRefs) {
        ref->SaveBin(stream);
    }
    ZoBinHelper::ExportValue(stream, uint32_t(mColliders.size()));
    for (Zo2DSCollider* collider : mColliders) {
        collider->SaveBin(stream);
    }
}

void Zo2DSFrame::Clone(Zo2DSAsset* sourceAsset) {
    Zo2DSFrame* source = ZoDynamicCast<Zo2DSFrame>(sourceAsset);
    // Without the test for itself, Clear below would delete the very parts that are to be copied.
    if (!source || source == this) {
        return;
    }
    mName = source->mName;
    mBounding = source->mBounding;
    mBoundCustom = source->mBoundCustom;
    mMulLanguage = source->mMulLanguage;
    mAcceptScale = source->mAcceptScale;
    Clear();
    for (Zo2DSImageRef* from : source->mImageRefs) {
        // The copies are built with this frame's file, not the source's, so a frame can be cloned
        // from one file into another.
        Zo2DSImageRef* ref = new Zo2DSImageRef(mFile);
        ref->Clone(from);
        mImageRefs.push_back(ref);
    }
    for (Zo2DSCollider* from : source->mColliders) {
        Zo2DSCollider* collider = new Zo2DSCollider(mFile);
        collider->Clone(from);
        mColliders.push_back(collider);
    }
}

namespace {
// Source size of the image of reference i; 0 and 0 without one.
void PartSize(const std::vector<Zo2DSImageRef*>& refs, size_t i, int32_t& w, int32_t& h) {
    // Both sizes are set before the early return, so a grid with missing parts adds 0 for them and
    // no caller reads an unset value.
    w = 0;
    h = 0;
    if (i >= refs.size()) {
        return;
    }
    if (Zo2DSImage* image = refs[i]->GetImage()) {
        w = image->mSrcW;
        h = image->mSrcH;
    }
}

// A rectangle with no width or no height counts as empty: left 0, top 0, right 0, bottom 5 is
// empty despite its height.
bool IsEmpty(const ZoRect& r) { return !(r.left < r.right) || !(r.top < r.bottom); }
}  // namespace

ZoRect Zo2DSFrame::CalBounding() const {
    ZoRect bound;
    if (mAcceptScale) {
        // The middle row gives the width and the middle column the height of the grid.
        int32_t w3, h3, w4, h4, w5, h5, w1, h1, w7, h7;
        // Parts are numbered 0 to 8 row by row, so 3, 4, 5 form the middle row and 1, 4, 7 the
        // middle column. Widths of 10, 50, 10 and heights of 8, 30, 8 give a rectangle from 0, 0
        // to 70, 46. The corner parts have no influence.
        PartSize(mImageRefs, 1, w1, h1);
        PartSize(mImageRefs, 3, w3, h3);
        PartSize(mImageRefs, 4, w4, h4);
        PartSize(mImageRefs, 5, w5, h5);
        PartSize(mImageRefs, 7, w7, h7);
        bound = ZoRect(0, 0, w3 + w4 + w5, h1 + h4 + h7);
    } else {
        for (Zo2DSImageRef* ref : mImageRefs) {
            const ZoRect r = ref->GetWorldBounding();
            // An empty bound is replaced rather than merged, so that its own coordinates do not
            // stretch the result. For example, (10, 10, 30, 30) joined with (20, 5, 50, 25) gives
            // (10, 5, 50, 30). The references of a multi-language frame are all included.
            if (IsEmpty(bound)) {
                bound = r;
            } else {
                bound.left = std::min(bound.left, r.left);
                bound.top = std::min(bound.top, r.top);
                bound.right = std::max(bound.right, r.right);
                bound.bottom = std::max(bound.bottom, r.bottom);
            }
        }
    }
    // The left and top edges are pulled to the origin when they lie beyond it: (10, 5, 50, 30)
    // becomes (0, 0, 50, 30), while a left edge of -5 stays. The right and bottom edges are not
    // adjusted.
    bound.left = std::min(bound.left, int32_t(0));
    bound.top = std::min(bound.top, int32_t(0));
    return bound;
}
