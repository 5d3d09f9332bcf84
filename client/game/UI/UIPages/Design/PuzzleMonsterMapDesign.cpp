/*
 * Loads a level map page and binds its fixed controls. The activity flag travels from
 * CreateInstance through the static sLoadingActivity into Create, because the factory takes no
 * arguments. OnLoadChildren reads it from the page to decide which buttons to look up.
 */
#include "PuzzleMonsterMapDesign.h"

#include "ControlLookup.h"
#include "PuzzleMonsterMapImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

const ZoRTTI PuzzleMonsterMapDesign::sRTTI("PuzzleMonsterMapDesign", &VeyGame::VeyWindow::sRTTI);
bool PuzzleMonsterMapDesign::sLoadingActivity = false;

ZoGUIWindow* PuzzleMonsterMapDesign::CreateInstance() { return CreateInstance(kLayout, false); }

ZoGUIWindow* PuzzleMonsterMapDesign::CreateInstance(const char* path, bool activity) {
    // Must be set before LoadTopWindow, which runs the factory; the reset afterwards keeps the
    // flag from carrying over to a later load.
    sLoadingActivity = activity;
    ZoGUIWindow* window = LoadTopWindow(path, &PuzzleMonsterMapDesign::Create);
    sLoadingActivity = false;
    return window;
}

ZoGUIWindow* PuzzleMonsterMapDesign::Create() {
    auto* page = new VeyGame::PuzzleMonsterMapImpl();
    // Set on the new page at once, as OnLoadChildren already depends on it.
    page->mIsActivityMap = sLoadingActivity;
    return page;
}

void PuzzleMonsterMapDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_levelMap = FindControl<ZoGUIButton>(this, "btn_levelMap");
    m_btn_NormalMode = FindControl<ZoGUIButton>(this, "btn_NormalMode");
    m_SCP_Smallmap = FindControl<ZoGUIScrollPanel>(this, "SCP_Smallmap");
    m_pic_BlackBG = FindControl<ZoGUIPicture>(this, "pic_BlackBG");
    m_pic_Passuntouch = FindControl<ZoGUIPicture>(this, "pic_Passuntouch");
    // On an activity map the left and right buttons are not looked up and stay null.
    if (!mIsActivityMap) {
        m_btn_Mapleft = FindControl<ZoGUIButton>(this, "btn_Mapleft");
        m_btn_Mapright = FindControl<ZoGUIButton>(this, "btn_Mapright");
    }
    m_pic_AllPassTips = FindControl<ZoGUIPicture>(this, "pic_AllPassTips");
    VeyGame::HideControl(m_pic_AllPassTips);
    m_pan_PuzzleGuide = FindControl<ZoGUIPanel>(this, "pan_PuzzleGuide");
}
