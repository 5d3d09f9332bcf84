/*
 * Places one frame of a frame file on screen and keeps its drawing cached between calls. The
 * reference itself is two numbers, file index and frame ID, which GetFrame resolves through the
 * frame file manager. Whatever changes them ends in Synch, which rebuilds the image-reference
 * copies; SetMorph may then move the corners of those copies. SubRender draws the copies into the
 * render pool, or submits the pool again while mRedraw is false. Code that alters what is drawn
 * must therefore set mRedraw, as Synch, SetMorph, CalFinalM and CalRParam do.
 */
#include "Zo2DSFrameRef.h"

#include <tinyxml.h>

#include "Zo2DSCollider.h"
#include "Zo2DSFrame.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoMathWrap.h"
#include "ZoParticleSFX.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSFrameRef::sRTTI("Zo2DSFrameRef", &Zo2DSTransRef::sRTTI);

// Starts with mRedraw set, so the first SubRender that finds a frame to draw fills the still
// unused pool. mSpark must start as null because LoadSpark deletes the old effect before it makes
// a new one.
Zo2DSFrameRef::Zo2DSFrameRef(Zo2DSAssetFile* file)
    : Zo2DSTransRef(file),
      mFrameFile(kNone),
      mFrameID(kNone),
      mTime(0),
      mSmooth(false),
      mSpark(nullptr),
      mRedraw(true),
      mRenderPool(new Zo2DSRenderPool()) {}

Zo2DSFrameRef::~Zo2DSFrameRef() {
    for (Zo2DSImageRef* ref : mImageRefs) {
        delete ref;
    }
    mImageRefs.clear();
    delete mSpark;
    mSpark = nullptr;
    delete mRenderPool;
    mRenderPool = nullptr;
}

const ZoRTTI* Zo2DSFrameRef::GetRTTI() const { return &sRTTI; }

// The frame is looked up on each call and no pointer to it is kept, so the frame stays the
// property of its file. Callers have to handle null, which also covers the time before the manager
// exists.
Zo2DSFrame* Zo2DSFrameRef::GetFrame() const {
    if (mFrameFile == kNone || mFrameID == kNone || !Zo2DSFrameFileMgr::sInstance) {
        return nullptr;
    }
    Zo2DSFrameFile* file = Zo2DSFrameFileMgr::sInstance->GetFile(mFrameFile);
    return file ? file->GetFrame(mFrameID) : nullptr;
}

// The early return keeps more than time: a Synch here would overwrite morphed corners with the
// frame's own and make the cached drawing stale.
void Zo2DSFrameRef::SetFrame(uint32_t file, uint32_t id) {
    if (file == mFrameFile && id == mFrameID) {
        return;
    }
    mFrameFile = file;
    mFrameID = id;
    Synch();
}

// Synch runs at once so that copies made before the mark are dropped; later loads and clones find
// mIsKey set and make none.
void Zo2DSFrameRef::MarkAsKey() {
    mIsKey = true;
    Synch();
}

void Zo2DSFrameRef::Synch() {
    // The copies are what morphing moves and drawing draws; a key frame is only read for its frame,
    // transform and timing (the actor file's key frames held over 1 MB of copies in a level).
    Zo2DSFrame* frame = mIsKey ? nullptr : GetFrame();
    // A key frame and a reference without a frame both give n = 0, so the loops below empty the
    // list.
    const size_t n = frame ? frame->mImageRefs.size() : 0;
    while (mImageRefs.size() < n) {
        mImageRefs.push_back(new Zo2DSImageRef(nullptr));
    }
    // Which copies go does not matter, since those left are all cloned over below. Going from 5
    // copies to a frame with 3 image references deletes the first two, then refills the other
    // three in the frame's order.
    while (mImageRefs.size() > n) {
        delete mImageRefs.front();
        mImageRefs.erase(mImageRefs.begin());
    }
    if (frame) {
        for (size_t i = 0; i < n; ++i) {
            mImageRefs[i]->Clone(frame->mImageRefs[i]);
        }
    }
    mRedraw = true;
}

// Reads both ends from their frames and not from their copies, so from and to may be key frames,
// which have no copies. When either frame is missing the copies stay as they are.
void Zo2DSFrameRef::SetMorph(Zo2DSFrameRef* from, Zo2DSFrameRef* to, float t) {
    Zo2DSFrame* a = from ? from->GetFrame() : nullptr;
    Zo2DSFrame* b = to ? to->GetFrame() : nullptr;
    if (!a || !b) {
        return;
    }
    // The shortest of the three lists sets the limit: with 4 and 3 image references in the two
    // frames and 4 copies, only copies 0 to 2 can move.
    for (size_t i = 0; i < a->mImageRefs.size() && i < b->mImageRefs.size() && i < mImageRefs.size(); ++i) {
        const Zo2DSImageRef* ra = a->mImageRefs[i];
        const Zo2DSImageRef* rb = b->mImageRefs[i];
        // Corners are blended only when both ends are free-form; otherwise this copy keeps the
        // corners it already has.
        if (!ra->mFreedom || !rb->mFreedom) {
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            mImageRefs[i]->mPolyVtx[k] = ZoMathWrap::Lerp(ra->mPolyVtx[k], rb->mPolyVtx[k], t);
        }
    }
    mRedraw = true;
}

