/*
 * Reads the entries of a notice layout, already converted to JSON, into plain config objects
 * holding frames, colours, picture paths and texts. The small helpers check that an entry exists
 * and has the right type, so a damaged layout gives zeros, empty paths or absent values instead of
 * an error. Picture names are resolved through AnnouncementManager in the folder of the given
 * style. The view config reads frames for both orientations, narrows them on a small screen and
 * creates the nested font and icon configs when their entries exist.
 */
#include "AnnouncementViewConfig.h"

#include "AnnouncementManager.h"
#include "UIScreen.h"

namespace {

// Keeps a missing number apart from a written 0, which LayoutNumber does not.
std::optional<double> NumberObject(const Json::Value& dict, const char* key) {
    if (!dict.isObject() || !dict.isMember(key) || !dict[key].isDouble()) return std::nullopt;
    return dict[key].asDouble();
}

std::optional<std::string> StringObject(const Json::Value& dict, const char* key) {
    if (!dict.isObject() || !dict.isMember(key) || !dict[key].isString()) return std::nullopt;
    return dict[key].asString();
}

// A colour entry with an alpha entry (a missing alpha counts as 0); none when the entry is missing.
std::optional<ui::Color> ColorObject(const Json::Value& dict, const char* key, std::optional<double> alpha) {
    const std::optional<std::string> text = StringObject(dict, key);
    if (!text) return std::nullopt;
    return AnnouncementViewConfig::getColorWithStr(*text, alpha ? *alpha : 0.0);
}

// Empty when the entry is missing, the name is refused or the style's folder has no such file.
std::string PicturePath(const Json::Value& dict, const char* key, int32_t style) {
    const std::optional<std::string> name = StringObject(dict, key);
    return name ? AnnouncementManager::getPathByStyle(style, *name) : std::string();
}

// Each missing edge becomes 0, and the pop-up builder takes a top of 0 to mean that it should
// choose the position.
ui::Rect RectFrom(const Json::Value& dict, const char* left, const char* top, const char* width, const char* height) {
    return ui::Rect{float(LayoutNumber(dict, left)), float(LayoutNumber(dict, top)), float(LayoutNumber(dict, width)),
                    float(LayoutNumber(dict, height))};
}

}  // namespace

// Whole numbers pass too, since jsoncpp's isDouble accepts integers. Missing and mistyped entries
// both give 0.
double LayoutNumber(const Json::Value& dict, const char* key) {
    if (!dict.isObject() || !dict.isMember(key) || !dict[key].isDouble()) return 0.0;
    return dict[key].asDouble();
}

// The answer points into dict, so it is valid only while that value lives unchanged.
const Json::Value* LayoutDictionary(const Json::Value& dict, const char* key) {
    if (!dict.isObject() || !dict.isMember(key) || !dict[key].isObject()) return nullptr;
    return &dict[key];
}

AnnouncementFontConfig::AnnouncementFontConfig(const Json::Value& dict, int32_t /*style*/) {
    fontSize = float(LayoutNumber(dict, "font"));
    fontShadow = float(LayoutNumber(dict, "fontShadow"));
    viewFrame = RectFrom(dict, "labelLeft", "labelTop", "labelWidth", "labelHeight");
    // The fraction is cut off before the range check, so 1.9 counts as 1, while 3 or -1 falls back
    // to 0, the left alignment.
    const int32_t align = int32_t(LayoutNumber(dict, "textAlign"));
    textAlign = align >= 0 && align <= 2 ? align : 0;
    fontColor = ColorObject(dict, "fontColor", 1.0);
    fontShadowColor = ColorObject(dict, "fontShadowColor", 1.0);
}

AnnouncementIconConfig::AnnouncementIconConfig(const Json::Value& dict, int32_t style) {
    viewFrame = RectFrom(dict, "viewLeft", "viewTop", "viewWidth", "viewHeight");
    // Read before the colour, which takes its alpha from it.
    backgroundColorAlpha = NumberObject(dict, "backgroudColorAlpha");
    backgroundColor = ColorObject(dict, "backgroudColor", backgroundColorAlpha);
    backgroundImgPath = PicturePath(dict, "iconPath", style);
}

AnnouncementButtonConfig::AnnouncementButtonConfig(const Json::Value& dict, int32_t style) {
    viewFrame = RectFrom(dict, "buttonLeft", "buttonTop", "buttonWidth", "buttonHeight");
    btnTitleFontSize = NumberObject(dict, "buttonTitleFontSize");
    // Stays absent when the entry is missing, so the pop-up builder can tell that from a title
    // written as empty.
    btnTitle = StringObject(dict, "buttonTitle");
    backgroundImgPath = PicturePath(dict, "btnImage", style);
    backgroundSelImgPath = PicturePath(dict, "backgroundSelImgPath", style);
    backgroundColorAlpha = NumberObject(dict, "backgroudColorAlpha");
    backgroundColor = ColorObject(dict, "backgroudColor", backgroundColorAlpha);
    selBackgroundColorAlpha = NumberObject(dict, "selBackgroundColorAlpha");
    selBackgroundColor = ColorObject(dict, "selBackgroundColor", selBackgroundColorAlpha);
    titleColor = ColorObject(dict, "titleColor", 1.0);
}

