/*
 * Brings the GUI toolkit up and down and fills the per-class template stores. Init registers the
 * control classes, starts the singletons and merely marks the templates as pending; the first
 * EnsureTemplates then calls AllTempLoad, which goes through the stores by index, either from XML
 * or from one binary stream. The section index ties the code together: the name table,
 * GetTemplateStore and the binary reader and writer count through the same 25 positions. ShutDown
 * drops the templates and stops the singletons, and a later Init marks the templates as pending
 * again.
 */
#include "ZoGUILib.h"

#include "TextureManager.h"
#include "ZoBinHelper.h"
#include "ZoConfig.h"
#include "ZoFile.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUIComboBox.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIDialogFactoryMgr.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIImeManager.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUILanguage.h"
#include "ZoGUIListBox.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIRichText.h"
#include "ZoGUIScrollable.h"
#include "ZoGUISwiper.h"
#include "ZoGUISwitch.h"
#include "ZoGUITab.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUIToggle.h"
#include "ZoGUITouchProc.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// The position is the section number in the binary file, which LoadBinTemplates reads without any
// name to check against. Reordering entries here or in GetTemplateStore alone would make the names
// disagree with the stores. A name too many does not compile, but a missing one leaves a null
// pointer at the end.
const char* const kTemplateClasses[ZoGUILib::kTemplateClassCount] = {
    "ZoGUIPanel",          "ZoGUIPicture",      "ZoGUIRemotePicture",    "ZoGUIPictureCondition", "ZoGUILabel",
    "ZoGUILabelCondition", "ZoGUIRichLabel",    "ZoGUIRichText",         "ZoGUIButton",           "ZoGUIToggle",
    "ZoGUISwitch",         "ZoGUISlider",       "ZoGUISwiper",           "ZoGUICheckBox",         "ZoGUIRadioBox",
    "ZoGUIEditBox",        "ZoGUIMultiEditBox", "ZoGUIProgressBar",      "ZoGUIListBoxAdvItem",   "ZoGUIListBoxRow",
    "ZoGUIListBoxCol",     "ZoGUIScrollPanel",  "ZoGUIComboBoxDropList", "ZoGUIComboBox",         "ZoGUITab"};

}  // namespace

// Accepts 0 to 24; -1 or 25 gives null instead of reading outside the table.
const char* ZoGUILib::GetTemplateClassName(int index) {
    return index >= 0 && index < kTemplateClassCount ? kTemplateClasses[index] : nullptr;
}

// The case numbers must follow kTemplateClasses: 8 is ZoGUIButton in both. Changing the order of
// the cases changes which store receives which section of an existing binary file. The stores
// belong to their classes, so callers must not delete the result.
ZoGUITemplateStore* ZoGUILib::GetTemplateStore(int index) {
    switch (index) {
        case 0:
            return &ZoGUIPanel::sTemplateStore();
        case 1:
            return &ZoGUIPicture::sTemplateStore();
        case 2:
            return &ZoGUIRemotePicture::sTemplateStore();
        case 3:
            return &ZoGUIPictureCondition::sTemplateStore();
        case 4:
            return &ZoGUILabel::sTemplateStore();
        case 5:
            return &ZoGUILabelCondition::sTemplateStore();
        case 6:
            return &ZoGUIRichLabel::sTemplateStore();
        case 7:
            return &ZoGUIRichText::sTemplateStore();
        case 8:
            return &ZoGUIButton::sTemplateStore();
        case 9:
            return &ZoGUIToggle::sTemplateStore();
        case 10:
            return &ZoGUISwitch::sTemplateStore();
        case 11:
            return &ZoGUISlider::sTemplateStore();
        case 12:
            return &ZoGUISwiper::sTemplateStore();
        case 13:
            return &ZoGUICheckBox::sTemplateStore();
        case 14:
            return &ZoGUIRadioBox::sTemplateStore();
        case 15:
            return &ZoGUIEditBox::sTemplateStore();
        case 16:
            return &ZoGUIMultiEditBox::sTemplateStore();
        case 17:
            return &ZoGUIProgressBar::sTemplateStore();
        case 18:
            return &ZoGUIListBoxAdvItem::sTemplateStore();
        case 19:
            return &ZoGUIListBoxRow::sTemplateStore();
        case 20:
            return &ZoGUIListBoxCol::sTemplateStore();
        case 21:
            return &ZoGUIScrollPanel::sTemplateStore();
        case 22:
            return &ZoGUIComboBoxDropList::sTemplateStore();
        case 23:
            return &ZoGUIComboBox::sTemplateStore();
        case 24:
            return &ZoGUITab::sTemplateStore();
        default:
            return nullptr;
    }
}

