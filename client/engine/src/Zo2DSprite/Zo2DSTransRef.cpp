/*
 * Turns a sprite node's two-level placement into matrices, merges its drawing settings and stores
 * both as XML or binary. Drawing runs from Render through SubRender to CalFinalM, which refreshes
 * the local and world transforms and combines them with the parent's final matrix. A parent
 * therefore has to be calculated before its children, and Render keeps that order.
 * GetFinalBounding and MapToLocal use whatever final matrix the last CalFinalM left, while the
 * local and world bounds refresh their own transforms first.
 */
#include "Zo2DSTransRef.h"

#include <cmath>

#include "ZoBinHelper.h"
#include "ZoMathWrap.h"
#include "ZoQuaternion.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSTransRef::sRTTI("Zo2DSTransRef", &ZoNode::sRTTI);
const Zo2DSTransRef::RParam Zo2DSTransRef::RParam::Default;

// operator== is built on this, so a new RParam field has to be added here too, or settings that
// differ in it alone would compare equal.
bool Zo2DSTransRef::RParam::operator!=(const RParam& o) const {
    return mFilter != o.mFilter || mTexEnv != o.mTexEnv || mSrcBlend != o.mSrcBlend || mDstBlend != o.mDstBlend ||
           mColor != o.mColor || mOLInfo != o.mOLInfo || mClipX != o.mClipX || mClipY != o.mClipY ||
           mClipWidth != o.mClipWidth || mClipHeight != o.mClipHeight || mClipOn != o.mClipOn;
}

// Both changed flags start set, so the first CalFinalM pushes the placement into the transforms,
// including values loaded or assigned before it.
Zo2DSTransRef::Zo2DSTransRef(Zo2DSAssetFile* file)
    : Row(65535),
      Col(65535),
      LocalAngle(0.0f),
      WorldAngle(0.0f),
      LocalFlips(0),
      WorldFlips(0),
      LocalScale(1.0f, 1.0f, 1.0f),
      WorldScale(1.0f, 1.0f, 1.0f),
      Filter(0),
      TexEnv(0),
      SrcABM(0),
      DstABM(0),
      mClipX(0),
      mClipY(0),
      mClipWidth(0),
      mClipHeight(0),
      mClipOn(0),
      mLocalChanged(true),
      mWorldChanged(true),
      mFile(file) {}

Zo2DSTransRef::~Zo2DSTransRef() { mSceneParams.clear(); }

const ZoRTTI* Zo2DSTransRef::GetRTTI() const { return &sRTTI; }

void Zo2DSTransRef::AddSceneParam(const SParam& param) { mSceneParams.push_back(param); }

void Zo2DSTransRef::Update(float seconds) {
    for (ZoRenderObject* child : mChildren) {
        child->Update(seconds);
    }
}

void Zo2DSTransRef::Synch() {
    for (ZoRenderObject* child : mChildren) {
        // A child of another type is skipped together with everything below it.
        if (Zo2DSTransRef* ref = ZoDynamicCast<Zo2DSTransRef>(child)) {
            ref->Synch();
        }
    }
}

ZoRect Zo2DSTransRef::GetOrignBounding() { return ZoRect::Empty; }

bool Zo2DSTransRef::WasPointInside(int32_t, int32_t) { return false; }

// The final matrix is needed even though nothing is drawn here, because the children multiply
// theirs onto it. The parameters are not used at this level.
void Zo2DSTransRef::SubRender(const ZoMatrix4x4& matrix, const RParam&) { CalFinalM(matrix); }

