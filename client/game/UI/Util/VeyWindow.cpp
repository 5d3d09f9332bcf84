/*
 * Fits a page to the device screen when its children are loaded and draws its background frame
 * behind it. OnLoadChildren runs the set-up in order: margins from the spare screen height, the
 * background frame, the adaptor panels, then the render hook. ProcessChild fits a panel and its
 * children to the content area, and ProcessUserAlign stretches one marked subtree into the
 * margins, recursing by child name. Placement works in screen pixels and reads rectangles back
 * from the controls, so the order of moving, measuring and resizing matters.
 */
#include "VeyWindow.h"

#include <string>

#include "ControlAdaptor.h"
#include "DeviceAdaptor.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderUtil.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

const ZoRTTI VeyWindow::sRTTI("VeyWindow", &KestrelWindow::sRTTI);

namespace {

// A control's rectangle on the screen: absolute position and scaled size, truncated.
ZoRect ScreenRect(const ZoGUIControl* c) {
    const ZoVector2 size = c->mRenderSZ.ToReal(c->mAcceptSZLS);
    // The size is truncated before scaling and again after it: 101.9 at scale 1.5 gives 151, not
    // 152.
    const int32_t w = int32_t(float(int32_t(size.x)) * c->mScale.x);
    const int32_t h = int32_t(float(int32_t(size.y)) * c->mScale.y);
    const ZoVector2& abs = c->GetRenderRealPTAbs();
    return ZoRect(int32_t(abs.x), int32_t(abs.y), int32_t(abs.x) + w, int32_t(abs.y) + h);
}

}  // namespace

VeyWindow::VeyWindow() : mBgFrame(nullptr), mTopMargin(0), mBottomMargin(0), mAdapted(0) {}

VeyWindow::~VeyWindow() {}

ZoGUIWindow* VeyWindow::LoadTopWindow(const char* layout, ZoGUIWindow* (*factory)()) {
    if (ZoGUIDesktop::sInstance == nullptr) {
        return nullptr;
    }
    ZoGUIWindow* window = ZoGUIDesktop::sInstance->AddWindowFromFile(layout, factory);
    if (window != nullptr) {
        window->mAlwaysTop = true;
    }
    return window;
}

// The margins must be set before AdaptorChildren, because ProcessChild reads them. Without an
// adaptor they keep the constructor's zeros and the panels are left as loaded.
void VeyWindow::OnLoadChildren(ZoGUIEventArgs& args) {
    KestrelWindow::OnLoadChildren(args);
    // Every page starts hidden, without a hide event.
    mVisible = false;
    DeviceAdaptor* adaptor = ControlAdaptor::sAdaptor;
    if (adaptor != nullptr) {
        // Half the height that the scaled design leaves over. With 110 pixels left, spare is 55,
        // the top margin 38 and the bottom margin 33. Margins under 2 pixels, negative ones
        // included, count as none.
        const float spare =
            (float(adaptor->GetScreenHeight()) - float(ControlAdaptor::kDesignHeight) * adaptor->GetScale()) * 0.5f;
        mTopMargin = int32_t(spare * 0.7f);
        mBottomMargin = int32_t(spare * 0.6f);
        if (mTopMargin < 2) {
            mTopMargin = 0;
        }
        if (mBottomMargin < 2) {
            mBottomMargin = 0;
        }
    }
    AdaptorSelf();
    AdaptorChildren();
    Redraw();
    mAdapted = 1;
    RegisterCtrlHandler(ZoGUIEvent_RenderBack, this,
                        new ZoGUIEventHandlerMem<VeyWindow>(this, &VeyWindow::RenderSelfBg));
    for (const char* name : {"pic_snow", "pic_snow1", "pic_snow2"}) {
        // A layout may lack these names or use them for another control type; the null test covers
        // both. Unlike the page itself, a picture hidden here does get its hide event.
        ZoGUIPicture* snow = ZoDynamicCast<ZoGUIPicture>(RecChildByName(name));
        if (snow != nullptr && snow->mVisible) {
            snow->mVisible = false;
            ZoGUIEventArgs hidden(snow, 0, 0);
            snow->OnHide(hidden);
        }
    }
}

