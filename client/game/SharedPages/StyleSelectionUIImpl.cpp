/*
 * Runs the page where the player picks a board style, from the bound controls to the request that
 * reports the choice. LoadStyleConfig has to follow OnBound, since it fills the controls grouped
 * in mStyles; it also sets mUsingStyle and mSelectStyle. A click on a style only moves
 * mSelectStyle and its mark, while the back button compares the two indices, sends a change and
 * starts the hide animation. OnEventAnimStop then hands control back to the host, with mClosing
 * telling that stop from the end of the show animation.
 */
#include "StyleSelectionUIImpl.h"

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

void StyleSelectionUIImpl::OnBound() {
    mStyles = {StyleUI{mUi.pic_Selected1, mUi.lab_Locked1, mUi.btn_Style1},
               StyleUI{mUi.pic_Selected2, mUi.lab_Locked2, mUi.btn_Style2},
               StyleUI{mUi.pic_Selected3, mUi.lab_Locked3, mUi.btn_Style3}};
}

void StyleSelectionUIImpl::LoadStyleConfig() {
    Player* player = SignedInPlayer();
    if (player != nullptr) ApplyStyleLocks();
    mUsingStyle = player != nullptr ? player->GetSkinIndex() : 0;
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // The flag is used up by the first fill that sees it: that fill marks the player's own skin
    // index, later ones the index kept in PlayerData.
    if (hub->mServerSkinPending) {
        mSelectStyle = mUsingStyle;
        hub->mServerSkinPending = false;
    } else {
        mSelectStyle = PlayerData::self != nullptr ? PlayerData::self->skinIndex : 0;
    }
    // An index outside the array, such as -1 or 3 with three styles, falls back to style 0, so
    // that one mark is always shown.
    if (mSelectStyle < 0 || mSelectStyle >= static_cast<std::int32_t>(mStyles.size())) mSelectStyle = 0;
    MarkStyle(mSelectStyle);
}

void StyleSelectionUIImpl::ApplyStyleLocks() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (std::size_t i = 0; i < mStyles.size(); ++i) {
        const bool unlocked = player->IsSkinUnlocked(static_cast<int>(i));
        SetVisibleAtOnce(mStyles[i].locked, !unlocked);
        SetControlActive(mStyles[i].button, unlocked);
    }
}

void StyleSelectionUIImpl::MarkStyle(std::int32_t index) {
    for (std::size_t i = 0; i < mStyles.size(); ++i) {
        SetVisibleAtOnce(mStyles[i].selected, static_cast<std::int32_t>(i) == index);
    }
}

bool StyleSelectionUIImpl::PanelMoving() const {
    return mUi.pan_Setting->mAnimKeyCtrl != nullptr && mUi.pan_Setting->mAnimKeyCtrl->mPlay;
}

void StyleSelectionUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    if (args.mSender != this) return;
    PlayShowKeys(mUi.pan_Setting);
    // Locked styles stay disabled: showing the page must not open them (the filling set the locks).
    ApplyStyleLocks();
}

void StyleSelectionUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || PanelMoving()) return;
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Read again, because the record may have moved since the fill; with 1 on record and 1
        // marked, no request goes out.
        if (Player* player = SignedInPlayer()) mUsingStyle = player->GetSkinIndex();
        if (mSelectStyle != mUsingStyle)
            GameNetHandler::GetInstance()->ReqChangSkin(static_cast<std::uint32_t>(mSelectStyle));
        if (PlayerData::self != nullptr) PlayerData::self->skinIndex = mSelectStyle;
        mClosing = true;
        PlayHideKeys(mUi.pan_Setting);
        return;
    }
    for (std::size_t i = 0; i < mStyles.size(); ++i) {
        if (sender != mStyles[i].button) continue;
        mSelectStyle = static_cast<std::int32_t>(i);
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        MarkStyle(mSelectStyle);
        return;
    }
}

void StyleSelectionUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    if (args.mSender != mUi.pan_Setting) return;
    // The end of the show animation arrives here too; mClosing is false then and the page stays.
    if (mClosing) {
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->BackSetting(kBackFromStyle);
        } else if (mPuzzleWindowComp != nullptr) {
            mPuzzleWindowComp->RollBack();
        }
    }
    mClosing = false;
}

}  // namespace VeyGame
