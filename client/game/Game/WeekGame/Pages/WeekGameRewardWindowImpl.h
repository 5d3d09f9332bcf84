#pragma once

#include <cstdint>

#include "WeekGameRewardWindowDesign.h"
#include "WeekGameSystem.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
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

// The window's own controls.
struct WeekRewardMainUIModel {
    ZoGUIButton* m_btn_Gotit = nullptr;
};

// The gifts of a reward row's panel: one gift alone, or two side by side.
struct WeekRewardGiftsUIModel {
    ZoGUIPanel* m_pan_giftalone = nullptr;
    ZoGUIPictureCondition* m_picc_gifttype1 = nullptr;
    ZoGUILabel* m_lab_giftnumber1 = nullptr;
    ZoGUIPanel* m_pan_gifttwo = nullptr;
    ZoGUIPictureCondition* m_picc_gifttype2 = nullptr;
    ZoGUILabel* m_lab_giftnumber2 = nullptr;
    ZoGUIPictureCondition* m_picc_gifttype3 = nullptr;
    ZoGUILabel* m_lab_giftnumber3 = nullptr;
};

// A row's rank-reward panel: last week's place and its reward.
struct TotalWeekRewardRankUIModel {
    ZoGUIPanel* m_pan_Rank = nullptr;
    ZoGUILabel* m_lab_tips = nullptr;
    ZoGUIPicture* m_pic_tips = nullptr;
    ZoGUILabel* m_lab_numrank = nullptr;
    ZoGUILabel* m_lab_tips1 = nullptr;
    ZoGUILabel* m_lab_tips2 = nullptr;
    WeekRewardGiftsUIModel mGifts;
};

// A row's star-box panel: one of last week's boxes and its gifts.
struct TotalWeekRewardBoxUIModel {
    ZoGUIPanel* m_pan_Box = nullptr;
    ZoGUILabel* m_lab_keynum = nullptr;
    ZoGUIPicture* m_pic_tips = nullptr;
    ZoGUILabel* m_lab_numrank = nullptr;
    ZoGUILabel* m_lab_tips1 = nullptr;
    ZoGUILabel* m_lab_tips2 = nullptr;
    WeekRewardGiftsUIModel mGifts;
    ZoGUILabel* m_lab_boxfinish = nullptr;
};

// Last week's reward window (page type 178): last week's rank with its reward, then each of last
// week's star boxes with its gifts; the button takes them once (1305) and the window does not
// come back.
class WeekGameRewardWindowImpl : public WeekGameRewardWindowDesign {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRewardWindowImpl", &VeyWindow::sRTTI};
    // The frame shown for no gift.
    static constexpr std::int32_t kFrameNone = 21;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    // Shows the window and lists the rank reward and last week's boxes.
    virtual void Show();

    // At most two gifts: each applying entry fills gift 1 when empty, else replaces gift 2.
    static void GetWeekRankRewardInfomation(const PkgCS::weeklymatchweekreward& record, WeekGift& first,
                                            WeekGift& second);
    static void GetGiftInfomation(const PkgCS::CollectStarBoxConfig& config, WeekGift& first, WeekGift& second);
    // "x<count>" under the kind's frame; frame 21 and "None" for no gift.
    static void SetWeekGameSingleBoxReward(ZoGUIPictureCondition* picture, ZoGUILabel* label, const WeekGift& gift);

    // The models' controls: the window's, and a row's two panels (from the row's binder; left
    // empty when the row is not one of the template's).
    void GetWeekReardMainUIModel(WeekRewardMainUIModel& model);
    static void GetWeekRewardRankUIModel(ZoGUIControl* row, TotalWeekRewardRankUIModel& model);
    static void GetWeekRewardBoxUIModel(ZoGUIControl* row, TotalWeekRewardBoxUIModel& model);

    WeekGameUIComp* mWeekGameUIComp = nullptr;
    WeekRewardMainUIModel mWeekRewardMainUIModel;

protected:
    void OnBound() override;

private:
    void FillRow(ZoGUIControl* row, long index);
};

}  // namespace VeyGame