AnnouncementViewConfig::AnnouncementViewConfig(const Json::Value& dict, int32_t parsedStyle) {
    static const Json::Value kNone;
    const Json::Value* view = LayoutDictionary(dict, "view");
    // Without a "view" entry the empty value gives zero frames, and "webView" works the same way.
    horizontalViewFrame = getFrameByViewConfig(view ? *view : kNone, false);
    verticalViewFrame = getFrameByViewConfig(view ? *view : kNone, true);
    const Json::Value* web = LayoutDictionary(dict, "webView");
    webViewHorizontalViewFrame = getFrameByViewConfig(web ? *web : kNone, false);
    webViewVerticalViewFrame = getFrameByViewConfig(web ? *web : kNone, true);
    // Narrows the frames before anyone reads them: a portrait width of 320 becomes 278 and a
    // landscape width of 480 becomes 380. The landscape web height loses 20 here and another 32 in
    // getContentViewbyConfig, so 300 ends at 248.
    if (IsSmallScreen()) {
        verticalViewFrame.width -= 42;
        webViewVerticalViewFrame.width -= 42;
        horizontalViewFrame.width -= 100;
        webViewHorizontalViewFrame.width -= 100;
        webViewHorizontalViewFrame.height -= 20;
    }
    backgroundColorAlpha = NumberObject(dict, "backgroudColorAlpha");
    backgroundColor = ColorObject(dict, "backgroudColor", backgroundColorAlpha);
    backgroundLeftImgPath = PicturePath(dict, "backgroundLeftImage", parsedStyle);
    backgroundMidImgPath = PicturePath(dict, "backgroundMidImage", parsedStyle);
    backgroundRightImgPath = PicturePath(dict, "backgroundRightImage", parsedStyle);
    // fontConfig stays null without a "font" entry, and getLabelByConfig then makes no label.
    if (const Json::Value* font = LayoutDictionary(dict, "font")) {
        fontConfig = std::make_shared<AnnouncementFontConfig>(*font, parsedStyle);
    }
    if (const Json::Value* icon = LayoutDictionary(dict, "icon")) {
        iconConfig = std::make_shared<AnnouncementIconConfig>(*icon, parsedStyle);
    }
    contentString = StringObject(dict, "text");
    style = parsedStyle;
}

// Takes the size meant for the orientation first and the shared viewWidth or viewHeight when that
// is 0 or missing. With no verticalViewHeight and a viewHeight of 200, the portrait height is 200.
// Left and top are shared by both orientations.
ui::Rect AnnouncementViewConfig::getFrameByViewConfig(const Json::Value& frameDict, bool isVertical) {
    if (!frameDict.isObject()) return ui::Rect();
    float width = float(LayoutNumber(frameDict, isVertical ? "verticalViewWidth" : "horizontalViewWidth"));
    float height = float(LayoutNumber(frameDict, isVertical ? "verticalViewHeight" : "horizontalViewHeight"));
    if (width == 0.0f) width = float(LayoutNumber(frameDict, "viewWidth"));
    if (height == 0.0f) height = float(LayoutNumber(frameDict, "viewHeight"));
    return ui::Rect{float(LayoutNumber(frameDict, "viewLeft")), float(LayoutNumber(frameDict, "viewTop")), width,
                    height};
}

ui::Color AnnouncementViewConfig::getColorWithStr(const std::string& text, double alpha) {
    // Needs "#" and at least six more characters, which keeps the reads below inside the text;
    // characters after the sixth are ignored. Any other form gives a clear colour.
    if (text.size() < 7 || text[0] != '#') return ui::Color::Clear();
    auto channel = [&text](size_t at) {
        // Reading stops at the first character that is not a hexadecimal digit.
        unsigned value = 0;
        for (size_t i = at; i < at + 2; ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            // A bad digit ends this channel but not the colour: "1G" counts as 1, and the next
            // channel is still read from its own position.
            if (digit < 0) break;
            value = value * 16 + unsigned(digit);
        }
        return float(value) / 255.0f;
    };
    // "#FF8000" gives red 255/255 = 1, green 128/255, about 0.5, and blue 0; the alpha is passed
    // through as given.
    return ui::Color::Rgba(channel(1), channel(3), channel(5), float(alpha));
}

// The limit itself is not small: a long side of 480 answers true and 568 answers false.
bool AnnouncementViewConfig::IsSmallScreen() {
    // The screen's long side: the narrowing is meant for the short phone screen, not for every
    // landscape screen whose bounds turn with the interface.
    return ui::Screen::portraitBounds().height < 568.0f;
}
