#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MessageInfo.h"

namespace VeyGame {

// What the game's logic asks of the pop-up queue: message boxes and the network-loading mark. The
// UI layer implements it and registers it when it makes its pop-up queue, so that the logic
// includes no UI header. With none registered the logic shows nothing. Main thread only.
class Prompts {
public:
    virtual ~Prompts() = default;

    // Queues a copy of info, whose callbacks the queue owns from then on; shows it when no box is open.
    virtual void ShowMessage(const MessageInfo& info) = 0;
    // A box of that type with those texts and one button kind (-1 none) and no callback.
    void ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1);
    // Closes the open box without an answer; its request is dropped without its callback.
    virtual void Exit() = 0;
    // Drops the front request without calling it and without showing the next.
    virtual void ClearSpecialMsg() = 0;
    virtual bool IsBoxOpen() const = 0;

    // Registers a pending request id; the mark shows after a short delay while any is pending.
    virtual void ShowNetworkLoad(const std::string& text, unsigned id, bool background) = 0;
    // The same, but the mark shows at once.
    virtual void ShowNetworkLoadWithOutStop(const std::string& text, unsigned id, bool background) = 0;
    // Withdraws one pending id; the last withdrawal hides the mark. An id not pending is ignored.
    virtual void HideNetworkLoad(unsigned id) = 0;
    virtual void ResetNetworkLoad() = 0;

    // The registered prompts (not owned), or null for none.
    static void Register(Prompts* prompts);
    static Prompts* Get();
};

}  // namespace VeyGame
