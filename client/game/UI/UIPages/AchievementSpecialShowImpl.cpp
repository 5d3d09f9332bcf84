// The special-achievement show: the specials list (achieved first, in the configuration's
// server-key order, then the others locked), the two swipers, the icon row, the texts of the shown
// special, the first-show guide and its record file, and the texture cache of the big pictures.
#include "AchievementSpecialShowImpl.h"

#include <fstream>
#include <string>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "DecimalText.h"
#include "DeviceAdaptor.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "PhotoStudio.h"
#include "Player.h"
#include "ResManager.h"
#include "SafeFileName.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "UIText.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoFileName.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"
#include "ZoGUISwiper.h"
#include "ZoRender.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// The login platform value that switches the page to the Cp friend and zone buttons and allows the
// first-show guide. Any other value gives the Ko and Lumeo buttons instead.
constexpr std::int32_t kSpecialChatPlatform = 1;
// The special whose progress counts two wins and is never listed unachieved.
constexpr std::int32_t kSpecialTwoWins = 4;
// The special with a male and a female variant.
constexpr std::int32_t kSpecialVariants = 12;
// What the page lets go of when it shows, in bytes.
constexpr std::int32_t kSpecialTextureBudget = 10485760;
// A description is at most this many bytes.
constexpr std::size_t kSpecialDescBytes = 255;
// The guide shows while the opening count is at most this.
constexpr int kSpecialGuideOpenings = 3;
// The opening count that keeps the guide away for good.
constexpr int kSpecialGuideDone = 4;

// Null until the ConfigCenter singleton exists, so callers test the result before using it.
const AchievementSpConfig* SpecialConfig() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetAchievementSpConfig() : nullptr;
}

// A negative type is turned away before the cast; as unsigned, -1 would become a huge index. Null
// therefore means no configuration, a negative type or no such record, and callers treat the three
// alike.
const AchievementSpecial* SpecialRecord(std::int32_t type) {
    const AchievementSpConfig* config = SpecialConfig();
    return config != nullptr && type >= 0 ? config->GetAchievementSpecial(static_cast<std::uint32_t>(type)) : nullptr;
}

// The player's sex from his own rank entry: 1 male, 2 female, anything else not set.
std::int32_t SpecialSex() {
    // With nobody signed in the answer is 0, which counts as not set.
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetMyRankInfo().detail : 0;
}

// Tests for the two known values rather than for 0, so that an unexpected value also leads to
// special 12 being listed in both variants.
bool SpecialSexUnset() {
    const std::int32_t sex = SpecialSex();
    return sex != 1 && sex != 2;
}

