#include "PuzzleCommonHeadDesign.h"

#include "ControlLookup.h"
#include "PuzzleCommonHeadImpl.h"
#include "ZoGUIButton.h"

const ZoRTTI PuzzleCommonHeadDesign::sRTTI("PuzzleCommonHeadDesign", &VeyGame::VeyWindow::sRTTI);

PuzzleCommonHeadDesign::PuzzleCommonHeadDesign() : m_btn_AddHeart(nullptr), m_btn_AddGold(nullptr), m_btn_AddDiamond(nullptr) {}

ZoGUIWindow* PuzzleCommonHeadDesign::CreateInstance() { return LoadTopWindow(kLayout, &PuzzleCommonHeadDesign::Create); }

ZoGUIWindow* PuzzleCommonHeadDesign::Create() { return new VeyGame::PuzzleCommonHeadImpl(); }

void PuzzleCommonHeadDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_AddHeart = VeyGame::FindControl<ZoGUIButton>(this, "btn_AddHeart");
    m_btn_AddGold = VeyGame::FindControl<ZoGUIButton>(this, "btn_AddGold");
    m_btn_AddDiamond = VeyGame::FindControl<ZoGUIButton>(this, "btn_AddDiamond");
}
