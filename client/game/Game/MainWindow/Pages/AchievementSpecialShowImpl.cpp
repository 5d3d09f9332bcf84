// The special-achievement show: the specials list (achieved first, in the configuration's
// server-key order, then the others locked), the two swipers, the icon row, the texts of the shown
// special, the first-show guide and its record file, and the texture cache of the big pictures.
#include "AchievementSpecialShowImpl.h"

#include <fstream>
#include <string>
#include <type_traits>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "DecimalText.h"
#include "DeviceAdaptor.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "PhotoStudio.h"
#include "Player.h"
#include "SafeFileName.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "UIText.h"
#include "WorldHooks.h"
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

// The icon row's glide: the steps of a fling and of the bounce at an end, and the divisor of the
// finger's speed.
constexpr int kSpecialIconFlingSteps = 30;
constexpr int kSpecialIconBounceSteps = 7;
constexpr int kSpecialIconFlingDivisor = 4;

// The login platform under which the page offers the two Cp share buttons and the first-show
// guide; other logins get the Ko and Lumeo buttons.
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

// Null while the configuration centre does not exist, so callers have to test the result.
const AchievementSpConfig* SpecialConfig() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetAchievementSpConfig() : nullptr;
}

// Negative types are refused before the cast, which would make -1 a huge unsigned index.
const AchievementSpecial* SpecialRecord(std::int32_t type) {
    const AchievementSpConfig* config = SpecialConfig();
    return config != nullptr && type >= 0 ? config->GetAchievementSpecial(static_cast<std::uint32_t>(type)) : nullptr;
}

// The player's sex from his own rank entry: 1 male, 2 female, anything else not set.
std::int32_t SpecialSex() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetMyRankInfo().detail : 0;
}

// Any value but 1 and 2 counts as not set, also the 0 that SpecialSex gives without a signed-in
// player. The list then holds both variants of special 12.
bool SpecialSexUnset() {
    const std::int32_t sex = SpecialSex();
    return sex != 1 && sex != 2;
}

