/*
 * Runs the level-up pop-up with two particle effects, each tied to one picture of the layout. They
 * are made when the children load, advanced in Update and drawn when their picture renders its
 * back. The confirm button passes control to the AccountsComp that was set on the page.
 */
#include "LevelUpImpl.h"

#include <string>

#include "AccountsComp.h"
#include "GameEvent.h"
#include "ParticleAnchor.h"
#include "PetEvents.h"
#include "ZoParticleSFX.h"

namespace VeyGame {

LevelUpImpl::~LevelUpImpl() {
    // The page owns both effects; deleting a null pointer does nothing.
    delete mSparks;
    delete mRibbons;
}

void LevelUpImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    LevelUpDesign::OnLoadChildren(args);
    // The null tests keep a second load from replacing, and so leaking, an effect that already
    // exists.
    if (mSparks == nullptr) mSparks = MakeParticleAt(kSparksParticle, m_pic_Anilevelup);
    if (mRibbons == nullptr) mRibbons = MakeParticleAt(kRibbonsParticle, m_pic_AniDownFlower);
}

void LevelUpImpl::Update(float seconds) {
    LevelUpDesign::Update(seconds);
    if (mSparks != nullptr) mSparks->Update(seconds);
    if (mRibbons != nullptr) mRibbons->Update(seconds);
}

void LevelUpImpl::OnShow(ZoGUIEventArgs& args) {
    LevelUpDesign::OnShow(args);
    BringToFront();
    // The ribbons keep falling from the first showing on; the sparks burst anew each time.
    if (mSparks != nullptr) mSparks->Active();
    ReplayControl(m_pic_Levelup);
    PostPetEntityEvent(GameEvent_LevelUpShown);
}

void LevelUpImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    LevelUpDesign::OnEventRenderBack(args);
    // A picture that was not found is null too, so a null sender would match it.
    if (args.mSender == nullptr) return;
    if (args.mSender == m_pic_Anilevelup) {
        DrawParticleIn(mSparks, m_pic_Anilevelup);
    } else if (args.mSender == m_pic_AniDownFlower) {
        DrawParticleIn(mRibbons, m_pic_AniDownFlower);
    }
}

void LevelUpImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    LevelUpDesign::OnEventButtonClick(args);
    if (args.mSender == m_btn_Confirm && m_btn_Confirm != nullptr && mAccountsComp != nullptr)
        mAccountsComp->OutLevelUpPage();
}

void LevelUpImpl::SetLevelNum(int level, int bonus) {
    if (m_lab_LevelNum != nullptr) m_lab_LevelNum->SetTextA(std::to_string(level));
    // A bonus of 5 reads "5%".
    if (m_lab_Bonusadd != nullptr) m_lab_Bonusadd->SetTextA(std::to_string(bonus) + "%");
}

}  // namespace VeyGame
