#include "ZoGUIControl.h"

#include <algorithm>
#include <cmath>

#include "Zo2DSRenderPool.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIDesktop.h"
#include "ZoGUISound.h"
#include "ZoGUIWindow.h"
#include "ZoIDAllocator.h"

const ZoRTTI ZoGUIControl::sRTTI("ZoGUIControl", &ZoObjectNEK::sRTTI);

ZoGUIControl::ZoGUIControl() { Initialize(nullptr); }

ZoGUIControl::ZoGUIControl(ZoGUIWindow* window) { Initialize(window); }

void ZoGUIControl::Initialize(ZoGUIWindow* window) {
    mID = kInvalidID;
    mName.clear();
    mParent = nullptr;
    mControl.clear();
    mTemplate = false;
    mTemplateLink = false;
    mTemplateLinkCtrl.clear();
    mAlignHorz = 0;
    mAlignVert = 0;
    for (bool& dirty : mDirty) {
        dirty = true;
    }
    mScrollOffset = ZoVector2(0.0f, 0.0f);
    mClientSZ = ZoGUIUnitVec2::Zero;
    mRenderPT = ZoGUIUnitVec2::Zero;
    mRenderSZ = ZoGUIUnitVec2::Zero;
    mClientPD = ZoRect::Empty;
    mPivot = ZoVector2(0.0f, 0.0f);
    mScale = ZoVector2(1.0f, 1.0f);
    mAngle = ZoVector3(0.0f, 0.0f, 0.0f);
    mAlpha = 1.0f;
    mColor = ZoColor::White;
    mDrawAlign = 0;
    mDrawColor = false;
    mDrawFrame = true;
    mDrawInner = false;
    mEnable = true;
    mVisible = true;
    mAlwaysTop = false;
    mAcceptPTLS = false;
    mAcceptSZLS = false;
    mAcceptMove = false;
    mAcceptClip = true;
    mParentClip = false;
    mAcceptHits = true;
    mRedraw = true;
    mInvalid = true;
    mAutoChildren = false;
    mNoClick = false;
    mDragHorz = false;
    mDragVert = false;
    mFireAnimClip = false;
    mAnimData.Clear();
    for (uint16_t& id : mSFXID) {
        id = kNoSFX;
    }
    mGenerate = false;
    mModifiers = 0;
    mMemberArray = false;
    mMemberArrayIndex = 0;
    mBackPool = nullptr;
    mForePool = nullptr;
    mTailPool = nullptr;
    mAnimKeyCtrl = new ZoGUIActorKeyCtrlMove(this);
    mWindow = window;
    mFireAnimScale = 1.0f;
    mUserPointer = nullptr;
    mUserValue = 0;
}

ZoGUIControl::~ZoGUIControl() {
    delete mBackPool;
    delete mForePool;
    delete mTailPool;
    mBackPool = mForePool = mTailPool = nullptr;
    ZoDeleteThis(mAnimKeyCtrl);
    mAnimKeyCtrl = nullptr;
    DelFireAnimList();
    DelChildren();
    // Queued messages and input roles must not outlive their control.
    if (ZoGUIDesktop::sInstance && ZoGUIDesktop::sInstance != this) {
        ZoGUIDesktop::sInstance->ForgetControl(this);
    }
}

const ZoRTTI* ZoGUIControl::GetRTTI() const { return &sRTTI; }

// ---- Factory ----

std::map<std::string, ZoGUIControl::Creator>& ZoGUIControl::ControlFactoryMap() {
    static std::map<std::string, Creator> map;
    return map;
}

void ZoGUIControl::AddControlFactory(const char* name, Creator creator) {
    if (name) {
        ControlFactoryMap()[name] = creator;
    }
}

ZoGUIControl* ZoGUIControl::NewControl(const char* name) {
    if (!name) {
        return nullptr;
    }
    auto it = ControlFactoryMap().find(name);
    return it != ControlFactoryMap().end() && it->second ? it->second() : nullptr;
}

