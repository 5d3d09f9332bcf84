/*
 * Creates the pet detail pop-up and binds its controls: CreateInstance hands LoadTopWindow the
 * layout and Create as the factory, and OnLoadChildren runs the window base first, then fills
 * three fields that start out null.
 */
#include "PetDetailInfoDesign.h"

#include "ControlLookup.h"
#include "PetDetailInfoImpl.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

const ZoRTTI PetDetailInfoDesign::sRTTI("PetDetailInfoDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PetDetailInfoDesign::CreateInstance() { return LoadTopWindow(kLayout, &PetDetailInfoDesign::Create); }

ZoGUIWindow* PetDetailInfoDesign::Create() { return new VeyGame::PetDetailInfoImpl(); }

void PetDetailInfoDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pan_PetInfo = FindControl<ZoGUIPanel>(this, "pan_PetInfo");
    m_pic_AniCloud1 = FindControl<ZoGUIPicture>(this, "pic_AniCloud1");
    m_pic_AniCloud2 = FindControl<ZoGUIPicture>(this, "pic_AniCloud2");
}