// Positions and sizes are stored in a form that ToReal resolves with the control's own accept
// flag, so layout sums go through these two helpers and not the raw members. Neither tests for
// null; callers must.
ZoVector2 SpecialPixelPos(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 SpecialPixelSize(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

// Moves a control to (x, y) pixels in its parent.
void MoveSpecialControl(ZoGUIControl* control, float x, float y) {
    if (control == nullptr) return;
    ControlAdaptor::SetRenderPosition(control, ZoVector2(x, y));
}

// Null is accepted, so a control absent from the layout is simply left out of the resizing.
void SizeSpecialControl(ZoGUIControl* control, float w, float h) {
    if (control == nullptr) return;
    ControlAdaptor::SetRenderSize(control, ZoVector2(w, h));
}

// Cuts text to at most bytes bytes without splitting a UTF-8 character.
std::string CutSpecialText(std::string text, std::size_t bytes) {
    // Past this return the text is longer than the limit, so text[end] below is a valid byte at
    // the first step.
    if (text.size() <= bytes) return text;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it stands
    // before a lead byte. With a limit of 255 and a three-byte character at 254 to 256, byte 255
    // is a continuation and byte 254 a lead, so 254 bytes are kept.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

// ---- Building ----

void AchievementSpecialShowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    AchievementSpecialShow::OnLoadChildren(args);
    // The maps tie each show state to its panel for ChangeShowPanel. The top map has no entry for
    // the source choice and the preview, so in those two states neither top panel is shown.
    mTopPanels.clear();
    mBottomPanels.clear();
    mTopPanels[kShowShare] = m_pan_ShareUP;
    mTopPanels[kShowPhoto] = m_pan_PhotoUP;
    mBottomPanels[kShowShare] = m_pan_ShareDown;
    mBottomPanels[kShowSourceChoice] = m_pan_Select;
    mBottomPanels[kShowPhoto] = m_pan_PhotoDown;
    mBottomPanels[kShowPreview] = m_pan_PreviewDown;
    ResetPanelPos();
    SetSelectPanelAnim();
    SetDownPanelAnim();
    HideControl(FindControl<ZoGUIPanel>(this, "pan_AndroidPhoto"));
    ShowControlIf(FindControl<ZoGUIPanel>(this, "pan_iosPhoto"), true);
    ShowControlIf(m_btn_CameraChan, true);
}

// Fits the page to the real screen: top panels go to the upper edge, bottom panels to the lower
// one, and the photo area grows by the space this wins. Without a renderer there is no resolution
// to work from and the layout stays as loaded.
void AchievementSpecialShowImpl::ResetPanelPos() {
    if (ZoRender::sInstance == nullptr) return;
    const float w = static_cast<float>(ZoRender::sInstance->GetResolutionW());
    const float h = static_cast<float>(ZoRender::sInstance->GetResolutionH());
    ZoGUIControl* top = FindControl<ZoGUIPanel>(this, "pan_Top");
    if (m_pic_PhotoExtent != nullptr && top != nullptr) {
        // The area gains the gap above pan_Top, so this must be measured before the loop below
        // closes that gap. With the panel 40 pixels down, a height of 800 becomes 840.
        const ZoVector2 size = SpecialPixelSize(m_pic_PhotoExtent);
        SizeSpecialControl(m_pic_PhotoExtent, size.x, size.y + top->GetRenderRealPTAbs().y);
    }
    for (const char* name : {"pan_Top", "pan_Top1", "pan_Top2"}) {
        ZoGUIControl* panel = FindControl<ZoGUIPanel>(this, name);
        if (panel == nullptr || panel->mParent == nullptr) continue;
        // A position counts from the parent, so the parent's absolute y is subtracted to land on
        // screen row 0. With the parent at 30 the panel gets -30.
        MoveSpecialControl(panel, SpecialPixelPos(panel).x, -panel->mParent->GetRenderRealPTAbs().y);
    }
    if (ZoGUIControl* down = FindControl<ZoGUIPanel>(this, "pan_Down"); down != nullptr && down->mParent != nullptr) {
        // The top edge that puts the panel's bottom on the screen's bottom, with the height cut to
        // whole pixels. For h = 1136 and a height of 136.5 it is 1136 - 136 = 1000.
        const float d = h - static_cast<float>(static_cast<int>(SpecialPixelSize(down).y));
        if (m_pic_PhotoExtent != nullptr) {
            const ZoVector2 size = SpecialPixelSize(m_pic_PhotoExtent);
            // Grows the area by the distance the panel is about to move down, so it has to run
            // before the move. With d = 1000 and the panel at 960 the area gains 40.
            SizeSpecialControl(m_pic_PhotoExtent, size.x, size.y + d - down->GetRenderRealPTAbs().y);
        }
        MoveSpecialControl(down, SpecialPixelPos(down).x, d - down->mParent->GetRenderRealPTAbs().y);
    }
    // These two are aligned like pan_Down but leave the photo area alone; its height was settled
    // above.
    for (const char* name : {"pan_Down1", "pan_Down2"}) {
        ZoGUIControl* panel = FindControl<ZoGUIPanel>(this, name);
        if (panel == nullptr || panel->mParent == nullptr) continue;
        const float y = h - static_cast<float>(static_cast<int>(SpecialPixelSize(panel).y));
        MoveSpecialControl(panel, SpecialPixelPos(panel).x, y - panel->mParent->GetRenderRealPTAbs().y);
    }
    if (auto* black = FindControl<ZoGUIPicture>(m_pan_Select, "pic_BlackBG"); black != nullptr && black->mParent) {
        // The backdrop of the source choice covers the whole screen wherever its parent sits,
        // hence the full size and the negated parent position.
        SizeSpecialControl(black, w, h);
        const ZoVector2& parent = black->mParent->GetRenderRealPTAbs();
        MoveSpecialControl(black, -parent.x, -parent.y);
    }
}

void AchievementSpecialShowImpl::SetSelectPanelAnim() {
    if (m_pan_Opiton == nullptr) return;
    // The slide's far position is the panel's own y plus its height, one full panel height lower.
    // At y 600 with height 300 that is 900. It is worked out once, here, so moving or resizing the
    // panel later calls for setting the keys again.
    PhotoStudio::SetSlideKeys(m_pan_Opiton, 7, SpecialPixelPos(m_pan_Opiton).y + SpecialPixelSize(m_pan_Opiton).y);
}

void AchievementSpecialShowImpl::SetDownPanelAnim() {
    auto* bottom = FindControl<ZoGUIPanel>(this, "pan_DownBG");
    // Both controls are needed: pan_DownBG only supplies the y for the slide, while m_pan_DownAni
    // is what gets the keys.
    if (m_pan_DownAni == nullptr || bottom == nullptr) return;
    PhotoStudio::SetSlideKeys(m_pan_DownAni, 15, SpecialPixelPos(bottom).y);
}

void AchievementSpecialShowImpl::ChangeShowPanel() {
    // Every mapped panel is visited, not just the new one, so the panel of the state being left is
    // hidden in the same pass. Callers set mShowState first.
    for (const auto& [state, panel] : mTopPanels) ShowControlIf(panel, state == mShowState);
    for (const auto& [state, panel] : mBottomPanels) ShowControlIf(panel, state == mShowState);
}

// ---- Opening ----

void AchievementSpecialShowImpl::LoadAchievementConfig() {
    // The list comes first because swipers, icon row and texts all take their positions from
    // mSpecials.
    InitialAchievementTypeVec();
    // Restarts the count that OnEventButtonClick checks, so button clicks are ignored until Update
    // has run twice. The index is reset before the swipers are filled, since FillSwiper opens the
    // page at mCurrentIndex.
    mFrameCount = 0;
    mCurrentIndex = 0;
    InitialBigSwiperBG();
    InitialBigSwiperFrame();
    if (m_LBR_iconSelect != nullptr) {
        m_LBR_iconSelect->DelItemAll();
        // One cell more than there are specials: the last is a spare that shows only its filler
        // and cannot be chosen. With 14 specials there are 15 cells, and cell 14 is the spare.
        m_LBR_iconSelect->AddItem(0, static_cast<unsigned long>(mSpecials.size() + 1));
    }
    SetAchievementNameAndDesc(0);
    ShowControlIf(m_swip_bigpicSelect, true);
    HideControl(m_swip_FrameSelect);
    HideControl(m_pic_PhotoExtent);
    ShowControlIf(m_pan_TopBG, true);
    ApplyLockState();
    Player* player = SignedInPlayer();
    if (player != nullptr) SetDottedText(m_lab_PlayerName, player->GetMyRankInfo().name);
    HideControl(m_btn_Album);
    mShowState = kShowShare;
    ChangeShowPanel();
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    const bool chat = platform->GetLoginPlatform() == kSpecialChatPlatform;
    ShowControlIf(m_btn_CpFriendShare, chat);
    ShowControlIf(m_btn_CpZoneShare, chat);
    ShowControlIf(m_btn_KoFriendShare, !chat);
    ShowControlIf(m_btn_LumeoShare, !chat);
    // The camera needs either the chat platform or a platform that can send photo messages.
    ShowControlIf(m_btn_Camera, chat || platform->SupportPhotoMsg());
    // Called again although ApplyLockState has already done so, because the shine copies the
    // camera button's visibility, which was decided only on the line above.
    ShowCameraShine();
    if (chat) {
        // CheckFirstSP also stores the raised opening count in mOpenCounts. The file is written
        // only when the player answers the guide, so an opening left without an answer is not
        // counted on disk.
        if (CheckFirstSP() == 1) {
            ShowControlIf(m_pan_NewGuide, true);
            ubxDebug("AchievementSpecialShowImpl::LoadAchievementConfig step0\n");
        } else {
            HideControl(m_pan_NewGuide);
            ubxDebug("AchievementSpecialShowImpl::LoadAchievementConfig step1\n");
        }
    }
}

void AchievementSpecialShowImpl::InitialAchievementTypeVec() {
    // Cleared before any early return; a stale index from an earlier list would mark the wrong
    // entry as the female variant.
    mFemaleCopyIndex = -1;
    mSpecials.clear();
    const AchievementSpConfig* config = SpecialConfig();
    if (config == nullptr) return;
    Player* player = SignedInPlayer();
    // Read once, so the whole achieved pass uses one answer.
    const bool unset = SpecialSexUnset();
    for (std::int32_t key : config->GetServerKeys()) {
        const std::int32_t type = config->GetClientType(key);
        const AchievementSpecial* record = SpecialRecord(type);
        // A key without a record (or unknown, 9999) has nothing to show.
        if (record == nullptr) {
            ubxDebug("AchievementSpecialShowImpl: server key %d has no special record; skipped\n", key);
            continue;
        }
        bool achieved = false;
        // Special 0 is judged by the score in the player's rank entry, the others by the
        // achievement data under their server key. Without a signed-in player nothing counts as
        // achieved.
        if (player != nullptr && type != 0) {
            const PkgCS::achievementdata data = player->GetAchData(key);
            // An id of 0xFFFFFFFF means no data. Otherwise value1 must reach the record's
            // threshold, values[4]: with a threshold of 10, a value of 10 or 12 is achieved and 9
            // is not. The comparison is unsigned, so thresholds must not be negative.
            achieved =
                data.achievementId != 0xFFFFFFFFu && data.value1 >= static_cast<std::uint32_t>(record->values[4]);
        } else if (player != nullptr) {
            achieved = Player::GetScoreByType(player->GetMyRankInfo(), 0) >= record->values[4];
        }
        // Unachieved specials are left for the pass below, which keeps the achieved ones in front.
        if (!achieved) continue;
        mSpecials.push_back({type, false});
        // With no sex set, special 12 is listed twice and the second entry is remembered as the
        // female one. If the first lands at position 5, the second is at 6 and mFemaleCopyIndex is
        // 6.
        if (type == kSpecialVariants && unset) {
            mSpecials.push_back({type, false});
            mFemaleCopyIndex = static_cast<int>(mSpecials.size()) - 1;
        }
    }
    const std::int32_t records = static_cast<std::int32_t>(config->GetAchievementSpecialCount());
    // This pass goes by client type, not by server key, so locked specials stand in type order.
    for (std::int32_t type = 0; type < records; ++type) {
        if (type != kSpecialTwoWins) AddLockedAchievementType(type);
    }
}

void AchievementSpecialShowImpl::AddLockedAchievementType(std::int32_t type) {
    if (SpecialRecord(type) == nullptr) return;
    // A type already listed was achieved, so it must not appear a second time as locked. This is
    // why the achieved pass has to run first.
    for (const AchievementSingleState& entry : mSpecials) {
        if (entry.clientType == type) return;
    }
    mSpecials.push_back({type, true});
    // The locked special 12 is doubled in the same way as the achieved one. Only one of the two
    // places can run for a given list, so mFemaleCopyIndex is set at most once.
    if (type == kSpecialVariants && SpecialSexUnset()) {
        mSpecials.push_back({type, true});
        mFemaleCopyIndex = static_cast<int>(mSpecials.size()) - 1;
    }
}

bool AchievementSpecialShowImpl::IsFemaleVariant(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size()) || mSpecials[index].clientType != kSpecialVariants)
        return false;
    // A known sex decides for every entry of special 12; the position matters only while it is
    // unset. With mFemaleCopyIndex at 6, entry 5 is then male and entry 6 female.
    const std::int32_t sex = SpecialSex();
    if (sex == 1) return false;
    if (sex == 2) return true;
    return index == mFemaleCopyIndex;
}

