/*
 * Passes prompt requests on to PopupGUI::self, testing that pointer afresh on every call, so the
 * pop-up may come and go while the one GamePrompts object stays. ShowMessage is the one call with
 * work to do when no pop-up exists, because the message brings callbacks that somebody has to
 * dispose of.
 */
#include "GamePrompts.h"

#include "PopupGUI.h"

namespace VeyGame {

GamePrompts& GamePrompts::Instance() {
    static GamePrompts prompts;
    return prompts;
}

void GamePrompts::ShowMessage(const MessageInfo& info) {
    if (PopupGUI::self != nullptr) {
        PopupGUI::self->ShowMessage(info);
    } else {
        // The queue would have owned the callbacks.
        MessageInfo dropped = info;
        dropped.DeleteCallbacks();
    }
}

void GamePrompts::Exit() {
    if (PopupGUI::self != nullptr) PopupGUI::self->Exit();
}

void GamePrompts::ClearSpecialMsg() {
    if (PopupGUI::self != nullptr) PopupGUI::self->ClearSpecialMsg();
}

// Without a queue no box counts as open; the null test comes first, so the second half runs only
// on a live instance.
bool GamePrompts::IsBoxOpen() const { return PopupGUI::self != nullptr && PopupGUI::self->IsBoxOpen(); }

void GamePrompts::ShowNetworkLoad(const std::string& text, unsigned id, bool background) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowNetworkLoad(text, id, background);
}

void GamePrompts::ShowNetworkLoadWithOutStop(const std::string& text, unsigned id, bool background) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowNetworkLoadWithOutStop(text, id, background);
}

void GamePrompts::HideNetworkLoad(unsigned id) {
    if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(id);
}

void GamePrompts::ResetNetworkLoad() {
    if (PopupGUI::self != nullptr) PopupGUI::self->ResetNetworkLoad();
}

}  // namespace VeyGame
