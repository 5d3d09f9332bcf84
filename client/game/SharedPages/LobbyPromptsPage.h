#pragma once

namespace VeyGame {

// What the logic's recheck of the lobby's prompts asks of the lobby page, which sits in the lobby's
// library: the page implements it, and the page hooks find it in the page registry. Main thread only.
class LobbyPromptsPage {
public:
    virtual ~LobbyPromptsPage() = default;

    // The next show of the lobby page asks the controller to check the previous rank.
    virtual void CheckPreRankOnShow() = 0;
};

}  // namespace VeyGame
