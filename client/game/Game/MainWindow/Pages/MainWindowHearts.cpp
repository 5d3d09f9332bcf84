// The lobby page's hearts: the five heart labels of each swiper page with their refill stages and
// glitter, the refill time text, and the heart that flies from the currency bar's counter onto the
// start button when a round starts.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ControlLookup.h"
#include "FreeSkillController.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleCommonHeadImpl.h"
#include "Random.h"
#include "SignedInPlayer.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUIControl.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIUnit.h"

namespace VeyGame {

namespace {

// The toolkit's alignment code of the time label.
constexpr std::uint8_t kTimeAlign = 4;
// Hearts plus golden hearts at which the display is full.
constexpr int kFullHearts = 5;

// Moves a control so that its top left sits on the absolute pixel position; the position-changed
// hook runs only when it moves.
void MoveToAbs(ZoGUIControl* control, const ZoVector2& abs) {
    if (control == nullptr) return;
    ZoVector2 relative = abs;
    if (control->mParent != nullptr) {
        const ZoVector2& parent = control->mParent->GetRenderRealPTAbs();
        relative = ZoVector2(abs.x - parent.x, abs.y - parent.y);
    }
    ZoGUIUnitVec2 unit;
    unit.ToUnit(control->mAcceptPTLS, relative);
    if (unit == control->mRenderPT) return;
    control->mRenderPT = unit;
    ZoGUIEventArgs args(control, 0, 0);
    control->OnRenderPTChanged(args);
}

}  // namespace

int MainWindow::GetHeartNum() const {
    Player* player = SignedInPlayer();
    // Summed in 64 bits and held to what an int shows: each count may be near 2^31.
    return player != nullptr ? static_cast<int>(std::min<std::int64_t>(player->GetHeart().Total(), INT32_MAX)) : 0;
}

void MainWindow::GetHeartTime(int& seconds, int& interval) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const VeyHeart& heart = player->GetHeart();
    // A refill interval of 0 or less from the server counts as 1, so that nothing divides by it.
    interval = std::max(1, static_cast<int>(heart.GetInterval()));
    seconds = std::min(static_cast<int>(heart.GetCountdown() + 1.0f), interval);
}

void MainWindow::RefreshHeartView(const std::vector<ZoGUILabel*>& hearts, const std::vector<ZoGUILabel*>& splashes,
                                  bool playSplash) {
    const int n = GetHeartNum();
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        ZoGUILabel* heart = hearts[i];
        if (heart == nullptr || heart->mFireAnimList.empty()) continue;
        const int c = static_cast<int>(heart->mFireAnimList.size());
        for (ZoGUIActorRef* anim : heart->mFireAnimList) {
            if (anim != nullptr) anim->mPlay = false;
        }
        const int index = static_cast<int>(i);
        int stage = 0;
        if (index < n) {
            stage = c - 1;
        } else if (index == n) {
            int s = 0;
            int interval = 1;
            GetHeartTime(s, interval);
            // The refilling heart steps through the first c - 2 animations as the countdown runs;
            // kept within the animations there are.
            stage = std::clamp((c - 2) * (interval - s) / interval, 0, c - 1);
        }
        if (ZoGUIActorRef* anim = FireAnim(heart, static_cast<std::size_t>(stage))) anim->mPlay = true;
    }
    if (mSplashHeart < 0 || static_cast<std::size_t>(mSplashHeart) >= splashes.size()) return;
    ZoGUILabel* splash = splashes[static_cast<std::size_t>(mSplashHeart)];
    if (mSplashHeart < n) {
        if (playSplash) PlayShowKeys(splash);
    } else {
        PlayHideKeys(splash);
    }
}

void MainWindow::RefreshHeartStatus(const std::vector<ZoGUILabel*>& hearts, const std::vector<ZoGUILabel*>& splashes,
                                    ZoGUILabel* timeLabel, bool playSplash) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    RefreshHeartView(hearts, splashes, playSplash);
    if (timeLabel == nullptr) return;
    if (timeLabel->mTextAlign != kTimeAlign) {
        timeLabel->mTextAlign = kTimeAlign;
        timeLabel->RecalcRecur();
    }
    const int total = GetHeartNum();
    std::string text;
    if (total >= 10000) {
        text = ">9999";
    } else if (total > kFullHearts) {
        text = "+" + std::to_string(total - kFullHearts);
    } else if (total == kFullHearts) {
        text = "MAX";
    } else if (total >= 0) {
        int seconds = 0;
        int interval = 1;
        GetHeartTime(seconds, interval);
        const int rest = seconds % 60;
        text = std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
    }
    timeLabel->SetTextA(text);
}

