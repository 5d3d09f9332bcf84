/*
 * Copies a button record's colours, pictures, title colour and title size into the base button
 * once, at construction, then draws two border lines over whatever the base class paints.
 */
#include "CustomizeButton.h"

#include "CustomizeLoadingView.h"

// A null record gives a zero frame and leaves the base button's own styling untouched.
CustomizeButton::CustomizeButton(const std::shared_ptr<AnnouncementButtonConfig>& buttonConfig)
    : ui::Button(buttonConfig ? buttonConfig->viewFrame : ui::Rect()), config(buttonConfig) {
    if (!config) return;
    const ui::Color normal = config->backgroundColor ? *config->backgroundColor : ui::Color::Clear();
    setBackgroundColor(normal, ui::kStateNormal);
    // While pressed the selected colour shows, none when the record has none.
    setBackgroundColor(config->selBackgroundColor ? *config->selBackgroundColor : ui::Color::Clear(),
                       ui::kStateHighlighted);
    setBackgroundImage(LoadNoticePicture(config->backgroundImgPath), ui::kStateNormal);
    setBackgroundImage(LoadNoticePicture(config->backgroundSelImgPath), ui::kStateHighlighted);
    if (config->titleColor) setTitleColor(*config->titleColor, ui::kStateNormal);
    if (config->btnTitleFontSize) fontSize = float(*config->btnTitleFontSize);
}

void CustomizeButton::drawContent(ui::Renderer& renderer, const ui::Transform& m, float alpha) {
    // The base content goes first so that the lines stay visible on top of background and picture.
    ui::Button::drawContent(renderer, m, alpha);
    const float grey = 223 / 255.0f;
    const ui::Color line = ui::Color::Rgba(grey, grey, grey, alpha);
    // Both lines follow the presentation bounds and take the passed alpha, so they move and fade
    // with the button.
    const ui::Rect b = presentationBounds();
    renderer.fillRect(ui::Rect{b.x, b.y, b.width, 1}, m, line, 0.0f);
    renderer.fillRect(ui::Rect{b.x + b.width - 1, b.y, 1, b.height}, m, line, 0.0f);
}