// ---- Templates ----

ZoGUIControl::ControlList ZoGUIControl::GetTemplateList() { return ControlList(); }
ZoGUIControl* ZoGUIControl::AddTemplate() { return nullptr; }
void ZoGUIControl::DelTemplate() {}
ZoGUIControl* ZoGUIControl::GetTemplate(const std::string&) { return nullptr; }

// ---- Refresh ----

void ZoGUIControl::Recalc() {
    for (bool& dirty : mDirty) {
        dirty = true;
    }
    Redraw();
}

void ZoGUIControl::Redraw() { mRedraw = true; }

void ZoGUIControl::Retext() { Redraw(); }

void ZoGUIControl::RecalcRecur() {
    Recalc();
    for (ZoGUIControl* child : mChildren) {
        child->RecalcRecur();
    }
}

void ZoGUIControl::Invalid() { mInvalid = true; }

void ZoGUIControl::Refresh() {
    UpdateInvalid();
    mInvalid = false;
}

// ---- Tree ----

void ZoGUIControl::InsertChild(ZoGUIControl* child, bool back) {
    if (child->mAlwaysTop) {
        if (!back) {
            mChildren.push_front(child);
            return;
        }
        // Just behind the last always-on-top child, searching from the back.
        auto it = mChildren.end();
        while (it != mChildren.begin()) {
            auto prev = std::prev(it);
            if ((*prev)->mAlwaysTop) {
                break;
            }
            it = prev;
        }
        mChildren.insert(it, child);
        return;
    }
    if (back) {
        mChildren.push_back(child);
        return;
    }
    auto it = std::find_if(mChildren.begin(), mChildren.end(), [](ZoGUIControl* c) { return !c->mAlwaysTop; });
    mChildren.insert(it, child);
}

void ZoGUIControl::AddChild(ZoGUIControl* child, bool back) {
    if (!child || child == this || child->mParent == this) {
        return;
    }
    if (child->mParent) {
        child->mParent->DelChild(child, false);
    }
    child->mParent = this;
    child->RecalcRecur();
    InsertChild(child, back);
    ZoGUIEventArgs args(this, reinterpret_cast<uintptr_t>(child), back ? 1 : 0);
    OnChildAdd(args);
}

void ZoGUIControl::DelChild(ZoGUIControl* child, bool destroy) {
    if (!child) {
        return;
    }
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end()) {
        return;
    }
    // Decided before ChildDel bubbles: the desktop releases the catch on that event, and a
    // control that is handling the touch must outlive the handler.
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    ZoGUIControl* catchCtrl = desktop ? desktop->GetCatchCtrl() : nullptr;
    const bool defer = destroy && catchCtrl && (catchCtrl == child || child->WasDescendant(catchCtrl));
    ZoGUIEventArgs args(this, reinterpret_cast<uintptr_t>(child), 0);
    OnChildDel(args);
    it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end()) {
        mChildren.erase(it);
    }
    child->mParent = nullptr;
    if (!destroy) {
        return;
    }
    if (defer && ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(child, ZoGUIMsg::kDelete, 0, 0));
    } else {
        delete child;
    }
}

void ZoGUIControl::DelChildren() {
    const ControlList copy = mChildren;
    for (ZoGUIControl* child : copy) {
        DelChild(child, true);
    }
}

ZoGUIControl* ZoGUIControl::RecChildByName(const std::string& name) const {
    for (ZoGUIControl* child : mChildren) {
        if (child->mName == name) {
            return child;
        }
        if (ZoGUIControl* found = child->RecChildByName(name)) {
            return found;
        }
    }
    return nullptr;
}

ZoGUIControl* ZoGUIControl::RecChildByID(uint32_t id) const {
    for (ZoGUIControl* child : mChildren) {
        if (child->mID == id) {
            return child;
        }
        if (ZoGUIControl* found = child->RecChildByID(id)) {
            return found;
        }
    }
    return nullptr;
}

