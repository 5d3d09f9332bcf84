/*
 * Runs the level-up pop-up's two particle effects and its one way out. Binding makes the effects;
 * Update advances them, and the render-back handler draws each one into its host picture. A
 * showing restarts the burst and tells the pets' entities, and the confirm click passes control to
 * AccountsComp. SetLevelNum writes straight to bound labels, so the page must be bound first.
 */
#include "LevelUpImpl.h"

#include <string>

#include "AccountsComp.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "ParticleAnchor.h"
#include "PetEvents.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"
#include "ZoParticleSFX.h"

namespace VeyGame {

LevelUpImpl::~LevelUpImpl() {
    delete mSparks;
    delete mRibbons;
}

void LevelUpImpl::OnBound() {
    // The null tests keep a repeated bind from replacing, and so leaking, an effect that already
    // exists.
    if (mSparks == nullptr) mSparks = MakeParticleAt(kSparksParticle, mUi.pic_Anilevelup);
    if (mRibbons == nullptr) mRibbons = MakeParticleAt(kRibbonsParticle, mUi.pic_AniDownFlower);
}

void LevelUpImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (mSparks != nullptr) mSparks->Update(seconds);
    if (mRibbons != nullptr) mRibbons->Update(seconds);
}

void LevelUpImpl::OnShow(ZoGUIEventArgs& args) {
    BoundPage::OnShow(args);
    BringToFront();
    // The ribbons keep falling from the first showing on; the sparks burst anew each time.
    if (mSparks != nullptr) mSparks->Active();
    ReplayControl(mUi.pic_Levelup);
    PostPetEntityEvent(GameEvent_LevelUpShown);
}

void LevelUpImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    BoundPage::OnEventRenderBack(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == mUi.pic_Anilevelup) {
        DrawParticleIn(mSparks, mUi.pic_Anilevelup);
    } else if (args.mSender == mUi.pic_AniDownFlower) {
        DrawParticleIn(mRibbons, mUi.pic_AniDownFlower);
    }
}

void LevelUpImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    BoundPage::OnEventButtonClick(args);
    // Without a controller the click still sounds, but the pop-up stays.
    if (args.mSender == mUi.btn_Confirm && mAccountsComp != nullptr) mAccountsComp->OutLevelUpPage();
}

void LevelUpImpl::SetLevelNum(int level, int bonus) {
    mUi.lab_LevelNum->SetTextA(std::to_string(level));
    mUi.lab_Bonusadd->SetTextA(std::to_string(bonus) + "%");
}

}  // namespace VeyGame