// Maps a list position to the number used by icon panels and title pictures. Special 12 takes two
// numbers, so later types move up by one: 11 gives 11, 12 gives 12 or 13, and 13 gives 14. A bad
// position gives -1, which matches no picture.
int AchievementSpecialShowImpl::PictureNumber(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return -1;
    const std::int32_t type = mSpecials[index].clientType;
    if (type == kSpecialVariants) return IsFemaleVariant(index) ? 13 : 12;
    return type > kSpecialVariants ? type + 1 : type;
}

// A type without a record has a threshold of 0, so any progress of 0 or more counts as having
// reached it.
std::int32_t AchievementSpecialShowImpl::ThresholdOf(std::int32_t type) const {
    const AchievementSpecial* record = SpecialRecord(type);
    return record != nullptr ? record->values[4] : 0;
}

// Turns the list position into a client type and that into the server key, because the player's
// data is kept by server key. Special 0 has no such lookup and reports the score. A missing
// player, missing configuration or bad position gives 0.
std::int64_t AchievementSpecialShowImpl::ProgressOf(int index) const {
    Player* player = SignedInPlayer();
    const AchievementSpConfig* config = SpecialConfig();
    if (player == nullptr || config == nullptr || index < 0 || index >= static_cast<int>(mSpecials.size())) return 0;
    const std::int32_t type = mSpecials[index].clientType;
    if (type == 0) return Player::GetScoreByType(player->GetMyRankInfo(), 0);
    return static_cast<std::int32_t>(
        player->GetAchData(config->GetAchServerkey(static_cast<std::uint32_t>(type))).value1);
}

