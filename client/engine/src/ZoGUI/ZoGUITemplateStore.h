#pragma once

#include <string>

#include "ZoGUIControl.h"

class ZoStream;

// The templates of one control class: the live ones in load order and those withdrawn by
// DelTemplate, kept alive until the store is cleared. Both lists own their controls. Every class
// with templates keeps one store; classes without a list of their own use another class's.
class ZoGUITemplateStore {
public:
    // className: the class's type-record name (a literal); creator makes a control of the class.
    ZoGUITemplateStore(const char* className, ZoGUIControl::Creator creator);
    ~ZoGUITemplateStore();
    ZoGUITemplateStore(const ZoGUITemplateStore&) = delete;
    ZoGUITemplateStore& operator=(const ZoGUITemplateStore&) = delete;

    const char* GetClassName() const { return mClassName; }

    // The first live template named name, or null.
    ZoGUIControl* GetTemplate(const std::string& name) const;
    // Deletes every template of both lists.
    void DelTemplateList();
    // Reloads from the class's ".zoMap" list under ZoConfig::mGUITemplatePath + "Template/<class>/";
    // list entries are template file paths taken as they stand. Files that do not load, or lack an
    // element named by the class, are skipped.
    void AllTemplateLoad();
    // Reloads the class's section of the binary template file: a count, then each template's
    // properties and children. Templates are made one at a time as their bytes arrive. False at
    // the first short read or unknown class; the store is then left empty.
    bool BinTemplateLoad(ZoStream* stream);
    // Writes the class's section of the binary template file.
    void BinTemplateSave(ZoStream* stream) const;
    // A clone of source made a template at position zero, unless a template of that name exists
    // (then null).
    ZoGUIControl* AddTemplate(ZoGUIControl* source);
    // Moves a live template to the withdrawn list; anything else is ignored.
    void DelTemplate(ZoGUIControl* control);

    ZoGUIControl::ControlList mSPList;
    ZoGUIControl::ControlList mDPList;

private:
    const char* mClassName;
    ZoGUIControl::Creator mCreator;
};
