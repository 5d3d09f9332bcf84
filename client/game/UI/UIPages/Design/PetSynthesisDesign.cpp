/*
 * Binds the pet synthesis layout to typed pointers after LoadTopWindow has built the page through
 * Create, and switches the candidate grid on.
 */
#include "PetSynthesisDesign.h"

#include "ControlLookup.h"
#include "PetSynthesisImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

const ZoRTTI PetSynthesisDesign::sRTTI("PetSynthesisDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSynthesisDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSynthesisDesign::Create); }

ZoGUIWindow* PetSynthesisDesign::Create() { return new VeyGame::PetSynthesisImpl(); }

void PetSynthesisDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_ListC_Pet = FindControl<ZoGUIListBoxCol>(this, "ListC_Pet");
    // Sets the grid visible whatever state the layout gave it.
    VeyGame::SetVisibleAtOnce(m_ListC_Pet, true);
    m_btn_LevelUP = FindControl<ZoGUIButton>(this, "btn_LevelUP");
    m_pan_LevelUPBtn = FindControl<ZoGUIPanel>(this, "pan_LevelUPBtn");
    m_pan_havepet = FindControl<ZoGUIPanel>(this, "pan_havepet");
    // Two buttons are called "btn_LevelUP". Searching below pan_havepet reaches the second one, so
    // that panel must be bound first.
    m_btn_LevelUP_havepet = FindControl<ZoGUIButton>(m_pan_havepet, "btn_LevelUP");
    m_btn_AutoSelect = FindControl<ZoGUIButton>(this, "btn_AutoSelect");
    m_lab_PetLvUPtips = FindControl<ZoGUILabel>(this, "lab_PetLvUPtips");
}