// The template name ends in the client type, not the picture number, so both variants of special
// 12 come from one template and FillSwiper picks the picture inside it.
void AchievementSpecialShowImpl::InitialBigSwiperBG() { FillSwiper(m_swip_bigpicSelect, "page_bigpic", true); }

void AchievementSpecialShowImpl::InitialBigSwiperFrame() { FillSwiper(m_swip_FrameSelect, "page_pic", false); }

void AchievementSpecialShowImpl::FillSwiper(ZoGUISwiper* swiper, const char* templatePrefix, bool bigPictures) {
    if (swiper == nullptr) return;
    // Old pages go first, so filling again does not append to the previous list.
    swiper->DelChildren();
    for (int i = 0; i < static_cast<int>(mSpecials.size()); ++i) {
        // One page per list entry, in list order: ChooseSpecial hands the same index to the
        // swipers and the icon row, so the positions have to match.
        const std::int32_t type = mSpecials[i].clientType;
        const std::string name = templatePrefix + std::to_string(type);
        auto* page = new ZoGUIPage();
        page->SetAcceptSZLS(true);
        // A missing template leaves an empty page, so that pages and list positions stay in step.
        if (ZoGUIControl* source = ZoGUIPanel::sGetTemplate(name)) {
            page->CloneFrom(source);
        } else {
            ubxDebug("AchievementSpecialShowImpl: no template %s\n", name.c_str());
        }
        ControlAdaptor::AdapotControl(page, ZoRect());
        swiper->AddChild(page, true);
        if (type == kSpecialVariants) {
            const bool female = IsFemaleVariant(i);
            // The template of special 12 holds both pictures. Exactly one is left visible, by the
            // same test that chooses the icon, title and name.
            ShowControlIf(page->RecChildByName(bigPictures ? "pic_bigpicMan" : "pic_frameMan"), !female);
            ShowControlIf(page->RecChildByName(bigPictures ? "pic_bigpicFe" : "pic_frameFe"), female);
        }
        // Specials 1 to 3 carry a count on the big picture: a progress of 5 reads "x5".
        if (bigPictures && type >= 1 && type <= 3) {
            SetLabelText(page->RecChildByName("lab_gotnum"), "x" + std::to_string(ProgressOf(i)));
        }
    }
    // Comes after the loop, when the page at mCurrentIndex has been added.
    swiper->SetCurrPage(mCurrentIndex, false);
    if (bigPictures) swiper->PerformLayout();
    // Must follow the filling, as it is meant to reach the new pages as well as the swiper.
    PhotoStudio::SetAcceptHitsRecur(swiper, false);
}

// ---- The shown special ----

void AchievementSpecialShowImpl::SetSmallIconbyIndex(int index, bool selected) {
    if (m_LBR_iconSelect == nullptr || index < 0 || index >= static_cast<int>(mSpecials.size())) return;
    ZoGUIListBoxAdvItem* cell = m_LBR_iconSelect->GetItem(static_cast<unsigned long>(index));
    // A cell out of view is skipped without loss: OnEventListBoxItemShow draws it from
    // mCurrentIndex when the list shows it.
    if (cell == nullptr || !cell->mVisible) return;
    // The cell holds a panel for each picture number, and only the one for this entry is turned
    // on. The female variant of special 12 uses pan_icon13.
    ZoGUIControl* icon = FindControl<ZoGUIPanel>(cell, "pan_icon" + std::to_string(PictureNumber(index)));
    if (icon == nullptr) return;
    ShowControlIf(icon, true);
    ShowControlIf(FindControl<ZoGUIPicture>(icon, "pic_higtlight"), selected);
    ShowControlIf(FindControl<ZoGUIPicture>(icon, "pic_iconL"), selected);
    ShowControlIf(FindControl<ZoGUIPicture>(icon, "pic_iconS"), !selected);
    // The title label has two looks, 1 for selected and 0 for not.
    if (auto* title = FindControl<ZoGUILabelCondition>(icon, "labc_title")) title->SetIndex(selected ? 1 : 0);
    ShowControlIf(FindControl<ZoGUIPicture>(icon, "pic_Locked"), mSpecials[index].locked);
}