// Splits the window's user text into folder and file, the slash staying with the folder: "a/b/c"
// gives "a/b/" and "c". When there is no text, manager or file, mBgFrame stays null and
// RenderSelfBg draws nothing. The frame is borrowed from the frame file; the destructor does not
// release it.
void VeyWindow::AdaptorSelf() {
    if (mUserText.empty() || Zo2DSFrameFileMgr::sInstance == nullptr) {
        return;
    }
    const size_t slash = mUserText.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : mUserText.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? mUserText : mUserText.substr(slash + 1);
    const uint32_t id = Zo2DSFrameFileMgr::sInstance->GetFileID(folder, file, true);
    if (id == 0xFFFFFFFFu) {
        return;
    }
    Zo2DSFrameFile* frames = Zo2DSFrameFileMgr::sInstance->GetFile(id);
    mBgFrame = frames ? frames->GetFrame(0) : nullptr;
}

void VeyWindow::AdaptorChildren() {
    // Loops over a copy, so a change to mChildren during placement cannot upset the iteration.
    // Only direct children are looked at.
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        if (child->mName == "AdaptorPanel") {
            ProcessAdaptorChild(child, ZoRect(0, 0, 0, 0));
        } else if (child->mName == "FullAdaptorPanel") {
            ProcessFullAdaptorChild(child, ZoRect(0, 0, 0, 0));
        }
    }
}

void VeyWindow::ProcessAdaptorChild(ZoGUIControl* panel, ZoRect rect) { ProcessChild(panel, rect, false); }

void VeyWindow::ProcessFullAdaptorChild(ZoGUIControl* panel, ZoRect rect) { ProcessChild(panel, rect, true); }

// Only the left and top of rect count on entry; right and bottom are replaced by the design size.
// The panel takes the fitted content area, while its children are adapted from the design
// rectangle.
void VeyWindow::ProcessChild(ZoGUIControl* panel, ZoRect rect, bool full) {
    DeviceAdaptor* adaptor = ControlAdaptor::sAdaptor;
    if (panel == nullptr || adaptor == nullptr) {
        return;
    }
    const AdaptorRect& fitted = adaptor->GetContentRect();
    ControlAdaptor::SetRenderPosition(panel, ZoVector2(fitted.left, fitted.top));
    ControlAdaptor::SetRenderSize(panel, ZoVector2(fitted.right - fitted.left, fitted.bottom - fitted.top));
    rect.right = rect.left + ControlAdaptor::kDesignWidth;
    rect.bottom = rect.top + ControlAdaptor::kDesignHeight;
    const ControlList children = panel->mChildren;
    for (ZoGUIControl* child : children) {
        if (full) {
            ControlAdaptor::FullAdapotControl(child, rect);
        } else {
            ControlAdaptor::AdapotControl(child, rect);
        }
        // Testing the top margin is enough: the bottom one has the smaller factor, so it is zero
        // whenever the top one is. The child is measured after its adaptation: one spanning 100 to
        // 900 with margins 38 and 33 is stretched to 62 to 933.
        if (child->mName == "Extend_Adaptor" && mTopMargin > 0) {
            const ZoRect s = ScreenRect(child);
            ProcessUserAlign(child, ZoRect(s.left, s.top - mTopMargin, s.right, s.bottom + mBottomMargin));
        }
    }
}

