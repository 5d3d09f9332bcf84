#pragma once

#include "LevelUpDesign.h"

class ZoParticleSFX;

namespace VeyGame {

class AccountsComp;

// The level-up pop-up (page type 11) of the result screens: the new level and its score bonus in
// percent, the level-up sparks and falling ribbons, the level-up picture's animation, and one
// confirm button that hands back to the result controller. Each showing restarts the sparks and
// the picture and posts GameEvent_LevelUpShown; every button posts 298 first. Main thread only.
class LevelUpImpl : public LevelUpDesign {
public:
    inline static const ZoRTTI sRTTI{"LevelUpImpl", &VeyWindow::sRTTI};
    // Particle templates of the sparks and the ribbons.
    static constexpr int kSparksParticle = 2;
    static constexpr int kRibbonsParticle = 3;

    LevelUpImpl() = default;
    // Deletes the two effects.
    ~LevelUpImpl() override;
    LevelUpImpl(const LevelUpImpl&) = delete;
    LevelUpImpl& operator=(const LevelUpImpl&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnShow(ZoGUIEventArgs& args) override;
    void OnEventRenderBack(ZoGUIEventArgs& args) override;
    // Does nothing: the pop-up waits for its confirm button whatever animation ends.
    void OnEventAnimStop(ZoGUIEventArgs&) override {}
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // The new level and the score bonus ("5%"); does not show the pop-up.
    void SetLevelNum(int level, int bonus);

    // The result controller that shows the pop-up; not owned.
    AccountsComp* mAccountsComp = nullptr;
    // Owned; null when their templates are missing.
    ZoParticleSFX* mSparks = nullptr;
    ZoParticleSFX* mRibbons = nullptr;

private:
    // Makes both effects at the centres of their hosts.
    void OnBound() override;
};

}  // namespace VeyGame