ZoRect Zo2DSFrameRef::GetOrignBounding() {
    Zo2DSFrame* frame = GetFrame();
    return frame ? frame->GetBounding() : ZoRect::Empty;
}

bool Zo2DSFrameRef::WasPointInside(int32_t x, int32_t y) {
    Zo2DSFrame* frame = GetFrame();
    if (!frame) {
        return false;
    }
    int32_t lx = 0;
    int32_t ly = 0;
    // The colliders are compared in the frame's own units, so the point is converted once here and
    // not each collider for each test.
    MapToLocal(x, y, lx, ly);
    for (const Zo2DSCollider* collider : frame->mColliders) {
        if (collider->mType == 0 && Holds(collider->mArea, lx, ly)) {
            return true;
        }
    }
    return false;
}

// The key mark is not copied. A plain reference cloned from a key frame therefore builds its own
// image-reference copies in Synch and can be drawn, while a key frame cloned from another stays
// without them.
void Zo2DSFrameRef::Clone(ZoObjectRef* sourceObject) {
    Zo2DSTransRef::Clone(sourceObject);
    Zo2DSFrameRef* source = ZoDynamicCast<Zo2DSFrameRef>(sourceObject);
    if (source && source != this) {
        mFrameFile = source->mFrameFile;
        mFrameID = source->mFrameID;
        mTime = source->mTime;
        mSmooth = source->mSmooth;
        mEvent = source->mEvent;
        mSound = source->mSound;
    }
    mRedraw = true;
    Synch();
}

void Zo2DSFrameRef::LoadSpark() {
    // A reload replaces the effect; the old one is ours to free.
    delete mSpark;
    // Cleared before the path test, because with an empty path the function returns here and must
    // not leave a pointer to the deleted effect.
    mSpark = nullptr;
    if (mGfxFile.empty()) {
        return;
    }
    mSpark = new ZoParticleSFX();
    mSpark->LoadFromXML(mGfxFile);
}

void Zo2DSFrameRef::LoadXml(TiXmlNode* node) {
    Zo2DSTransRef::LoadXml(node);
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    // The older form names the frame by Path, File and FrameID, the newer one by Resfile and
    // Frameid. The newer attributes are read last, so they win when an element holds both.
    std::string path;
    std::string file;
    ZoXmlHelper::ImportAttri(element, "Path", path);
    ZoXmlHelper::ImportAttri(element, "File", file);
    if ((!path.empty() || !file.empty()) && Zo2DSFrameFileMgr::sInstance) {
        mFrameFile = Zo2DSFrameFileMgr::sInstance->GetFileID(path, file, true);
    }
    ZoXmlHelper::ImportAttri(element, "FrameID", mFrameID);
    // Tested first so that an element without Resfile keeps the index found through Path and File.
    if (element->Attribute("Resfile")) {
        ZoXmlHelper::ImportFrame(element, "Resfile", mFrameFile);
    }
    ZoXmlHelper::ImportAttri(element, "Frameid", mFrameID);
    ZoXmlHelper::ImportValue(element, "Gfxfile", mGfxFile);
    ZoXmlHelper::ImportValue(element, "Time", mTime);
    ZoXmlHelper::ImportValue(element, "Event", mEvent);
    ZoXmlHelper::ImportValue(element, "Sound", mSound);
    ZoXmlHelper::ImportValue(element, "Smooth", mSmooth);
    // Both calls need the fields above: Synch the file index and frame ID, LoadSpark the effect
    // path.
    Synch();
    LoadSpark();
}

void Zo2DSFrameRef::SaveXml(TiXmlNode* node) {
    Zo2DSTransRef::SaveXml(node);
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportFrame(element, "Resfile", mFrameFile);
    ZoXmlHelper::ExportAttri(element, "Frameid", mFrameID);
    ZoXmlHelper::ExportValue(element, "Gfxfile", mGfxFile);
    ZoXmlHelper::ExportValue(element, "Time", mTime);
    ZoXmlHelper::ExportValue(element, "Event", mEvent);
    ZoXmlHelper::ExportValue(element, "Sound", mSound);
    ZoXmlHelper::ExportValue(element, "Smooth", mSmooth);
}

