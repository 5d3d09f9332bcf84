#pragma once

#include <string>

namespace Talum {
class Entity;
}  // namespace Talum

namespace VeyGame {

// What a shared page asks of the timed round's result scene that opened it: leaving its pages, the
// pet home over it. The result scene's controller implements it and links itself to the pages it
// opens; a page holds it without owning it. Main thread only.
class RoundResultPageHost {
public:
    virtual ~RoundResultPageHost() = default;

    // The result scene's entity, which takes the page's game events; null while it has none.
    virtual Talum::Entity* HostEntity() = 0;

    // Leaves the monster map for the score page.
    virtual void OutPetAccountsPage(bool flag) = 0;
    virtual void OutGetMedalPage() = 0;
    // Leaves the PvP result (fromButton: the player pressed to leave).
    virtual void OutPVPAccountsPage(bool fromButton) = 0;
    // Leaves the PvP result for a new round against rivalId (challenge: a challenge, else a rematch).
    virtual void OutPVPAccountsPageRestart(const std::string& rivalId, bool challenge) = 0;
    virtual void EnterPetHome() = 0;
    virtual void HidePetHome() = 0;
};

}  // namespace VeyGame
