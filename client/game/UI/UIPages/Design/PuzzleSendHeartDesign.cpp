/*
 * Binds the send-hearts page's controls by name, after the window base has done its own loading.
 */
#include "PuzzleSendHeartDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

void PuzzleSendHeartDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_GiveHeartList = FindControl<ZoGUIListBoxCol>(this, "GiveHeartList");
    m_pan_GiveHeartList = FindControl<ZoGUIPanel>(this, "pan_GiveHeartList");
    // The arrows are searched below the list's frame, so the frame has to be bound first; without
    // it both stay null.
    m_pic_UpArrow = FindControl<ZoGUIPicture>(m_pan_GiveHeartList, "pic_UpArrow");
    m_pic_DownArrow = FindControl<ZoGUIPicture>(m_pan_GiveHeartList, "pic_DownArrow");
}
