/*
 * Fills the chooser's list with one row per server entry and keeps mSelectedIndex as the record of
 * the ticked one. A tap clears the old tick and sets the new one; OnEventCheckBoxChanged then
 * stores the index of the newly ticked row. Rows are painted from that index whenever the list
 * shows them. The buttons hand the index, or a start without a server, to ServerListComp.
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

const ServerConfig* ChooserServers() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetServerConfig() : nullptr;
}

}  // namespace

ServerListWnd::ServerListWnd() = default;

ServerListWnd::~ServerListWnd() = default;

int ServerListWnd::ServerCount() {
    const ServerConfig* servers = ChooserServers();
    return servers != nullptr ? static_cast<int>(servers->GetItems().size()) : 0;
}

void ServerListWnd::OnBound() {
    // Other servers, an offline start and a level without the server are for developers only.
    if (!DeveloperSwitchesBuilt()) {
        for (ZoGUIButton* button : {mUi.Login, mUi.OfflineLogin, mUi.CEEntrance, mUi.OnlineEntrance}) {
            SetControlActive(button, false);
        }
    }
    const int count = ServerCount();
    // Only the number of rows is given here; OnEventListBoxItemShow writes their contents.
    if (count > 0) mUi.ServerList->AddItem(0, static_cast<unsigned long>(count));
}

ZoGUICheckBox* ServerListWnd::RowCheckBox(int index) const {
    // Tested before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0) return nullptr;
    ZoGUIListBoxAdvItem* row = mUi.ServerList->GetItem(static_cast<unsigned long>(index));
    ServerRowBinder shown;
    return row != nullptr && shown.Bind(row) ? shown.ServerChoose : nullptr;
}
void ServerListWnd::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ServerList) return;
    // For this event mParam1 carries the row's index and mParam2 the row control's address as an
    // integer.
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const int index = static_cast<int>(args.mParam1);
    if (row == nullptr || index < 0 || index >= ServerCount()) return;
    ServerRowBinder shown;
    if (!shown.Bind(row)) return;
    const ServerConfig* servers = ChooserServers();
    // Rows show the kServerTypeIm server whatever the log-in kind; StartLogin picks the type by
    // that kind.
    const ServerInfo* server = servers != nullptr ? servers->GetServer(index, kServerTypeIm) : nullptr;
    shown.ServerAddr->SetTextA(server != nullptr ? server->mName + kAddressGap + server->mHost
                                                 : std::string(kNoServer));
    shown.ServerChoose->SetChecked(index == mSelectedIndex, true);
}

void ServerListWnd::OnEventCheckBoxChanged(ZoGUIEventArgs& args) {
    VeyWindow::OnEventCheckBoxChanged(args);
    auto* box = ZoDynamicCast<ZoGUICheckBox>(args.mSender);
    // A cleared box is ignored, so the selection holds its old value until another box reports its
    // tick.
    if (box == nullptr || !box->mChecked || !IsWithin(box, mUi.ServerList)) return;
    const ZoGUIListBoxAdvItem* row = mUi.ServerList->GetItem(box);
    if (row != nullptr && row->GetIndex() >= 0) mSelectedIndex = row->GetIndex();
}

// True means the tap is used up, even when the button did nothing, so OnEventMouseClick skips its
// row handling.
bool ServerListWnd::OnButton(const ZoGUIControl* sender) {
    if (sender != mUi.Login && sender != mUi.OfflineLogin && sender != mUi.CEEntrance && sender != mUi.OnlineEntrance) {
        return false;
    }
    if (!DeveloperSwitchesBuilt()) return true;
    // Uncovering the page needs no scene, so this comes before the test of mServerListComp.
    if (sender == mUi.OnlineEntrance) {
        HideControl(mUi.Cover);
        return true;
    }
    if (mServerListComp == nullptr) return true;
    if (sender == mUi.Login) {
        // Only an entry the table holds: an empty table or a stale index logs in nowhere.
        if (mSelectedIndex < 0 || mSelectedIndex >= ServerCount()) {
            ubxLog("ServerListWnd: no server entry %d to log in to\n", mSelectedIndex);
            return true;
        }
        mServerListComp->StartLogin(mSelectedIndex);
    } else if (sender == mUi.OfflineLogin) {
        mServerListComp->StartOfflineLogin();
    } else {
        mServerListComp->StartGame();
    }
    return true;
}

void ServerListWnd::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || OnButton(sender)) return;
    // A tap on the list box itself hits no row.
    if (!IsWithin(sender, mUi.ServerList) || sender == mUi.ServerList) return;
    ZoGUIListBoxAdvItem* row = mUi.ServerList->GetItem(sender);
    ServerRowBinder shown;
    // The toolkit toggles a tapped box itself after this, and its change selects its row.
    if (row != nullptr && shown.Bind(row) && sender == shown.ServerChoose) {
        // Clearing also covers a tap on the box already ticked: it is cleared here, the toolkit's
        // toggle ticks it again, and one row stays ticked.
        if (ZoGUICheckBox* ticked = RowCheckBox(mSelectedIndex)) ticked->SetChecked(false, true);
        return;
    }
    ZoGUICheckBox* box = row != nullptr && row->GetIndex() >= 0 ? RowCheckBox(row->GetIndex()) : nullptr;
    if (box == nullptr) return;
    // The old tick goes first: when the tapped row is the selected one, both pointers name the
    // same box, and the reverse order would leave it unticked.
    if (ZoGUICheckBox* ticked = RowCheckBox(mSelectedIndex)) ticked->SetChecked(false, true);
    box->SetChecked(true, true);
}

}  // namespace VeyGame
