#pragma once

#include <cstdint>
#include <string>

#include "PuzzleSendHeartDesign.h"

class ZoGUIControl;
class ZoGUILabel;

namespace VeyGame {

class PuzzleWindowComp;
struct LocalPlayerInfo;

// The send-hearts page (page type 168): the level world's friends' ranking thirty to a page, each
// row with the friend's avatar, name, level, progress, pet and landlord mark and the heart button in
// its state (0 ready, 1 cooling down, 2 and 3 the own row receiving on and off, 5 no hearts). Rows
// are bound as the list shows them and refreshed each frame; the head and tail rows page back and
// on. The level-mode window component opens it and passes the ranking and heart results on ; clicks are ignored while
// it is not set. Main thread only.
class PuzzleSendHeartImpl : public PuzzleSendHeartDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleSendHeartImpl", &VeyWindow::sRTTI};
    static constexpr int kRowsPerPage = 30;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Asks for ranking page 0 and shows the page with what the model holds.
    void ControlShow();
    void ControlHide();
    // Game event 138: the ranking page arrived; the list is built again (nothing without entries).
    void RefreshRankList();
    // Game event 151 with (0, false) and (1, false): part 0 the head row, 1 the tail row.
    void SetRankLoad(int part, bool loading);
    // Game event 157: a heart or the receiving switch was answered (status 0: done).
    void UpdateRankStatus(const std::string& openId, int status);
    // Game event 158: a heart was not sent; the friend's row is usable again.
    void UpdateRankStatusError(const std::string& openId);
    void UnAcceptHeartConform(int button, void* data);
    static void UserImage_CallBack(const char* key, int result);
    void SetRankImageContent(const char* key);

    // False while a ranking page is on its way: heart buttons do nothing.
    bool mListReady = true;

    // The level-mode window component that drives the page (not owned); null while none does.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;

protected:
    // The head and tail rows with their paging buttons; the tail row starts closed.
    void OnBound() override;

private:
    void ShowSendHeartList(unsigned long index, ZoGUIControl* row);
    void UpdateSendHeartList();
    void RankListButtonClick(ZoGUIControl* sender);
    // The entry of the ranking at index, or null past the page.
    LocalPlayerInfo* RankEntry(unsigned long index) const;
    // Writes the cool-down left into the label as h:mm:ss and shows it.
    static void ShowCountdown(ZoGUILabel* left, std::uint64_t seconds);

    // The head and tail rows' controls; null while the list has no such row.
    tpl_GiveHeartHeadBinder mHead;
    tpl_GiveHeartTailBinder mTail;
};

}  // namespace VeyGame
