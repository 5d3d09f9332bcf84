#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "ZoMatrix4x4.h"
#include "ZoObjectNEK.h"
#include "ZoProperty.h"
#include "ZoQuaternion.h"
#include "ZoTransform.h"
#include "ZoVector3.h"

class ZoNode;
class ZoRenderObject;
class ZoShaderProgram;

// A list of render objects, not owned.
using ZoRenderObjectList = std::list<ZoRenderObject*>;

// Every drawable thing: a named, numbered object with a parent, a visibility flag, a world and a
// local transform and the final matrix, rotation and scale computed from them and the parent's at
// Update, an optional scissor box, an optional program and up to five owned render properties.
// Final values combine as parent × world × local.
class ZoRenderObject : public ZoObjectNEK {
public:
    static const ZoRTTI sRTTI;

    ZoRenderObject();
    // Deletes the owned properties.
    ~ZoRenderObject() override;

    const ZoRTTI* GetRTTI() const override;

    // This object when its name is name, else null.
    virtual ZoRenderObject* GetObjectByName(const std::string& name);
    // Appends this object to out when its type record is exactly type (a base record does not match).
    virtual void GetObjectByType(const ZoRTTI* type, ZoRenderObjectList& out);
    // Copies the visible flag and both transforms (parts and matrices) from source, a render
    // object; nothing else. A dirty source transform is rebuilt first. Other sources are ignored.
    virtual void Clone(ZoObjectRef* source);
    // Recomputes the final values from the parent's last ones; seconds is not used here.
    virtual void Update(float seconds);
    // Draws the object; the base draws nothing.
    virtual void Render();

    void SetProgram(ZoShaderProgram* program) { mProgram = program; }
    ZoShaderProgram* GetProgram() const { return mProgram; }

    // Stores the parent. A non-null parent first takes this object out of the old parent's child
    // list (its first entry); it does not put it into the new parent's list, which is the caller's
    // business. Null only clears the pointer.
    void SetParent(ZoNode* parent);
    ZoNode* GetParent() const { return mParent; }

    void SetVisible(bool visible) { mVisible = visible; }
    bool IsVisible() const { return mVisible; }

    // Replaces the property of a slot, taking ownership and deleting the one it held (a property
    // given for no slot is deleted).
    void SetProperty(ZoProperty::Slot slot, ZoProperty* property);
    // The property of a slot (still owned by the object), or null.
    ZoProperty* GetProperty(ZoProperty::Slot slot) const {
        return slot < ZoProperty::kSlotCount ? mProperties[slot] : nullptr;
    }

    // Clip box in pixels.
    void SetScissorRect(int32_t x, int32_t y, int32_t width, int32_t height, bool on);
    int32_t GetScissorX() const { return mScissorX; }
    int32_t GetScissorY() const { return mScissorY; }
    int32_t GetScissorWidth() const { return mScissorWidth; }
    int32_t GetScissorHeight() const { return mScissorHeight; }
    bool IsScissor() const { return mScissorOn; }

    const ZoMatrix4x4& GetFinalMatrix() const { return mFinalMatrix; }
    const ZoQuaternion& GetFinalRotation() const { return mFinalRotation; }
    const ZoVector3& GetFinalScale() const { return mFinalScale; }

    ZoNode* mParent;
    bool mVisible;
    ZoShaderProgram* mProgram;
    // Owned; slot order alpha blending, culling, stencil, texture, depth.
    ZoProperty* mProperties[ZoProperty::kSlotCount];
    // Innermost transform. Whoever changes a part without a setter sets its dirty flag.
    ZoTransform mLocalTransform;
    // Transform between the parent and the local transform.
    ZoTransform mWorldTransform;
    ZoMatrix4x4 mFinalMatrix;
    ZoQuaternion mFinalRotation;
    ZoVector3 mFinalScale;
    int32_t mScissorX;
    int32_t mScissorY;
    int32_t mScissorWidth;
    int32_t mScissorHeight;
    bool mScissorOn;
};