void Zo2DSTransRef::Render() {
    // An invisible node returns before reaching its children, so the whole subtree stays undrawn
    // and keeps its earlier final matrices.
    if (!IsVisible()) {
        return;
    }
    RParam parameters = RParam::Default;
    parameters.mClipX = mScissorX;
    parameters.mClipY = mScissorY;
    parameters.mClipWidth = mScissorWidth;
    parameters.mClipHeight = mScissorHeight;
    parameters.mClipOn = mScissorOn;
    // Comes before the loop because each child's CalFinalM reads this node's final matrix.
    SubRender(ZoMatrix4x4::Identity, parameters);
    for (ZoRenderObject* child : mChildren) {
        child->SetScissorRect(mScissorX, mScissorY, mScissorWidth, mScissorHeight, mScissorOn);
        child->Render();
    }
}

void Zo2DSTransRef::Render(float alpha) {
    if (!IsVisible()) {
        return;
    }
    RParam parameters;
    parameters.mColor = ZoColor(1.0f, 1.0f, 1.0f, alpha);
    parameters.mTexEnv = 1;
    SubRender(ZoMatrix4x4::Identity, parameters);
    for (ZoRenderObject* child : mChildren) {
        child->Render();
    }
}

namespace {

// Steps shared by both levels: scale with flips, rotation, translation; each written only when it
// differs so that the matrix is rebuilt only after a real change.
void PushPlacement(ZoTransform& t, const ZoVector3& scale, uint8_t flips, float angle, const ZoVector3& trans) {
    // Mirroring is a negative scale: scale (2, 3) with flips 1 gives (-2, 3, 1), and with flips 3
    // gives (-2, -3, 1). The z scale is fixed at 1 whatever the field holds.
    const ZoVector3 s((flips & 1) ? -scale.x : scale.x, (flips & 2) ? -scale.y : scale.y, 1.0f);
    if (s != t.mScale) {
        t.SetScale(s);
    }
    ZoQuaternion q;
    // Degrees become radians here: an angle of 90 gives PI * 90 / 180 = PI / 2 about z.
    q.FmAxisAngle(0.0f, 0.0f, 1.0f, ZoMathWrap::PI * angle / 180.0f);
    if (q != t.mRotation) {
        t.SetRotation(q);
    }
    if (trans != t.mTranslation) {
        t.SetTranslation(trans);
    }
}

}  // namespace

void Zo2DSTransRef::CalLocalM() {
    if (!mLocalChanged) {
        return;
    }
    ZoTransform& t = mLocalTransform;
    // Scale and rotation have to be in the transform before its matrix is read below, since the
    // pivot correction is worked out from them. The translation set here is provisional and is
    // replaced when the pivot moves it.
    PushPlacement(t, LocalScale, LocalFlips, LocalAngle, LocalTrans);
    const ZoMatrix4x4& a = t.GetMatrix();
    // Turn and scale about the pivot instead of the origin: t' = t + P - A·P.
    const ZoVector3& p = LocalAnglePivot;
    // A·P uses only the 3x3 part of the matrix, which is stored by columns: m[0], m[4], m[8] form
    // the first row. The translation in m[12] to m[14] is left out.
    const ZoVector3 ap(a.m[0] * p.x + a.m[4] * p.y + a.m[8] * p.z, a.m[1] * p.x + a.m[5] * p.y + a.m[9] * p.z,
                       a.m[2] * p.x + a.m[6] * p.y + a.m[10] * p.z);
    // The correction keeps the pivot in place. With scale 2, pivot (10, 0, 0) and no translation,
    // A·P is (20, 0, 0) and moved is (-10, 0, 0), so the point x = 10 maps to 2 * 10 - 10 = 10. A
    // zero pivot leaves LocalTrans unchanged.
    const ZoVector3 moved = LocalTrans + p - ap;
    if (moved != t.mTranslation) {
        t.SetTranslation(moved);
    }
    mLocalChanged = false;
}

// Unlike the local level this applies no pivot, so the world rotation and scale act about the
// world level's own origin.
void Zo2DSTransRef::CalWorldM() {
    if (!mWorldChanged) {
        return;
    }
    PushPlacement(mWorldTransform, WorldScale, WorldFlips, WorldAngle, WorldTrans);
    mWorldChanged = false;
}

