/*
 * Creates the pet monster map page and binds its scroll panel, back button and background by name.
 * Only these three pointers are set here; the road, boss panel and fall containers are left as
 * they are for the page to fill.
 */
#include "MonsterMap.h"

#include "ControlLookup.h"
#include "MonsterMapImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

const ZoRTTI MonsterMap::sRTTI("MonsterMap", &VeyGame::VeyWindow::sRTTI);

MonsterMap::MonsterMap() : m_ZoGUIScrollPanel(nullptr), m_btn_Back(nullptr), m_BG_Picture(nullptr) {}

ZoGUIWindow* MonsterMap::CreateInstance() { return LoadTopWindow(kLayout, &MonsterMap::Create); }

ZoGUIWindow* MonsterMap::Create() { return new VeyGame::MonsterMapImpl(); }

void MonsterMap::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_ZoGUIScrollPanel = VeyGame::FindControl<ZoGUIScrollPanel>(this, "ZoGUIScrollPanel");
    m_btn_Back = VeyGame::FindControl<ZoGUIButton>(this, "btn_Back");
    m_BG_Picture = VeyGame::FindControl<ZoGUIPicture>(this, "BG_Picture");
}