bool ZoGUIControl::WasDescendant(const ZoGUIControl* control) const {
    for (const ZoGUIControl* c = control ? control->mParent : nullptr; c; c = c->mParent) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

ZoGUIWindow* ZoGUIControl::GetTopWindow() const {
    for (const ZoGUIControl* c = this; c; c = c->mParent) {
        if (ZoIsKindOf<ZoGUIWindow>(c)) {
            return const_cast<ZoGUIWindow*>(static_cast<const ZoGUIWindow*>(c));
        }
    }
    return nullptr;
}

void ZoGUIControl::BringToFront() {
    if (!mParent) {
        return;
    }
    mParent->mChildren.remove(this);
    mParent->InsertChild(this, false);
}

void ZoGUIControl::BringToBack() {
    if (!mParent) {
        return;
    }
    mParent->mChildren.remove(this);
    mParent->InsertChild(this, true);
}

void ZoGUIControl::ReqFocus() {
    if (ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(this, ZoGUIMsg::kFocus, 0, 0));
    }
}

// ---- Ids ----

ZoIDAllocator* ZoGUIControl::GetTopAllocator() const {
    ZoGUIWindow* window = GetTopWindow();
    return window ? window->mIDAllocator : nullptr;
}

void ZoGUIControl::SetIDRecur(ZoIDAllocator* allocator) {
    if (!allocator) {
        return;
    }
    if (mID == kInvalidID) {
        mID = allocator->AllocID();
    }
    for (ZoGUIControl* child : mChildren) {
        child->SetIDRecur(allocator);
    }
}

void ZoGUIControl::DelIDRecur(ZoIDAllocator* allocator) {
    if (!allocator) {
        return;
    }
    if (mID != kInvalidID) {
        allocator->FreeID(mID);
        mID = kInvalidID;
    }
    for (ZoGUIControl* child : mChildren) {
        child->DelIDRecur(allocator);
    }
}

// ---- Back frames ----

void ZoGUIControl::AddBackFrame(const ZoGUIFrameRefWrap& frame) {
    mBackFrames.push_back(frame);
    Redraw();
}

void ZoGUIControl::SetBackFrame(uint32_t index, const ZoGUIFrameRefWrap& frame) {
    if (index < mBackFrames.size()) {
        mBackFrames[index] = frame;
    }
    Redraw();
}

void ZoGUIControl::SetBackFrame(const ZoGUIFrameRef& frame) {
    mBackFrames.assign(1, ZoGUIFrameRefWrap(frame, ZoColor::White));
    Redraw();
}

void ZoGUIControl::DelBackFrameAll() {
    mBackFrames.clear();
    Redraw();
}

ZoGUIFrameRef ZoGUIControl::GetBackFrame() const {
    return mBackFrames.empty() ? ZoGUIFrameRef::Invalid : mBackFrames.front().mFrame;
}

// ---- Template link ----

void ZoGUIControl::SetTemplateLink(bool link) {
    mTemplateLink = link;
    for (ZoGUIControl* child : mChildren) {
        child->SetTemplateLink(link);
    }
}

void ZoGUIControl::DelTemplateLink() {
    mTemplateLink = false;
    mTemplateLinkCtrl.clear();
    for (ZoGUIControl* child : mChildren) {
        child->DelTemplateLink();
    }
}

// ---- Cloning ----

ZoGUIControl* ZoGUIControl::Clone(ZoGUIWindow*) {
    ZoGUIControl* clone = NewControl(GetRTTI()->GetName());
    if (!clone) {
        return nullptr;
    }
    clone->CloningProperty(this);
    clone->CloningChildren(this);
    return clone;
}

void ZoGUIControl::CloneFrom(ZoGUIControl* control) {
    if (!control || control == this) {
        return;
    }
    DelChildren();
    CloningProperty(control);
    CloningChildren(control);
}

