#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "UIAttributedLabel.h"
#include "UIControls.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// A gift of the native result: an attributed text centred in a dashed box ("vendpay_dashbox",
// tag 0); the text label is tag 1. A plain label that is never shown measures the text.
class UIDotBorderedAttributeLabel : public ui::View {
public:
    explicit UIDotBorderedAttributeLabel(const ui::Rect& frame = ui::Rect());

    void setText(const std::string& text);
    const std::string& text() const;
    // Ranges count characters.
    void setFont(float fontSize, size_t from, size_t length);
    void setColor(const ui::Color& color, size_t from, size_t length);
    ui::AttributedLabel* attributedLabel() const { return mText.get(); }
    ui::Label* label() const { return mMeasure.get(); }
    void layoutSubviews();

private:
    std::shared_ptr<ui::ImageView> mBox;
    std::shared_ptr<ui::AttributedLabel> mText;
    std::shared_ptr<ui::Label> mMeasure;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