// Resolves the stored position with the control's own scaling flag. The result is relative to the
// parent, and unlike the two setters below this has no null check.
ZoVector2 SpecialPixelPos(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 SpecialPixelSize(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

// Moves a control to (x, y) pixels in its parent.
void MoveSpecialControl(ZoGUIControl* control, float x, float y) {
    if (control == nullptr) return;
    ControlAdaptor::SetRenderPosition(control, ZoVector2(x, y));
}

void SizeSpecialControl(ZoGUIControl* control, float w, float h) {
    if (control == nullptr) return;
    ControlAdaptor::SetRenderSize(control, ZoVector2(w, h));
}

// Cuts text to at most bytes bytes without splitting a UTF-8 character.
std::string CutSpecialText(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's start: "abcé" is 5 bytes, and at a limit of 4 the cut falls inside the é
    // and moves to 3, leaving "abc".
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// The man's or the woman's picture of a swiper page cloned from the variants' template.
template <class Page>
void ShowVariant(ZoGUIControl* page, bool female) {
    // A page left empty for want of a template does not bind and stays as it is.
    Page shown;
    if (!shown.Bind(page)) return;
    // The two templates name their pictures differently, so the choice must be made at compile
    // time: a plain if would need both sets of fields in either binder.
    if constexpr (std::is_same_v<Page, page_bigpic12Binder>) {
        ShowControlIf(shown.pic_bigpicMan, !female);
        ShowControlIf(shown.pic_bigpicFe, female);
    } else {
        ShowControlIf(shown.pic_frameMan, !female);
        ShowControlIf(shown.pic_frameFe, female);
    }
}

// The count of a big swiper page whose template shows how often the special was reached.
template <class Page>
void ShowProgress(ZoGUIControl* page, const std::string& got) {
    Page shown;
    if (shown.Bind(page)) SetLabelText(shown.lab_gotnum, got);
}

}  // namespace

// ---- Building ----

void AchievementSpecialShowImpl::OnBound() {
    // A picture's place here is its PictureNumber, so the order must stay: 12 is the man's variant
    // of special 12, 13 the woman's, and later specials sit one place further on.
    mTitlePictures = {mUi.pic_title0,  mUi.pic_title1,  mUi.pic_title2,  mUi.pic_title3,  mUi.pic_title4,
                      mUi.pic_title5,  mUi.pic_title6,  mUi.pic_title7,  mUi.pic_title8,  mUi.pic_title9,
                      mUi.pic_title10, mUi.pic_title11, mUi.pic_title12, mUi.pic_title13, mUi.pic_title14,
                      mUi.pic_title15, mUi.pic_title16, mUi.pic_title17};
    // Same numbering as the titles, but SetAchievementNameAndDesc uses logo 12 for both variants.
    mLogoPictures = {mUi.pic_logo0,  mUi.pic_logo1,  mUi.pic_logo2,  mUi.pic_logo3,  mUi.pic_logo4,  mUi.pic_logo5,
                     mUi.pic_logo6,  mUi.pic_logo7,  mUi.pic_logo8,  mUi.pic_logo9,  mUi.pic_logo10, mUi.pic_logo11,
                     mUi.pic_logo12, mUi.pic_logo13, mUi.pic_logo14, mUi.pic_logo15, mUi.pic_logo16, mUi.pic_logo17};
    mUi.LBR_iconSelect->mFlingSteps = kSpecialIconFlingSteps;
    mUi.LBR_iconSelect->mBounceSteps = kSpecialIconBounceSteps;
    mUi.LBR_iconSelect->mFlingDivisor = kSpecialIconFlingDivisor;
    // The camera view takes the touches that move and pinch the photo.
    mUi.pic_PhotoExtent->mAcceptHits = true;
    // These maps tie a show state to its panel, and ChangeShowPanel works from them alone. The
    // source choice and the preview have no entry at the top, so both top panels are hidden in
    // those states.
    mTopPanels.clear();
    mBottomPanels.clear();
    mTopPanels[kShowShare] = mUi.pan_ShareUP;
    mTopPanels[kShowPhoto] = mUi.pan_PhotoUP;
    mBottomPanels[kShowShare] = mUi.pan_ShareDown;
    mBottomPanels[kShowSourceChoice] = mUi.pan_Select;
    mBottomPanels[kShowPhoto] = mUi.pan_PhotoDown;
    mBottomPanels[kShowPreview] = mUi.pan_PreviewDown;
    // Runs before the two slide setups because they compute their keys from the panels' pixel
    // positions as they stand at that moment.
    ResetPanelPos();
    SetSelectPanelAnim();
    SetDownPanelAnim();
    HideControl(mUi.pan_AndroidPhoto);
    ShowControlIf(mUi.pan_iosPhoto, true);
    ShowControlIf(mUi.btn_CameraChan, true);
}

void AchievementSpecialShowImpl::ResetPanelPos() {
    if (ZoRender::sInstance == nullptr) return;
    const float w = static_cast<float>(ZoRender::sInstance->GetResolutionW());
    const float h = static_cast<float>(ZoRender::sInstance->GetResolutionH());
    ZoGUIControl* top = mUi.pan_Top;
    const ZoVector2 size = SpecialPixelSize(mUi.pic_PhotoExtent);
    // The camera view grows by the gap above the top panel. This has to be read before the loop
    // below moves that panel, since afterwards the gap is gone.
    SizeSpecialControl(mUi.pic_PhotoExtent, size.x, size.y + top->GetRenderRealPTAbs().y);
    for (ZoGUIControl* panel : {mUi.pan_Top, mUi.pan_Top1, mUi.pan_Top2}) {
        if (panel->mParent == nullptr) continue;
        MoveSpecialControl(panel, SpecialPixelPos(panel).x, -panel->mParent->GetRenderRealPTAbs().y);
    }
    if (ZoGUIControl* down = mUi.pan_Down; down->mParent != nullptr) {
        // d is the screen line at which the panel touches the bottom, its height cut to whole
        // pixels: on a 1136 high screen a panel 100.6 high goes to 1036. If it stood at 1000, the
        // camera view also grows by those 36.
        const float d = h - static_cast<float>(static_cast<int>(SpecialPixelSize(down).y));
        // The size is read again because the view was already enlarged for the top; the earlier
        // value would undo that.
        const ZoVector2 size = SpecialPixelSize(mUi.pic_PhotoExtent);
        SizeSpecialControl(mUi.pic_PhotoExtent, size.x, size.y + d - down->GetRenderRealPTAbs().y);
        MoveSpecialControl(down, SpecialPixelPos(down).x, d - down->mParent->GetRenderRealPTAbs().y);
    }
    for (ZoGUIControl* panel : {mUi.pan_Down1, mUi.pan_Down2}) {
        if (panel->mParent == nullptr) continue;
        const float y = h - static_cast<float>(static_cast<int>(SpecialPixelSize(panel).y));
        MoveSpecialControl(panel, SpecialPixelPos(panel).x, y - panel->mParent->GetRenderRealPTAbs().y);
    }
    if (ZoGUIPicture* black = mUi.pic_BlackBG; black->mParent != nullptr) {
        // Covers the whole screen: full resolution in size, and minus the parent's offset to start
        // at the screen's corner.
        SizeSpecialControl(black, w, h);
        const ZoVector2& parent = black->mParent->GetRenderRealPTAbs();
        MoveSpecialControl(black, -parent.x, -parent.y);
    }
}

void AchievementSpecialShowImpl::SetSelectPanelAnim() {
    // The slide is given the panel's lower edge, one panel height below its place: a panel at 800
    // that is 200 high gives 1000.
    PhotoStudio::SetSlideKeys(mUi.pan_Opiton, 7,
                              SpecialPixelPos(mUi.pan_Opiton).y + SpecialPixelSize(mUi.pan_Opiton).y);
}

void AchievementSpecialShowImpl::SetDownPanelAnim() {
    ZoGUIPanel* bottom = mUi.pan_DownBG;
    // The moving panel is pan_DownAni, but the position comes from pan_DownBG, so a change to that
    // background's place also changes the slide.
    PhotoStudio::SetSlideKeys(mUi.pan_DownAni, 15, SpecialPixelPos(bottom).y);
}

void AchievementSpecialShowImpl::ChangeShowPanel() {
    // Must follow each change of mShowState that should be seen, as nothing here watches the
    // field.
    for (const auto& [state, panel] : mTopPanels) ShowControlIf(panel, state == mShowState);
    for (const auto& [state, panel] : mBottomPanels) ShowControlIf(panel, state == mShowState);
}

// ---- Opening ----

void AchievementSpecialShowImpl::LoadAchievementConfig() {
    // The list comes first: the pages of both swipers, the icon row and the texts are built from
    // mSpecials and address it by position.
    InitialAchievementTypeVec();
    // Holds back button clicks until Update has run twice, see OnEventButtonClick.
    mFrameCount = 0;
    // Set before the swipers are filled, because FillSwiper turns to the page of this index.
    mCurrentIndex = 0;
    InitialBigSwiperBG();
    InitialBigSwiperFrame();
    mUi.LBR_iconSelect->DelItemAll();
    // One cell more than there are specials: the last is a spare that shows its filler and cannot
    // be chosen. The click and item handlers find it as the item count minus 1.
    mUi.LBR_iconSelect->AddItem(0, static_cast<unsigned long>(mSpecials.size() + 1));
    SetAchievementNameAndDesc(0);
    ShowControlIf(mUi.swip_bigpicSelect, true);
    HideControl(mUi.swip_FrameSelect);
    HideControl(mUi.pic_PhotoExtent);
    ShowControlIf(mUi.pan_TopBG, true);
    ApplyLockState();
    Player* player = SignedInPlayer();
    if (player != nullptr) SetDottedText(mUi.lab_PlayerName, player->GetMyRankInfo().name);
    HideControl(mUi.btn_Album);
    mShowState = kShowShare;
    ChangeShowPanel();
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    const bool chat = platform->GetLoginPlatform() == kSpecialChatPlatform;
    ShowControlIf(mUi.btn_CpFriendShare, chat);
    ShowControlIf(mUi.btn_CpZoneShare, chat);
    ShowControlIf(mUi.btn_KoFriendShare, !chat);
    ShowControlIf(mUi.btn_LumeoShare, !chat);
    // Other logins get the camera only where the platform supports photo messages.
    ShowControlIf(mUi.pan_ShareUP_btn_Camera, chat || platform->SupportPhotoMsg());
    // Called again after ApplyLockState because the line above may have changed the camera
    // button's visibility, which the shine follows.
    ShowCameraShine();
    if (chat) {
        // CheckFirstSP also works out this opening's number and keeps it in mOpenCounts, from
        // where WriteSPConfig saves it.
        if (CheckFirstSP() == 1) {
            ShowControlIf(mUi.pan_NewGuide, true);
            ubxDebug("AchievementSpecialShowImpl::LoadAchievementConfig step0\n");
        } else {
            HideControl(mUi.pan_NewGuide);
            ubxDebug("AchievementSpecialShowImpl::LoadAchievementConfig step1\n");
        }
    }
}

// Builds the list in two passes. The first takes the achieved specials in server-key order, the
// second adds the remaining types as locked. Without a configuration the list stays empty, which
// ApplyLockState treats as locked; without a player nothing counts as achieved.
void AchievementSpecialShowImpl::InitialAchievementTypeVec() {
    mFemaleCopyIndex = -1;
    mSpecials.clear();
    const AchievementSpConfig* config = SpecialConfig();
    if (config == nullptr) return;
    Player* player = SignedInPlayer();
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
        // Special 0 is measured by the score in the player's rank entry, the others by their
        // achievement record.
        if (player != nullptr && type != 0) {
            const PkgCS::achievementdata data = player->GetAchData(key);
            achieved =
                data.achievementId != 0xFFFFFFFFu && data.value1 >= static_cast<std::uint32_t>(record->values[4]);
        } else if (player != nullptr) {
            achieved = Player::GetScoreByType(player->GetMyRankInfo(), 0) >= record->values[4];
        }
        if (!achieved) continue;
        mSpecials.push_back({type, false});
        // With the sex not set the special is listed twice, and the index of the second entry
        // marks the woman's copy for IsFemaleVariant.
        if (type == kSpecialVariants && unset) {
            mSpecials.push_back({type, false});
            mFemaleCopyIndex = static_cast<int>(mSpecials.size()) - 1;
        }
    }
    // Walks the types themselves, so locked specials follow in type order and not in that of the
    // server keys. AddLockedAchievementType passes over those already listed.
    const std::int32_t records = static_cast<std::int32_t>(config->GetAchievementSpecialCount());
    for (std::int32_t type = 0; type < records; ++type) {
        if (type != kSpecialTwoWins) AddLockedAchievementType(type);
    }
}

void AchievementSpecialShowImpl::AddLockedAchievementType(std::int32_t type) {
    if (SpecialRecord(type) == nullptr) return;
    // The check runs once before adding, so an achieved special is not repeated as locked, while
    // the second copy of special 12 below can still be added.
    for (const AchievementSingleState& entry : mSpecials) {
        if (entry.clientType == type) return;
    }
    mSpecials.push_back({type, true});
    if (type == kSpecialVariants && SpecialSexUnset()) {
        mSpecials.push_back({type, true});
        mFemaleCopyIndex = static_cast<int>(mSpecials.size()) - 1;
    }
}

bool AchievementSpecialShowImpl::IsFemaleVariant(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size()) || mSpecials[index].clientType != kSpecialVariants)
        return false;
    // A known sex settles it for any entry of this special; only when it is not set does the
    // position in the list decide.
    const std::int32_t sex = SpecialSex();
    if (sex == 1) return false;
    if (sex == 2) return true;
    return index == mFemaleCopyIndex;
}

