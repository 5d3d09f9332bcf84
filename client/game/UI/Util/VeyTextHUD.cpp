/*
 * Shows a short text above the other windows, animates it and has it removed after its life time.
 * CreateInstance builds the window, fills it through SetText and only then hands it to the
 * desktop. SetText places the label, shifts the show animation to the same point and starts it;
 * Update counts the seconds and posts the delete message. The device adaptation may be missing,
 * and then the size, font and animation adjustments are skipped.
 */
#include "VeyTextHUD.h"

#include <utility>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "DeviceAdaptor.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"

namespace VeyGame {

const char* const BOMB_TIME_ARRIVED_TEXT = "EnterBombTimeLabel";
const char* const COMBO_TIMES_TEXT = "";
const char* const SCORE_COMPUTE_TEXT = "ScoreComputeLabel";
const char* const ATTACK_HITS_TEXT = "AttackHitsLabel";
const char* const ATTACKEX_HITS_TEXT = "AttackExHitsLabel";

const ZoRTTI VeyTextHUD::sRTTI("VeyTextHUD", &ZoGUIWindow::sRTTI);

VeyTextHUD* VeyTextHUD::CreateInstance(const std::string& templateName, const VeyTextHUDData& data) {
    // Checked before the allocation, so no window is made that nobody would own.
    if (ZoGUIDesktop::sInstance == nullptr) {
        return nullptr;
    }
    VeyTextHUD* text = new VeyTextHUD(templateName);
    text->SetText(data.text, data.position, data.lifeTime, data.color);
    ZoGUIDesktop::sInstance->AddChild(text);
    text->BringToFront();
    return text;
}

VeyTextHUD::VeyTextHUD(const std::string& templateName)
    : mPosition(0.0f, 0.0f),
      mLifeTime(1.0f),
      mElapsed(0.0f),
      mLabel(nullptr),
      mAdaptor(ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr),
      mExpired(false) {
    if (mAdaptor != nullptr) {
        ControlAdaptor::SetRenderSize(this,
                                      ZoVector2(float(mAdaptor->GetScreenWidth()), float(mAdaptor->GetScreenHeight())));
    }
    mLabel = new ZoGUILabel();
    // An unknown template name is tolerated: the label then stays a plain default one.
    if (ZoGUIControl* pattern = ZoGUILabel::sGetTemplate(templateName)) {
        mLabel->CloneFrom(pattern);
    }
    AddChild(mLabel, false);
    // The font follows the fitted design height, as every page's labels do.
    if (mAdaptor != nullptr && mAdaptor->GetScreenHeight() > 0) {
        // Scales the font unit by the share of the screen height that the fitted design takes: at
        // a share of 0.8, a k of 0.05 becomes 0.04. The height test above keeps the division from
        // zero.
        const float k = mLabel->mTextFontUnit.k * (float(ControlAdaptor::kDesignHeight) * mAdaptor->GetScale() /
                                                   float(mAdaptor->GetScreenHeight()));
        if (k != mLabel->mTextFontUnit.k) {
            mLabel->mTextFontUnit.k = k;
            mLabel->Redraw();
        }
    }
    mLabel->Hide(false);
    // Touches go to whatever lies below.
    mAcceptHits = false;
    mLabel->mAcceptHits = false;
}

VeyTextHUD::~VeyTextHUD() {}

void VeyTextHUD::SetText(const std::string& text, const ZoVector2& position, float lifeTime, ZoColor color) {
    mPosition = position;
    mLifeTime = lifeTime;
    mElapsed = 0.0f;
    // With an empty text the color argument is ignored as well.
    if (!text.empty()) {
        if (color != mLabel->mColor) {
            mLabel->mColor = color;
            mLabel->Recalc();
        }
        mLabel->SetTextA(text);
    }
    // Half the label's width is taken off to centre it: a label 100 wide at x 300 starts at 250.
    const float width = mLabel->mRenderSZ.ToReal(mLabel->mAcceptSZLS).x;
    ControlAdaptor::SetRenderPosition(mLabel, ZoVector2(position.x - width * 0.5f, position.y));
    // Has to come before SetShowAnimPlay, since it rewrites the keys that the animation plays.
    AdapotShowAnim();
    mLabel->Show(false);
    mLabel->SetShowAnimPlay();
}

void VeyTextHUD::AdapotShowAnim() {
    // Works on a copy, so the early return leaves the label's animation as it was.
    ZoGUIActorKeyData keys = std::as_const(mLabel->mAnimData)[ZoGUIControl::kAnimShow];
    if (keys.mTrans.empty() || mAdaptor == nullptr || mAdaptor->GetScreenWidth() <= 0) {
        return;
    }
    const float width = mLabel->mRenderSZ.ToReal(mLabel->mAcceptSZLS).x;
    const float screenWidth = float(mAdaptor->GetScreenWidth());
    auto designed = [this](const ZoGUIUnitVec2& key) {
        return mAdaptor->GetAdaptorPos(int(key.x.k * 640.0f), int(key.y.k * 640.0f));
    };
    // Taking the first key as base cancels its own place: with position x 400, width 100 and a
    // screen 1000 wide, the first key gets x 350, thus k 0.35. Later keys keep their adapted
    // distance from it.
    const AdaptorPoint base = designed(keys.mTrans.front());
    for (ZoGUIUnitVec2& key : keys.mTrans) {
        const AdaptorPoint p = designed(key);
        const float x = mPosition.x - base.x + p.x - width * 0.5f;
        const float y = mPosition.y - base.y + p.y;
        // Both axes by the width; the pixel offsets stay.
        key.x.k = x / screenWidth;
        key.y.k = y / screenWidth;
    }
    mLabel->mAnimData[ZoGUIControl::kAnimShow] = keys;
}

void VeyTextHUD::Update(float seconds) {
    ZoGUIWindow::Update(seconds);
    mElapsed += seconds;
    // The comparison is strict: with a life time of 0.5 and steps of 0.25, the third update posts
    // the message. mExpired keeps further updates from posting again before the desktop has
    // handled it.
    if (mElapsed > mLifeTime && !mExpired && ZoGUIDesktop::sInstance != nullptr) {
        mExpired = true;
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(this, ZoGUIMsg::kDelete, 0, 0));
    }
}

}  // namespace VeyGame
