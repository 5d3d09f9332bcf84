/*
 * Holds the state shared by render objects and works out their final placement. Update combines
 * the local and world transforms with the parent's final values, which it reads as they stand, so
 * a parent must be updated before its children. Properties are owned slot by slot; the parent and
 * the program are only pointed to.
 */
#include "ZoRenderObject.h"

#include "ZoNode.h"
#include "ubxDebug.h"

const ZoRTTI ZoRenderObject::sRTTI("ZoRenderObject", &ZoObjectNEK::sRTTI);

namespace {

// Hamilton product a × b: the rotation b first, then a.
ZoQuaternion Multiply(const ZoQuaternion& a, const ZoQuaternion& b) {
    // Two quarter turns about z, each with w = z = 0.707, give w = 0.5 - 0.5 = 0 and z = 0.5 + 0.5
    // = 1, a half turn.
    return ZoQuaternion(a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w);
}

// Copies scale, rotation, translation and the matrix, leaving the copy clean.
void CopyTransform(ZoTransform& to, const ZoTransform& from) {
    to.mScale = from.mScale;
    to.mRotation = from.mRotation;
    to.mTranslation = from.mTranslation;
    to.mMatrix = from.GetMatrix();
    to.mDirty = false;
}

}  // namespace

ZoRenderObject::ZoRenderObject()
    : mParent(nullptr),
      mVisible(true),
      mProgram(nullptr),
      mProperties{nullptr, nullptr, nullptr, nullptr, nullptr},
      mFinalScale(1.0f, 1.0f, 1.0f),
      mScissorX(0),
      mScissorY(0),
      mScissorWidth(0),
      mScissorHeight(0),
      mScissorOn(false) {
    // The matrices start as the identity, so nothing is left to rebuild.
    mLocalTransform.mDirty = false;
    mWorldTransform.mDirty = false;
}

ZoRenderObject::~ZoRenderObject() {
    for (ZoProperty*& property : mProperties) {
        ZoDeleteThis(property);
        property = nullptr;
    }
}

const ZoRTTI* ZoRenderObject::GetRTTI() const { return &sRTTI; }

ZoRenderObject* ZoRenderObject::GetObjectByName(const std::string& name) { return mName == name ? this : nullptr; }

void ZoRenderObject::GetObjectByType(const ZoRTTI* type, ZoRenderObjectList& out) {
    // Compares addresses, so a derived class that did not override GetRTTI would match as its
    // base.
    if (GetRTTI() == type) {
        out.push_back(this);
    }
}

void ZoRenderObject::Clone(ZoObjectRef* source) {
    const ZoRenderObject* from = ZoDynamicCast<ZoRenderObject>(source);
    if (!from) {
        ubxLog("ZoRenderObject: Clone from an object that is no render object");
        return;
    }
    // The final matrix, rotation and scale are not copied and stay old until the next Update.
    mVisible = from->mVisible;
    CopyTransform(mLocalTransform, from->mLocalTransform);
    CopyTransform(mWorldTransform, from->mWorldTransform);
}

void ZoRenderObject::Update(float) {
    const ZoQuaternion own = Multiply(mWorldTransform.mRotation, mLocalTransform.mRotation);
    const ZoVector3 ownScale = mWorldTransform.mScale * mLocalTransform.mScale;
    if (mParent) {
        mFinalRotation = Multiply(mParent->mFinalRotation, own);
        mFinalScale = mParent->mFinalScale * ownScale;
    } else {
        mFinalRotation = own;
        mFinalScale = ownScale;
    }
    // GetMatrix rebuilds a dirty transform as translation × rotation × scale and clears the flag.
    const ZoMatrix4x4 ownMatrix = mWorldTransform.GetMatrix() * mLocalTransform.GetMatrix();
    mFinalMatrix = mParent ? mParent->mFinalMatrix * ownMatrix : ownMatrix;
}

void ZoRenderObject::Render() {}

void ZoRenderObject::SetParent(ZoNode* parent) {
    if (parent && mParent) {
        // Must run while mParent still names the old parent. Passing the present parent also
        // removes the entry, so the caller has to add it again.
        mParent->RemoveChildEntry(this);
    }
    mParent = parent;
}

void ZoRenderObject::SetProperty(ZoProperty::Slot slot, ZoProperty* property) {
    if (slot >= ZoProperty::kSlotCount) {
        ZoDeleteThis(property);
        return;
    }
    // Without this check, setting the property a slot already holds would delete it and keep a
    // dangling pointer. One property must not sit in two slots either, as each slot deletes what
    // it holds.
    if (mProperties[slot] == property) {
        return;
    }
    ZoDeleteThis(mProperties[slot]);
    mProperties[slot] = property;
}

void ZoRenderObject::SetScissorRect(int32_t x, int32_t y, int32_t width, int32_t height, bool on) {
    // Only recorded here; no GL scissor state changes.
    mScissorX = x;
    mScissorY = y;
    mScissorWidth = width;
    mScissorHeight = height;
    mScissorOn = on;
}
