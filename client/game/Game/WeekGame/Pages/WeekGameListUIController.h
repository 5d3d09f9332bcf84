#pragma once

#include <string>

#include "WeeklyRankbeginBinder.h"

class ZoGUIButton;
class ZoGUIControl;
struct ZoGUIEventArgs;

namespace VeyGame {

class WeekGameUIComp;

// The weekly contest's ranking on its screen: one rank page of 30 entries of the contest system
// (friends with a weekly score and the filler rivals), a previous-page head row and a next-page
// tail row, and the time left. The screen creates it and forwards the list's row and click events.
class WeekGameListUIController {
public:
    static constexpr int kRowsPerPage = 30;
    // The rank requests' information mask: the rows with all their scores, the weekly one among them.
    static constexpr int kRankInfoMask = 7;

    WeekGameListUIController(const WeeklyRankbeginBinder& ui, WeekGameUIComp* comp);

    // Rebuilds the rows from the contest system and writes the time left.
    void InitRankList();
    void OnEventListBoxItemShow(ZoGUIEventArgs& args);
    // Turns the page for btn_Up and btn_Down (the button sound, the avatars let go, the page asked
    // for); always 0, so the screen goes on comparing.
    int CheckMouseClick(ZoGUIControl* control);
    // Puts a downloaded avatar into the rows showing that open id.
    void SetRankUserPic(const char* openId);

    // The screen's controls (the page's binder, which outlives the controller).
    const WeeklyRankbeginBinder& mUi;
    // The page buttons in the list's head and tail rows; null until the rows exist.
    ZoGUIButton* mBtnUp = nullptr;
    ZoGUIButton* mBtnDown = nullptr;
    WeekGameUIComp* mComp = nullptr;

private:
    // Binds the page buttons from the head and tail rows once they exist.
    void BindPageButtons();
    void FillRow(ZoGUIControl* row, int index);
};

}  // namespace VeyGame
