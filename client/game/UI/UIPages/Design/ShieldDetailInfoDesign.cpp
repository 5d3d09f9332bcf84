#include "ShieldDetailInfoDesign.h"

#include "ShieldDetailInfoImpl.h"

const ZoRTTI ShieldDetailInfoDesign::sRTTI("ShieldDetailInfoDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* ShieldDetailInfoDesign::CreateInstance() { return LoadTopWindow(kLayout, &ShieldDetailInfoDesign::Create); }

ZoGUIWindow* ShieldDetailInfoDesign::Create() { return new VeyGame::ShieldDetailInfoImpl(); }
