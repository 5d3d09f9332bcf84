/*
 * Gives the panel its run-time type, its creator and one template store, and answers the control's
 * virtual template calls by forwarding them to that store. The static functions reach the same
 * store, so a template added through a panel is found by either route. The page supplies its own
 * type and creator but inherits the template handling.
 */
#include "ZoGUIPanel.h"

#include "ZoGUITemplateStore.h"

const ZoRTTI ZoGUIPanel::sRTTI("ZoGUIPanel", &ZoGUIControl::sRTTI);
const ZoRTTI ZoGUIPage::sRTTI("ZoGUIPage", &ZoGUIPanel::sRTTI);

ZoGUIPanel::ZoGUIPanel() = default;

ZoGUIPanel::ZoGUIPanel(ZoGUIWindow* window) : ZoGUIControl(window) {}

ZoGUIPanel::~ZoGUIPanel() = default;

const ZoRTTI* ZoGUIPanel::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIPanel::NewControl() { return new ZoGUIPanel(); }

ZoGUITemplateStore& ZoGUIPanel::sTemplateStore() {
    // Built on the first call, so it does not depend on the order in which other files' statics
    // are constructed.
    static ZoGUITemplateStore store("ZoGUIPanel", &ZoGUIPanel::NewControl);
    return store;
}

ZoGUIControl* ZoGUIPanel::sGetTemplate(const std::string& name) { return sTemplateStore().GetTemplate(name); }
void ZoGUIPanel::sDelTemplateList() { sTemplateStore().DelTemplateList(); }
void ZoGUIPanel::sAllTemplateLoad() { sTemplateStore().AllTemplateLoad(); }
bool ZoGUIPanel::sBinTemplateLoad(ZoStream* stream) { return sTemplateStore().BinTemplateLoad(stream); }

ZoGUIControl::ControlList ZoGUIPanel::GetTemplateList() { return sTemplateStore().mSPList; }
ZoGUIControl* ZoGUIPanel::AddTemplate() { return sTemplateStore().AddTemplate(this); }
void ZoGUIPanel::DelTemplate() { sTemplateStore().DelTemplate(this); }
ZoGUIControl* ZoGUIPanel::GetTemplate(const std::string& name) { return sGetTemplate(name); }

ZoGUIPage::ZoGUIPage() = default;

ZoGUIPage::~ZoGUIPage() = default;

const ZoRTTI* ZoGUIPage::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIPage::NewControl() { return new ZoGUIPage(); }
