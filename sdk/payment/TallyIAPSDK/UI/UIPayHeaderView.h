#pragma once

#include <memory>
#include <string>

#include "UIControls.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// Hears the header's image buttons; both optional.
class UIPayHeaderViewDelegate {
public:
    virtual void onLeftImgBtnTaped() {}
    virtual void onRightImgBtnTaped() {}

protected:
    ~UIPayHeaderViewDelegate() = default;
};

// The bar at the top of the native mall: a title, optional left and right image buttons and an
// optional promotion message whose size sets the bar's height (52, 86 or 110 points).
class UIPayHeaderView : public ui::View {
public:
    static constexpr int kTagLeftImage = 0;
    static constexpr int kTagRightImage = 1;
    static constexpr int kTagRightArea = 2;
    static constexpr int kTagTitle = 3;
    static constexpr int kTagMessage = 4;
    static constexpr int kTagMessageBackground = 5;

    UIPayHeaderView(const std::string& title, int orientation);

    void setTitle(const std::string& title);
    const std::string& title() const { return mTitle; }
    // An empty name hides the image button.
    void setShowLeftImgBtn(const std::string& imageName);
    void setShowRightImgBtn(const std::string& imageName);
    // Shows or hides the message and sets the height.
    void setHeaderPromotionMessage(const std::string& message);
    float msgLbHeightPortrait() const { return mMsgLbHeightPortrait; }
    UIPayHeaderViewDelegate* delegate = nullptr;  // not owned

    void layoutSubviews();
    // The tap handlers of the image buttons.
    void onLeftBtnTapped();
    void onRightBtnTapped();

private:
    bool landscape() const;

    int mOrientation;
    std::string mTitle;
    float mMsgLbHeightPortrait = 0.0f;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