void AchievementSpecialShowImpl::SetAchievementNameAndDesc(int index) {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return;
    const std::int32_t type = mSpecials[index].clientType;
    const int number = PictureNumber(index);
    // Reset first, so a number with no title picture leaves mShownTitle null and the layout below
    // counts a title width of 0.
    mShownTitle = nullptr;
    for (int n = 0; n < static_cast<int>(mTitlePictures.size()); ++n) {
        ShowControlIf(mTitlePictures[n], n == number);
        if (n == number) mShownTitle = mTitlePictures[n];
    }
    const std::string description = GetDescStr(index);
    SetLabelText(m_lab_Des, description);
    SetNumRichText(index);
    if (m_lab_Des != nullptr && m_lab_Des->mParent != nullptr) {
        const unsigned w = GetStringWidth(m_lab_Des, description);
        SizeSpecialControl(m_lab_Des, static_cast<float>(w), SpecialPixelSize(m_lab_Des).y);
        const float parent = static_cast<float>(static_cast<unsigned>(SpecialPixelSize(m_lab_Des->mParent).x));
        const float title = mShownTitle != nullptr ? SpecialPixelSize(mShownTitle).x : 0.0f;
        // Title and description are centred as one block. In a parent 600 wide, a title of 100 and
        // a text of 300 leave 200, so the title starts at 100 and the text at 200. A block wider
        // than the parent starts at 0.
        const float free = (parent - title - static_cast<float>(w)) * 0.5f;
        const float x = free > 0.0f ? static_cast<float>(static_cast<unsigned>(free)) : 0.0f;
        if (mShownTitle != nullptr) MoveSpecialControl(mShownTitle, x, SpecialPixelPos(mShownTitle).y);
        MoveSpecialControl(m_lab_Des, x + title, SpecialPixelPos(m_lab_Des).y);
        DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
        // The background reaches 10 scaled units past the block on each side. For the block of 400
        // at x = 100 and a scale of 2, it is 440 wide and starts at 80. Without a device adaptor
        // the scale is 1.
        const float g = adaptor != nullptr ? adaptor->GetScale() : 1.0f;
        if (m_pic_DesBG != nullptr) {
            SizeSpecialControl(m_pic_DesBG, static_cast<float>(w) + title + 20.0f * g, SpecialPixelSize(m_pic_DesBG).y);
            MoveSpecialControl(m_pic_DesBG, x - 10.0f * g, SpecialPixelPos(m_pic_DesBG).y);
        }
    }
    // Logos make no difference between the variants, so the number comes from the type and not
    // from PictureNumber: 12 stays 12 for both, and 13 becomes 14.
    const int logo = type > kSpecialVariants ? type + 1 : type;
    for (int n = 0; n < static_cast<int>(mLogoPictures.size()); ++n) ShowControlIf(mLogoPictures[n], n == logo);
    if (const AchievementSpecial* record = SpecialRecord(type)) {
        SetLabelText(m_lab_AchName, UIText(IsFemaleVariant(index) ? record->values[1] : record->values[0]));
    }
}

std::string AchievementSpecialShowImpl::GetDescStr(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return std::string();
    const AchievementSingleState& entry = mSpecials[index];
    const AchievementSpecial* record = SpecialRecord(entry.clientType);
    if (record == nullptr) return std::string();
    // values[2] is the usual description. values[3] replaces it for the female variant of special
    // 12 and for special 0 once achieved.
    std::int32_t text = record->values[2];
    if ((entry.clientType == kSpecialVariants && IsFemaleVariant(index)) || (entry.clientType == 0 && !entry.locked))
        text = record->values[3];
    std::string description = UIText(text);
    if (description.find("%s") == std::string::npos) return description;
    std::string number = "2";
    if (entry.clientType != kSpecialTwoWins) {
        const std::int64_t progress = ProgressOf(index);
        const std::int64_t threshold = record->values[4];
        // Shows the goal until it is passed, then the real figure: with a threshold of 10, a
        // progress of 3 gives "10" and a progress of 12 gives "12".
        number = std::to_string(progress < threshold ? threshold : progress);
    }
    // The description is data: only the one value offered may fill it.
    return CutSpecialText(SafeFormat(description, {FormatArg::Text(number)}), kSpecialDescBytes);
}