namespace {

// Quaternion product with components in the order w, x, y, z. The turn b applies first and then a,
// matching the matrix order in CalFinalM; two turns of 45 degrees about z combine into one of 90.
// Swapping the arguments would matter for turns about different axes.
ZoQuaternion Multiply(const ZoQuaternion& a, const ZoQuaternion& b) {
    return ZoQuaternion(a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w);
}

}  // namespace

void Zo2DSTransRef::CalFinalM(const ZoMatrix4x4& matrix) {
    // Both transforms are brought up to date first, because the lines below read their matrices,
    // rotations and scales directly.
    CalLocalM();
    CalWorldM();
    // The rightmost factor acts first: a point goes through the local placement, then the world
    // placement, then matrix.
    const ZoMatrix4x4 own = matrix * mWorldTransform * mLocalTransform.GetMatrix();
    ZoQuaternion rotation = Multiply(mWorldTransform.mRotation, mLocalTransform.mRotation);
    // Flips are part of this scale, since PushPlacement folded them in as negative factors.
    ZoVector3 scale = mWorldTransform.mScale * mLocalTransform.mScale;
    if (mParent) {
        // The parent's values are taken as they stand and not recalculated, so a parent that has
        // moved must have run its own CalFinalM before this.
        mFinalMatrix = mParent->GetFinalMatrix() * own;
        rotation = Multiply(mParent->GetFinalRotation(), rotation);
        scale = mParent->GetFinalScale() * scale;
    } else {
        mFinalMatrix = own;
    }
    mFinalRotation = rotation;
    mFinalScale = scale;
}

void Zo2DSTransRef::CalRParam(const RParam& p) {
    RParam& f = mFinalRParam;
    f.mColor = BColor * p.mColor;
    // Zero means "not set" here, so an ancestor can override a setting but cannot force it back to
    // zero. With p.mFilter 0 and Filter 2 the result is 2; with p.mFilter 1 it is 1.
    f.mFilter = p.mFilter ? p.mFilter : Filter;
    f.mTexEnv = p.mTexEnv ? p.mTexEnv : TexEnv;
    f.mSrcBlend = p.mSrcBlend ? p.mSrcBlend : SrcABM;
    f.mDstBlend = p.mDstBlend ? p.mDstBlend : DstABM;
    f.mOLInfo = p.mOLInfo.IsOn() ? p.mOLInfo : OLInfo;
    f.mClipX = p.mClipX ? p.mClipX : mClipX;
    f.mClipY = p.mClipY ? p.mClipY : mClipY;
    f.mClipWidth = p.mClipWidth ? p.mClipWidth : mClipWidth;
    f.mClipHeight = p.mClipHeight ? p.mClipHeight : mClipHeight;
    // mClipOn is a 16-bit number in the node but a bool in RParam, so any non-zero value counts as
    // on.
    f.mClipOn = p.mClipOn ? true : mClipOn != 0;
}

ZoRect Zo2DSTransRef::GetLocalBounding() {
    CalLocalM();
    const ZoRect rect = GetOrignBounding();
    return mLocalTransform.GetMatrix() * rect;
}

// Starts from the rectangle already boxed at the local level, so with rotation at both levels the
// result can be larger than the tightest box. Neither the parent nor the matrix passed to
// CalFinalM plays a part.
ZoRect Zo2DSTransRef::GetWorldBounding() {
    CalWorldM();
    const ZoRect rect = GetLocalBounding();
    return mWorldTransform.GetMatrix() * rect;
}

ZoRect Zo2DSTransRef::GetFinalBounding() { return mFinalMatrix * GetOrignBounding(); }