void ZoGUIControl::CloningProperty(ZoGUIControl* control) {
    if (!control || control == this) {
        return;
    }
    mName = control->mName;
    mControl = control->mControl;
    mTemplateLink = control->mTemplateLink;
    mTemplateLinkCtrl = control->mTemplateLinkCtrl;
    mAlignHorz = control->mAlignHorz;
    mAlignVert = control->mAlignVert;
    mRenderPT = control->mRenderPT;
    mRenderSZ = control->mRenderSZ;
    mClientSZ = control->mClientSZ;
    mClientPD = control->mClientPD;
    mPivot = control->mPivot;
    mScale = control->mScale;
    mAngle = control->mAngle;
    mAlpha = control->mAlpha;
    mColor = control->mColor;
    mDrawAlign = control->mDrawAlign;
    mDrawColor = control->mDrawColor;
    mDrawFrame = control->mDrawFrame;
    mDrawInner = control->mDrawInner;
    mBackFrames = control->mBackFrames;
    mEnable = control->mEnable;
    mVisible = control->mVisible;
    mAlwaysTop = control->mAlwaysTop;
    mAcceptPTLS = control->mAcceptPTLS;
    mAcceptSZLS = control->mAcceptSZLS;
    mAcceptMove = control->mAcceptMove;
    mAcceptClip = control->mAcceptClip;
    mParentClip = control->mParentClip;
    mAcceptHits = control->mAcceptHits;
    mUserText = control->mUserText;
    mAnimData = control->mAnimData;
    mFireAnimClip = control->mFireAnimClip;
    for (int i = 0; i < kSFXCount; ++i) {
        mSFXFile[i] = control->mSFXFile[i];
        mSFXID[i] = control->mSFXID[i];
    }
    DelFireAnimList();
    for (ZoGUIActorRef* anim : control->mFireAnimList) {
        mFireAnimList.push_back(
            new ZoGUIActorRef(anim->mActorFile, anim->mActorID, anim->mFireEvent, anim->mDrawFrame));
    }
    Recalc();
}

void ZoGUIControl::CloningChildren(ZoGUIControl* control) {
    ZoGUIEventArgs args(this, 0, 0);
    OnLoadProperty(args);
    if (control && !mAutoChildren) {
        for (ZoGUIControl* source : control->mChildren) {
            ZoGUIControl* child = NewControl(source->GetRTTI()->GetName());
            if (!child) {
                continue;
            }
            child->CloningProperty(source);
            AddChild(child, true);
            child->CloningChildren(source);
        }
    }
    OnLoadChildren(args);
    UpdateInvalid();
    mInvalid = false;
}

// ---- Events ----

void ZoGUIControl::HandleEvent(unsigned long id, ZoGUIEventArgs& args) {
    if (args.mSender == this && id != ZoGUIEvent_Show && id != ZoGUIEvent_Hide) {
        PlayBoundAnims(uint32_t(id));
    }
    CallHook(id, args);
    if (mParent) {
        mParent->HandleEvent(id, args);
    }
}

