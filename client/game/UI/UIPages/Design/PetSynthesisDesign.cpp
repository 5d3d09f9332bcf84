#include "PetSynthesisDesign.h"

#include "ControlLookup.h"
#include "PetSynthesisImpl.h"
#include "ZoGUIPanel.h"

const ZoRTTI PetSynthesisDesign::sRTTI("PetSynthesisDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSynthesisDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSynthesisDesign::Create); }

ZoGUIWindow* PetSynthesisDesign::Create() { return new VeyGame::PetSynthesisImpl(); }

void PetSynthesisDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_LevelUPBtn = VeyGame::FindControl<ZoGUIPanel>(this, "pan_LevelUPBtn");
}