// Moves control to the top of rect, a screen rectangle, and gives it that size, keeping its x:
// rect.left serves only for the width. Children with one of the four names below share out the
// gained height; others keep their offset and size.
void VeyWindow::ProcessUserAlign(ZoGUIControl* control, ZoRect rect) {
    if (control == nullptr) {
        return;
    }
    const float parentY = control->mParent ? control->mParent->GetRenderRealPTAbs().y : 0.0f;
    const float currentX = control->mRenderPT.ToReal(control->mAcceptPTLS).x;
    ControlAdaptor::SetRenderPosition(control, ZoVector2(currentX, float(rect.top) - parentY));
    // Measured after the move but before the resize, so extra is the height gained. For a target
    // of 62 to 933, a control 800 high now spans 62 to 862 and extra is 71.
    const ZoRect s = ScreenRect(control);
    const int32_t extra = (rect.bottom - rect.top) - (s.bottom - s.top);
    const ControlList children = control->mChildren;
    for (ZoGUIControl* c : children) {
        const ZoRect r = ScreenRect(c);
        if (c->mName == "Middle_Abs") {
            const float x = c->mRenderPT.ToReal(c->mAcceptPTLS).x;
            // Half the gain keeps the child centred, 35.5 lower in that example. It is only moved,
            // so its own children are not aligned by name.
            ControlAdaptor::SetRenderPosition(c, ZoVector2(x, float(r.top - s.top) + float(extra) * 0.5f));
        } else if (c->mName == "Bottom_Abs") {
            // Shifting by the whole gain, 71 in the example, keeps the distance to the bottom
            // edge.
            const int32_t shift = rect.bottom - s.bottom;
            ProcessUserAlign(c, ZoRect(r.left, r.top + shift, r.right, r.bottom + shift));
        } else if (c->mName == "Middle_Extend") {
            // The top stays and the child takes the whole gain, which the recursion passes on to
            // its own children.
            ProcessUserAlign(c, ZoRect(r.left, r.top, r.right, r.bottom + extra));
        } else if (c->mName == "All_Rel") {
            const int32_t height = s.bottom - s.top;
            // In a panel of no height the proportion is undefined: the child keeps its offset.
            const int32_t t =
                height != 0 ? rect.top + int32_t(float(r.top - s.top) / float(height) * float(rect.bottom - rect.top))
                            : rect.top + (r.top - s.top);
            ProcessUserAlign(c, ZoRect(r.left, t, r.right, t + r.bottom - r.top));
        }
    }
    // Resized last, so that the children above were measured in the old layout.
    ControlAdaptor::SetRenderSize(control, ZoVector2(float(rect.right - rect.left), float(rect.bottom - rect.top)));
}

void VeyWindow::RenderSelfBg(ZoGUIEventArgs&) {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    DeviceAdaptor* adaptor = ControlAdaptor::sAdaptor;
    if (!mDrawFrame || mBgFrame == nullptr || util == nullptr || adaptor == nullptr) {
        return;
    }
    Zo2DSRenderPool* back = BackPool();
    back->DelElement();
    util->SetCliped(false);
    // The current pool is kept and put back after drawing, so that later drawing does not land in
    // the back pool.
    Zo2DSRenderPool* former = util->GetRenderPool();
    util->SetRenderPool(back);
    ZoMatrix4x4 m = ZoMatrix4x4::Identity;
    // Scales the frame and puts its origin at the screen centre: with scale 1.5 on a screen 1000
    // wide, frame x 10 lands at 515.
    m.m[0] = adaptor->GetScale();
    m.m[5] = adaptor->GetScale();
    m.m[12] = float(adaptor->GetScreenWidth()) * 0.5f;
    m.m[13] = float(adaptor->GetScreenHeight()) * 0.5f;
    // Modulating by opaque white leaves the frame as it is.
    constexpr uint32_t kModulate = 1;
    util->DrawFrame(mBgFrame, m, GetRenderRealColor(), kModulate, 0, 0, 0);
    // The toolkit hands the back pool to the renderer right after this hook.
    util->SetRenderPool(former);
    util->SetCliped(true);
}

}  // namespace VeyGame