void ZoGUIControl::CallHook(unsigned long id, ZoGUIEventArgs& args) {
    switch (id) {
        case ZoGUIEvent_ChildAdd:
            OnEventChildAdd(args);
            break;
        case ZoGUIEvent_ChildDel:
            OnEventChildDel(args);
            break;
        case ZoGUIEvent_Activate:
            OnEventActivate(args);
            break;
        case ZoGUIEvent_Deactive:
            OnEventDeactive(args);
            break;
        case ZoGUIEvent_Show:
            OnEventShow(args);
            break;
        case ZoGUIEvent_Hide:
            OnEventHide(args);
            break;
        case ZoGUIEvent_RenderPTChanged:
            OnEventRenderPTChanged(args);
            break;
        case ZoGUIEvent_ClientSZChanged:
            OnEventClientSZChanged(args);
            break;
        case ZoGUIEvent_RenderSZChanged:
            OnEventRenderSZChanged(args);
            break;
        case ZoGUIEvent_ClientPDChanged:
            OnEventClientPDChanged(args);
            break;
        case ZoGUIEvent_RenderBack:
            OnEventRenderBack(args);
            break;
        case ZoGUIEvent_RenderFore:
            OnEventRenderFore(args);
            break;
        case ZoGUIEvent_RenderTail:
            OnEventRenderTail(args);
            break;
        case ZoGUIEvent_MouseDown:
            OnEventMouseDown(args);
            break;
        case ZoGUIEvent_MouseRise:
            OnEventMouseRise(args);
            break;
        case ZoGUIEvent_MouseDrag:
            OnEventMouseDrag(args);
            break;
        case ZoGUIEvent_MouseClick:
            OnEventMouseClick(args);
            break;
        case ZoGUIEvent_GainFocus:
            OnEventGainFocus(args);
            break;
        case ZoGUIEvent_LostFocus:
            OnEventLostFocus(args);
            break;
        case ZoGUIEvent_GainCatch:
            OnEventGainCatch(args);
            break;
        case ZoGUIEvent_LostCatch:
            OnEventLostCatch(args);
            break;
        case ZoGUIEvent_DragItem:
            OnEventDragItem(args);
            break;
        case ZoGUIEvent_DragOver:
            OnEventDragOver(args);
            break;
        case ZoGUIEvent_DragDrop:
            OnEventDragDrop(args);
            break;
        case ZoGUIEvent_AnimPlay:
            OnEventAnimPlay(args);
            break;
        case ZoGUIEvent_AnimStop:
            OnEventAnimStop(args);
            break;
        case ZoGUIEvent_AnimFire:
            OnEventAnimFire(args);
            break;
        case ZoGUIEvent_ButtonClick:
            OnEventButtonClick(args);
            break;
        case ZoGUIEvent_ToggleClick:
            OnEventToggleClick(args);
            break;
        case ZoGUIEvent_SwitchChanged:
            OnEventSwitchChanged(args);
            break;
        case ZoGUIEvent_SliderChanged:
            OnEventSliderChanged(args);
            break;
        case ZoGUIEvent_SwiperChanged:
            OnEventSwiperChanged(args);
            break;
        case ZoGUIEvent_RadioBoxChanged:
            OnEventRadioBoxChanged(args);
            break;
        case ZoGUIEvent_CheckBoxChanged:
            OnEventCheckBoxChanged(args);
            break;
        case ZoGUIEvent_EditBoxTextChanged:
            OnEventEditBoxTextChanged(args);
            break;
        case ZoGUIEvent_EditBoxEnter:
            OnEventEditBoxEnter(args);
            break;
        case ZoGUIEvent_ListBoxSelection:
            OnEventListBoxSelection(args);
            break;
        case ZoGUIEvent_ListBoxItemShow:
            OnEventListBoxItemShow(args);
            break;
        case ZoGUIEvent_ListBoxHeadShow:
            OnEventListBoxHeadShow(args);
            break;
        case ZoGUIEvent_ListBoxTailShow:
            OnEventListBoxTailShow(args);
            break;
        case ZoGUIEvent_VScrollChanged:
            OnEventVScrollChanged(args);
            break;
        case ZoGUIEvent_HScrollChanged:
            OnEventHScrollChanged(args);
            break;
        case ZoGUIEvent_ProgressChanged:
            OnEventProgressChanged(args);
            break;
        case ZoGUIEvent_ProgressDone:
            OnEventProgressDone(args);
            break;
        case ZoGUIEvent_CameraDone:
            OnEventCameraDone(args);
            break;
        default:
            break;
    }
}

void ZoGUIControl::PlayBoundAnims(uint32_t eventID) {
    // A copy: an AnimPlay hook may change the list.
    const std::list<ZoGUIActorRef*> anims = mFireAnimList;
    for (ZoGUIActorRef* anim : anims) {
        if (anim->mFireEvent == eventID &&
            std::find(mFireAnimList.begin(), mFireAnimList.end(), anim) != mFireAnimList.end()) {
            ZoGUIAnimEventArgs args(this, anim, eventID);
            OnAnimPlay(args);
        }
    }
}

