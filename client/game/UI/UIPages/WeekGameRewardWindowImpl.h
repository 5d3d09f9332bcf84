#pragma once

#include <cstdint>

#include "PageCallLog.h"
#include "WeekGameRewardWindowDesign.h"
#include "WeekGameSystem.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPictureCondition;

namespace VeyGame {

class WeekGameUIComp;

// One gift of the contest: its kind (1 to 22, 0 none) and count.
struct WeekGift {
    std::int32_t kind = 0;
    std::int32_t count = 0;
};

// The picture frame of a gift kind on the contest's gift pictures; -1 outside 1 to 22.
std::int32_t WeekGiftFrame(std::int32_t kind);

// Last week's reward window (page type 178): last week's rank with its reward, then each of last
// week's star boxes with its gifts; the button takes them once (1305) and the window does not
// come back.
class WeekGameRewardWindowImpl : public WeekGameRewardWindowDesign, public PageCallLog {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRewardWindowImpl", &WeekGameRewardWindowDesign::sRTTI};
    static constexpr std::int32_t kEventButtonSound = 298;
    // The frame shown for no gift.
    static constexpr std::int32_t kFrameNone = 21;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    // Shows the window and lists the rank reward and last week's boxes.
    virtual void Show();

    // At most two gifts: each applying entry fills gift 1 when empty, else replaces gift 2.
    static void GetWeekRankRewardInfomation(const PkgCS::weeklymatchweekreward& record, WeekGift& first, WeekGift& second);
    static void GetGiftInfomation(const PkgCS::CollectStarBoxConfig& config, WeekGift& first, WeekGift& second);
    // "x<count>" under the kind's frame; frame 21 and "None" for no gift.
    static void SetWeekGameSingleBoxReward(ZoGUIPictureCondition* picture, ZoGUILabel* label, const WeekGift& gift);

    WeekGameUIComp* mWeekGameUIComp = nullptr;
    ZoGUIButton* m_btn_Gotit = nullptr;
    ZoGUIListBoxCol* m_listB_Weeklybonus = nullptr;

private:
    void FillRow(ZoGUIControl* row, long index);
};

}  // namespace VeyGame
