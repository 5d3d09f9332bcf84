#include "MonsterMap.h"

#include "ControlLookup.h"
#include "MonsterMapImpl.h"
#include "ZoGUIButton.h"

const ZoRTTI MonsterMap::sRTTI("MonsterMap", &VeyGame::VeyWindow::sRTTI);

MonsterMap::MonsterMap() : m_btn_Back(nullptr) {}

ZoGUIWindow* MonsterMap::CreateInstance() { return LoadTopWindow(kLayout, &MonsterMap::Create); }

ZoGUIWindow* MonsterMap::Create() { return new VeyGame::MonsterMapImpl(); }

void MonsterMap::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_Back = VeyGame::FindControl<ZoGUIButton>(this, "btn_Back");
}
