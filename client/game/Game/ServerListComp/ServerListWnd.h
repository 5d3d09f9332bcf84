#pragma once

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
class ServerListWnd : public ServerListWndUI {
public:
    inline static const ZoRTTI sRTTI{"ServerListWnd", &VeyWindow::sRTTI};
    // What a row shows for an entry without a server of the first type.
    static constexpr const char* kNoServer = "None Assert!";
    // Between an entry's name and its host.
    static constexpr const char* kAddressGap = "    ";

    ServerListWnd();
    ~ServerListWnd() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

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

protected:
    // The buttons act only with the developer switches; one row per entry of the server table.
    void OnBound() override;

private:
    // The check box of the row showing index; null when that row is out of view or has none.
    ZoGUICheckBox* RowCheckBox(int index) const;
    // Taps on the buttons; false for another control.
    bool OnButton(const ZoGUIControl* sender);
};

}  // namespace VeyGame