void ZoGUIControl::RegisterSounds() {
    for (int i = 0; i < kSFXCount; ++i) {
        if (!mSFXFile[i].empty()) {
            mSFXID[i] = ZoGUIRegisterSound(mSFXFile[i]);
        }
    }
}

void ZoGUIControl::OnLoadProperty(ZoGUIEventArgs&) {
    if (mID != kInvalidID) {
        ZoIDAllocator* allocator = GetTopAllocator();
        if (allocator && mID < allocator->mCount && !allocator->IsUsed(mID)) {
            allocator->mSlots[mID] = 1;
        }
    }
    if (mVisible) {
        PlayBoundAnims(ZoGUIEvent_Show);
    }
    Retext();
    RegisterSounds();
    ZoomByGlobalCoef();
}

void ZoGUIControl::OnLoadChildren(ZoGUIEventArgs&) {}

void ZoGUIControl::OnChildAdd(ZoGUIEventArgs& args) {
    mInvalid = true;
    ZoGUIControl* child = reinterpret_cast<ZoGUIControl*>(args.mParam1);
    if (!mAutoChildren && child) {
        child->SetIDRecur(GetTopAllocator());
    }
    HandleEvent(ZoGUIEvent_ChildAdd, args);
}

void ZoGUIControl::OnChildDel(ZoGUIEventArgs& args) {
    mInvalid = true;
    ZoGUIControl* child = reinterpret_cast<ZoGUIControl*>(args.mParam1);
    if (!mAutoChildren && child) {
        child->DelIDRecur(GetTopAllocator());
    }
    HandleEvent(ZoGUIEvent_ChildDel, args);
}

void ZoGUIControl::OnActivate(ZoGUIEventArgs& args) {
    RecalcRecur();
    HandleEvent(ZoGUIEvent_Activate, args);
}

void ZoGUIControl::OnDeactive(ZoGUIEventArgs& args) {
    RecalcRecur();
    HandleEvent(ZoGUIEvent_Deactive, args);
}

void ZoGUIControl::OnShow(ZoGUIEventArgs& args) {
    ZoGUIPlaySound(mSFXID[kSFXShow]);
    HandleEvent(ZoGUIEvent_Show, args);
}

void ZoGUIControl::OnHide(ZoGUIEventArgs& args) {
    ZoGUIPlaySound(mSFXID[kSFXHide]);
    HandleEvent(ZoGUIEvent_Hide, args);
}

void ZoGUIControl::OnRenderPTChanged(ZoGUIEventArgs& args) {
    RecalcRecur();
    HandleEvent(ZoGUIEvent_RenderPTChanged, args);
}

void ZoGUIControl::OnClientSZChanged(ZoGUIEventArgs& args) {
    RecalcRecur();
    HandleEvent(ZoGUIEvent_ClientSZChanged, args);
}

void ZoGUIControl::OnRenderSZChanged(ZoGUIEventArgs& args) {
    RecalcRecur();
    HandleEvent(ZoGUIEvent_RenderSZChanged, args);
}

void ZoGUIControl::OnClientPDChanged(ZoGUIEventArgs& args) {
    Redraw();
    mInvalid = true;
    HandleEvent(ZoGUIEvent_ClientPDChanged, args);
}

void ZoGUIControl::OnGainFocus(ZoGUIEventArgs& args) { HandleEvent(ZoGUIEvent_GainFocus, args); }
void ZoGUIControl::OnLostFocus(ZoGUIEventArgs& args) { HandleEvent(ZoGUIEvent_LostFocus, args); }
void ZoGUIControl::OnGainCatch(ZoGUIEventArgs& args) { HandleEvent(ZoGUIEvent_GainCatch, args); }

