/*
 * Loads, saves and runs a GUI window described by an XML layout or its binary twin. Loading reads
 * the window's own properties first and its children after; the names of five special controls
 * come with the properties, and OnLoadChildren turns them into pointers once the children exist.
 * Those pointers are borrowed from the subtree, so OnEventChildDel clears them when their controls
 * leave. A modal window registers with the desktop when shown and unregisters when hidden.
 */
#include "ZoGUIWindow.h"

#include <cstring>

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoFile.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIKey.h"
#include "ZoGUILayoutCache.h"
#include "ZoIDAllocator.h"
#include "ZoMemoryReader.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxFile.h"

const ZoRTTI ZoGUIWindow::sRTTI("ZoGUIWindow", &ZoGUIPanel::sRTTI);

namespace {

// True when the control's type-record chain holds a record named className. By name, because the
// named controls' classes belong to other parts of the toolkit.
bool IsKindOfName(const ZoGUIControl* control, const char* className) {
    // The walk goes from the control's own class towards its bases, so a subclass of className
    // matches as well. A null control gives false, which lets OnLoadChildren pass in a failed
    // lookup unchecked.
    for (const ZoRTTI* r = control ? control->GetRTTI() : nullptr; r; r = r->GetBase()) {
        if (std::strcmp(r->GetName(), className) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

ZoGUIWindow::ZoGUIWindow()
    : mIDAllocator(new ZoIDAllocator(kIDSlots)),
      mOkayCtrl(nullptr),
      mDenyCtrl(nullptr),
      mHideCtrl(nullptr),
      mHeadCtrl(nullptr),
      mTextCtrl(nullptr),
      mModal(false),
      mStartVisible(true),
      mClassName("UserWindow"),
      mDialogTemplate(false) {
    mWindow = this;
}

ZoGUIWindow::~ZoGUIWindow() {
    // The children go first, while the window can still take their ids back.
    DelChildren();
    ZoDeleteThis(mIDAllocator);
    // The base class destructors still run after this body, so the pointer must not be left on the
    // deleted allocator.
    mIDAllocator = nullptr;
}

const ZoRTTI* ZoGUIWindow::GetRTTI() const { return &sRTTI; }

bool ZoGUIWindow::LoadXmlFile(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        return false;
    }
    if (TiXmlElement* root = document.FirstChildElement("Window")) {
        LoadXmlProperty(root);
        LoadXmlChildren(root);
    }
    return true;
}

bool ZoGUIWindow::SaveXmlFile(const std::string& path) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* root = new TiXmlElement("Window");
    // LinkEndChild hands the element to the document, which deletes it with itself, so nothing
    // here frees root.
    document.LinkEndChild(root);
    SaveXmlProperty(root);
    SaveXmlChildren(root);
    return ZoXmlSaveFile(document, path);
}

bool ZoGUIWindow::LoadBinFile(const std::string& path) {
    const ZoGUILayoutCache::Bytes* body = ZoGUILayoutCache::Body(path);
    return body != nullptr && LoadBinBody(body->data(), body->size());
}

bool ZoGUIWindow::LoadBinBody(const std::uint8_t* body, std::size_t size) {
    ZoMemoryReader reader(body, size);
    // Order matters: the stream holds the properties before the children and has no way to find
    // the children otherwise. When the properties fail, the children are not attempted, since the
    // reader would stand at the wrong place.
    return LoadBinProperty(&reader) && LoadBinChildren(&reader);
}

bool ZoGUIWindow::SaveBinFile(const std::string& path, const ubxFileStamp* source) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, nullptr)) {
        return false;
    }
    // The stamp goes in front of the body and is not part of it: LoadBinBody expects the
    // properties at its first byte and the children right behind them.
    ZoGUILayoutCache::WriteStamp(&file, source);
    SaveBinProperty(&file);
    SaveBinChildren(&file);
    file.Close();
    return true;
}

