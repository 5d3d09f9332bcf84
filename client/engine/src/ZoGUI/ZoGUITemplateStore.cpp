/*
 * Loads, saves, finds and retires the template controls of one class, which the store owns.
 * Templates come from XML files named in a list, from a section of a binary stream, or from
 * cloning a control. Either load clears the store first, so pointers handed out earlier are
 * invalid afterwards. DelTemplate instead moves a control from mSPList to mDPList, where lookups
 * no longer find it but existing pointers still work.
 */
#include "ZoGUITemplateStore.h"

#include <algorithm>
#include <vector>

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoGUILib.h"
#include "ZoXmlFile.h"

ZoGUITemplateStore::ZoGUITemplateStore(const char* className, ZoGUIControl::Creator creator)
    : mClassName(className), mCreator(creator) {}

ZoGUITemplateStore::~ZoGUITemplateStore() { DelTemplateList(); }

ZoGUIControl* ZoGUITemplateStore::GetTemplate(const std::string& name) const {
    // Has to precede the search, since a lookup can come before anything else has asked for the
    // templates.
    ZoGUILib::EnsureTemplates();
    for (ZoGUIControl* control : mSPList) {
        if (control->mName == name) {
            return control;
        }
    }
    return nullptr;
}

void ZoGUITemplateStore::DelTemplateList() {
    ZoGUIControl::ControlList live;
    ZoGUIControl::ControlList withdrawn;
    // Both lists are emptied before anything is deleted, so a destructor that reaches back into
    // this store meets no half-deleted entries.
    live.swap(mSPList);
    withdrawn.swap(mDPList);
    for (ZoGUIControl* control : live) {
        delete control;
    }
    for (ZoGUIControl* control : withdrawn) {
        delete control;
    }
}

void ZoGUITemplateStore::AllTemplateLoad() {
    DelTemplateList();
    // No separator is added after mGUITemplatePath, so it must end with one. For ZoGUITab the list
    // is "Template/ZoGUITab/ZoGUITab.zoMap" below that path.
    const std::string folder = ZoConfig::mGUITemplatePath + "Template/" + mClassName + "/";
    const std::string listFile = folder + mClassName + ".zoMap";
    std::vector<std::string> paths;
    TiXmlDocument list;
    if (ZoXmlLoadFile(list, listFile)) {
        TiXmlElement* root = list.FirstChildElement("TempList");
        for (TiXmlElement* item = root ? root->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
            // An element without text yields null, which must not become a std::string.
            if (item->GetText()) {
                paths.push_back(item->GetText());
            }
        }
    }
    // Without a list the folder would be listed; this platform offers no listing, so a class
    // without a list has no templates.
    for (const std::string& path : paths) {
        TiXmlDocument document;
        if (!ZoXmlLoadFile(document, path)) {
            continue;
        }
        TiXmlElement* element = document.FirstChildElement(mClassName);
        if (!element) {
            continue;
        }
        ZoGUIControl* control = mCreator();
        if (!control) {
            continue;
        }
        control->LoadXmlProperty(element);
        control->LoadXmlChildren(element);
        mSPList.push_back(control);
    }
}

bool ZoGUITemplateStore::BinTemplateLoad(ZoStream* stream) {
    DelTemplateList();
    uint32_t count = 0;
    if (!stream || !ZoBinHelper::ImportValue(stream, count)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        ZoGUIControl* control = mCreator();
        if (!control) {
            DelTemplateList();
            return false;
        }
        const bool ok = control->LoadBinProperty(stream) && control->LoadBinChildren(stream);
        // Stored before the result is checked, so that DelTemplateList also frees the control
        // whose read failed.
        mSPList.push_back(control);
        if (!ok) {
            DelTemplateList();
            return false;
        }
    }
    return true;
}

// Writes live templates only, properties before children, as BinTemplateLoad reads them. The class
// name is not written, so sections must be read back by stores of the same class.
void ZoGUITemplateStore::BinTemplateSave(ZoStream* stream) const {
    ZoGUILib::EnsureTemplates();
    ZoBinHelper::ExportValue(stream, uint32_t(mSPList.size()));
    for (ZoGUIControl* control : mSPList) {
        control->SaveBinProperty(stream);
        control->SaveBinChildren(stream);
    }
}

// The source is left as it was; the returned clone belongs to the store. Withdrawn templates do
// not count as duplicates, so a name is free again after DelTemplate.
ZoGUIControl* ZoGUITemplateStore::AddTemplate(ZoGUIControl* source) {
    if (!source || GetTemplate(source->mName)) {
        return nullptr;
    }
    ZoGUIControl* clone = source->Clone(nullptr);
    if (!clone) {
        return nullptr;
    }
    clone->mTemplate = true;
    clone->DelTemplateLink();
    // The event is raised only if the clone really moves, and after the new position is in place.
    if (clone->mRenderPT != ZoGUIUnitVec2::Zero) {
        clone->mRenderPT = ZoGUIUnitVec2::Zero;
        ZoGUIEventArgs args(clone, 0, 0);
        clone->OnRenderPTChanged(args);
    }
    mSPList.push_back(clone);
    return clone;
}

void ZoGUITemplateStore::DelTemplate(ZoGUIControl* control) {
    auto it = std::find(mSPList.begin(), mSPList.end(), control);
    if (it == mSPList.end()) {
        return;
    }
    mSPList.erase(it);
    mDPList.push_back(control);
}
