/*
 * Shows and hides the pet monster map, logs these orders, and renders the map into the photo
 * creator on request. The back button is routed by whichever controller pointer is set, with the
 * timed result taking precedence over the pet pages.
 */
#include "MonsterMapImpl.h"

#include <string>

#include "AccountsComp.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PhotoCreator.h"
#include "ScoreAccountsImpl.h"
#include "ZoGUIButton.h"

namespace VeyGame {

const ZoRTTI MonsterMapImpl::sRTTI("MonsterMapImpl", &MonsterMap::sRTTI);

// The show type is only written to the log here; it does not change how the page is shown.
void MonsterMapImpl::ControlShow(MonsterMapShowType type) {
    Record("ControlShow(" + std::to_string(static_cast<int>(type)) + ")");
    mShown = true;
    Show(true);
}

bool MonsterMapImpl::Screenshot() {
    Record("Screenshot");
    PhotoCreator* photo = PhotoCreator::sInstance;
    auto* score = PanelCenter::self != nullptr
                      ? ZoDynamicCast<ScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_ScoreAccounts, false))
                      : nullptr;
    if (photo == nullptr || score == nullptr) return false;
    // The score page supplies the crop size, so it must exist and its photo frame must have a
    // positive width and height before capturing starts.
    const ZoRect frame = score->GetMonsterPhotoFrameRect();
    if (frame.Width() <= 0 || frame.Height() <= 0) return false;
    // The page has to be drawn between Begin and End to land in the capture. End takes the crop,
    // and the processor is released after that. The result is judged by whether the photo holds
    // any bytes.
    photo->Begin();
    Render();
    photo->End(frame);
    photo->ReleaseProcessor();
    return photo->GetPhoto().GetLength() > 0;
}

void MonsterMapImpl::ControlHide() {
    Record("ControlHide");
    Hide(true);
    mShown = false;
}

void MonsterMapImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    MonsterMap::OnEventButtonClick(args);
    // The second test matters when the button was not found: a null sender would otherwise equal
    // the null button and count as Back.
    if (args.mSender != m_btn_Back || m_btn_Back == nullptr) return;
    if (mAccountsComp != nullptr) {
        mAccountsComp->OutPetAccountsPage(true);
    } else if (mController != nullptr) {
        PostPetEntityEvent(kGameEventPetBack);
    }
}

}  // namespace VeyGame