void Zo2DSTransRef::Clone(ZoObjectRef* source) {
    // The render object's part is copied before the cast, so a source that is not a Zo2DSTransRef
    // still passes that much on.
    ZoRenderObject::Clone(source);
    const Zo2DSTransRef* from = ZoDynamicCast<Zo2DSTransRef>(source);
    if (!from) {
        return;
    }
    mName = from->mName;
    Row = from->Row;
    Col = from->Col;
    mSceneParams = from->mSceneParams;
    LocalAngle = from->LocalAngle;
    WorldAngle = from->WorldAngle;
    LocalAnglePivot = from->LocalAnglePivot;
    WorldAnglePivot = from->WorldAnglePivot;
    LocalFlips = from->LocalFlips;
    WorldFlips = from->WorldFlips;
    LocalScale = from->LocalScale;
    WorldScale = from->WorldScale;
    LocalTrans = from->LocalTrans;
    WorldTrans = from->WorldTrans;
    // The placement fields were just overwritten, but the transforms still hold the old ones;
    // without the flags CalLocalM and CalWorldM would return early and keep them.
    mLocalChanged = true;
    mWorldChanged = true;
    Filter = from->Filter;
    TexEnv = from->TexEnv;
    SrcABM = from->SrcABM;
    DstABM = from->DstABM;
    BColor = from->BColor;
    OLInfo = from->OLInfo;
}

// The names are the stored format and have to match those in SaveXml. Name, cell, scene parameters
// and the own clip box are in neither the XML nor the binary form.
void Zo2DSTransRef::LoadXml(TiXmlNode* e) {
    ZoXmlHelper::ImportValue(e, "LocalAngle", LocalAngle);
    ZoXmlHelper::ImportValue(e, "WorldAngle", WorldAngle);
    ZoXmlHelper::ImportValue(e, "LocalAnglePivot", LocalAnglePivot);
    ZoXmlHelper::ImportValue(e, "WorldAnglePivot", WorldAnglePivot);
    ZoXmlHelper::ImportValue(e, "LocalFlips", LocalFlips);
    ZoXmlHelper::ImportValue(e, "WorldFlips", WorldFlips);
    ZoXmlHelper::ImportValue(e, "LocalScale", LocalScale);
    ZoXmlHelper::ImportValue(e, "WorldScale", WorldScale);
    ZoXmlHelper::ImportValue(e, "LocalTrans", LocalTrans);
    ZoXmlHelper::ImportValue(e, "WorldTrans", WorldTrans);
    ZoXmlHelper::ImportValue(e, "BColor", BColor);
    ZoXmlHelper::ImportValue(e, "Filter", Filter);
    ZoXmlHelper::ImportValue(e, "TexEnv", TexEnv);
    ZoXmlHelper::ImportValue(e, "SrcABM", SrcABM);
    ZoXmlHelper::ImportValue(e, "DstABM", DstABM);
    ZoXmlHelper::ImportValue(e, "OLInfo", OLInfo);
}

void Zo2DSTransRef::SaveXml(TiXmlNode* e) {
    ZoXmlHelper::ExportValue(e, "LocalAngle", LocalAngle);
    ZoXmlHelper::ExportValue(e, "WorldAngle", WorldAngle);
    ZoXmlHelper::ExportValue(e, "LocalAnglePivot", LocalAnglePivot);
    ZoXmlHelper::ExportValue(e, "WorldAnglePivot", WorldAnglePivot);
    ZoXmlHelper::ExportValue(e, "LocalFlips", LocalFlips);
    ZoXmlHelper::ExportValue(e, "WorldFlips", WorldFlips);
    ZoXmlHelper::ExportValue(e, "LocalScale", LocalScale);
    ZoXmlHelper::ExportValue(e, "WorldScale", WorldScale);
    ZoXmlHelper::ExportValue(e, "LocalTrans", LocalTrans);
    ZoXmlHelper::ExportValue(e, "WorldTrans", WorldTrans);
    ZoXmlHelper::ExportValue(e, "BColor", BColor);
    ZoXmlHelper::ExportValue(e, "Filter", Filter);
    ZoXmlHelper::ExportValue(e, "TexEnv", TexEnv);
    ZoXmlHelper::ExportValue(e, "SrcABM", SrcABM);
    ZoXmlHelper::ExportValue(e, "DstABM", DstABM);
    ZoXmlHelper::ExportValue(e, "OLInfo", OLInfo);
}

