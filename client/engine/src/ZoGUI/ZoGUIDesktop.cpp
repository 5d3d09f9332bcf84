/*
 * Runs the root of the GUI: loads windows from layouts, hands the focus and catch roles from
 * control to control, orders the modal windows and holds back messages until the children have
 * updated. Update walks the children first, then runs the message queue, then deletes retired
 * place holders, so objects go after the walk that may still reach them. The control pointers kept
 * here own nothing. OnEventChildDel releases them with notices when a child is removed, while
 * ForgetControl clears them silently when a control is destroyed.
 */
#include "ZoGUIDesktop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "TextureManager.h"
#include "ZoConfig.h"
#include "ZoFileName.h"
#include "ZoGUILayoutCache.h"
#include "ZoGUIWindow.h"

const ZoRTTI ZoGUIDesktop::sRTTI("ZoGUIDesktop", &ZoGUIPanel::sRTTI);

ZoGUIDesktop* ZoGUIDesktop::sInstance = nullptr;

void ZoGUIDesktop::Init() {
    if (!sInstance) {
        sInstance = new ZoGUIDesktop();
    }
}

int ZoGUIDesktop::ShutDown() {
    // The pointer is cleared after the delete, so controls destroyed on the way can still reach
    // the desktop through sInstance.
    delete sInstance;
    sInstance = nullptr;
    return 0;
}

ZoGUIDesktop::ZoGUIDesktop() : mFocusCtrl(nullptr), mCatchCtrl(nullptr), mEventCtrl(nullptr) {
    mRenderSZ = ZoGUIUnitVec2::PositiveOne;
    mClientSZ = ZoGUIUnitVec2::PositiveOne;
    mAcceptPTLS = true;
    mAcceptSZLS = true;
    Refresh();
}

ZoGUIDesktop::~ZoGUIDesktop() {
    // The windows go while the desktop is whole: their destruction reports back here.
    mFocusCtrl = nullptr;
    mCatchCtrl = nullptr;
    mEventCtrl = nullptr;
    mModalList.clear();
    DelChildren();
    mMsgList.clear();
    // Retired holders have already left mChildren, so DelChildren did not reach them.
    DeleteRetiredHolders();
}

const ZoRTTI* ZoGUIDesktop::GetRTTI() const { return &sRTTI; }

ZoGUIWindow* ZoGUIDesktop::AddWindowFromFile(const std::string& path, WindowFactory factory) {
    ZoGUIWindow* window = factory ? factory() : new ZoGUIWindow();
    if (!window) {
        return nullptr;
    }
    bool loaded = false;
    if (ZoConfig::mBinaryLoad) {
        // A twin made from another version of the layout is not read: the layout itself is.
        ZoGUILayoutCache::Twin twin = ZoGUILayoutCache::Twin::kMissing;
        // For "a.xml" the twin asked for is "a.xml.bin". A body that is found decides alone: when
        // LoadBinBody refuses it, the layout is not tried. Without a body just kStale falls back
        // to the layout, and a missing twin counts as a failed load.
        const ZoGUILayoutCache::Bytes* body = ZoGUILayoutCache::Body(path + ".bin", &twin);
        loaded = body != nullptr ? window->LoadBinBody(body->data(), body->size())
                                 : twin == ZoGUILayoutCache::Twin::kStale && window->LoadXmlFile(path);
    } else {
        loaded = window->LoadXmlFile(path);
    }
    // LoadFailed is asked even after a successful read, as a child may have refused the window. It
    // has no parent yet, so a plain delete is enough.
    if (!loaded || window->LoadFailed()) {
        delete window;
        return nullptr;
    }
    // Added after loading, so OnChildAdd sees the loaded mVisible and mModal and can put the
    // window on the modal stack. Handlers of the add event still see the name the window had
    // before the next line.
    AddChild(window, true);
    window->mName = ZoFileNameHelper::SafeName(path);
    return window;
}

ZoGUIControl* ZoGUIDesktop::AddPlaceHolder(bool alwaysTop) {
    auto* holder = new ZoGUIControl();
    holder->mVisible = false;
    holder->mEnable = false;
    holder->mName = "PlaceHolder";
    // Listed before AddChild, so IsPlaceHolder already answers true for handlers that run during
    // the insertion.
    mPlaceHolders.push_back(holder);
    // Added before the flag is set, as a loaded window is.
    AddChild(holder, true);
    holder->mAlwaysTop = alwaysTop;
    return holder;
}

bool ZoGUIDesktop::IsPlaceHolder(const ZoGUIControl* control) const {
    return control != nullptr && std::find(mPlaceHolders.begin(), mPlaceHolders.end(), control) != mPlaceHolders.end();
}

