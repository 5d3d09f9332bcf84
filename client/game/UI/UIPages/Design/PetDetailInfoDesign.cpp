#include "PetDetailInfoDesign.h"

#include "PetDetailInfoImpl.h"

const ZoRTTI PetDetailInfoDesign::sRTTI("PetDetailInfoDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetDetailInfoDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetDetailInfoDesign::Create); }

ZoGUIWindow* PetDetailInfoDesign::Create() { return new VeyGame::PetDetailInfoImpl(); }
