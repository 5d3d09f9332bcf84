#include "ShareUIDesign.h"

#include "ShareUIImpl.h"

const ZoRTTI ShareUIDesign::sRTTI("ShareUIDesign", &VeyGame::VeyWindow::sRTTI);

ShareUIDesign::ShareUIDesign() {}

ShareUIDesign::~ShareUIDesign() {}

ZoGUIWindow* ShareUIDesign::CreateInstance() { return LoadTopWindow(kLayout, &ShareUIDesign::Create); }

ZoGUIWindow* ShareUIDesign::Create() { return new VeyGame::ShareUIImpl(); }