void MainWindow::RandOneHeartSplash(int heartCount) {
    for (std::size_t i = 0; i < std::max(mPages[0].goldenHearts.size(), mPages[1].goldenHearts.size()); ++i) {
        for (const SwiperPage& page : mPages) {
            if (i < page.goldenHearts.size()) PlayHideKeys(page.goldenHearts[i]);
        }
    }
    const int m = std::min(heartCount, static_cast<int>(mPages[0].goldenHearts.size()));
    // With a single glittering candidate nothing else can be drawn: it stays on the first heart.
    if (heartCount <= 1 || m <= 1) {
        mSplashHeart = 0;
        return;
    }
    int r = mSplashHeart;
    while (r == mSplashHeart) r = Rand() % m;
    mSplashHeart = r;
}

ZoVector2 MainWindow::GetHeartPos() {
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr);
    if (head != nullptr && head->mVisible) mDropHeartFrom = head->GetHeartPos();
    return mDropHeartFrom;
}

void MainWindow::PlaySubHeartAct() {
    if (mFreeSkill != nullptr) mFreeSkill->SetCheckBoxEnable(false);
    mDropHeartPlaying = true;
    SetVisibleAtOnce(mUi.pan_Anistart, true);
    SetVisibleAtOnce(mUi.pic_AniHeart, true);
    SetVisibleAtOnce(mUi.pan_Anibreak, false);
    // A control's place is its top left corner: the burst's box is centred on the start button's middle,
    // and the heart flies until its own box is centred on the burst.
    const ZoRect burst = mUi.pan_Anibreak->GetOwnRealRTAbs();
    ZoGUIButton* start = mPages[1].start;
    if (start != nullptr) {
        const ZoVector2& at = start->GetRenderRealPTAbs();
        const ZoRect own = start->GetOwnRealRTAbs();
        MoveToAbs(mUi.pan_Anibreak, ZoVector2(at.x + static_cast<float>(own.Width() - burst.Width()) / 2.0f,
                                              at.y + static_cast<float>(own.Height() - burst.Height()) / 2.0f));
    }
    mDropHeartFrom = GetHeartPos();
    const ZoRect heart = mUi.pic_AniHeart->GetOwnRealRTAbs();
    const ZoVector2& burstAt = mUi.pan_Anibreak->GetRenderRealPTAbs();
    mDropHeartTo = ZoVector2(burstAt.x + static_cast<float>(burst.Width() - heart.Width()) / 2.0f,
                             burstAt.y + static_cast<float>(burst.Height() - heart.Height()) / 2.0f);
    MoveToAbs(mUi.pic_AniHeart, mDropHeartFrom);
    mDropHeartTime = 0.0f;
}

void MainWindow::UpdateDropHeart(float seconds) {
    if (!mDropHeartPlaying) return;
    mDropHeartTime += seconds;
    const float t = mDropHeartTime;
    const float dx = mDropHeartTo.x - mDropHeartFrom.x;
    const float dy = mDropHeartTo.y - mDropHeartFrom.y;
    const float ease = 2.0f * t - t * t;
    ZoVector2 at;
    if (dy > 0.0f) {
        // A quarter ellipse, easing out vertically.
        const float oy = dy * ease;
        const float ox = dx * std::sqrt(std::max(0.0f, oy * (2.0f * dy - oy))) / dy;
        at = ZoVector2(mDropHeartFrom.x + ox, mDropHeartFrom.y + oy);
    } else {
        // The counter level with or below the button: a straight line with the same easing.
        at = ZoVector2(mDropHeartFrom.x + dx * ease, mDropHeartFrom.y + dy * ease);
    }
    MoveToAbs(mUi.pic_AniHeart, at);
    if (t < 1.0f) return;
    MoveToAbs(mUi.pic_AniHeart, mDropHeartTo);
    mDropHeartPlaying = false;
    SetVisibleAtOnce(mUi.pic_AniHeart, false);
    PlayShowKeys(mUi.pan_Anibreak);
    if (mComponent != nullptr) mComponent->PlayHeartExplode();
}

}  // namespace VeyGame
