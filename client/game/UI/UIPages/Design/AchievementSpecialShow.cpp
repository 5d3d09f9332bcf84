/*
 * Binds the many controls of a page that moves between showing a special, sharing it, choosing a
 * picture source, taking a photo and previewing it. One pass of OnLoadChildren fills all the
 * pointers, mode by mode, and then adjusts a few controls that need settings beyond the layout.
 * Title pictures and logos go into two vectors that share one numbering, so a single index selects
 * the matching pair. Names that occur in more than one panel are searched for under their panel,
 * which must therefore be bound first.
 */
#include "AchievementSpecialShow.h"

#include <string>

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"
#include "ZoGUISwiper.h"

using VeyGame::FindControl;

namespace {

// The icon row's scrolling: a flick's animation length, the bounce back at either end and the
// divisor of the flick speed.
constexpr int kSpecialIconFlingSteps = 30;
// The bounce back gets far fewer steps than a flick, 7 against 30, so it is the shorter of the two
// animations.
constexpr int kSpecialIconBounceSteps = 7;
// A larger divisor weakens a flick: with 4, a speed of 40 counts as 10. As a divisor it must not
// be zero.
constexpr int kSpecialIconFlingDivisor = 4;

}  // namespace

void AchievementSpecialShow::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_Setting = FindControl<ZoGUIPanel>(this, "pan_Setting");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pan_TopBG = FindControl<ZoGUIPanel>(this, "pan_TopBG");
    m_pan_NewGuide = FindControl<ZoGUIPanel>(this, "pan_NewGuide");
    // Another "btn_Camera" sits in "pan_ShareUP", so a search from the page could not tell the two
    // apart.
    m_btn_GuideCamera = FindControl<ZoGUIButton>(m_pan_NewGuide, "btn_Camera");

    m_swip_bigpicSelect = FindControl<ZoGUISwiper>(this, "swip_bigpicSelect");
    m_swip_FrameSelect = FindControl<ZoGUISwiper>(this, "swip_FrameSelect");
    m_pic_bigpicLocked = FindControl<ZoGUIPicture>(this, "pic_bigpicLocked");
    m_LBR_iconSelect = FindControl<ZoGUIListBoxRow>(this, "LBR_iconSelect");
    // The panel is needed only for this call, so it is held in a local variable and no member
    // keeps it.
    if (auto* description = FindControl<ZoGUIPanel>(this, "pan_Des")) description->Show(false);
    // Emptying the vector first keeps it at 18 entries if the method runs again; otherwise a
    // second pass would leave 36.
    mTitlePictures.clear();
    for (int n = 0; n < kSpecialPictures; ++n) {
        // A missing picture is stored as null and not skipped, so that the index stays equal to
        // the number in the name. If "pic_title3" is absent, entry 3 is null and entry 4 still
        // holds "pic_title4". Code that uses an entry has to check it for null.
        mTitlePictures.push_back(FindControl<ZoGUIPicture>(this, "pic_title" + std::to_string(n)));
    }
    m_lab_Des = FindControl<ZoGUILabel>(this, "lab_Des");
    m_pic_DesBG = FindControl<ZoGUIPicture>(this, "pic_DesBG");
    m_richt_porgress = FindControl<ZoGUIRichText>(this, "richt_porgress");

    m_pan_ShareUP = FindControl<ZoGUIPanel>(this, "pan_ShareUP");
    m_btn_Camera = FindControl<ZoGUIButton>(m_pan_ShareUP, "btn_Camera");
    m_pic_AniCamera = FindControl<ZoGUIPicture>(this, "pic_AniCamera");
    m_pan_ShareDown = FindControl<ZoGUIPanel>(this, "pan_ShareDown");
    m_lab_SaveTips = FindControl<ZoGUILabel>(m_pan_ShareDown, "lab_SaveTips");
    m_btn_CpFriendShare = FindControl<ZoGUIButton>(this, "btn_CpFriendShare");
    m_btn_CpZoneShare = FindControl<ZoGUIButton>(this, "btn_CpZoneShare");
    m_btn_KoFriendShare = FindControl<ZoGUIButton>(this, "btn_KoFriendShare");
    m_btn_LumeoShare = FindControl<ZoGUIButton>(this, "btn_LumeoShare");

    m_pan_Select = FindControl<ZoGUIPanel>(this, "pan_Select");
    m_btn_cancel = FindControl<ZoGUIButton>(m_pan_Select, "btn_cancel");
    m_pan_Opiton = FindControl<ZoGUIPanel>(this, "pan_Opiton");
    m_btn_photoDown = FindControl<ZoGUIButton>(this, "btn_photoDown");
    m_btn_picDown = FindControl<ZoGUIButton>(this, "btn_picDown");

    m_pan_PhotoUP = FindControl<ZoGUIPanel>(this, "pan_PhotoUP");
    m_pan_PhotoDown = FindControl<ZoGUIPanel>(this, "pan_PhotoDown");
    m_btn_CameraChan = FindControl<ZoGUIButton>(this, "btn_CameraChan");
    m_btn_PressCa = FindControl<ZoGUIButton>(this, "btn_PressCa");
    m_btn_CancelCa = FindControl<ZoGUIButton>(this, "btn_CancelCa");
    m_btn_choose = FindControl<ZoGUIButton>(this, "btn_choose");
    m_btn_Androidchoose = FindControl<ZoGUIButton>(this, "btn_Androidchoose");
    m_btn_AndroidCancel = FindControl<ZoGUIButton>(this, "btn_AndroidCancel");
    m_btn_AndroidOk = FindControl<ZoGUIButton>(this, "btn_AndroidOk");
    m_pic_PhotoExtent = FindControl<ZoGUICamera>(this, "pic_PhotoExtent");
    m_pic_AniCaremeShine = FindControl<ZoGUIPicture>(this, "pic_AniCaremeShine");
    m_pan_DownAni = FindControl<ZoGUIPanel>(this, "pan_DownAni");
    m_btn_Album = FindControl<ZoGUIButton>(this, "btn_Album");

    m_pan_PreviewDown = FindControl<ZoGUIPanel>(this, "pan_PreviewDown");
    m_btn_Use = FindControl<ZoGUIButton>(this, "btn_Use");
    m_btn_ReCap = FindControl<ZoGUIButton>(this, "btn_ReCap");
    m_btn_ReChoose = FindControl<ZoGUIButton>(this, "btn_ReChoose");

    // The photo frame has to be found before its two labels and the logos, which are all searched
    // for inside it.
    m_pan_Photo = FindControl<ZoGUIPanel>(this, "pan_Photo");
    m_lab_AchName = FindControl<ZoGUILabel>(m_pan_Photo, "lab_AchName");
    m_lab_PlayerName = FindControl<ZoGUILabel>(m_pan_Photo, "lab_PlayerName");
    mLogoPictures.clear();
    for (int n = 0; n < kSpecialPictures; ++n) {
        // Follows the same numbering as the title pictures, with gaps kept as null, so entry n
        // here belongs with entry n there.
        mLogoPictures.push_back(FindControl<ZoGUIPicture>(m_pan_Photo, "pic_logo" + std::to_string(n)));
    }

    // These three values replace whatever scrolling settings the row had after loading. A layout
    // without the row simply skips them.
    if (m_LBR_iconSelect != nullptr) {
        m_LBR_iconSelect->mFlingSteps = kSpecialIconFlingSteps;
        m_LBR_iconSelect->mBounceSteps = kSpecialIconBounceSteps;
        m_LBR_iconSelect->mFlingDivisor = kSpecialIconFlingDivisor;
    }
    if (m_pic_PhotoExtent != nullptr) m_pic_PhotoExtent->mAcceptHits = true;
    if (m_pic_AniCaremeShine != nullptr) m_pic_AniCaremeShine->Hide(false);
}