int AchievementSpecialShowImpl::PictureNumber(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return -1;
    const std::int32_t type = mSpecials[index].clientType;
    // The extra picture of special 12 shifts the later ones: type 11 is picture 11, type 12 is 12
    // or 13, and type 13 is 14. An index outside the list gives -1.
    if (type == kSpecialVariants) return IsFemaleVariant(index) ? 13 : 12;
    return type > kSpecialVariants ? type + 1 : type;
}

std::int32_t AchievementSpecialShowImpl::ThresholdOf(std::int32_t type) const {
    const AchievementSpecial* record = SpecialRecord(type);
    return record != nullptr ? record->values[4] : 0;
}

// Gives the amount to hold against ThresholdOf: the score for special 0, else the value of the
// record found through the type's server key. A missing player or configuration or a bad index
// gives 0.
std::int64_t AchievementSpecialShowImpl::ProgressOf(int index) const {
    Player* player = SignedInPlayer();
    const AchievementSpConfig* config = SpecialConfig();
    if (player == nullptr || config == nullptr || index < 0 || index >= static_cast<int>(mSpecials.size())) return 0;
    const std::int32_t type = mSpecials[index].clientType;
    if (type == 0) return Player::GetScoreByType(player->GetMyRankInfo(), 0);
    return static_cast<std::int32_t>(
        player->GetAchData(config->GetAchServerkey(static_cast<std::uint32_t>(type))).value1);
}