// No names are written, so position alone identifies a value. Adding, removing or moving a field
// here needs the same change in LoadBin, and existing binary data would no longer line up.
void Zo2DSTransRef::SaveBin(ZoStream* s) {
    ZoBinHelper::ExportValue(s, LocalAngle);
    ZoBinHelper::ExportValue(s, WorldAngle);
    ZoBinHelper::ExportValue(s, LocalAnglePivot);
    ZoBinHelper::ExportValue(s, WorldAnglePivot);
    ZoBinHelper::ExportValue(s, LocalFlips);
    ZoBinHelper::ExportValue(s, WorldFlips);
    ZoBinHelper::ExportValue(s, LocalScale);
    ZoBinHelper::ExportValue(s, WorldScale);
    ZoBinHelper::ExportValue(s, LocalTrans);
    ZoBinHelper::ExportValue(s, WorldTrans);
    ZoBinHelper::ExportValue(s, BColor);
    ZoBinHelper::ExportValue(s, Filter);
    ZoBinHelper::ExportValue(s, TexEnv);
    ZoBinHelper::ExportValue(s, SrcABM);
    ZoBinHelper::ExportValue(s, DstABM);
    ZoBinHelper::ExportValue(s, OLInfo);
}

// Mirrors SaveBin field by field; one step out of order would put the bytes of one field into
// another.
void Zo2DSTransRef::LoadBin(ZoStream* s) {
    ZoBinHelper::ImportValue(s, LocalAngle);
    ZoBinHelper::ImportValue(s, WorldAngle);
    ZoBinHelper::ImportValue(s, LocalAnglePivot);
    ZoBinHelper::ImportValue(s, WorldAnglePivot);
    ZoBinHelper::ImportValue(s, LocalFlips);
    ZoBinHelper::ImportValue(s, WorldFlips);
    ZoBinHelper::ImportValue(s, LocalScale);
    ZoBinHelper::ImportValue(s, WorldScale);
    ZoBinHelper::ImportValue(s, LocalTrans);
    ZoBinHelper::ImportValue(s, WorldTrans);
    ZoBinHelper::ImportValue(s, BColor);
    ZoBinHelper::ImportValue(s, Filter);
    ZoBinHelper::ImportValue(s, TexEnv);
    ZoBinHelper::ImportValue(s, SrcABM);
    ZoBinHelper::ImportValue(s, DstABM);
    ZoBinHelper::ImportValue(s, OLInfo);
}

namespace {

int32_t TruncToInt32(float value) {
    // NaN is tested first because it would fail both comparisons below and reach the cast, whose
    // result is undefined in C++ for NaN and out-of-range values.
    if (std::isnan(value)) return 0;
    // The bound is 2 to the power 31, which a float holds exactly, while INT32_MAX it cannot. Thus
    // 3e9 gives INT32_MAX, 3.9 gives 3 and -3.9 gives -3.
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

void Zo2DSTransRef::MapToLocal(int32_t x, int32_t y, int32_t& localX, int32_t& localY) const {
    const ZoMatrix4x4 inv = mFinalMatrix.GetInvert();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The point is taken at z = 0, so the terms with m[8] and m[9] drop out and m[12] and m[13]
    // add the translation. With a final matrix that scales by 2 and moves x by 10, x = 15 maps to
    // 2.5 and localX is 2.
    localX = TruncToInt32(inv.m[0] * fx + inv.m[4] * fy + inv.m[12]);
    localY = TruncToInt32(inv.m[1] * fx + inv.m[5] * fy + inv.m[13]);
}
