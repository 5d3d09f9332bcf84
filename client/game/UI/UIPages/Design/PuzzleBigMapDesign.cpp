/*
 * Binds the controls of the level mode's world overview to members, so the page class works with
 * pointers instead of names. CreateInstance gives LoadTopWindow the layout and Create, which
 * supplies the PuzzleBigMapImpl object; OnLoadChildren then fills the members. It also replaces
 * the avatar panels' show and hide keys with empty ones and sets their scale to 1.
 */
#include "PuzzleBigMapDesign.h"

#include <string>
#include <utility>

#include "ControlLookup.h"
#include "PuzzleBigMapImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIScrollable.h"

const ZoRTTI PuzzleBigMapDesign::sRTTI("PuzzleBigMapDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PuzzleBigMapDesign::CreateInstance() { return LoadTopWindow(kLayout, &PuzzleBigMapDesign::Create); }

ZoGUIWindow* PuzzleBigMapDesign::Create() { return new VeyGame::PuzzleBigMapImpl(); }

void PuzzleBigMapDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    SCP_Bigmap = FindControl<ZoGUIScrollPanel>(this, "SCP_Bigmap");
    btn_NormalMode = FindControl<ZoGUIButton>(this, "btn_NormalMode");
    pic_BigMapBG = FindControl<ZoGUIPicture>(this, "pic_BigMapBG");
    pic_BlackBG = FindControl<ZoGUIPicture>(this, "pic_BlackBG");
    pic_Passuntouch = FindControl<ZoGUIPicture>(this, "pic_Passuntouch");
    for (int n = 1; n <= kMapCount; ++n) {
        // Layout names count from 1 and the array from 0: n = 12 fills mMaps[11] from pic_lock12,
        // pic_Cloud12 and so on.
        MapEntry& entry = mMaps[n - 1];
        const std::string number = std::to_string(n);
        entry.lock = FindControl<ZoGUIPicture>(this, "pic_lock" + number);
        entry.cloud = FindControl<ZoGUIPicture>(this, "pic_Cloud" + number);
        ZoGUIPanel* avatar = FindControl<ZoGUIPanel>(this, "pan_Avatar" + number);
        // These three names carry no number, so only the search under this entry's own panel ties
        // them to the right map.
        entry.userPicture = FindControl<ZoGUIRemotePicture>(avatar, "pic_User");
        entry.defaultPicture = FindControl<ZoGUIPicture>(avatar, "pic_Defaule");
        entry.ownBackground = FindControl<ZoGUIPicture>(avatar, "pic_MyselfBG");
        entry.animLabel = FindControl<ZoGUILabel>(this, "lab_AniBG" + number);
        entry.enterButton = FindControl<ZoGUIButton>(this, "btn_EnterMaps" + number);
        entry.avatarPanel = FindControl<ZoGUIPanel>(this, "pan_Avatar" + number);
        entry.starCount = FindControl<ZoGUILabel>(this, "lab_starnum" + number);
        if (entry.avatarPanel == nullptr) continue;
        // The panels show and hide at once; the keys are kept for whoever animates them.
        ZoGUIAnimKeySets& keys = entry.avatarPanel->mAnimData;
        // Both copies must be taken before the Assign calls, which overwrite the same two slots
        // with mEmptyKeys.
        mShowKeys = std::as_const(keys)[ZoGUIControl::kAnimShow];
        mHideKeys = std::as_const(keys)[ZoGUIControl::kAnimHide];
        keys.Assign(ZoGUIControl::kAnimShow, mEmptyKeys);
        keys.Assign(ZoGUIControl::kAnimHide, mEmptyKeys);
        // The recursive recalculation is skipped for a panel whose scale is already 1 on both
        // axes.
        if (entry.avatarPanel->mScale.x != 1.0f || entry.avatarPanel->mScale.y != 1.0f) {
            entry.avatarPanel->mScale = ZoVector2(1.0f, 1.0f);
            entry.avatarPanel->RecalcRecur();
        }
    }
    // Searched under SCP_Bigmap, so that member has to be bound first.
    pan_PuzzleGuide = FindControl<ZoGUIPanel>(SCP_Bigmap, "pan_PuzzleGuide");
}
