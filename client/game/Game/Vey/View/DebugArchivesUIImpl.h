#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PageDesign.h"
#include "VeyUI_Debug_LoadBinder.h"

class ZoGUIButton;
class ZoGUIListBoxCol;

namespace VeyGame {

// The timed round's developer archive page (page type 4): lists the debug recorder's stored files of
// one kind (saved board situations, replays or predetermined boards), hands the tapped one to the
// round and deletes all files of a kind. The round's developer panel opens it.
class DebugArchivesUIImpl : public BoundPage<VeyUI_Debug_LoadBinder, DebugArchivesUIImpl> {
public:
    static const ZoRTTI sRTTI;
    // The kinds of list.
    static constexpr std::int32_t kKindSavedBoards = 0;
    static constexpr std::int32_t kKindReplays = 1;
    static constexpr std::int32_t kKindPredetermined = 2;

    DebugArchivesUIImpl();
    ~DebugArchivesUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The button sound, then "Btn_Close" hides the page and "Btn_AllClear" empties the list and
    // deletes the stored files of its kind (predetermined boards are never deleted).
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // A tapped row hands its file to the round.
    void OnEventListBoxSelection(ZoGUIEventArgs& args) override;
    // A row shows its file's name.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    void LoadSavedPics();
    void LoadSavedVideos();
    void LoadPredetermine();
    // Pauses (true) or resumes the round through its head-up display's developer panel.
    static void SetDebugVisible(bool on);

    std::int32_t mListKind = kKindSavedBoards;
    // The names the rows show, copied from the recorder when the list was loaded.
    std::vector<std::string> mFiles;

private:
    void LoadList(std::int32_t kind);
    // The recorder's current list of a kind; null for another kind or without a recorder.
    static const std::vector<std::string>* RecorderList(std::int32_t kind);
};

}  // namespace VeyGame
