#pragma once

#include <string>

#include "ZoGUIControl.h"
#include "ZoGUITemplateStore.h"

class ZoStream;

// The class template members every control class with a template list of its own carries: the
// statics over Self::sTemplateStore() and the four template operations. Self is the class
// deriving from this one, Base its base control class.
template <class Self, class Base>
class ZoGUITemplated : public Base {
public:
    using Base::Base;

    ZoGUIControl::ControlList GetTemplateList() override { return Self::sTemplateStore().mSPList; }
    ZoGUIControl* AddTemplate() override { return Self::sTemplateStore().AddTemplate(this); }
    void DelTemplate() override { Self::sTemplateStore().DelTemplate(this); }
    ZoGUIControl* GetTemplate(const std::string& name) override { return Self::sGetTemplate(name); }

    static ZoGUIControl* sGetTemplate(const std::string& name) { return Self::sTemplateStore().GetTemplate(name); }
    static void sDelTemplateList() { Self::sTemplateStore().DelTemplateList(); }
    static void sAllTemplateLoad() { Self::sTemplateStore().AllTemplateLoad(); }
    static bool sBinTemplateLoad(ZoStream* stream) { return Self::sTemplateStore().BinTemplateLoad(stream); }
};