bool ZoGUIDesktop::TakePlace(ZoGUIControl* holder, ZoGUIControl* window) {
    if (!IsPlaceHolder(holder) || window == nullptr || window->mParent != this || IsPlaceHolder(window)) {
        return false;
    }
    const bool same = window->mAlwaysTop == holder->mAlwaysTop;
    if (same) {
        // The list is edited directly, without AddChild or DelChild, so no add or delete event is
        // raised for the window. It goes in just before the holder, whose slot then disappears:
        // with holder H, [H, A, W] becomes [H, A], then [W, H, A], and [W, A] after
        // DelPlaceHolder.
        mChildren.remove(window);
        mChildren.insert(std::find(mChildren.begin(), mChildren.end(), holder), window);
    }
    DelPlaceHolder(holder);
    return same;
}

void ZoGUIDesktop::DelPlaceHolder(ZoGUIControl* holder) {
    if (!IsPlaceHolder(holder)) {
        return;
    }
    // Unlisting comes first: a second call for the same holder then stops at the test above, and
    // the holder cannot enter mRetiredHolders twice and be deleted twice.
    mPlaceHolders.erase(std::remove(mPlaceHolders.begin(), mPlaceHolders.end(), holder), mPlaceHolders.end());
    // Out of the window order at once, deleted once the frame's update is over: a page is often
    // built from inside an update, which walks a copy of the window list that still holds it.
    DelChild(holder, false);
    mRetiredHolders.push_back(holder);
}

void ZoGUIDesktop::DeleteRetiredHolders() {
    std::vector<ZoGUIControl*> retired;
    // The swap empties the member before the first delete, so a holder retired during these
    // deletes lands in a fresh list and waits for the next call.
    retired.swap(mRetiredHolders);
    for (ZoGUIControl* holder : retired) {
        delete holder;
    }
}

void ZoGUIDesktop::SetFocusCtrl(ZoGUIControl* control) {
    if (control == mFocusCtrl) {
        return;
    }
    ZoGUIControl* previous = mFocusCtrl;
    // Stored before the notices, so handlers that ask for the focus get the new control. If A has
    // both focus and catch and B takes the focus, A gets OnLostCatch, then OnLostFocus, and B gets
    // OnGainFocus last.
    mFocusCtrl = control;
    if (control != mCatchCtrl) {
        SetCatchCtrl(nullptr);
    }
    if (previous) {
        ZoGUIFocusEventArgs args(previous, control);
        previous->OnLostFocus(args);
    }
    if (control) {
        ZoGUIFocusEventArgs args(control, previous);
        control->OnGainFocus(args);
    }
}

void ZoGUIDesktop::SetCatchCtrl(ZoGUIControl* control) {
    if (control == mCatchCtrl) {
        return;
    }
    ZoGUIControl* previous = mCatchCtrl;
    mCatchCtrl = control;
    if (previous) {
        ZoGUIFocusEventArgs args(previous, control);
        previous->OnLostCatch(args);
    }
    if (control) {
        ZoGUIFocusEventArgs args(control, previous);
        control->OnGainCatch(args);
    }
    // The catch brings the focus along, while releasing it leaves the focus alone. The member is
    // tested, not the argument, because a handler may have changed it. As it is already set,
    // SetFocusCtrl finds both equal and does not release the catch again.
    if (mCatchCtrl) {
        SetFocusCtrl(mCatchCtrl);
    }
}

ZoGUIWindow* ZoGUIDesktop::GetModalTop() const { return mModalList.empty() ? nullptr : mModalList.back(); }

void ZoGUIDesktop::AddModalWnd(ZoGUIWindow* window) {
    if (!window) {
        return;
    }
    SetFocusCtrl(window);
    // Removing first keeps a window in the stack once: adding it again moves it to the top.
    mModalList.remove(window);
    window->BringToFront();
    mModalList.push_back(window);
}

void ZoGUIDesktop::DelModalWnd(ZoGUIWindow* window) {
    auto it = std::find(mModalList.begin(), mModalList.end(), window);
    if (it != mModalList.end()) {
        mModalList.erase(it);
    }
}

void ZoGUIDesktop::PostGUIMsg(const ZoGUIMsg& msg) { mMsgList.push_back(msg); }