void AchievementSpecialShowImpl::InitialBigSwiperBG() { FillSwiper(mUi.swip_bigpicSelect, "page_bigpic", true); }

void AchievementSpecialShowImpl::InitialBigSwiperFrame() { FillSwiper(mUi.swip_FrameSelect, "page_pic", false); }

// Rebuilds a swiper so that page i belongs to mSpecials[i]. Templates are named by type, not by
// picture number, so both copies of special 12 use the same one and ShowVariant picks the man's or
// the woman's picture.
void AchievementSpecialShowImpl::FillSwiper(ZoGUISwiper* swiper, const char* templatePrefix, bool bigPictures) {
    if (swiper == nullptr) return;
    swiper->DelChildren();
    for (int i = 0; i < static_cast<int>(mSpecials.size()); ++i) {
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
            if (bigPictures) {
                ShowVariant<page_bigpic12Binder>(page, female);
            } else {
                ShowVariant<page_pic12Binder>(page, female);
            }
        }
        if (bigPictures) {
            // The count as read now, such as "x5". It is text set once, so a later change shows
            // only after the swiper is filled again.
            const std::string got = "x" + std::to_string(ProgressOf(i));
            if (type == 1) ShowProgress<page_bigpic1Binder>(page, got);
            if (type == 2) ShowProgress<page_bigpic2Binder>(page, got);
            if (type == 3) ShowProgress<page_bigpic3Binder>(page, got);
        }
    }
    swiper->SetCurrPage(mCurrentIndex, false);
    if (bigPictures) swiper->PerformLayout();
    // Comes last so that it also reaches the pages just added. They take no touches, and the page
    // is turned from ChooseSpecial.
    PhotoStudio::SetAcceptHitsRecur(swiper, false);
}

// ---- The shown special ----

