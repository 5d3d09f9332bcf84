#pragma once

#include <cstdint>

#include "KestrelWindow.h"
#include "ZoRectangle.h"

class Zo2DSFrame;

namespace VeyGame {

// The base of every page design: once its 640 x 960 portrait layout has loaded, it fits the
// page's "AdaptorPanel" or "FullAdaptorPanel" onto the screen, works out the spare margins above
// and below the design area, takes an optional full-screen background (the frame file named by
// the window's user text), hides the seasonal decorations and starts hidden. Main thread only.
class VeyWindow : public KestrelWindow {
public:
    static const ZoRTTI sRTTI;

    VeyWindow();
    ~VeyWindow() override;
    VeyWindow(const VeyWindow&) = delete;
    VeyWindow& operator=(const VeyWindow&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads a page layout into the desktop with factory and keeps it above the other pages; null
    // when there is no desktop or the layout cannot be loaded. The desktop owns the window.
    static ZoGUIWindow* LoadTopWindow(const char* layout, ZoGUIWindow* (*factory)());

    // The toolkit's loading, then the fitting. Designs call it before binding their children.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    void AdaptorSelf();
    void AdaptorChildren();
    void ProcessAdaptorChild(ZoGUIControl* panel, ZoRect rect);
    void ProcessFullAdaptorChild(ZoGUIControl* panel, ZoRect rect);
    // Stretches control vertically over rect (screen pixels) and re-places its children by name.
    void ProcessUserAlign(ZoGUIControl* control, ZoRect rect);
    // Draws the background frame (render-back handler of the window itself).
    void RenderSelfBg(ZoGUIEventArgs& args);

    int32_t GetTopMargin() const { return mTopMargin; }
    int32_t GetBottomMargin() const { return mBottomMargin; }
    bool IsAdapted() const { return mAdapted != 0; }
    const Zo2DSFrame* GetBackgroundFrame() const { return mBgFrame; }

protected:
    // Not owned: the frame file manager owns it.
    Zo2DSFrame* mBgFrame;
    // Spare screen pixels usable above and below the design area.
    int32_t mTopMargin;
    int32_t mBottomMargin;
    uint8_t mAdapted;

private:
    void ProcessChild(ZoGUIControl* panel, ZoRect rect, bool full);
};

}  // namespace VeyGame
