#pragma once

#include <string>

#include "ZoGUIControl.h"

class ZoStream;
class ZoGUITemplateStore;

// The plain container control; base of the window, the desktop and the page. It adds the panel
// template store, which the page, the window and the tab page share.
class ZoGUIPanel : public ZoGUIControl {
public:
    static const ZoRTTI sRTTI;

    ZoGUIPanel();
    explicit ZoGUIPanel(ZoGUIWindow* window);
    ~ZoGUIPanel() override;

    const ZoRTTI* GetRTTI() const override;

    // A new panel (the factory's creator).
    static ZoGUIControl* NewControl();

    ControlList GetTemplateList() override;
    ZoGUIControl* AddTemplate() override;
    void DelTemplate() override;
    ZoGUIControl* GetTemplate(const std::string& name) override;

    // The panel template store.
    static ZoGUITemplateStore& sTemplateStore();
    static ZoGUIControl* sGetTemplate(const std::string& name);
    static void sDelTemplateList();
    static void sAllTemplateLoad();
    static bool sBinTemplateLoad(ZoStream* stream);
};

// One page of a swiper: a panel with a class of its own, using the panel templates.
class ZoGUIPage : public ZoGUIPanel {
public:
    static const ZoRTTI sRTTI;

    ZoGUIPage();
    ~ZoGUIPage() override;

    const ZoRTTI* GetRTTI() const override;

    // A new page (the factory's creator).
    static ZoGUIControl* NewControl();
};
