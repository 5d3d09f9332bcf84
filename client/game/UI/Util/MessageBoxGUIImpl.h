#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GiftBoxControlInfo.h"
#include "MessageInfo.h"
#include "PageDesign.h"
#include "Vey_PopUpBoxBinder.h"

class ZoGUIButton;
class ZoGUICheckBox;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIRemotePicture;

namespace VeyGame {
class MaxStarHelperController;
}

namespace VeyGame {

// The game's one message-box window: 24 message panels under "DerivedPanel", one per message
// type. It shows the queue's front request (texts, up to two buttons, a check box, an avatar, the
// gift boxes of type 16) and, once a pressed button's hide animation has ended, reports a result
// code to the queue (PopupGUI). Created once, hidden; the desktop owns it. Main thread only.
class MessageBoxGUIImpl : public BoundPage<Vey_PopUpBoxBinder, MessageBoxGUIImpl> {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeCount = 24;
    static constexpr uint32_t kGiftBoxType = 16;
    static constexpr uint32_t kBossMapType = 14;
    static constexpr uint32_t kBonusTipType = 19;
    static constexpr uint32_t kStageResType = 20;
    static constexpr uint32_t kCollectStarType = 23;

    // Result codes.
    static constexpr int kResultConfirm = 0;
    static constexpr int kResultCancel = 1;
    static constexpr int kResultSetting = 2;
    static constexpr int kResultBack = 3;
    static constexpr int kResultConfirmChecked = 10;
    static constexpr int kResultConfirmUnchecked = 11;
    static constexpr int kResultCancelChecked = 12;
    static constexpr int kResultCancelUnchecked = 13;

    // Sound effects of the game's sound table.
    static constexpr int kSfxConfirm = 5;
    static constexpr int kSfxCancel = 6;

    MessageBoxGUIImpl();
    ~MessageBoxGUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Keeps an open box in front of the registry's pages (see the definition).
    void UpdateSelf(float seconds) override;

    void ShowMessage(const MessageInfo& info);
    void InitShowMessage(unsigned type, std::vector<std::string> texts);
    void SetButton(int kind1, int kind2);
    void SetCheckBox(unsigned type, int state);
    void SetHeartImg(unsigned type, const std::string& key);
    // The n-th text label the panel of type has, in the order "lab_PopQu", "lab_PopTitle",
    // "lab_PopQuTips"; null past them.
    ZoGUILabel* GetMessageTextControl(unsigned type, int n);
    // Plays the hide animations of the current panel and of the derived panel.
    void CloseMessageBox();
    // Drops a result waiting for the end of a hide animation: the box was closed without an answer.
    void ForgetResult() { mClosing = false; }
    void PlaySFX(int id);
    // Whether the box has a panel of the message type.
    bool HasPanel(uint32_t type) const;

    // Gift boxes.
    void InitGiftBoxReward(const MessageInfo& info);
    int IsPressGiftBtn(ZoGUIControl* control) const;
    int IsGiftAnimStop(int unused, ZoGUIControl* control) const;
    void PlayGiftAnimStep1(int box, int variant);
    void PlayGiftAnimStep2(int box, int variant);
    void PlayGiftAnimStep3(int box, int variant);
    void PlayGiftAnimStep4(int box, int variant);
    void PlayGiftAnimStep5(int box, int variant);

    // Boss maps of the pet monster map (types 14 and 20); need a signed-in player.
    // Type 14: title, boss, reward and friends of the boss map whose 1-based id is the user data.
    void InitPVEMonsterInfo(const MessageInfo& info);
    // The boss of boss map mapId: animated once reached, a still picture before.
    void InitPVEMonsterActor(int mapId);
    // Type 20: the rewards of the first n battle bosses (n: the first text) in eight result slots.
    void InitNewPVEMonsterInfo(const MessageInfo& info);
    // Type 19 after its texts: the bonus picture (second text, 0 to 6) and the pet note (third).
    void InitBonusTip(const std::vector<std::string>& texts);
    // Type 23: star progress of a small map; the user data points to {activity id, small-map id}.
    void InitStarCollectTip(const MessageInfo& info);
    MaxStarHelperController* GetMaxStarHelper() const { return mMaxStarHelper; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // The box's controls, for the helpers that fill its panels.
    const Vey_PopUpBoxBinder& Controls() const { return mUi; }
    ZoGUIPanel* GetDerivedPanel() const { return mUi.DerivedPanel; }
    ZoGUIPanel* GetMessagePanel(uint32_t type) const;
    ZoGUIPanel* GetCurrentPanel() const { return GetMessagePanel(uint32_t(mCurrentType)); }
    ZoGUICheckBox* GetCheckBox() const { return mCheckBox; }
    const std::vector<ZoGUILabel*>& GetTextLabels() const { return mTextLabels; }
    std::vector<GiftBoxControlInfo>& GetGiftBoxes() { return mGiftBoxes; }
    bool IsClosing() const { return mClosing; }
    int GetResult() const { return mResult; }
    int GetCurrentType() const { return mCurrentType; }
    int GetPressedGiftBox() const { return mPressedGiftBox; }

protected:
    void OnBound() override;

private:
    // The controls every message panel may have; null where the panel lacks one.
    struct MessagePanel {
        ZoGUIPanel* panel = nullptr;
        ZoGUILabel* title = nullptr;
        ZoGUILabel* text = nullptr;
        ZoGUILabel* tips = nullptr;
        ZoGUIButton* confirm = nullptr;
        ZoGUIButton* cancel = nullptr;
        ZoGUIButton* single = nullptr;
        ZoGUIButton* setting = nullptr;
        ZoGUIButton* back = nullptr;
        ZoGUICheckBox* checkBox = nullptr;
        ZoGUIRemotePicture* user = nullptr;
        ZoGUIPicture* placeholder = nullptr;
    };

    const MessagePanel* Parts(uint32_t type) const { return type < kTypeCount ? &mPanels[type] : nullptr; }
    // The title's band stands behind the shown panel's title only while that title shows a text.
    void ShowTitleBand();
    // The result of a confirm or cancel press under the stored check box.
    int CheckResult(int plain, int checked, int unchecked) const;
    // The three gift boxes of the gift panel, each control tagged with its box or variant.
    void ReadGiftBoxes();
    void OnGiftBoxPress(ZoGUIControl* control);
    void OnGiftAnimStop(ZoGUIControl* sender);
    static void PlayShow(const std::vector<ZoGUILabel*>& set, int variant);

    // Of the current panel; null when it lacks them.
    ZoGUIButton* mConfirmBtn;
    ZoGUIButton* mCancelBtn;
    ZoGUIButton* mSingleBtn;
    ZoGUIButton* mSettingBtn;
    ZoGUIButton* mBackBtn;
    // Set only while the request uses a check box.
    ZoGUICheckBox* mCheckBox;
    // By message type.
    std::array<MessagePanel, kTypeCount> mPanels;
    std::vector<ZoGUILabel*> mTextLabels;
    std::vector<GiftBoxControlInfo> mGiftBoxes;
    // The stage list of the collect-star panel; owned.
    MaxStarHelperController* mMaxStarHelper;
    bool mClosing;
    int32_t mResult;
    int32_t mCurrentType;
    int32_t mPressedGiftBox;
};

}  // namespace VeyGame