// The values carry no names, so their order is the format: LoadBin must read the same fields in
// the same order, after the base class part.
void Zo2DSFrameRef::SaveBin(ZoStream* stream) {
    Zo2DSTransRef::SaveBin(stream);
    ZoBinHelper::ExportFrame(stream, mFrameFile);
    ZoBinHelper::ExportValue(stream, mFrameID);
    ZoBinHelper::ExportValue(stream, mGfxFile);
    ZoBinHelper::ExportValue(stream, mTime);
    ZoBinHelper::ExportValue(stream, mEvent);
    ZoBinHelper::ExportValue(stream, mSound);
    ZoBinHelper::ExportValue(stream, mSmooth);
}

void Zo2DSFrameRef::LoadBin(ZoStream* stream) {
    Zo2DSTransRef::LoadBin(stream);
    ZoBinHelper::ImportFrame(stream, mFrameFile);
    ZoBinHelper::ImportValue(stream, mFrameID);
    ZoBinHelper::ImportValue(stream, mGfxFile);
    ZoBinHelper::ImportValue(stream, mTime);
    ZoBinHelper::ImportValue(stream, mEvent);
    ZoBinHelper::ImportValue(stream, mSound);
    ZoBinHelper::ImportValue(stream, mSmooth);
    Synch();
    LoadSpark();
}

// Compares the matrix before and after the base class has worked it out. The flag is only raised
// here, never lowered, so a change noted earlier is not lost before SubRender has drawn it.
void Zo2DSFrameRef::CalFinalM(const ZoMatrix4x4& matrix) {
    const ZoMatrix4x4 before = mFinalMatrix;
    Zo2DSTransRef::CalFinalM(matrix);
    if (mFinalMatrix != before) {
        mRedraw = true;
    }
}

void Zo2DSFrameRef::CalRParam(const RParam& parameters) {
    const RParam before = mFinalRParam;
    Zo2DSTransRef::CalRParam(parameters);
    if (mFinalRParam != before) {
        mRedraw = true;
    }
}

// In a multi-language frame the position of an image reference is its language number: with
// mGlobalLang at 2 only copy 2 is drawn, and a frame with just two image references draws nothing.
bool Zo2DSFrameRef::IsDrawn(const Zo2DSFrame* frame, size_t i) {
    return !frame->mMulLanguage || i == size_t(ZoConfig::mGlobalLang);
}

void Zo2DSFrameRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    // Both run before any return below, so the final values stay current and a change is still
    // noted in mRedraw when nothing is drawn this time.
    CalFinalM(matrix);
    CalRParam(parameters);
    Zo2DSFrame* frame = GetFrame();
    if (!frame || frame->mAcceptScale) {
        return;
    }
    // The pool still holds the last drawing, so submitting it is enough and the image references
    // are not visited.
    if (!mRedraw) {
        mRenderPool->AddElementToMgr();
        return;
    }
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (!util) {
        return;
    }
    // The old elements have to go before new ones are drawn, or the pool would hold both drawings.
    mRenderPool->DelElement();
    Zo2DSRenderPool* previous = util->GetRenderPool();
    // The image references draw into whichever pool is set in the utility; the previous one is put
    // back after the loops so that an enclosing drawing goes on in its own pool.
    util->SetRenderPool(mRenderPool);

    // The outline is drawn here only when the parent's parameters have none switched on. It comes
    // before the images, so that they are drawn over the shifted, single-coloured copies and leave
    // just the edge showing.
    if (OLInfo.IsOn() && !parameters.mOLInfo.IsOn()) {
        RParam silhouette = mFinalRParam;
        silhouette.mColor = mFinalRParam.mOLInfo.mColor;
        silhouette.mTexEnv = 3;
        const auto offsets = Zo2DSOLInfo::Offsets(float(OLInfo.mWidth));
        for (size_t i = 0; i < mImageRefs.size(); ++i) {
            if (!IsDrawn(frame, i)) {
                continue;
            }
            for (const ZoVector2& offset : offsets) {
                mImageRefs[i]->SubRender(Zo2DSOLInfo::Shift(mFinalMatrix, offset), silhouette);
            }
        }
    }
    for (size_t i = 0; i < mImageRefs.size(); ++i) {
        if (IsDrawn(frame, i)) {
            mImageRefs[i]->SubRender(mFinalMatrix, mFinalRParam);
        }
    }

    util->SetRenderPool(previous);
    // A drawing the pool reports as invalid leaves mRedraw set, so the next call draws it again
    // instead of submitting it as it is.
    mRedraw = mRenderPool->WasInvalid();
    mRenderPool->AddElementToMgr();
}