const tpl_SpecialIconBinder::pan_icon0Shape& AchievementSpecialShowImpl::IconOf(const tpl_SpecialIconBinder& icons,
                                                                                int number) {
    // Gives the binder's separately named icons an order by picture number. The number is not
    // checked here, and the returned reference lives only as long as the binder passed in.
    const tpl_SpecialIconBinder::pan_icon0Shape* all[kSpecialPictures] = {
        &icons.pan_icon0,  &icons.pan_icon1,  &icons.pan_icon2,  &icons.pan_icon3,  &icons.pan_icon4,
        &icons.pan_icon5,  &icons.pan_icon6,  &icons.pan_icon7,  &icons.pan_icon8,  &icons.pan_icon9,
        &icons.pan_icon10, &icons.pan_icon11, &icons.pan_icon12, &icons.pan_icon13, &icons.pan_icon14,
        &icons.pan_icon15, &icons.pan_icon16, &icons.pan_icon17,
    };
    return *all[number];
}

void AchievementSpecialShowImpl::SetSmallIconbyIndex(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return;
    ZoGUIListBoxAdvItem* cell = mUi.LBR_iconSelect->GetItem(static_cast<unsigned long>(index));
    // A cell out of view needs no update: when it comes into view, OnEventListBoxItemShow calls
    // this with the selection of that moment.
    if (cell == nullptr || !cell->mVisible) return;
    tpl_SpecialIconBinder icons;
    if (!icons.Bind(cell)) return;
    const int number = PictureNumber(index);
    if (number < 0 || number >= kSpecialPictures) return;
    const tpl_SpecialIconBinder::pan_icon0Shape& icon = IconOf(icons, number);
    // Shows one icon and hides no other; it relies on OnEventListBoxItemShow having hidden the
    // cell's children first.
    ShowControlIf(icon.self, true);
    ShowControlIf(icon.pic_higtlight, selected);
    ShowControlIf(icon.pic_iconL, selected);
    ShowControlIf(icon.pic_iconS, !selected);
    icon.labc_title->SetIndex(selected ? 1 : 0);
    ShowControlIf(icon.pic_Locked, mSpecials[index].locked);
}

// Shows the special's texts and centres its title picture and description as one block, with the
// background fitted around both.
void AchievementSpecialShowImpl::SetAchievementNameAndDesc(int index) {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return;
    const std::int32_t type = mSpecials[index].clientType;
    const int number = PictureNumber(index);
    // Stays null when no title matches; the layout below then counts the title as 0 wide.
    mShownTitle = nullptr;
    for (int n = 0; n < static_cast<int>(mTitlePictures.size()); ++n) {
        ShowControlIf(mTitlePictures[n], n == number);
        if (n == number) mShownTitle = mTitlePictures[n];
    }
    const std::string description = GetDescStr(index);
    SetLabelText(mUi.lab_Des, description);
    SetNumRichText(index);
    if (mUi.lab_Des->mParent != nullptr) {
        const unsigned w = GetStringWidth(mUi.lab_Des, description);
        // The label is made exactly as wide as its text, so that centring works with what is seen
        // and not with the label's former width.
        SizeSpecialControl(mUi.lab_Des, static_cast<float>(w), SpecialPixelSize(mUi.lab_Des).y);
        const float parent = static_cast<float>(static_cast<unsigned>(SpecialPixelSize(mUi.lab_Des->mParent).x));
        const float title = mShownTitle != nullptr ? SpecialPixelSize(mShownTitle).x : 0.0f;
        // With a parent of 600, a title of 200 and a text of 300, 50 are left on either side: the
        // title goes to 50 and the text to 250. A block wider than the parent starts at 0 instead
        // of a negative place.
        const float free = (parent - title - static_cast<float>(w)) * 0.5f;
        const float x = free > 0.0f ? static_cast<float>(static_cast<unsigned>(free)) : 0.0f;
        if (mShownTitle != nullptr) MoveSpecialControl(mShownTitle, x, SpecialPixelPos(mShownTitle).y);
        MoveSpecialControl(mUi.lab_Des, x + title, SpecialPixelPos(mUi.lab_Des).y);
        DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
        // Scales the background's margin of 10 on each side, or 1 without an adaptor. For the
        // block above at scale 1 it is 520 wide and starts at 40.
        const float g = adaptor != nullptr ? adaptor->GetScale() : 1.0f;
        SizeSpecialControl(mUi.pic_DesBG, static_cast<float>(w) + title + 20.0f * g, SpecialPixelSize(mUi.pic_DesBG).y);
        MoveSpecialControl(mUi.pic_DesBG, x - 10.0f * g, SpecialPixelPos(mUi.pic_DesBG).y);
    }
    // Like PictureNumber, but without telling the variants apart: both get logo 12, and number 13
    // is skipped.
    const int logo = type > kSpecialVariants ? type + 1 : type;
    for (int n = 0; n < static_cast<int>(mLogoPictures.size()); ++n) ShowControlIf(mLogoPictures[n], n == logo);
    if (const AchievementSpecial* record = SpecialRecord(type)) {
        // The first two values are text ids of the name; the second is the woman's form.
        SetLabelText(mUi.lab_AchName, UIText(IsFemaleVariant(index) ? record->values[1] : record->values[0]));
    }
}

