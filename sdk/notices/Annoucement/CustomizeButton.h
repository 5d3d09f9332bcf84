#pragma once

#include <memory>

#include "AnnouncementViewConfig.h"
#include "UIControls.h"

// A pop-up button styled from a button record, with a grey hairline along its top and right edges.
class CustomizeButton : public ui::Button {
public:
    explicit CustomizeButton(const std::shared_ptr<AnnouncementButtonConfig>& config);
    std::shared_ptr<AnnouncementButtonConfig> config;

protected:
    void drawContent(ui::Renderer& renderer, const ui::Transform& m, float alpha) override;
};