void ZoGUILib::RegisterClasses() {
    // In the order of the class table; the page shares the panel templates.
    ZoGUIControl::AddControlFactory("ZoGUIPanel", &ZoGUIPanel::NewControl);
    // Registered for creation by name but given no number in the template table; the same holds
    // for ZoGUITabPage and ZoGUICamera below.
    ZoGUIControl::AddControlFactory("ZoGUIPage", &ZoGUIPage::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIPicture", &ZoGUIPicture::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIRemotePicture", &ZoGUIRemotePicture::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIPictureCondition", &ZoGUIPictureCondition::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUILabel", &ZoGUILabel::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUILabelCondition", &ZoGUILabelCondition::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIRichLabel", &ZoGUIRichLabel::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIRichText", &ZoGUIRichText::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIButton", &ZoGUIButton::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIToggle", &ZoGUIToggle::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUICheckBox", &ZoGUICheckBox::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUISwitch", &ZoGUISwitch::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUISlider", &ZoGUISlider::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIRadioBox", &ZoGUIRadioBox::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIProgressBar", &ZoGUIProgressBar::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIScrollPanel", &ZoGUIScrollPanel::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIEditBox", &ZoGUIEditBox::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIMultiEditBox", &ZoGUIMultiEditBox::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUISwiper", &ZoGUISwiper::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIComboBoxDropList", &ZoGUIComboBoxDropList::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIComboBox", &ZoGUIComboBox::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUITab", &ZoGUITab::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUITabPage", &ZoGUITabPage::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIListBoxAdvItem", &ZoGUIListBoxAdvItem::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIListBoxCol", &ZoGUIListBoxCol::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUIListBoxRow", &ZoGUIListBoxRow::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUICamera", &ZoGUICamera::NewControl);
}

// Registration goes first so that whatever the later steps build from a layout or template finds
// its class in the factory. The pending flag is set before the desktop starts, so a template
// lookup during the remaining steps already triggers the load.
void ZoGUILib::Init() {
    RegisterClasses();
    TextureManager::Init();
    // Before any layout or template can make a camera control, which registers with it.
    ZoGUICameraManager::Init();
    ZoGUILanguage::Init();
    // The templates cost milliseconds and memory that a start straight into a stage does without.
    sTemplatesPending = true;
    ZoGUIDesktop::Init();
    ZoGUITouchProc::Init();
    ZoGUIImeManager::Init();
    ZoGUIDialogFactoryMgr::Init();
}

// Not a plain reversal of Init: the language table goes first. The camera manager outlasts the
// desktop, since camera controls register with it, and the texture manager goes last.
void ZoGUILib::ShutDown() {
    ZoGUILanguage::ShutDown();
    // Cleared before the stores are emptied, so that a lookup during the rest of the shutdown
    // cannot load the templates again.
    sTemplatesPending = false;
    DelTempList();
    ZoGUIDesktop::ShutDown();
    ZoGUITouchProc::ShutDown();
    ZoGUIImeManager::ShutDown();
    ZoGUIDialogFactoryMgr::ShutDown();
    ZoGUICameraManager::ShutDown();
    TextureManager::ShutDown();
}

