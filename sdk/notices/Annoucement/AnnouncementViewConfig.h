#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <json/value.h>

#include "UIGeometry.h"

// The records parsed from a notice layout file's dictionaries. They never fail: what is missing
// stays empty or zero. Picture names are resolved in the folder of the style they were parsed
// with; a picture that is not there gives no path. Frames are in points.

// A label's look and place inside its section.
class AnnouncementFontConfig {
public:
    AnnouncementFontConfig(const Json::Value& dict, int32_t style);

    float fontSize = 0.0f;
    float fontShadow = 0.0f;
    ui::Rect viewFrame;
    int32_t textAlign = 0;  // 0 left, 1 centre, 2 right
    std::optional<ui::Color> fontColor;
    std::optional<ui::Color> fontShadowColor;
};

// The icon at the start of a section.
class AnnouncementIconConfig {
public:
    AnnouncementIconConfig(const Json::Value& dict, int32_t style);

    ui::Rect viewFrame;
    std::optional<double> backgroundColorAlpha;
    std::optional<ui::Color> backgroundColor;
    std::string backgroundImgPath;
};

// A pop-up button.
class AnnouncementButtonConfig {
public:
    AnnouncementButtonConfig(const Json::Value& dict, int32_t style);

    ui::Rect viewFrame;
    std::optional<double> btnTitleFontSize;
    std::optional<std::string> btnTitle;  // absent differs from empty
    std::string backgroundImgPath;
    std::string backgroundSelImgPath;
    std::optional<double> backgroundColorAlpha;
    std::optional<ui::Color> backgroundColor;
    std::optional<double> selBackgroundColorAlpha;
    std::optional<ui::Color> selBackgroundColor;
    std::optional<ui::Color> titleColor;
};

// A section of a pop-up (title, content, bottom) or the scrolling notice line.
class AnnouncementViewConfig {
public:
    AnnouncementViewConfig(const Json::Value& dict, int32_t style);

    ui::Rect horizontalViewFrame;  // landscape
    ui::Rect verticalViewFrame;    // portrait
    ui::Rect webViewHorizontalViewFrame;
    ui::Rect webViewVerticalViewFrame;
    std::optional<double> backgroundColorAlpha;
    std::optional<ui::Color> backgroundColor;
    std::string backgroundLeftImgPath;
    std::string backgroundMidImgPath;
    std::string backgroundRightImgPath;
    std::shared_ptr<AnnouncementFontConfig> fontConfig;
    std::shared_ptr<AnnouncementIconConfig> iconConfig;
    std::optional<std::string> contentString;
    int32_t style = 0;

    // The frame of one frame dictionary for one orientation: a width or height of 0 takes
    // "viewWidth" or "viewHeight"; a missing or non-number key reads 0; no dictionary, zero frame.
    static ui::Rect getFrameByViewConfig(const Json::Value& frameDict, bool isVertical);
    // "#RRGGBB" (7 characters at least, further ones ignored) with the alpha; anything else clear.
    static ui::Color getColorWithStr(const std::string& text, double alpha);
    // Whether the screen counts as small (less than 568 points high), which narrows layouts.
    static bool IsSmallScreen();
};

// Reading a layout dictionary: the number under key, or 0 when missing or not a number.
double LayoutNumber(const Json::Value& dict, const char* key);
// The dictionary under key, or null when missing or not a dictionary.
const Json::Value* LayoutDictionary(const Json::Value& dict, const char* key);
