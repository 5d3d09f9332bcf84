#pragma once

#include <cstdint>
#include <string>

#include "ZoGUIControl.h"
#include "ZoGUITemplated.h"

class ZoGUITemplateStore;

// A horizontal pager: its visible children are pages of the inner size side by side, the current
// one in view. Dragged by the finger (damped at both ends); a release past half the width or a
// quick flick slides to the neighbour, else back. Dots at the bottom show the pages.
class ZoGUISwiper : public ZoGUITemplated<ZoGUISwiper, ZoGUIControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUISwiper();
    ~ZoGUISwiper() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void OnRenderSZChanged(ZoGUIEventArgs& args) override;
    void UpdateSelf(float seconds) override;
    void RenderTail() override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    // Raise AnimPlay and AnimStop with the event id SwiperChanged for a page's slide.
    virtual void OnPlaySwiperAnim(ZoGUIEventArgs& args);
    virtual void OnStopSwiperAnim(ZoGUIEventArgs& args);

    // Raises SwiperChanged when page changes; slides over ten key frames when animate, else lays
    // out at the next update. page: 0 to the page count - 1.
    void SetCurrPage(long page, bool animate);
    // The number of visible children.
    long GetPageCount() const;

    ZoGUIFrameRef mCurrPageFrame;
    ZoGUIFrameRef mGrayPageFrame;
    int32_t mCurrPage;
    float mDragSum;
    float mDragTime;
    float mIdleTime;
    bool mCanMove;

private:
    // The four reasons to ignore the finger.
    bool Ignored(const ZoGUIControl* sender) const;
    // Inner width and height, and the left and top padding.
    int32_t InnerW() const;
    int32_t InnerH() const;
};