void AchievementSpecialShowImpl::SetNumRichText(int index) {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return;
    const std::int32_t type = mSpecials[index].clientType;
    std::string number = "0";
    std::string tail = "/2";
    bool shown = true;
    if (type != kSpecialTwoWins) {
        const std::int64_t progress = ProgressOf(index);
        const std::int64_t threshold = ThresholdOf(type);
        // The progress line shows only while the goal is still ahead: 3 of 10 gives "3" and "/10",
        // while 10 of 10 hides it.
        shown = progress < threshold;
        number = std::to_string(progress);
        tail = "/" + std::to_string(threshold);
    }
    if (m_richt_porgress == nullptr) return;
    ShowControlIf(m_richt_porgress->mParent, shown);
    ShowControlIf(m_richt_porgress, shown);
    // Elements 1 and 2 are rewritten and element 0 is kept, so the layout must supply at least
    // three.
    if (!shown || m_richt_porgress->mRichElemList.size() < 3) return;
    // The element is copied and only its text replaced, so its other settings survive SetRichElem.
    ZoGUIRichText::RichElem count = m_richt_porgress->mRichElemList[1];
    count.mText = ZoStringUtil::UTF8ToUnicode(number);
    m_richt_porgress->SetRichElem(1, count);
    ZoGUIRichText::RichElem rest = m_richt_porgress->mRichElemList[2];
    rest.mText = ZoStringUtil::UTF8ToUnicode(tail);
    m_richt_porgress->SetRichElem(2, rest);
}

void AchievementSpecialShowImpl::ShowCameraShine() {
    // The shine follows the camera button, so this has to be called after each change to that
    // button's visibility or active state.
    ShowControlIf(m_pic_AniCamera, m_btn_Camera != nullptr && m_btn_Camera->mVisible && m_btn_Camera->mEnable);
}

void AchievementSpecialShowImpl::ApplyLockState() {
    // With no specials at all there is nothing to share or photograph.
    const bool locked =
        mCurrentIndex < 0 || mCurrentIndex >= static_cast<int>(mSpecials.size()) || mSpecials[mCurrentIndex].locked;
    // Every button that shares, photographs or picks a picture follows the lock of the current
    // special, including those on panels not shown at the moment.
    for (ZoGUIControl* button :
         {m_btn_Camera, m_btn_CpFriendShare, m_btn_CpZoneShare, m_btn_KoFriendShare, m_btn_LumeoShare, m_btn_PressCa,
          m_btn_Use, m_btn_choose, m_btn_Androidchoose, m_btn_AndroidOk}) {
        SetControlActive(button, !locked);
    }
    ShowControlIf(m_pic_bigpicLocked, locked);
    ShowCameraShine();
    // Must stay after the loop, which would otherwise make the Lumeo button active again for a
    // player whose share state is above 0.
    Player* player = SignedInPlayer();
    if (player != nullptr && static_cast<std::int32_t>(player->mLumeoShareState) > 0)
        SetControlActive(m_btn_LumeoShare, false);
}

void AchievementSpecialShowImpl::ChooseSpecial(int k) {
    // Order matters here: the old icon is deselected while mCurrentIndex still names it, and
    // ApplyLockState reads the index after it has moved. Callers pass a valid position other than
    // the spare cell.
    ResetTexture(k);
    SetSmallIconbyIndex(mCurrentIndex, false);
    mCurrentIndex = k;
    SetSmallIconbyIndex(k, true);
    if (m_swip_bigpicSelect != nullptr) m_swip_bigpicSelect->SetCurrPage(k, false);
    if (m_swip_FrameSelect != nullptr) m_swip_FrameSelect->SetCurrPage(k, false);
    SetAchievementNameAndDesc(k);
    ApplyLockState();
}

// With a list position, asks for the chosen special's picture and drops those of the other types.
// With -1, as on hiding the page, it drops both pictures of each type.
void AchievementSpecialShowImpl::ResetTexture(int k) {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (cache == nullptr || m_LBR_iconSelect == nullptr) return;
    // Becomes -1 for a position outside the list, which equals no type, so nothing is kept.
    const std::int32_t chosen = k >= 0 && k < static_cast<int>(mSpecials.size()) ? mSpecials[k].clientType : -1;
    const bool female = SpecialSex() == 2;
    const auto drop = [cache](const std::string& folder, const std::string& file) {
        // The texture is looked up first and deleted only if the cache gives a valid id, so a
        // picture that is not there is passed over.
        const std::uint32_t id = cache->GetTextureID(folder, file, false, false);
        if (id != ZoTexturePalette::kInvalidIndex) cache->DelTexture(id, true);
    };
    const auto fileName = [](const std::string& file) {
        // Under binary loading the files go by the name SafeName makes, and the cache has to be
        // asked with that same name.
        return ZoConfig::mBinaryLoad ? ZoFileNameHelper::SafeName(file) : file;
    };
    // The cell count only limits the loop. It runs over client types, not list positions, and ends
    // at the first type without a record.
    const std::int32_t cells = static_cast<std::int32_t>(m_LBR_iconSelect->GetItemCount());
    for (std::int32_t type = 0; type < cells; ++type) {
        const AchievementSpecial* record = SpecialRecord(type);
        if (record == nullptr) break;
        if (k == -1) {
            drop(record->text1, fileName(record->text2));
            drop(record->text1, fileName(record->text3));
            continue;
        }
        const std::string file = fileName(female ? record->text3 : record->text2);
        if (type == chosen) {
            cache->GetTextureID(record->text1, file, true, false);
        } else {
            drop(record->text1, file);
        }
    }
}

// ---- First-show guide ----

