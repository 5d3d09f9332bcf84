/*
 * Creates the network-loading indicator and binds its three labels and its background picture.
 * Each control is sought by name with RecChildByName and then cast, so a control of another class
 * ends up as a null pointer. The constructor nulls all four, and they become usable only after
 * OnLoadChildren.
 */
#include "NetworkLoadGUIDesign.h"

#include "NetworkLoadGUIImpl.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

const ZoRTTI NetworkLoadGUIDesign::sRTTI("NetworkLoadGUIDesign", &VeyGame::VeyWindow::sRTTI);

NetworkLoadGUIDesign::NetworkLoadGUIDesign()
    : m_lab_Loadingtip(nullptr), m_lab_Debug(nullptr), m_lab_LoginTips(nullptr), m_pic_LoadingBG(nullptr) {}

NetworkLoadGUIDesign::~NetworkLoadGUIDesign() {}

ZoGUIWindow* NetworkLoadGUIDesign::CreateInstance() { return LoadTopWindow(kLayout, &NetworkLoadGUIDesign::Create); }

ZoGUIWindow* NetworkLoadGUIDesign::Create() { return new VeyGame::NetworkLoadGUIImpl(); }

void NetworkLoadGUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_lab_Loadingtip = ZoDynamicCast<ZoGUILabel>(RecChildByName("lab_Loadingtip"));
    m_lab_Debug = ZoDynamicCast<ZoGUILabel>(RecChildByName("lab_Debug"));
    m_lab_LoginTips = ZoDynamicCast<ZoGUILabel>(RecChildByName("lab_LoginTips"));
    m_pic_LoadingBG = ZoDynamicCast<ZoGUIPicture>(RecChildByName("pic_LoadingBG"));
}
