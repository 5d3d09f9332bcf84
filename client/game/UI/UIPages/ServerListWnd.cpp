/*
 * Runs the server chooser page: it adds a list row for each entry of the server table, keeps one
 * of them ticked and hands that entry to the scene for login. OnLoadChildren binds the controls
 * and adds the rows, and the list's item show event later writes each row from the table. A tap
 * moves the tick, the box's change event stores the row in mSelectedIndex, and OnButton passes
 * that index to mServerListComp. mSelectedIndex is thus the state that the row, tick and login
 * code share, and it is checked against the table before a login.
 */
#include "ServerListWnd.h"

#include <cstddef>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "DeveloperSwitch.h"
#include "ServerConfig.h"
#include "ServerListComp.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPanel.h"
#include "ZoGUIToggle.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The table is fetched anew for each use and is null while there is no ConfigCenter, so callers
// test the result.
const ServerConfig* ChooserServers() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetServerConfig() : nullptr;
}

}  // namespace

ServerListWnd::ServerListWnd() = default;

ServerListWnd::~ServerListWnd() = default;

// Without a table the count is 0, so no row is added and both the row writing and the login refuse
// any index.
int ServerListWnd::ServerCount() {
    const ServerConfig* servers = ChooserServers();
    return servers != nullptr ? static_cast<int>(servers->GetItems().size()) : 0;
}

void ServerListWnd::OnLoadChildren(ZoGUIEventArgs& args) {
    ServerListWndUI::OnLoadChildren(args);
    m_ServerList = FindControl<ZoGUIListBoxCol>(this, "ServerList");
    m_Login = FindControl<ZoGUIButton>(this, "Login");
    m_OfflineLogin = FindControl<ZoGUIButton>(this, "OfflineLogin");
    m_Cover = FindControl<ZoGUIPanel>(this, "Cover");
    m_CEEntrance = FindControl<ZoGUIButton>(this, "CEEntrance");
    m_OnlineEntrance = FindControl<ZoGUIButton>(this, "OnlineEntrance");
    m_lab_Version = FindControl<ZoGUILabel>(this, "lab_Version");
    // Other servers, an offline start and a level without the server are for developers only.
    if (!DeveloperSwitchesBuilt()) {
        // OnButton makes the same developer test, so a click that still arrives does nothing.
        for (ZoGUIButton* button : {m_Login, m_OfflineLogin, m_CEEntrance, m_OnlineEntrance}) {
            SetControlActive(button, false);
        }
    }
    const int count = ServerCount();
    if (m_ServerList != nullptr && count > 0) m_ServerList->AddItem(0, static_cast<unsigned long>(count));
}

ZoGUICheckBox* ServerListWnd::RowCheckBox(int index) const {
    // A negative index must be refused before the cast: -1 as unsigned long would be a huge row
    // number.
    if (m_ServerList == nullptr || index < 0) return nullptr;
    return FindControl<ZoGUICheckBox>(m_ServerList->GetItem(static_cast<unsigned long>(index)), "ServerChoose");
}

void ServerListWnd::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    ServerListWndUI::OnEventListBoxItemShow(args);
    // mParam1 and mParam2 are read as row index and row control, a meaning that holds for this
    // list's event, so the sender is checked first.
    if (m_ServerList == nullptr || args.mSender != m_ServerList) return;
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const int index = static_cast<int>(args.mParam1);
    // With three entries the indices 0 to 2 are written; index 3 leaves its row as it is.
    if (row == nullptr || index < 0 || index >= ServerCount()) return;
    if (auto* address = FindControl<ZoGUILabel>(row, "ServerAddr")) {
        const ServerConfig* servers = ChooserServers();
        const ServerInfo* server = servers != nullptr ? servers->GetServer(index, kServerTypeIm) : nullptr;
        address->SetTextA(server != nullptr ? server->mName + kAddressGap + server->mHost : std::string(kNoServer));
    }
    // The tick is set or cleared from mSelectedIndex whenever a row is shown, so a row that
    // scrolls back into view agrees with the selection.
    if (auto* box = FindControl<ZoGUICheckBox>(row, "ServerChoose")) box->SetChecked(index == mSelectedIndex, true);
}

void ServerListWnd::OnEventCheckBoxChanged(ZoGUIEventArgs& args) {
    ServerListWndUI::OnEventCheckBoxChanged(args);
    auto* box = ZoDynamicCast<ZoGUICheckBox>(args.mSender);
    // Unticked boxes are ignored: while a tap moves the tick, mSelectedIndex keeps the old row
    // until the new box reports its tick.
    if (box == nullptr || !box->mChecked || m_ServerList == nullptr || !IsWithin(box, m_ServerList)) return;
    const ZoGUIListBoxAdvItem* row = m_ServerList->GetItem(box);
    if (row != nullptr && row->GetIndex() >= 0) mSelectedIndex = row->GetIndex();
}

// True means the click belonged to one of the four buttons, even if nothing was started. The
// caller must exclude a null sender, which would equal a button that was not found.
bool ServerListWnd::OnButton(const ZoGUIControl* sender) {
    if (sender != m_Login && sender != m_OfflineLogin && sender != m_CEEntrance && sender != m_OnlineEntrance) {
        return false;
    }
    if (!DeveloperSwitchesBuilt()) return true;
    // Handled before the scene is tested, because uncovering the page does not need
    // mServerListComp.
    if (sender == m_OnlineEntrance) {
        HideControl(m_Cover);
        return true;
    }
    if (mServerListComp == nullptr) return true;
    if (sender == m_Login) {
        // Only an entry the table holds: an empty table or a stale index logs in nowhere.
        if (mSelectedIndex < 0 || mSelectedIndex >= ServerCount()) {
            ubxLog("ServerListWnd: no server entry %d to log in to\n", mSelectedIndex);
            return true;
        }
        mServerListComp->StartLogin(mSelectedIndex);
    } else if (sender == m_OfflineLogin) {
        mServerListComp->StartOfflineLogin();
    } else {
        // m_CEEntrance is the one button left here: the first test admits four and the other three
        // are handled above.
        mServerListComp->StartGame();
    }
    return true;
}

void ServerListWnd::OnEventMouseClick(ZoGUIEventArgs& args) {
    ServerListWndUI::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || OnButton(sender)) return;
    if (m_ServerList == nullptr || !IsWithin(sender, m_ServerList) || sender == m_ServerList) return;
    // The toolkit toggles a tapped box itself after this, and its change selects its row.
    if (sender->mName == "ServerChoose") {
        // This also works for the box already ticked: with row 2 selected, a tap on its box
        // unticks it here and the toolkit's toggle ticks it again.
        if (ZoGUICheckBox* ticked = RowCheckBox(mSelectedIndex)) ticked->SetChecked(false, true);
        return;
    }
    const ZoGUIListBoxAdvItem* row = m_ServerList->GetItem(sender);
    ZoGUICheckBox* box = row != nullptr && row->GetIndex() >= 0 ? RowCheckBox(row->GetIndex()) : nullptr;
    // Leaving before the old tick is removed keeps the previous selection when the tapped row has
    // no box.
    if (box == nullptr) return;
    // Untick first, tick second: in the other order a tap on the selected row would clear the tick
    // just set.
    if (ZoGUICheckBox* ticked = RowCheckBox(mSelectedIndex)) ticked->SetChecked(false, true);
    box->SetChecked(true, true);
}

}  // namespace VeyGame
