#include "PetSynthesisDesign.h"

#include "PetSynthesisImpl.h"

const ZoRTTI PetSynthesisDesign::sRTTI("PetSynthesisDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSynthesisDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSynthesisDesign::Create); }

ZoGUIWindow* PetSynthesisDesign::Create() { return new VeyGame::PetSynthesisImpl(); }
