#include "PetHomeDesign.h"

#include "PetHomeWindowImpl.h"

const ZoRTTI PetHomeDesign::sRTTI("PetHomeDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetHomeDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetHomeDesign::Create); }

ZoGUIWindow* PetHomeDesign::Create() { return new VeyGame::PetHomeWindowImpl(); }
