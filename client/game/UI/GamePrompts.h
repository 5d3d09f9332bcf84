#pragma once

#include "Prompts.h"

namespace VeyGame {

// The pop-up queue's side of what the logic asks of it: each call goes to the queue's instance
// and does nothing while there is none. The pop-up queue registers it when it is made.
class GamePrompts : public Prompts {
public:
    static GamePrompts& Instance();

    using Prompts::ShowMessage;
    void ShowMessage(const MessageInfo& info) override;
    void Exit() override;
    void ClearSpecialMsg() override;
    bool IsBoxOpen() const override;
    void ShowNetworkLoad(const std::string& text, unsigned id, bool background) override;
    void ShowNetworkLoadWithOutStop(const std::string& text, unsigned id, bool background) override;
    void HideNetworkLoad(unsigned id) override;
    void ResetNetworkLoad() override;
};

}  // namespace VeyGame
