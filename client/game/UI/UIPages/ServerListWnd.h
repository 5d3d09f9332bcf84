#pragma once

#include "ControllerLinks.h"
#include "ServerListWndUI.h"

class ZoGUIButton;
class ZoGUICheckBox;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;

namespace VeyGame {

class ServerListComp;

// The server chooser (page type 7), a developer page of the server list scene: one row per entry of
// the server table with exactly one ticked; its buttons log in to the ticked entry, start without a
// server or go straight into a level through the scene, and act only in builds with the developer
// switches.
class ServerListWnd : public ServerListWndUI, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ServerListWnd", &ServerListWndUI::sRTTI};
    // What a row shows for an entry without a server of the first type.
    static constexpr const char* kNoServer = "None Assert!";
    // Between an entry's name and its host.
    static constexpr const char* kAddressGap = "    ";

    ServerListWnd();
    ~ServerListWnd() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Binds the controls and adds one row per entry of the server table.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The buttons, and a tap in a row, which ticks that row alone.
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    // A row's box ticked selects that row.
    void OnEventCheckBoxChanged(ZoGUIEventArgs& args) override;
    // Writes a row's address and ticks its box when it is the selected row.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // The number of entries of the server table (0 without one).
    static int ServerCount();

    // The scene that shows the page; not owned, null until it finalises.
    ServerListComp* mServerListComp = nullptr;
    // The ticked entry.
    int mSelectedIndex = 0;

    ZoGUIListBoxCol* m_ServerList = nullptr;
    ZoGUIButton* m_Login = nullptr;
    ZoGUIButton* m_OfflineLogin = nullptr;
    ZoGUIPanel* m_Cover = nullptr;
    ZoGUIButton* m_CEEntrance = nullptr;
    ZoGUIButton* m_OnlineEntrance = nullptr;
    ZoGUILabel* m_lab_Version = nullptr;

private:
    // The check box of the row showing index; null when that row is out of view or has none.
    ZoGUICheckBox* RowCheckBox(int index) const;
    // Taps on the buttons; false for another control.
    bool OnButton(const ZoGUIControl* sender);
};

}  // namespace VeyGame
