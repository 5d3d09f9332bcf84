#include "PetSkillWindowDesign.h"

#include "PetSkillWindowImpl.h"

const ZoRTTI PetSkillWindowDesign::sRTTI("PetSkillWindowDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetSkillWindowDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetSkillWindowDesign::Create); }

ZoGUIWindow* PetSkillWindowDesign::Create() { return new VeyGame::PetSkillWindowImpl(); }
