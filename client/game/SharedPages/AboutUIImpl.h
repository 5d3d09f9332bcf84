#pragma once

#include <cstdint>

#include "AboutUIDesign.h"

namespace VeyGame {

class LevelWorldPageHost;
class LobbyPageHost;

// The about page: the player's name and best score and a link to the game's web page; a tap on
// the background closes it towards where it was opened from.
class AboutUIImpl : public AboutUIDesign {
public:
    static const ZoRTTI sRTTI;

    AboutUIImpl();
    ~AboutUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Fills the name and best score from the signed-in player; nothing before log-in.
    void LoadBaseInfo();
    // "btn_link" opens the about link of the game base table in the system browser; "btn_close"
    // closes the page.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // A tap on the page's own background closes it.
    void OnEventMouseClick(ZoGUIEventArgs& args) override;

    // Set by the lobby or the level-map window when it opens the page; not owned.
    LobbyPageHost* mMainWindowComp;
    LevelWorldPageHost* mPuzzleWindowComp;

private:
    // The close sound, then back to the lobby's settings or a step back on the level map.
    void Close();
};

}  // namespace VeyGame