std::string AchievementSpecialShowImpl::SPConfigPath(const std::string& openId) {
    // An id that leaves no usable file name gives an empty path, as does a home folder that cannot
    // be found. Both callers take an empty path to mean that there is no record.
    const std::string safe = SafeFileName(openId);
    if (safe.empty()) return std::string();
    char home[512];
    // The home folder is asked twice before the record is given up.
    if (ubxGetUserDirectory(nullptr, home, sizeof home) != 0 && ubxGetUserDirectory(nullptr, home, sizeof home) != 0)
        return std::string();
    return std::string(home) + "/Documents/SPCfg_" + safe + ".dat";
}

// Returns 1 while the guide should show. With no file the count is 1; a stored 1 or 2 becomes 2 or
// 3 and still shows it; a stored 3 becomes 4 and returns 0. Without a path it returns 1 and stores
// no count.
int AchievementSpecialShowImpl::CheckFirstSP() {
    ubxDebug("AchievementSpecialShowImpl::CheckFirstSP begin\n");
    Player* player = SignedInPlayer();
    const std::string openId = player != nullptr ? player->GetOpenId() : std::string();
    const std::string path = SPConfigPath(openId);
    if (path.empty()) return 1;
    ubxDebug("AchievementSpecialShowImpl::CheckFirstSP step0\n");
    int count = 1;
    bool found = false;
    std::ifstream file(path, std::ios::binary);
    // The file is read as pairs of an id and a number separated by white space. An incomplete pair
    // ends the reading.
    while (file.good() && !file.eof()) {
        std::string word;
        std::string number;
        if (!(file >> word >> number)) break;
        // A token that is no number ends the reading; the count stays as read so far.
        const char first = number[0] == '-' || number[0] == '+' ? (number.size() > 1 ? number[1] : 'x') : number[0];
        if (first < '0' || first > '9') break;
        count = DecimalToInt(number.c_str(), number.size());
        if (word == openId) {
            found = true;
            break;
        }
    }
    // The limit keeps the count from overflowing a signed int.
    if (found && count < INT32_MAX) ++count;
    ubxDebug("AchievementSpecialShowImpl::CheckFirstSP step1\n");
    // Held in memory only; WriteSPConfig takes it from here when the guide is answered.
    mOpenCounts[openId] = count;
    ubxDebug("AchievementSpecialShowImpl::CheckFirstSP step2\n");
    if (count <= kSpecialGuideOpenings) {
        ubxDebug("AchievementSpecialShowImpl::CheckFirstSP step3\n");
        return 1;
    }
    return 0;
}

void AchievementSpecialShowImpl::WriteSPConfig() {
    ubxDebug("AchievementSpecialShowImpl::WriteSPConfig begin\n");
    Player* player = SignedInPlayer();
    const std::string openId = player != nullptr ? player->GetOpenId() : std::string();
    const std::string path = SPConfigPath(openId);
    if (path.empty()) return;
    ubxDebug("AchievementSpecialShowImpl::WriteSPConfig step0\n");
    // Looked up with find, so an id that was never counted is written as 1 without adding an entry
    // to the map.
    const auto it = mOpenCounts.find(openId);
    // Truncating leaves one line for this player, such as an id followed by " 2", in place of
    // whatever the file held.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        ubxDebug("AchievementSpecialShowImpl: cannot write %s\n", path.c_str());
        return;
    }
    file << openId << ' ' << (it != mOpenCounts.end() ? it->second : 1) << '\n';
    file.flush();
    ubxDebug("AchievementSpecialShowImpl::WriteSPConfig step1\n");
}

// ---- Events ----

void AchievementSpecialShowImpl::Update(float seconds) {
    AchievementSpecialShow::Update(seconds);
    // Stops at 2, since the click handler only asks whether two updates have passed.
    if (mFrameCount < 2) ++mFrameCount;
    // The countdown that slides the bar away runs only in the photo state and while the album
    // button is hidden. That button appears when the bar has gone, so the countdown then rests.
    if (mShowState != kShowPhoto || (m_btn_Album != nullptr && m_btn_Album->mVisible)) return;
    PhotoStudio::AdvanceBarCountdown(m_pan_DownAni, seconds, mCountdownLimit, mCountdown, mCountdownRunning);
}

void AchievementSpecialShowImpl::OnEventShow(ZoGUIEventArgs& args) {
    AchievementSpecialShow::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    // Show events of child panels arrive here too, so the sender decides what is refreshed.
    if (sender == this) {
        // Paired with ReloadTextures in OnEventHide: textures are let go while the page is up and
        // brought back when it closes.
        if (ResManager::self != nullptr) ResManager::self->UnloadTextures(kSpecialTextureBudget);
        HideControl(m_lab_SaveTips);
    } else if (sender == m_pan_ShareUP) {
        ShowCameraShine();
    } else if (sender == m_pan_PhotoDown) {
        // The photo buttons start each showing active, whatever state the last use left them in.
        SetControlActive(m_btn_AndroidOk, true);
        SetControlActive(m_btn_AndroidCancel, true);
        SetControlActive(m_btn_Androidchoose, true);
    } else if (sender == m_pan_PreviewDown) {
        SetControlActive(m_btn_Use, true);
        SetControlActive(m_btn_ReCap, true);
    }
}

