/*
 * Scrolls queued notices through a clip panel, one at a time. Start merges the player's notices
 * into mNotices and sorts those that wait; StartNextOneItem puts the front one on the label, and
 * Update moves it through Step at a fixed pace. When its passes are used up, Step reports the
 * notice as opened, removes it and starts the next. The front entry belongs to the running text
 * while mRunning is set, so the queue's head must not change during that time.
 */
#include "BoardCastImpl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "DeviceAdaptor.h"
#include "LabelText.h"
#include "NoticeSystem.h"
#include "Player.h"
#include "Services/ActivityService.h"
#include "SignedInPlayer.h"
#include "ZoGUILabel.h"

namespace VeyGame {

namespace {

constexpr std::size_t kQueuedPerReply = 3;

ZoVector2 Position(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 Size(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

bool SameTag(const PkgCS::NoticeTag& a, const PkgCS::NoticeTag& b) {
    return a.noticeKind == b.noticeKind && a.noticeId == b.noticeId;
}

// The content is a fixed-size array that may lack a terminating zero, so the length is bounded by
// the array.
std::string TextOf(const PkgCS::Notice& notice) {
    return std::string(notice.content, strnlen(notice.content, sizeof notice.content));
}

}  // namespace

float BoardCastImpl::sElapsed = 0.0f;

const ZoRTTI BoardCastImpl::sRTTI("BoardCastImpl", &VeyWindow::sRTTI);

bool PriorityCompare(const PkgCS::Notice& a, const PkgCS::Notice& b) { return a.value4 < b.value4; }

void BoardCastImpl::OnBound() {
    ZoGUIControl* clip = mUi.pan_Clip;
    DeviceAdaptor* device = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (device != nullptr) {
        const AdaptorRect& content = device->GetContentRect();
        ControlAdaptor::SetRenderSize(clip, ZoVector2(content.right - content.left, Size(clip).y));
        ControlAdaptor::SetRenderPosition(clip, ZoVector2(content.left, Position(clip).y));
    }
    mUi.Context->mAcceptClip = true;
    mUi.Context->Recalc();
    Hide(true);
}

void BoardCastImpl::Start() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetNoticeSystem() == nullptr) return;
    const std::vector<PkgCS::Notice>& items = player->GetNoticeSystem()->GetBroadcastItem();
    if (items.empty()) return;
    // A notice already queued is not queued again: each reply carries the same notices.
    for (std::size_t i = 0; i < items.size() && i < kQueuedPerReply; ++i) {
        // Only the first three entries of the reply are looked at, queued or not: if they are all
        // queued already, a fourth one is not taken in their place.
        const bool queued = std::any_of(mNotices.begin(), mNotices.end(),
                                        [&](const PkgCS::Notice& n) { return SameTag(n.tag, items[i].tag); });
        if (!queued) mNotices.push_back(items[i]);
    }
    // The scrolling notice stays first until its passes are done; only the waiting ones are sorted.
    const auto waiting = mNotices.begin() + (mRunning && !mNotices.empty() ? 1 : 0);
    // A stable sort keeps notices of equal priority in the order they arrived.
    std::stable_sort(waiting, mNotices.end(), PriorityCompare);
    StartNextOneItem();
}

void BoardCastImpl::Stop() {
    mRunning = false;
    Hide(true);
}

void BoardCastImpl::StartNextOneItem() {
    if (mRunning) return;
    // Shown, not raised: open message boxes stay in front of the strip.
    Show(true);
    mRunning = true;
    if (mNotices.empty()) {
        // With nothing queued the strip stays shown for the moment; the next Update finds the
        // queue empty and hides it.
        mRunning = false;
        return;
    }
    // A strip made without its layout (the request hub alone) has no text to show.
    if (mUi.Context == nullptr) return;
    const std::string text = TextOf(mNotices.front());
    mUi.Context->SetTextA(text);
    Rewind();
    ControlAdaptor::SetRenderSize(
        mUi.Context, ZoVector2(static_cast<float>(GetStringWidth(mUi.Context, text)), Size(mUi.Context).y));
}

void BoardCastImpl::Rewind() {
    if (mUi.Context == nullptr) return;
    ControlAdaptor::SetRenderPosition(mUi.Context, ZoVector2(Size(mUi.pan_Clip).x, Position(mUi.Context).y));
}

void BoardCastImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    if (mNotices.empty()) {
        mRunning = false;
        Hide(true);
        return;
    }
    // The time is tested before this frame's share is added, and the excess is dropped. Frames of
    // 0.03 s therefore step on every second update, and a long frame still moves the text by one
    // step only.
    if (sElapsed > kStepSeconds) {
        Step();
        sElapsed = 0.0f;
    }
    sElapsed += seconds;
}

void BoardCastImpl::Step() {
    if (mUi.Context == nullptr || mNotices.empty()) return;
    PkgCS::Notice& front = mNotices.front();
    const float x = Position(mUi.Context).x;
    const float w = Size(mUi.Context).x;
    const float p = Position(mUi.pan_Clip).x;
    const float v = mSpeeds[front.flag2 <= 2 ? front.flag2 : 0];
    // A pass lasts until the next step would take the text's right edge left of p. With p 0, width
    // 300 and speed 4, x = -296 still moves to -300; the step after that ends the pass.
    if ((x - v) + w >= p) {
        ControlAdaptor::SetRenderPosition(mUi.Context, ZoVector2(x - v, Position(mUi.Context).y));
        return;
    }
    // A count of 0 ends after one pass just like 1. The subtraction then wraps, but the notice is
    // erased below before the count is read again.
    const std::uint32_t passes = front.value2;
    front.value2 = passes - 1;
    if (passes > 1) {
        Rewind();
        return;
    }
    // Report before erasing: front refers to the first queue element, which the erase replaces or
    // destroys.
    HubActivities().ReqNoticeHaveOpened({front.tag});
    mNotices.erase(mNotices.begin());
    // StartNextOneItem returns at once while this flag is set, so it must be cleared first.
    mRunning = false;
    StartNextOneItem();
}

}  // namespace VeyGame
