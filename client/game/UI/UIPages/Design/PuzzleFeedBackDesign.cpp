/*
 * Binds the feedback page's controls to members in a single pass by name, first the message panel
 * and what lies in it, then the contact part.
 */
#include "PuzzleFeedBackDesign.h"

#include "ControlLookup.h"
#include "PuzzleFeedBackImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"

using VeyGame::FindControl;

void PuzzleFeedBackDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyGame::VeyWindow::OnLoadChildren(args);
    // Must come before the next three lookups, which search inside this panel. The contact
    // controls further down start from the window instead, so they don't depend on m_pan_Contact
    // being found.
    m_pan_FeedBack = FindControl<ZoGUIPanel>(this, "pan_FeedBack");
    m_btn_Closed = FindControl<ZoGUIButton>(m_pan_FeedBack, "btn_Closed");
    m_btn_Send = FindControl<ZoGUIButton>(m_pan_FeedBack, "btn_Send");
    m_MultiEdit_Text = FindControl<ZoGUIMultiEditBox>(m_pan_FeedBack, "MultiEdit_Text");
    m_pan_Contact = FindControl<ZoGUIPanel>(this, "pan_Contact");
    m_btn_web = FindControl<ZoGUIButton>(this, "btn_web");
    m_btn_bbs = FindControl<ZoGUIButton>(this, "btn_bbs");
    m_btn_gameprotocol = FindControl<ZoGUIButton>(this, "btn_gameprotocol");
    m_btn_service = FindControl<ZoGUIButton>(this, "btn_service");
    m_btn_privacy = FindControl<ZoGUIButton>(this, "btn_privacy");
    m_lab_phonenum = FindControl<ZoGUILabel>(this, "lab_phonenum");
    m_lab_velkefunum = FindControl<ZoGUILabel>(this, "lab_velkefunum");
    m_labc_velkefuname = FindControl<ZoGUILabelCondition>(this, "labc_velkefuname");
}
