#include "UIDotBorderedAttributeLabel.h"

#include "CommonUtility.h"

namespace Corvane {
namespace Tally {
namespace IAP {

UIDotBorderedAttributeLabel::UIDotBorderedAttributeLabel(const ui::Rect& frame)
    : ui::View(frame),
      mBox(std::make_shared<ui::ImageView>()),
      mText(std::make_shared<ui::AttributedLabel>()),
      mMeasure(std::make_shared<ui::Label>()) {
    cornerRadius = 2.0f;
    mBox->tag = 0;
    mBox->image = CommonUtility::imageNamed("vendpay_dashbox");
    mText->tag = 1;
    mText->backgroundColor = ui::Color::Clear();
    addSubview(mBox);
    addSubview(mText);
}

void UIDotBorderedAttributeLabel::setText(const std::string& text) {
    mText->setText(text);
    mMeasure->text = text;
    mText->sizeToFit();
    mMeasure->sizeToFit();
    layoutSubviews();
}

const std::string& UIDotBorderedAttributeLabel::text() const { return mText->text(); }

void UIDotBorderedAttributeLabel::setFont(float fontSize, size_t from, size_t length) {
    mText->setFont(fontSize, from, length);
    mMeasure->fontSize = fontSize;
    mMeasure->sizeToFit();
}

void UIDotBorderedAttributeLabel::setColor(const ui::Color& color, size_t from, size_t length) {
    mText->setColor(color, from, length);
}

void UIDotBorderedAttributeLabel::layoutSubviews() {
    const float width = bounds().width;
    const float height = bounds().height;
    mBox->setFrame(ui::Rect{0, 0, width, height});
    const float w = mMeasure->bounds().width;
    const float h = mMeasure->bounds().height;
    mText->setFrame(ui::Rect{(width - w) / 2, (height - h) / 2, w, h});
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