std::string AchievementSpecialShowImpl::GetDescStr(int index) const {
    if (index < 0 || index >= static_cast<int>(mSpecials.size())) return std::string();
    const AchievementSingleState& entry = mSpecials[index];
    const AchievementSpecial* record = SpecialRecord(entry.clientType);
    if (record == nullptr) return std::string();
    std::int32_t text = record->values[2];
    // The fourth value is an alternative description, for the woman's variant of special 12 and
    // for special 0 once achieved.
    if ((entry.clientType == kSpecialVariants && IsFemaleVariant(index)) || (entry.clientType == 0 && !entry.locked))
        text = record->values[3];
    std::string description = UIText(text);
    if (description.find("%s") == std::string::npos) return description;
    std::string number = "2";
    if (entry.clientType != kSpecialTwoWins) {
        const std::int64_t progress = ProgressOf(index);
        const std::int64_t threshold = record->values[4];
        // Shows the goal until it is passed, then the player's own amount: with a threshold of 50,
        // a progress of 12 gives "50" and one of 80 gives "80".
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
        // The progress line is for specials not yet reached: 12 of 50 reads "12" and "/50", while
        // 50 of 50 hides it.
        shown = progress < threshold;
        number = std::to_string(progress);
        tail = "/" + std::to_string(threshold);
    }
    // The parent is switched as well, so whatever surrounds the number goes with it.
    ShowControlIf(mUi.richt_porgress->mParent, shown);
    ShowControlIf(mUi.richt_porgress, shown);
    // Elements 1 and 2 are replaced below, so a text with fewer than three is left alone.
    if (!shown || mUi.richt_porgress->mRichElemList.size() < 3) return;
    // Takes a copy and changes the text alone, so the element keeps its other settings when it is
    // put back.
    ZoGUIRichText::RichElem count = mUi.richt_porgress->mRichElemList[1];
    count.mText = ZoStringUtil::UTF8ToUnicode(number);
    mUi.richt_porgress->SetRichElem(1, count);
    ZoGUIRichText::RichElem rest = mUi.richt_porgress->mRichElemList[2];
    rest.mText = ZoStringUtil::UTF8ToUnicode(tail);
    mUi.richt_porgress->SetRichElem(2, rest);
}

void AchievementSpecialShowImpl::ShowCameraShine() {
    // The shine follows the camera button, so this has to be called after a change to whether that
    // button is visible or enabled.
    ShowControlIf(mUi.pic_AniCamera, mUi.pan_ShareUP_btn_Camera->mVisible && mUi.pan_ShareUP_btn_Camera->mEnable);
}

void AchievementSpecialShowImpl::ApplyLockState() {
    // With no specials at all there is nothing to share or photograph.
    const bool locked =
        mCurrentIndex < 0 || mCurrentIndex >= static_cast<int>(mSpecials.size()) || mSpecials[mCurrentIndex].locked;
    // Also covers the buttons of the photo, choice and preview steps, so a locked special cannot
    // be used from any of them.
    for (ZoGUIControl* button :
         {mUi.pan_ShareUP_btn_Camera, mUi.btn_CpFriendShare, mUi.btn_CpZoneShare, mUi.btn_KoFriendShare,
          mUi.btn_LumeoShare, mUi.btn_PressCa, mUi.btn_Use, mUi.btn_choose, mUi.btn_Androidchoose, mUi.btn_AndroidOk}) {
        SetControlActive(button, !locked);
    }
    ShowControlIf(mUi.pic_bigpicLocked, locked);
    ShowCameraShine();
    Player* player = SignedInPlayer();
    // Has to follow the loop, which would otherwise turn the button on again for an unlocked
    // special while the share state is above 0.
    if (player != nullptr && static_cast<std::int32_t>(player->mLumeoShareState) > 0)
        SetControlActive(mUi.btn_LumeoShare, false);
}

// The old icon is reset while mCurrentIndex still names it, and the new one is lit after the
// change. Both swipers are turned, also the hidden one, so that they agree when the view switches.
void AchievementSpecialShowImpl::ChooseSpecial(int k) {
    ResetTexture(k);
    SetSmallIconbyIndex(mCurrentIndex, false);
    mCurrentIndex = k;
    SetSmallIconbyIndex(k, true);
    mUi.swip_bigpicSelect->SetCurrPage(k, false);
    mUi.swip_FrameSelect->SetCurrPage(k, false);
    SetAchievementNameAndDesc(k);
    ApplyLockState();
}

