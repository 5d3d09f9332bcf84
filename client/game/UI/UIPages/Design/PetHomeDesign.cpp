/*
 * Makes the pet home grid from its layout, with Create supplying the behaviour object, and stores
 * the controls found by name in fields.
 */
#include "PetHomeDesign.h"

#include "ControlLookup.h"
#include "PetHomeWindowImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

const ZoRTTI PetHomeDesign::sRTTI("PetHomeDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetHomeDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetHomeDesign::Create); }

ZoGUIWindow* PetHomeDesign::Create() { return new VeyGame::PetHomeWindowImpl(); }

void PetHomeDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base's loading step comes before the lookups. A lookup that finds nothing does not stop
    // the rest, unlike in a BoundPage.
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_ListC_Pet = FindControl<ZoGUIListBoxCol>(this, "ListC_Pet");
    m_btn_tujian = FindControl<ZoGUIButton>(this, "btn_tujian");
    m_btn_LevelUP = FindControl<ZoGUIButton>(this, "btn_LevelUP");
    m_pan_less4 = FindControl<ZoGUIPanel>(this, "pan_less4");
}