bool ZoGUIWindow::LoadXmlFileEx(const std::string& path) {
    TiXmlDocument overlayDocument;
    TiXmlElement* overlay = nullptr;
    // The overlay is optional: when it is absent or does not parse, overlay stays null and the
    // plain layout still loads. It points into overlayDocument, so that document has to live until
    // the children are loaded.
    if (ZoXmlLoadFile(overlayDocument, path + ".Editor")) {
        overlay = overlayDocument.FirstChildElement("Window");
    }
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        return false;
    }
    if (TiXmlElement* root = document.FirstChildElement("Window")) {
        LoadXmlPropertyEx(root, overlay);
        LoadXmlChildrenEx(root, overlay);
    }
    return true;
}

void ZoGUIWindow::LoadXmlPropertyEx(TiXmlNode* node, TiXmlNode* extra) {
    ZoGUIPanel::LoadXmlPropertyEx(node, extra);
    if (!extra) {
        return;
    }
    // Read after the base class call, so a value present in the overlay has the last word. The
    // modal flag and the five control names are not taken from the overlay here.
    ZoXmlHelper::ImportValue(extra, "StartVisible", mStartVisible);
    ZoXmlHelper::ImportValue(extra, "ClassName", mClassName);
    ZoXmlHelper::ImportValue(extra, "DialogTemplate", mDialogTemplate);
}

// The pairs point into this window's own strings, so the list is built for immediate use and must
// not outlive the window. XML finds each name by its key, but the binary form writes the names
// without keys: swapping two entries would make existing binary files load the okay name as the
// deny name, for instance.
std::vector<std::pair<const std::string*, std::string*>> ZoGUIWindow::NamedKeys() {
    return {{&ZoGUIKey::OkayCtrl, &mOkayCtrlName},
            {&ZoGUIKey::DenyCtrl, &mDenyCtrlName},
            {&ZoGUIKey::HideCtrl, &mHideCtrlName},
            {&ZoGUIKey::HeadCtrl, &mHeadCtrlName},
            {&ZoGUIKey::TextCtrl, &mTextCtrlName}};
}

void ZoGUIWindow::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIPanel::LoadXmlProperty(node);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Modal, mModal);
    for (const auto& named : NamedKeys()) {
        ZoXmlHelper::ImportValue(node, *named.first, *named.second);
    }
    ZoXmlHelper::ImportValue(node, "StartVisible", mStartVisible);
    ZoXmlHelper::ImportValue(node, "ClassName", mClassName);
    ZoXmlHelper::ImportValue(node, "DialogTemplate", mDialogTemplate);
}

void ZoGUIWindow::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIPanel::SaveXmlProperty(node);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Modal, mModal);
    for (const auto& named : NamedKeys()) {
        ZoXmlHelper::ExportValue(node, *named.first, *named.second);
    }
    ZoXmlHelper::ExportValue(node, "StartVisible", mStartVisible);
    ZoXmlHelper::ExportValue(node, "ClassName", mClassName);
    ZoXmlHelper::ExportValue(node, "DialogTemplate", mDialogTemplate);
}

bool ZoGUIWindow::LoadBinProperty(ZoStream* stream) {
    // The binary form carries no StartVisible, ClassName or DialogTemplate, so a new window loaded
    // this way keeps the constructor's values for them. Reading has to mirror SaveBinProperty
    // field by field; on a failure part way, the fields already read keep their new values.
    if (!ZoGUIPanel::LoadBinProperty(stream) || !ZoBinHelper::ImportValue(stream, mModal)) {
        return false;
    }
    for (const auto& named : NamedKeys()) {
        if (!ZoBinHelper::ImportValue(stream, *named.second)) {
            return false;
        }
    }
    return true;
}

void ZoGUIWindow::SaveBinProperty(ZoStream* stream) {
    ZoGUIPanel::SaveBinProperty(stream);
    ZoBinHelper::ExportValue(stream, mModal);
    for (const auto& named : NamedKeys()) {
        ZoBinHelper::ExportValue(stream, *named.second);
    }
}

void ZoGUIWindow::CloningProperty(ZoGUIControl* control) {
    ZoGUIPanel::CloningProperty(control);
    if (ZoGUIWindow* source = ZoDynamicCast<ZoGUIWindow>(control)) {
        // Only the modal flag is copied at this level. The named control pointers refer to
        // controls beneath the source, so they would be wrong in the clone.
        mModal = source->mModal;
    }
}

