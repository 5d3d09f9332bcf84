#pragma once

#include <memory>

#include "UIControls.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// The orange ribbon across the top-right corner of a landscape product card: the view's top-right
// half is filled, and the label (tag 1) lies along the diagonal, turned by 45 degrees.
class UICornerTextView : public ui::View {
public:
    static std::shared_ptr<UICornerTextView> cornerTextView();
    explicit UICornerTextView(const ui::Rect& frame = ui::Rect());

    ui::Label* label() const { return mLabel.get(); }
    void layoutSubviews();

protected:
    void drawContent(ui::Renderer& renderer, const ui::Transform& m, float alpha) override;

private:
    std::shared_ptr<ui::Label> mLabel;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
