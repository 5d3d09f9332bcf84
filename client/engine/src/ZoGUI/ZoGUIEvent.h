#pragma once

#include <cstdint>

#include "ZoBase.h"
#include "ZoVector2.h"

class ZoGUIControl;
class ZoGUIActorRef;

// The GUI's event ids; each name is that of its hook without the prefix OnEvent.
enum ZoGUIEventID : uint32_t {
    ZoGUIEvent_ChildAdd = 0x142,
    ZoGUIEvent_ChildDel = 0x143,
    ZoGUIEvent_Activate = 0x147,
    ZoGUIEvent_Deactive = 0x148,
    ZoGUIEvent_Show = 0x149,
    ZoGUIEvent_Hide = 0x150,
    ZoGUIEvent_RenderPTChanged = 0x153,
    ZoGUIEvent_ClientSZChanged = 0x154,
    ZoGUIEvent_RenderSZChanged = 0x155,
    ZoGUIEvent_ClientPDChanged = 0x156,
    ZoGUIEvent_RenderBack = 0x157,
    ZoGUIEvent_RenderFore = 0x158,
    ZoGUIEvent_RenderTail = 0x159,
    ZoGUIEvent_MouseDown = 0x301,
    ZoGUIEvent_MouseRise = 0x302,
    ZoGUIEvent_MouseDrag = 0x304,
    ZoGUIEvent_MouseClick = 0x308,
    ZoGUIEvent_GainFocus = 0x401,
    ZoGUIEvent_LostFocus = 0x402,
    ZoGUIEvent_GainCatch = 0x403,
    ZoGUIEvent_LostCatch = 0x404,
    ZoGUIEvent_DragItem = 0x501,
    ZoGUIEvent_DragOver = 0x503,
    ZoGUIEvent_DragDrop = 0x506,
    ZoGUIEvent_AnimPlay = 0x601,
    ZoGUIEvent_AnimStop = 0x602,
    ZoGUIEvent_AnimFire = 0x603,
    ZoGUIEvent_ButtonClick = 0x1101,
    ZoGUIEvent_ToggleClick = 0x1201,
    ZoGUIEvent_SwitchChanged = 0x1210,
    ZoGUIEvent_SliderChanged = 0x1211,
    ZoGUIEvent_SwiperChanged = 0x1212,
    ZoGUIEvent_RadioBoxChanged = 0x1301,
    ZoGUIEvent_CheckBoxChanged = 0x1401,
    ZoGUIEvent_EditBoxTextChanged = 0x1501,
    ZoGUIEvent_EditBoxEnter = 0x1502,
    ZoGUIEvent_ListBoxSelection = 0x1601,
    ZoGUIEvent_ListBoxItemShow = 0x1602,
    ZoGUIEvent_ListBoxHeadShow = 0x1603,
    ZoGUIEvent_ListBoxTailShow = 0x1604,
    ZoGUIEvent_VScrollChanged = 0x1901,
    ZoGUIEvent_HScrollChanged = 0x1902,
    ZoGUIEvent_ProgressChanged = 0x2201,
    ZoGUIEvent_ProgressDone = 0x2202,
    ZoGUIEvent_CameraDone = 0x2301,
};

// The arguments of every event. The parameter words are pointer-wide, because some events
// (ChildAdd, ChildDel, ListBoxItemShow) carry a control in them.
class ZoGUIEventArgs : public ZoBase {
public:
    ZoGUIEventArgs() = default;
    ZoGUIEventArgs(ZoGUIControl* sender, uintptr_t param1, uintptr_t param2)
        : mSender(sender), mParam1(param1), mParam2(param2) {}
    virtual ~ZoGUIEventArgs() = default;

    // The control the event is about; not owned.
    ZoGUIControl* mSender = nullptr;
    uintptr_t mParam1 = 0;
    uintptr_t mParam2 = 0;
};

// Focus and catch notices: the other control of the change (the new holder for a loss, the
// previous one for a gain; null when none).
class ZoGUIFocusEventArgs : public ZoGUIEventArgs {
public:
    ZoGUIFocusEventArgs(ZoGUIControl* sender, ZoGUIControl* other) : ZoGUIEventArgs(sender, 0, 0), mOther(other) {}

    ZoGUIControl* mOther = nullptr;
};

// A fire animation's events: the animation (owned by the sender) and the event id it is bound to.
class ZoGUIAnimEventArgs : public ZoGUIEventArgs {
public:
    ZoGUIAnimEventArgs() = default;
    ZoGUIAnimEventArgs(ZoGUIControl* sender, ZoGUIActorRef* anim, uint32_t eventID)
        : ZoGUIEventArgs(sender, 0, 0), mAnim(anim), mEventID(eventID) {}

    ZoGUIActorRef* mAnim = nullptr;
    uint32_t mEventID = 0;
};

// CameraDone: the camera control that raises it and the camera manager's code (0 a picture
// arrived, -1 the player cancelled the photo picker).
class ZoGUICameraEventArgs : public ZoGUIEventArgs {
public:
    ZoGUICameraEventArgs(ZoGUIControl* sender, int32_t errCode) : ZoGUIEventArgs(sender, 0, 0), mErrCode(errCode) {}

    int32_t mErrCode = 0;
};

// Touch events: the point in desktop pixels and relative to the control's absolute position.
class ZoGUIMouseEventArgs : public ZoGUIEventArgs {
public:
    explicit ZoGUIMouseEventArgs(ZoGUIControl* sender) : ZoGUIEventArgs(sender, 0, 0) {}

    ZoVector2 mPoint;
    ZoVector2 mLocalPoint;
};

// A callable taking event arguments.
class ZoGUIEventHandler {
public:
    virtual ~ZoGUIEventHandler() = default;
    virtual void operator()(ZoGUIEventArgs& args) = 0;
};

// A handler bound to an object of T and one of its members; does nothing when either is null.
template <class T>
class ZoGUIEventHandlerMem : public ZoGUIEventHandler {
public:
    using Member = void (T::*)(ZoGUIEventArgs&);

    ZoGUIEventHandlerMem(T* object, Member member) : mObject(object), mMember(member) {}

    void operator()(ZoGUIEventArgs& args) override {
        if (mObject && mMember) {
            (mObject->*mMember)(args);
        }
    }

    T* mObject;
    Member mMember;
};

// A deferred desktop message: run by the desktop after its next update.
class ZoGUIMsg : public ZoBase {
public:
    enum Type : uint32_t {
        kDelete = 0,
        kFocus = 1,
        kCatch = 2,
        kShow = 9,
        kHide = 10,
        kShowAnim = 11,
        kHideAnim = 12,
        kDeadAnim = 13,
    };

    ZoGUIMsg(ZoGUIControl* ctrl, uint32_t type, uint32_t param1, uint32_t param2)
        : mCtrl(ctrl), mType(type), mParam1(param1), mParam2(param2) {}

    // The target; the desktop clears it when the control is destroyed before the message runs.
    ZoGUIControl* mCtrl;
    uint32_t mType;
    uint32_t mParam1;
    uint32_t mParam2;
};
