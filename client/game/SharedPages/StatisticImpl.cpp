/*
 * Draws logged daily traffic as bars scaled against the busiest day, and hands control back to the
 * owning page once closed. OnBound must run first: it records the layout's geometry, and
 * ShowEntries computes bar heights from that record, not from what the last drawing left.
 * RefreshStatistic reads the log afresh for each showing. Closing takes two steps: the button
 * starts the panel's hide animation, and the panel's hide event then hides the page and calls the
 * owner.
 */
#include "StatisticImpl.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "Player.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

constexpr float kTrafficBytesPerMegabyte = 1.0f / 1048576.0f;
// Below this a day counts as no traffic; above the other a bar is tall enough for its cap.
constexpr float kTrafficNoneMegabytes = 0.000001f;
constexpr float kTrafficBarVisibleHeight = 0.0000001f;
// A nonzero amount under the floor is shown as the floor.
constexpr float kTrafficFloorMegabytes = 0.01f;
constexpr float kTrafficFloorFrom = 0.00000001f;
// The marker sits this much lower than right on top of the cap.
constexpr float kTrafficMarkerOverlap = 2.0f;

ZoVector2 TrafficRealPos(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 TrafficRealSize(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

std::string TrafficMegabytesText(float megabytes) { return GetFloatString(megabytes) + "MB"; }

}  // namespace

std::string GetFloatString(float value) {
    // The longest finite float needs 39 digits, a sign, the point and two decimals, so 64
    // characters hold it with its terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

StatisticImpl::StatisticImpl() = default;

StatisticImpl::~StatisticImpl() = default;

float StatisticImpl::FlooredMegabytes(std::uint64_t bytes) {
    // 5000 bytes are about 0.0048 MB and become 0.01, so the two-decimal text does not read 0.00;
    // zero bytes stay 0.
    const float megabytes = static_cast<float>(bytes) * kTrafficBytesPerMegabyte;
    return megabytes > kTrafficFloorFrom && megabytes < kTrafficFloorMegabytes ? kTrafficFloorMegabytes : megabytes;
}

void StatisticImpl::OnBound() {
    for (ZoGUILabel* label : {mUi.lab_LastWeek, mUi.lab_LastWeekTitle, mUi.lab_LastWeekText}) HideControl(label);
    mBars.clear();
    for (std::size_t n = 0; n < kBars; ++n) {
        ControlInfo info;
        info.bar = mUi.pic_bar[n];
        info.flo = mUi.pic_flo[n];
        info.top = mUi.pic_top[n];
        info.barPos = TrafficRealPos(info.bar);
        info.barSize = TrafficRealSize(info.bar);
        info.floPos = TrafficRealPos(info.flo);
        info.floSize = TrafficRealSize(info.flo);
        info.flo->Hide(false);
        info.topPos = TrafficRealPos(info.top);
        info.topSize = TrafficRealSize(info.top);
        mBars.push_back(info);
    }
}

void StatisticImpl::RefreshStatistic() {
    Show(true);
    PlayShowKeys(mUi.pan_Static);
    std::vector<NetDataInfo> entries;
    NetDataLog::GetInstance()->GetNetData(entries);
    ShowEntries(entries);
}

void StatisticImpl::ShowEntries(const std::vector<NetDataInfo>& entries) {
    // The peak by unsigned bytes, the first on ties; index 0 when nothing was used.
    std::size_t peakIndex = 0;
    std::uint32_t peak = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto bytes = static_cast<std::uint32_t>(entries[i].data);
        if (bytes > peak) {
            peak = bytes;
            peakIndex = i;
        }
    }
    const float peakMegabytes = FlooredMegabytes(peak);
    // A peak of 0.5 MB gives a top of 2.5, so the tallest bar fills a fifth of its height; 10 MB
    // gives 12, five sixths. A peak of 0 gives 0, which the height below must not divide by.
    const float scaleTop = peakMegabytes < 1.0f ? peakMegabytes * 5.0f : peakMegabytes * 1.2f;

    // 64 bits, because several 32-bit day counts can add up past 4 GB.
    std::uint64_t lastWeek = 0;
    std::uint64_t thisWeek = 0;
    // More entries than bars would draw past the bars: the rest only count.
    const std::size_t drawn = std::min(entries.size(), mBars.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto bytes = static_cast<std::uint32_t>(entries[i].data);
        (i < kLastWeekDays ? lastWeek : thisWeek) += bytes;
        // Comes after the sum, so that an entry without a bar still counts.
        if (i >= drawn) continue;
        if (i < static_cast<std::size_t>(kBars)) SetLabelText(mUi.lab_bar[i], std::to_string(entries[i].day));
        const ControlInfo& record = mBars[i];
        // Not floored, unlike the peak behind the scale: 5000 bytes as the peak give 0.0048 of a
        // top of 0.05, about a tenth of the full height.
        const float dayMegabytes = static_cast<float>(bytes) * kTrafficBytesPerMegabyte;
        const float height = dayMegabytes < kTrafficNoneMegabytes || scaleTop <= 0.0f
                                 ? 0.0f
                                 : dayMegabytes / scaleTop * record.barSize.y;
        // Positions are top edges, so a shorter bar starts lower to keep its foot in place:
        // recorded at y 100 with height 200, a bar of 50 starts at 250 and still ends at 300.
        const float barY = record.barPos.y + record.barSize.y - height;
        const float barX = TrafficRealPos(record.bar).x;
        ControlAdaptor::SetRenderSize(record.bar, ZoVector2(record.barSize.x, height));
        ControlAdaptor::SetRenderPosition(record.bar, ZoVector2(barX, barY));
        if (height > kTrafficBarVisibleHeight) {
            ControlAdaptor::SetRenderPosition(record.top,
                                              ZoVector2(TrafficRealPos(record.top).x, barY - record.topSize.y));
            record.top->Show(false);
        } else {
            record.top->Hide(false);
        }
        // Clears the marker an earlier drawing may have left on another day.
        HideControl(record.flo);
    }
    SetLabelText(mUi.lab_Number, TrafficMegabytesText(scaleTop));

    // The first day never gets the marker, even when it holds the peak.
    if (peakIndex >= 1 && peakIndex < drawn) {
        const ControlInfo& record = mBars[peakIndex];
        // Uses the bar's position as the loop set it, so this must follow the loop. With the bar
        // at 250, a cap of 10 and a marker of 30 it gives 212.
        const float y = TrafficRealPos(record.bar).y - record.topSize.y - record.floSize.y + kTrafficMarkerOverlap;
        ControlAdaptor::SetRenderPosition(record.flo, ZoVector2(TrafficRealPos(record.flo).x, y));
        record.flo->Show(false);
    }

    SetLabelText(mUi.lab_LastWeekText, TrafficMegabytesText(FlooredMegabytes(lastWeek)));

    const std::time_t now = static_cast<std::time_t>(Player::GetDeviceTime());
    std::tm local{};
    localtime_r(&now, &local);
    // Stands when no entry carries today's day of the month: the label then shows the sum from the
    // eighth entry on.
    std::uint64_t today = thisWeek;
    for (const NetDataInfo& entry : entries) {
        if (entry.day == local.tm_mday) {
            today = static_cast<std::uint32_t>(entry.data);
            break;
        }
    }
    SetLabelText(mUi.lab_ThisWeekText, TrafficMegabytesText(FlooredMegabytes(today)));

    if (peak == 0) {
        mUi.lab_nouse->Show(false);
    } else {
        mUi.lab_nouse->Hide(false);
    }
}

void StatisticImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (args.mSender == mUi.btn_Closed) PlayHideKeys(mUi.pan_Static);
}

void StatisticImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // Hide events of other controls end here; the null test keeps an absent sender from matching a
    // null panel.
    if (args.mSender == nullptr || args.mSender != mUi.pan_Static) return;
    Hide(true);
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->BackSetting(3);
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    }
}

}  // namespace VeyGame
