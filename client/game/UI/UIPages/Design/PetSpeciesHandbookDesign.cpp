/*
 * CreateInstance passes the layout path and the Create factory to LoadTopWindow, and
 * OnLoadChildren fills the three control pointers by name.
 */
#include "PetSpeciesHandbookDesign.h"

#include "ControlLookup.h"
#include "PetSpeciesHandbookImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

const ZoRTTI PetSpeciesHandbookDesign::sRTTI("PetSpeciesHandbookDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSpeciesHandbookDesign::CreateInstance() {
    return LoadTopWindow(kLayout, &PetSpeciesHandbookDesign::Create);
}

ZoGUIWindow* PetSpeciesHandbookDesign::Create() { return new VeyGame::PetSpeciesHandbookImpl(); }

void PetSpeciesHandbookDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base binds first, so the lookups below run on a window whose base part has already
    // handled the event.
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_ListC_Pet = FindControl<ZoGUIListBoxCol>(this, "ListC_Pet");
}
