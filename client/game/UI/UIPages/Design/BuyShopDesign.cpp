#include "BuyShopDesign.h"

#include "BuyShopImpl.h"

const ZoRTTI BuyShopDesign::sRTTI("BuyShopDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* BuyShopDesign::CreateInstance() { return LoadTopWindow(kLayout, &BuyShopDesign::Create); }

ZoGUIWindow* BuyShopDesign::Create() { return new VeyGame::BuyShopImpl(); }
