/*
 * Creates the gold and diamond bar and caches pointers to its controls. CreateInstance hands
 * LoadTopWindow the layout path and Create as the factory, and Create returns the behaviour class
 * rather than this binder. The pointers stay null until OnLoadChildren runs, after the base's own
 * handling.
 */
#include "CommonHeartDesign.h"

#include "CommonHeartImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

const ZoRTTI CommonHeartDesign::sRTTI("CommonHeartDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* CommonHeartDesign::CreateInstance() { return LoadTopWindow(kLayout, &CommonHeartDesign::Create); }

ZoGUIWindow* CommonHeartDesign::Create() { return new VeyGame::CommonHeartImpl(); }

void CommonHeartDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_addcoin = FindControl<ZoGUIButton>(this, "btn_addcoin");
    m_btn_adddiamond = FindControl<ZoGUIButton>(this, "btn_adddiamond");
    m_label_coin = FindControl<ZoGUILabel>(this, "label_coin");
    m_label_crystal = FindControl<ZoGUILabel>(this, "label_crystal");
    m_pic_AniCoin = FindControl<ZoGUIPicture>(this, "pic_AniCoin");
    m_lab_num = FindControl<ZoGUILabel>(this, "lab_num");
}
