/*
 * Creates the lobby background page through LoadTopWindow and, when its children load, finds the
 * cat picture and makes it invisible at once.
 */
#include "MainWindowBGUI.h"

#include "ControlLookup.h"
#include "MainWindowBG.h"
#include "ZoGUIPicture.h"

ZoGUIWindow* MainWindowBGUI::CreateInstance() { return LoadTopWindow(kLayout, &MainWindowBGUI::Create); }

ZoGUIWindow* MainWindowBGUI::Create() { return new VeyGame::MainWindowBG(); }

void MainWindowBGUI::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pic_cats = VeyGame::FindControl<ZoGUIPicture>(this, "pic_cats");
    VeyGame::SetVisibleAtOnce(m_pic_cats, false);
}