void ZoGUIDesktop::ProcGUIMsg() {
    // By index, reading the list afresh: handlers may post more messages, which run in this pass.
    for (size_t i = 0; i < mMsgList.size(); ++i) {
        // A copy, since a handler that posts a message can make the vector reallocate and would
        // leave a reference dangling.
        const ZoGUIMsg msg = mMsgList[i];
        ZoGUIControl* control = msg.mCtrl;
        // ForgetControl nulls entries in place instead of erasing them, so the index of this loop
        // stays valid.
        if (!control) {
            continue;
        }
        switch (msg.mType) {
            case ZoGUIMsg::kDelete:
                // Detached from its parent before the delete. Later messages for the same control
                // are nulled as it is destroyed, so a delete followed by a show of one control
                // skips the show.
                if (control->mParent) {
                    control->mParent->DelChild(control, false);
                }
                delete control;
                break;
            case ZoGUIMsg::kFocus:
                SetFocusCtrl(control);
                break;
            case ZoGUIMsg::kCatch:
                SetCatchCtrl(control);
                break;
            case ZoGUIMsg::kShow:
                control->Show(true);
                break;
            case ZoGUIMsg::kHide:
                control->Hide(true);
                break;
            case ZoGUIMsg::kShowAnim:
                control->SetShowAnimPlay();
                break;
            case ZoGUIMsg::kHideAnim:
                control->SetHideAnimPlay();
                break;
            case ZoGUIMsg::kDeadAnim:
                control->SetDeadAnimPlay();
                break;
            default:
                break;
        }
    }
    mMsgList.clear();
}

// Clears the roles directly instead of through SetFocusCtrl and SetCatchCtrl, whose notices would
// call into a control that is being destroyed.
void ZoGUIDesktop::ForgetControl(ZoGUIControl* control) {
    for (ZoGUIMsg& msg : mMsgList) {
        if (msg.mCtrl == control) {
            msg.mCtrl = nullptr;
        }
    }
    if (mFocusCtrl == control) {
        mFocusCtrl = nullptr;
    }
    if (mCatchCtrl == control) {
        mCatchCtrl = nullptr;
    }
    if (mEventCtrl == control) {
        mEventCtrl = nullptr;
    }
    mPlaceHolders.erase(std::remove(mPlaceHolders.begin(), mPlaceHolders.end(), control), mPlaceHolders.end());
    // Only addresses are compared; nothing is asked of the control, whose derived part may already
    // be gone.
    mModalList.remove_if([control](const ZoGUIWindow* w) { return static_cast<const ZoGUIControl*>(w) == control; });
}

void ZoGUIDesktop::Update(float seconds) {
    ZoGUIPanel::Update(seconds);
    ProcGUIMsg();
    DeleteRetiredHolders();
}

void ZoGUIDesktop::Render() {
    // With a parent set, texture recording and the view cover are left as they are; just the
    // topmost desktop switches them.
    TextureManager* textures = mParent ? nullptr : TextureManager::sInstance;
    if (textures) {
        textures->SetRecording(true);
    }
    // What lies wholly under the last control drawn over the whole view opaquely is not drawn.
    if (!mParent) {
        sViewCover = mSkipCovered ? FindViewCover() : nullptr;
    }
    ZoGUIPanel::Render();
    if (!mParent) {
        // Cleared after each draw, so the pointer does not linger while its control could be
        // deleted.
        sViewCover = nullptr;
    }
    if (textures) {
        textures->SetRecording(false);
    }
}

void ZoGUIDesktop::OnChildAdd(ZoGUIEventArgs& args) {
    Invalid();
    // The event carries the child as an integer. A child that is no window, such as a place
    // holder, casts to null and just raises the event.
    ZoGUIWindow* window = ZoDynamicCast<ZoGUIWindow>(reinterpret_cast<ZoGUIControl*>(args.mParam1));
    if (window && window->mVisible && window->mModal) {
        AddModalWnd(window);
    }
    HandleEvent(ZoGUIEvent_ChildAdd, args);
}

void ZoGUIDesktop::OnChildDel(ZoGUIEventArgs& args) {
    Invalid();
    ZoGUIWindow* window = ZoDynamicCast<ZoGUIWindow>(reinterpret_cast<ZoGUIControl*>(args.mParam1));
    if (window && window->mVisible && window->mModal) {
        DelModalWnd(window);
    }
    HandleEvent(ZoGUIEvent_ChildDel, args);
}

void ZoGUIDesktop::OnEventChildDel(ZoGUIEventArgs& args) {
    ZoGUIControl* removed = reinterpret_cast<ZoGUIControl*>(args.mParam1);
    if (!removed) {
        return;
    }
    // Covers the whole removed subtree: taking out a window also takes the focus from an edit box
    // inside it, and the setters below let that box react, for instance by detaching from the
    // keyboard.
    auto inside = [removed](ZoGUIControl* c) { return c && (c == removed || removed->WasDescendant(c)); };
    if (inside(mCatchCtrl)) {
        SetCatchCtrl(nullptr);
    }
    if (inside(mFocusCtrl)) {
        SetFocusCtrl(nullptr);
    }
    if (inside(mEventCtrl)) {
        mEventCtrl = nullptr;
    }
}
