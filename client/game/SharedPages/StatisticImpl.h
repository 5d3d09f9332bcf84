#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NetDataLog.h"
#include "PageHostLinks.h"
#include "StatisticUI.h"
#include "ZoVector2.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {

// The value with two decimals ("%.2f").
std::string GetFloatString(float value);

// The network-traffic page (page type 26): the mobile data of last week and this week from the
// traffic log, as fourteen bars with the busiest day marked, the scale's top, today's use and a note
// when nothing was used. It opens from the settings of the lobby or the level map and goes back there.
class StatisticImpl : public StatisticUI, public PageHostLinks {
public:
    // One bar with its cap and marker, and where the layout put them (real pixels in their parent).
    struct ControlInfo {
        ZoGUIPicture* bar = nullptr;
        ZoVector2 barPos{0.0f, 0.0f};
        ZoVector2 barSize{0.0f, 0.0f};
        ZoGUIPicture* flo = nullptr;
        ZoVector2 floPos{0.0f, 0.0f};
        ZoVector2 floSize{0.0f, 0.0f};
        ZoGUIPicture* top = nullptr;
        ZoVector2 topPos{0.0f, 0.0f};
        ZoVector2 topSize{0.0f, 0.0f};
    };

    static constexpr int kBars = 14;
    // The days that count as last week, from the first entry.
    static constexpr std::size_t kLastWeekDays = 7;

    inline static const ZoRTTI sRTTI{"StatisticImpl", &VeyWindow::sRTTI};

    StatisticImpl();
    ~StatisticImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The end of the card's hide animation: the page goes and its owner shows the settings again.
    void OnEventHide(ZoGUIEventArgs& args) override;
    // "btn_Closed" plays the card's hide animation unless the card is animating.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Shows the page and draws the traffic log's fortnight.
    void RefreshStatistic();
    // Draws the entries: at most one per bar, the bars past the entries keep their drawing.
    void ShowEntries(const std::vector<NetDataInfo>& entries);
    // Megabytes of a byte count; an amount under a hundredth of a megabyte (but not none) counts as one.
    static float FlooredMegabytes(std::uint64_t bytes);

    const std::vector<ControlInfo>& Bars() const { return mBars; }

protected:
    // Records the bars' geometry, which every refresh scales from, and hides last week's figures.
    void OnBound() override;

private:
    std::vector<ControlInfo> mBars;
};

}  // namespace VeyGame
