#include "PetOverviewDesign.h"

#include "PetOverviewImpl.h"

const ZoRTTI PetOverviewDesign::sRTTI("PetOverviewDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetOverviewDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetOverviewDesign::Create); }

ZoGUIWindow* PetOverviewDesign::Create() { return new VeyGame::PetOverviewImpl(); }