// False until Init runs, so a lookup before that loads nothing.
bool ZoGUILib::sTemplatesPending = false;

// Cheap to call repeatedly: after the first load it returns at the flag test. Without that test
// each lookup would load the whole set again.
void ZoGUILib::EnsureTemplates() {
    if (!sTemplatesPending) {
        return;
    }
    // Templates look up templates while they load: the flag goes first.
    sTemplatesPending = false;
    // The earlier value is put back rather than false: if the caller had already set the flag to
    // true, it is still true after the load.
    const bool heldBack = ZoConfig::mTexLoadFobbiden;
    ZoConfig::mTexLoadFobbiden = true;
    AllTempLoad();
    ZoConfig::mTexLoadFobbiden = heldBack;
}

// Can also be called directly. Clearing the flag here keeps a later EnsureTemplates from loading
// the same templates a second time.
void ZoGUILib::AllTempLoad() {
    sTemplatesPending = false;
    // In XML mode each store finds and loads its own list, so this loop sees no failure and goes
    // on through all the classes.
    if (!ZoConfig::mBinaryLoad) {
        for (int i = 0; i < kTemplateClassCount; ++i) {
            if (ZoGUITemplateStore* store = GetTemplateStore(i)) {
                store->AllTemplateLoad();
            }
        }
        return;
    }
    ZoFile file;
    // When the file cannot be opened the stores stay as they were and nothing is logged. The
    // pending flag is already cleared, so lookups do not try the file again until another Init.
    if (!file.Open(ZoConfig::mGUITemplatePath + "Template/GUITemplate.bin", ZoFile::kRead | ZoFile::kBinary,
                   ubxUpgradePrefix)) {
        return;
    }
    if (!LoadBinTemplates(&file)) {
        ubxLog("ZoGUILib: Template/GUITemplate.bin cannot be read; no templates are loaded");
        // The sections before the fault are already in their stores. If section 8 (ZoGUIButton)
        // fails, sections 0 to 7 have been read, and dropping them all avoids running with half a
        // set. Templates loaded earlier go too.
        DelTempList();
    }
}

// The sections follow each other with no index or length read here, so each store must consume
// exactly its own bytes for the next one to start in the right place. This is why the first
// failure ends the read. What was loaded until then stays; AllTempLoad does the clean-up.
bool ZoGUILib::LoadBinTemplates(ZoStream* stream) {
    for (int i = 0; i < kTemplateClassCount; ++i) {
        if (ZoGUITemplateStore* store = GetTemplateStore(i)) {
            if (!store->BinTemplateLoad(stream)) {
                return false;
            }
            continue;
        }
        // A class the toolkit cannot build yet: only an empty section can be passed over.
        uint32_t count = 0;
        // The count is tested only after it was read in full. A nonzero count means template data
        // that no store here can consume, which would leave the start of the next section unknown.
        if (!ZoBinHelper::ImportValue(stream, count) || count != 0) {
            return false;
        }
    }
    return true;
}

// Mirror of LoadBinTemplates, and has to write a section for each index, even an empty one.
void ZoGUILib::SaveBinTemplates(ZoStream* stream) {
    for (int i = 0; i < kTemplateClassCount; ++i) {
        if (ZoGUITemplateStore* store = GetTemplateStore(i)) {
            store->BinTemplateSave(stream);
        } else {
            // The cast fixes the width: the reader expects a uint32_t count, and a value of
            // another size would shift all the sections after it.
            ZoBinHelper::ExportValue(stream, uint32_t(0));
        }
    }
}

// Empties the stores but leaves the pending flag alone. After a finished load, lookups therefore
// find nothing until AllTempLoad is called or Init sets the flag again.
void ZoGUILib::DelTempList() {
    for (int i = 0; i < kTemplateClassCount; ++i) {
        if (ZoGUITemplateStore* store = GetTemplateStore(i)) {
            store->DelTemplateList();
        }
    }
}
