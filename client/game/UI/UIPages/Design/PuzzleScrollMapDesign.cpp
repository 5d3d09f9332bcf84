/*
 * Creates the scrolling level map page and binds its controls; the factory handed to the loader
 * builds a PuzzleScrollMapImpl, so the loaded page carries its behaviour class.
 */
#include "PuzzleScrollMapDesign.h"

#include "ControlLookup.h"
#include "PuzzleScrollMapImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

const ZoRTTI PuzzleScrollMapDesign::sRTTI("PuzzleScrollMapDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PuzzleScrollMapDesign::CreateInstance(const char* layout, bool activity) {
    ZoGUIWindow* window = LoadTopWindow(layout, &PuzzleScrollMapDesign::Create);
    // The flag is set after loading, so anything that runs during the load still reads the default
    // false. A failed load skips this step and returns null.
    if (auto* map = ZoDynamicCast<PuzzleScrollMapDesign>(window)) map->mIsActivityMap = activity;
    return window;
}

ZoGUIWindow* PuzzleScrollMapDesign::Create() { return new VeyGame::PuzzleScrollMapImpl(); }

void PuzzleScrollMapDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_NormalMode = FindControl<ZoGUIButton>(this, "btn_NormalMode");
    m_pic_BlackBG = FindControl<ZoGUIPicture>(this, "pic_BlackBG");
    m_pic_Passuntouch = FindControl<ZoGUIPicture>(this, "pic_Passuntouch");
    m_Pan_Map = FindControl<ZoGUIPanel>(this, "Pan_Map");
    m_pan_PuzzleGuide = FindControl<ZoGUIPanel>(this, "pan_PuzzleGuide");
}