void ZoGUIControl::OnLostCatch(ZoGUIEventArgs& args) {
    mDragHorz = false;
    mDragVert = false;
    if (ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->SetEventCtrl(nullptr);
    }
    HandleEvent(ZoGUIEvent_LostCatch, args);
}

void ZoGUIControl::OnMouseDown(ZoGUIMouseEventArgs& args) {
    mDownPoint = mPrevPoint = mCurrPoint = args.mPoint;
    SetDownAnimPlay();
    ZoGUIPlaySound(mSFXID[kSFXDown]);
    HandleEvent(ZoGUIEvent_MouseDown, args);
}

void ZoGUIControl::OnMouseDrag(ZoGUIMouseEventArgs& args) {
    mPrevPoint = mCurrPoint;
    mCurrPoint = args.mPoint;
    if (std::abs(mCurrPoint.x - mDownPoint.x) > kDragThreshold) {
        mDragHorz = true;
    }
    if (std::abs(mCurrPoint.y - mDownPoint.y) > kDragThreshold) {
        mDragVert = true;
    }
    if (mDragHorz || mDragVert) {
        HandleEvent(ZoGUIEvent_MouseDrag, args);
    }
}

void ZoGUIControl::OnMouseRise(ZoGUIMouseEventArgs& args) {
    SetRiseAnimPlay();
    ZoGUIPlaySound(mSFXID[kSFXRise]);
    HandleEvent(ZoGUIEvent_MouseRise, args);
    if (mNoClick) {
        mNoClick = false;
        return;
    }
    if (ZoGUIDesktop::sInstance && ZoGUIDesktop::sInstance->GetEventCtrl()) {
        return;
    }
    if (HitTest(args.mPoint)) {
        OnMouseClick(args);
    }
}

void ZoGUIControl::OnMouseClick(ZoGUIMouseEventArgs& args) { HandleEvent(ZoGUIEvent_MouseClick, args); }
void ZoGUIControl::OnDragItem(ZoGUIEventArgs& args) { HandleEvent(ZoGUIEvent_DragItem, args); }
void ZoGUIControl::OnDragOver(ZoGUIEventArgs& args) { HandleEvent(ZoGUIEvent_DragOver, args); }
void ZoGUIControl::OnDragDrop(ZoGUIEventArgs& args) { HandleEvent(ZoGUIEvent_DragDrop, args); }
void ZoGUIControl::OnAnimFire(ZoGUIAnimEventArgs& args) { HandleEvent(ZoGUIEvent_AnimFire, args); }

void ZoGUIControl::OnAnimPlay(ZoGUIAnimEventArgs& args) {
    if (ZoGUIActorRef* anim = args.mAnim) {
        if (anim->WasPlay()) {
            return;
        }
        anim->Reset();
        anim->mPlay = true;
        if (mDrawFrame != anim->mDrawFrame) {
            mDrawFrame = anim->mDrawFrame;
            Redraw();
        }
    }
    HandleEvent(ZoGUIEvent_AnimPlay, args);
}

void ZoGUIControl::OnAnimStop(ZoGUIAnimEventArgs& args) {
    if (args.mAnim) {
        if (args.mEventID == ZoGUIEvent_Hide && mVisible) {
            mVisible = false;
            ZoGUIEventArgs hide(this, 0, 0);
            OnHide(hide);
        }
        if (!mDrawFrame) {
            mDrawFrame = true;
            Redraw();
        }
    }
    HandleEvent(ZoGUIEvent_AnimStop, args);
}

// ---- Fire animations ----

void ZoGUIControl::AddFireAnim(ZoGUIActorRef* anim) {
    if (!anim || std::find(mFireAnimList.begin(), mFireAnimList.end(), anim) != mFireAnimList.end()) {
        return;
    }
    mFireAnimList.push_back(anim);
}

void ZoGUIControl::DelFireAnimList() {
    std::list<ZoGUIActorRef*> anims;
    anims.swap(mFireAnimList);
    for (ZoGUIActorRef* anim : anims) {
        anim->DeleteThis();
    }
}