void ZoGUIWindow::OnLoadChildren(ZoGUIEventArgs& args) {
    ZoGUIPanel::OnLoadChildren(args);
    // Holds references, so the loop below writes straight into the window's pointer members.
    struct Named {
        std::string& name;
        ZoGUIControl*& pointer;
        const char* kind;
    };
    Named named[] = {{mOkayCtrlName, mOkayCtrl, "ZoGUIButton"},
                     {mDenyCtrlName, mDenyCtrl, "ZoGUIButton"},
                     {mHideCtrlName, mHideCtrl, "ZoGUIButton"},
                     {mHeadCtrlName, mHeadCtrl, "ZoGUILabel"},
                     {mTextCtrlName, mTextCtrl, "ZoGUILabel"}};
    for (Named& n : named) {
        // Without a name there is nothing to look up, and the pointer keeps its present value.
        if (n.name.empty()) {
            continue;
        }
        ZoGUIControl* found = RecChildByName(n.name);
        // A missing control or one of another kind gives null, while the name stays as loaded, so
        // saving writes the same name back.
        n.pointer = IsKindOfName(found, n.kind) ? found : nullptr;
    }
}

void ZoGUIWindow::OnShow(ZoGUIEventArgs& args) {
    ZoGUIPanel::OnShow(args);
    // The flag is consulted again in OnHide, so mModal has to keep its value while the window is
    // shown; otherwise the entry made here is not taken out.
    if (mModal && ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->AddModalWnd(this);
    }
}

void ZoGUIWindow::OnHide(ZoGUIEventArgs& args) {
    ZoGUIPanel::OnHide(args);
    if (mModal && ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->DelModalWnd(this);
    }
}

void ZoGUIWindow::OnEventChildDel(ZoGUIEventArgs& args) {
    // The event carries the removed control's address as an integer in mParam1.
    ZoGUIControl* removed = reinterpret_cast<ZoGUIControl*>(args.mParam1);
    if (!removed) {
        return;
    }
    // A removed subtree may hold any of the named controls; none may dangle.
    auto holds = [removed](ZoGUIControl* c) { return c && (c == removed || removed->WasDescendant(c)); };
    // Each pointer is tested on its own because one removed subtree can hold several of them.
    // Passing null skips the descendant check in SetNamed, and it clears the name along with the
    // pointer, so a later save no longer mentions the control.
    if (holds(mOkayCtrl)) SetOkayCtrl(nullptr);
    if (holds(mDenyCtrl)) SetDenyCtrl(nullptr);
    if (holds(mHideCtrl)) SetHideCtrl(nullptr);
    if (holds(mHeadCtrl)) SetHeadCtrl(nullptr);
    if (holds(mTextCtrl)) SetTextCtrl(nullptr);
}

void ZoGUIWindow::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The null test keeps an event without a sender from matching an unset hide control. Clicks on
    // the okay and deny controls have no effect here.
    if (mHideCtrl && args.mSender == mHideCtrl) {
        SetHideAnimPlay();
    }
}

// Keeps pointer and name in step: both change or neither does. Demanding a descendant guarantees
// that the name can be looked up beneath this window and that OnEventChildDel covers the pointer.
// The name is a copy taken now, so renaming the control later does not update it. The public
// setters drop the result, so a refused control goes unreported.
bool ZoGUIWindow::SetNamed(ZoGUIControl*& pointer, std::string& name, ZoGUIControl* control) {
    if (!control) {
        pointer = nullptr;
        name.clear();
        return true;
    }
    if (!WasDescendant(control)) {
        return false;
    }
    pointer = control;
    name = control->mName;
    return true;
}

void ZoGUIWindow::SetOkayCtrl(ZoGUIControl* button) { SetNamed(mOkayCtrl, mOkayCtrlName, button); }
void ZoGUIWindow::SetDenyCtrl(ZoGUIControl* button) { SetNamed(mDenyCtrl, mDenyCtrlName, button); }
void ZoGUIWindow::SetHideCtrl(ZoGUIControl* button) { SetNamed(mHideCtrl, mHideCtrlName, button); }
void ZoGUIWindow::SetHeadCtrl(ZoGUIControl* label) { SetNamed(mHeadCtrl, mHeadCtrlName, label); }
void ZoGUIWindow::SetTextCtrl(ZoGUIControl* label) { SetNamed(mTextCtrl, mTextCtrlName, label); }
