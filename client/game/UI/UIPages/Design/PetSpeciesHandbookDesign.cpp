#include "PetSpeciesHandbookDesign.h"

#include "PetSpeciesHandbookImpl.h"

const ZoRTTI PetSpeciesHandbookDesign::sRTTI("PetSpeciesHandbookDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSpeciesHandbookDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSpeciesHandbookDesign::Create); }

ZoGUIWindow* PetSpeciesHandbookDesign::Create() { return new VeyGame::PetSpeciesHandbookImpl(); }
