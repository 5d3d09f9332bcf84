#include "PetSummonDesign.h"

#include "PetSummonImpl.h"

const ZoRTTI PetSummonDesign::sRTTI("PetSummonDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSummonDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSummonDesign::Create); }

ZoGUIWindow* PetSummonDesign::Create() { return new VeyGame::PetSummonImpl(); }