// Keeps the picture of one special in the cache and drops the others; -1, used when the page
// hides, drops both pictures of each type it visits.
void AchievementSpecialShowImpl::ResetTexture(int k) {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (cache == nullptr) return;
    // k is a place in the list, but the loop below runs over types, so it is translated first. A
    // bad index gives -1, which matches no type.
    const std::int32_t chosen = k >= 0 && k < static_cast<int>(mSpecials.size()) ? mSpecials[k].clientType : -1;
    const bool female = SpecialSex() == 2;
    const auto drop = [cache](const std::string& folder, const std::string& file) {
        // A picture the cache has no id for is passed over.
        const std::uint32_t id = cache->GetTextureID(folder, file, false, false);
        if (id != ZoTexturePalette::kInvalidIndex) cache->DelTexture(id, true);
    };
    // With binary loading on, pictures go by their converted name. Looking up and loading must use
    // the same form, or the entry would not be found again.
    const auto fileName = [](const std::string& file) {
        return ZoConfig::mBinaryLoad ? ZoFileNameHelper::SafeName(file) : file;
    };
    const std::int32_t cells = static_cast<std::int32_t>(mUi.LBR_iconSelect->GetItemCount());
    for (std::int32_t type = 0; type < cells; ++type) {
        const AchievementSpecial* record = SpecialRecord(type);
        // The icon row's item count is just the upper limit; the first type without a record ends
        // the loop sooner.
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
    const std::string safe = SafeFileName(openId);
    // No usable name means no record file: CheckFirstSP then answers 1 and WriteSPConfig writes
    // nothing.
    if (safe.empty()) return std::string();
    char home[512];
    // The home folder is asked twice before the record is given up.
    if (ubxGetUserDirectory(nullptr, home, sizeof home) != 0 && ubxGetUserDirectory(nullptr, home, sizeof home) != 0)
        return std::string();
    return std::string(home) + "/Documents/SPCfg_" + safe + ".dat";
}

// Returns 1 while the guide should show. The file holds an open id and a count: no entry gives
// opening 1, a stored 2 becomes 3 and still shows the guide, and a stored 3 becomes 4 and does
// not. The new count goes to mOpenCounts, not to the file.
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
    while (file.good() && !file.eof()) {
        std::string word;
        std::string number;
        if (!(file >> word >> number)) break;
        // A token that is no number ends the reading; the count stays as read so far.
        const char first = number[0] == '-' || number[0] == '+' ? (number.size() > 1 ? number[1] : 'x') : number[0];
        // For a lone sign first is 'x', which is no digit either and ends the reading too.
        if (first < '0' || first > '9') break;
        count = DecimalToInt(number.c_str(), number.size());
        if (word == openId) {
            found = true;
            break;
        }
    }
    // The limit keeps the addition from overflowing on a stored maximum.
    if (found && count < INT32_MAX) ++count;
    ubxDebug("AchievementSpecialShowImpl::CheckFirstSP step1\n");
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
    const auto it = mOpenCounts.find(openId);
    // The file is emptied on opening, so afterwards it holds one line, that of the signed-in
    // player.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        ubxDebug("AchievementSpecialShowImpl: cannot write %s\n", path.c_str());
        return;
    }
    // The count is the one CheckFirstSP or the guide's camera button left in mOpenCounts; without
    // one it is written as a first opening.
    file << openId << ' ' << (it != mOpenCounts.end() ? it->second : 1) << '\n';
    file.flush();
    ubxDebug("AchievementSpecialShowImpl::WriteSPConfig step1\n");
}

// ---- Events ----

void AchievementSpecialShowImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // Stops at 2, as OnEventButtonClick just needs to know that two updates have passed since the
    // page was loaded.
    if (mFrameCount < 2) ++mFrameCount;
    // The countdown runs in the photo view while the bar is out. Once the bar has hidden,
    // OnEventHide shows btn_Album, and that visibility stops the countdown here.
    if (mShowState != kShowPhoto || (mUi.btn_Album->mVisible)) return;
    PhotoStudio::AdvanceBarCountdown(mUi.pan_DownAni, seconds, mCountdownLimit, mCountdown, mCountdownRunning);
}

// Show events of child controls arrive here too, so the sender tells whether the whole page or one
// of its panels has appeared.
void AchievementSpecialShowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == this) {
        // Paired with ReloadTextures in OnEventHide: the world's textures make room while the page
        // is up and must be asked back when it goes.
        if (WorldHooks::Get() != nullptr) WorldHooks::Get()->UnloadTextures(kSpecialTextureBudget);
        HideControl(mUi.lab_SaveTips);
    } else if (sender == mUi.pan_ShareUP) {
        ShowCameraShine();
    } else {
        PhotoStudio::EnableShownBar(mUi, sender);
    }
}

void AchievementSpecialShowImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == this) {
        // -1 names no special, so the one last chosen is dropped from the cache as well.
        ResetTexture(-1);
        if (WorldHooks::Get() != nullptr) WorldHooks::Get()->ReloadTextures();
    } else if (sender == mUi.pan_Setting && mMainWindowComp != nullptr) {
        mMainWindowComp->BackMainWindow();
        mMainWindowComp->SetPanelAnimPlay(true);
    } else if (sender == mUi.pan_Opiton) {
        OnOptionsHidden();
    } else if (sender == mUi.pan_DownAni) {
        ShowControlIf(mUi.btn_Album, true);
    }
}

// A touch stops the bar's countdown, and lifting the finger starts it again from zero, so the bar
// gets its full time after the last touch.
void AchievementSpecialShowImpl::OnEventMouseDown(ZoGUIEventArgs&) { mCountdownRunning = false; }

void AchievementSpecialShowImpl::OnEventMouseRise(ZoGUIEventArgs&) {
    mCountdownRunning = true;
    mCountdown = 0.0f;
}

void AchievementSpecialShowImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (IsWithin(sender, mUi.LBR_iconSelect)) {
        ZoGUIListBoxAdvItem* cell = mUi.LBR_iconSelect->GetItem(sender);
        if (cell == nullptr) return;
        const int k = cell->mIndex;
        const int spare = static_cast<int>(mUi.LBR_iconSelect->GetItemCount()) - 1;
        // The chosen special and the spare cell at the end are ignored. The spare's index equals
        // mSpecials.size(), so it names no special.
        if (k == mCurrentIndex || k == spare || k < 0) return;
        ChooseSpecial(k);
        return;
    }
    // A tap on the guide outside its buttons dismisses it and counts the opening.
    if (sender != nullptr && IsWithin(sender, mUi.pan_NewGuide) && sender->GetRTTI() != &ZoGUIButton::sRTTI) {
        HideControl(mUi.pan_NewGuide);
        // Saves the count CheckFirstSP worked out. An opening where the guide is neither tapped
        // nor used is not saved, so the next one gets the same number.
        WriteSPConfig();
    }
}

void AchievementSpecialShowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    if (args.mSender == mUi.lab_SaveTips && mUi.lab_SaveTips->mVisible) HideControl(mUi.lab_SaveTips);
    // The shutter's flash goes once it has faded in.
    if (args.mSender == mUi.pic_AniCaremeShine && mUi.pic_AniCaremeShine->mVisible) HideControl(mUi.pic_AniCaremeShine);
}

void AchievementSpecialShowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    const auto playing = [](const ZoGUIControl* control) {
        return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
    };
    // Clicks wait while the bar, the options or the save tip is moving and until two updates have
    // passed since loading, so that a click does not act on a view in transition.
    if (playing(mUi.pan_DownAni) || playing(mUi.pan_Opiton) || playing(mUi.lab_SaveTips) || mFrameCount < 2) return;
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Back) {
        if (Talum::EntityManager::self != nullptr) {
            Talum::Event sound(Talum::kEventTypeEntity, GameEvent_UiCloseSound);
            Talum::EntityManager::self->OnEvent(&sound);
        }
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->PopUIStatus();
            mMainWindowComp->BackMainWindow();
            mMainWindowComp->SetPanelAnimPlay(true);
            mMainWindowComp->SetMainWindowBGShow();
        }
        return;
    }
    if (sender == mUi.pan_NewGuide_btn_Camera) {
        OpenSourceChoice();
        HideControl(mUi.pan_NewGuide);
        Player* player = SignedInPlayer();
        // Must be set before the write below. The stored 4 is read back as 5 at the next opening,
        // above the limit of 3, so the guide does not return.
        if (player != nullptr) mOpenCounts[player->GetOpenId()] = kSpecialGuideDone;
        WriteSPConfig();
        return;
    }
    // Whatever button is left belongs to the photo part, which decides for itself by the sender.
    HandlePhotoClick(sender);
}

void AchievementSpecialShowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    if (args.mSender != mUi.LBR_iconSelect) return;
    const auto index = static_cast<int>(args.mParam1);
    auto* cell = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (cell == nullptr) return;
    // A cell carries the icons of all specials as children, so they are all hidden before the one
    // that belongs to this index is shown.
    for (ZoGUIControl* child : cell->mChildren) HideControl(child);
    if (index == static_cast<int>(mUi.LBR_iconSelect->GetItemCount()) - 1) {
        // The spare cell at the end shows its filler only.
        if (!cell->mChildren.empty()) ShowControlIf(cell->mChildren.back(), true);
        return;
    }
    SetSmallIconbyIndex(index, index == mCurrentIndex);
}

void AchievementSpecialShowImpl::Notify(KestrelCtrlMsg msg, void*) {
    // Both outcomes turn the button back on, so sharing can be tried again after a failure.
    if (msg == KestrelCtrlMsg_ShareSucceeded || msg == KestrelCtrlMsg_ShareFailed)
        SetControlActive(mUi.btn_CpZoneShare, true);
}

}  // namespace VeyGame