void AchievementSpecialShowImpl::OnEventHide(ZoGUIEventArgs& args) {
    AchievementSpecialShow::OnEventHide(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == this) {
        // The page's own big pictures are dropped before the textures released on showing are
        // loaded again.
        ResetTexture(-1);
        if (ResManager::self != nullptr) ResManager::self->ReloadTextures();
    } else if (sender == m_pan_Setting && mMainWindowComp != nullptr) {
        // Closing the settings panel brings the main window back and lets its panels animate
        // again.
        mMainWindowComp->BackMainWindow();
        mMainWindowComp->SetPanelAnimPlay(true);
    } else if (sender == m_pan_Opiton) {
        OnOptionsHidden();
    } else if (sender == m_pan_DownAni) {
        // The bar has finished sliding away, so the album button takes its place; this also stops
        // the countdown in Update.
        ShowControlIf(m_btn_Album, true);
    }
}

// The bar must not slide away under a finger, so a press halts the countdown.
void AchievementSpecialShowImpl::OnEventMouseDown(ZoGUIEventArgs&) { mCountdownRunning = false; }

void AchievementSpecialShowImpl::OnEventMouseRise(ZoGUIEventArgs&) {
    // Letting go starts the waiting time over from zero instead of resuming it.
    mCountdownRunning = true;
    mCountdown = 0.0f;
}

void AchievementSpecialShowImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (m_LBR_iconSelect != nullptr && IsWithin(sender, m_LBR_iconSelect)) {
        ZoGUIListBoxAdvItem* cell = m_LBR_iconSelect->GetItem(sender);
        if (cell == nullptr) return;
        const int k = cell->mIndex;
        const int spare = static_cast<int>(m_LBR_iconSelect->GetItemCount()) - 1;
        // A tap on the current special or on the spare cell changes nothing, so no textures are
        // reloaded for it.
        if (k == mCurrentIndex || k == spare || k < 0) return;
        ChooseSpecial(k);
        return;
    }
    // A tap on the guide outside its buttons dismisses it and counts the opening.
    if (m_pan_NewGuide != nullptr && sender != nullptr && IsWithin(sender, m_pan_NewGuide) &&
        sender->GetRTTI() != &ZoGUIButton::sRTTI) {
        // Saves the count that CheckFirstSP raised when the page opened.
        HideControl(m_pan_NewGuide);
        WriteSPConfig();
    }
}

void AchievementSpecialShowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    AchievementSpecialShow::OnEventAnimStop(args);
    if (args.mSender == m_lab_SaveTips && m_lab_SaveTips != nullptr && m_lab_SaveTips->mVisible)
        HideControl(m_lab_SaveTips);
    // The shutter's flash goes once it has faded in.
    if (args.mSender == m_pic_AniCaremeShine && m_pic_AniCaremeShine != nullptr && m_pic_AniCaremeShine->mVisible)
        HideControl(m_pic_AniCaremeShine);
}

void AchievementSpecialShowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    AchievementSpecialShow::OnEventButtonClick(args);
    const auto playing = [](const ZoGUIControl* control) {
        return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
    };
    // Clicks are dropped while the bar, the options or the save tip are animating, and during the
    // first two updates after opening. The base class has already had the event by then.
    if (playing(m_pan_DownAni) || playing(m_pan_Opiton) || playing(m_lab_SaveTips) || mFrameCount < 2) return;
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Back) {
        if (Talum::EntityManager::self != nullptr) {
            Talum::Event sound(Talum::kEventTypeEntity, GameEvent_UiCloseSound);
            Talum::EntityManager::self->OnEvent(&sound);
        }
        if (mMainWindowComp != nullptr) {
            // The page's entry on the status stack is popped before the main window is brought
            // back.
            mMainWindowComp->PopUIStatus();
            mMainWindowComp->BackMainWindow();
            mMainWindowComp->SetPanelAnimPlay(true);
            mMainWindowComp->SetMainWindowBGShow();
        }
        return;
    }
    if (sender == m_btn_GuideCamera) {
        OpenSourceChoice();
        HideControl(m_pan_NewGuide);
        Player* player = SignedInPlayer();
        // Has to precede the write. The stored 4 is read as 5 next time, above the limit of 3, so
        // a player who has used the guide's camera button does not get the guide again.
        if (player != nullptr) mOpenCounts[player->GetOpenId()] = kSpecialGuideDone;
        WriteSPConfig();
        return;
    }
    // Everything but the back button and the guide's camera button is left to the photo handling.
    HandlePhotoClick(sender);
}

void AchievementSpecialShowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    if (m_LBR_iconSelect == nullptr || args.mSender != m_LBR_iconSelect) return;
    // The event carries the cell's index in the first parameter and its address, as an integer, in
    // the second.
    const auto index = static_cast<int>(args.mParam1);
    auto* cell = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (cell == nullptr) return;
    // All icon panels are hidden first, so that only the one for this entry shows and nothing
    // remains from an earlier use of the cell.
    for (ZoGUIControl* child : cell->mChildren) HideControl(child);
    if (index == static_cast<int>(m_LBR_iconSelect->GetItemCount()) - 1) {
        // The spare cell at the end shows its filler only.
        if (!cell->mChildren.empty()) ShowControlIf(cell->mChildren.back(), true);
        return;
    }
    // Draws the cell from the current selection, which covers a choice made while it was out of
    // view.
    SetSmallIconbyIndex(index, index == mCurrentIndex);
}

// Success and failure alike make the zone share button active again; other messages are ignored.
void AchievementSpecialShowImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded || msg == KestrelCtrlMsg_ShareFailed)
        SetControlActive(m_btn_CpZoneShare, true);
}

}  // namespace VeyGame
