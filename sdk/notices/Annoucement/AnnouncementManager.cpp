/*
 * Turns batches of notice records into views: line notices are joined into one scrolling line, and
 * pop-up notices come one at a time from a waiting queue. A pop-up's button posts a notification
 * that sets or clears a flag, and the dismissal handler reads that flag to decide whether the next
 * waiting notice is shown. Views are built from a layout plist per style, converted to JSON, with
 * White standing in for a missing file. One builder fills a pop-up both when it is made and when
 * it is resized. The queue, the flag and the current views belong to the single instance; loading
 * and building are static.
 */
#include "AnnouncementManager.h"

#include <algorithm>

#include <plist/plist.h>
#include <sys/stat.h>

#include "AnnouncementAlertView.h"
#include "AnnouncementViewConfig.h"
#include "CustomizeButton.h"
#include "CustomizeView.h"
#include "HxGameScrollTextView.h"
#include "JqCommonMethods.h"
#include "NexoLogger.h"
#include "PlistJson.h"
#include "PushMessageDataModel.h"
#include "ResourceUtils.h"
#include "UIWindow.h"

namespace {

// Requires a regular file, so a folder that happens to carry the right name counts as missing, and
// so does an empty path.
bool FileExists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Holds the link opener in a function-local static, made at the first call, so setUrlOpener works
// even before the manager exists. The reference lets the setter and the confirm block share one
// object.
AnnouncementManager::UrlOpener& Opener() {
    static AnnouncementManager::UrlOpener opener;
    return opener;
}

void Log(const char* operation, const std::string& message) { NexoLogger::LogLine(operation, message); }

// Takes the textAlign value that AnnouncementFontConfig has already limited to 0, 1 or 2, so the
// default branch serves 0 there.
ui::TextAlignment AlignByType(int32_t type) {
    switch (type) {
        case 1:
            return ui::kAlignCenter;
        case 2:
            return ui::kAlignRight;
        default:
            return ui::kAlignLeft;
    }
}

}  // namespace

AnnouncementManager* AnnouncementManager::sharedInstance() {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static AnnouncementManager* instance = new AnnouncementManager();  // lives for the whole run
    return instance;
}

AnnouncementManager::AnnouncementManager() {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    // The handlers capture this and are not removed here, which holds because the single instance
    // is never destroyed. Giving the manager a shorter life would require removing the three
    // observers first.
    center->addObserver(YrAlertView::kDismissed, [this](const NamedNotification&) { alertViewDismissed(); });
    center->addObserver(YrAlertView::kCanShowNext, [this](const NamedNotification&) { canShowNextAlertView(); });
    center->addObserver(YrAlertView::kDoNotShowNext, [this](const NamedNotification&) { noShowNextAlertView(); });
}

void AnnouncementManager::setUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

// ---- Layout files ----

std::string AnnouncementManager::getPrefixPathByStyle(int32_t style) {
    // White is the starting choice, so a style number outside the enum also leads to the White
    // folder.
    const char* folder = "WhiteAlertImages";
    switch (style) {
        case kStyleBlue:
            folder = "BlueAlertImages";
            break;
        case kStyleBlack:
            folder = "BlackAlertImages";
            break;
        case kStyleCustom:
            folder = "CustomImages";
            break;
        default:
            break;
    }
    return ResourceUtils::AnnouncementResourcePath() + "/" + folder;
}

// Answers a path only when the layout file exists; getConfigData relies on the empty string to
// start its fall-back.
std::string AnnouncementManager::getConfigPathByStyle(int32_t style) {
    const std::string path = getPrefixPathByStyle(style) + "/AnnouncementViewLayout.plist";
    return FileExists(path) ? path : std::string();
}

std::string AnnouncementManager::getPathByStyle(int32_t style, const std::string& fileName) {
    // Layout names are bare file names: anything that climbs out of the style folder is refused.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") {
        return std::string();
    }
    // The name has no slash at this point, so the joined path names an entry directly inside the
    // style folder.
    const std::string path = getPrefixPathByStyle(style) + "/" + fileName;
    return FileExists(path) ? path : std::string();
}

// Loads a style's layout and answers the style whose folder was used. Callers must pass that
// answer on, because picture names in the layout are looked up in the same folder. For example,
// style 3 without a layout file gives the White layout and answers 0, so its pictures come from
// WhiteAlertImages.
int32_t AnnouncementManager::getConfigData(int32_t style, Json::Value* result) {
    std::string path = getConfigPathByStyle(style);
    // Only a missing file leads to White. A file that is there but cannot be parsed keeps the
    // asked style and leaves the result null.
    if (path.empty()) {
        style = kStyleWhite;
        path = getConfigPathByStyle(style);
    }
    // Cleared before the early returns, so a caller that passes a used value does not go on with
    // an older layout.
    if (result) *result = Json::Value();
    if (path.empty()) return style;
    bool damaged = false;
    plist_t root = ReadPlistFile(path, &damaged);
    if (!root) {
        Log("AnnouncementManager::getConfigData:result:", "no layout at " + path);
        return style;
    }
    Json::Value value = PlistToJson(root);
    plist_free(root);
    // A plist whose root is not a dictionary leaves the result null, which callers treat like a
    // layout without entries.
    if (result && value.isObject()) *result = value;
    return style;
}

// ---- The notice queue ----

int32_t AnnouncementManager::getStyleByInt(int32_t showStyle) {
    // The record's numbering is one ahead of the enum: 2 gives kStyleBlue, whose value is 1. Other
    // numbers, 0 included, give Custom rather than White.
    switch (showStyle) {
        case 1:
            return kStyleWhite;
        case 2:
            return kStyleBlue;
        case 3:
            return kStyleBlack;
        default:
            return kStyleCustom;
    }
}

// Splits the batch by noticeType: zero goes to the pop-up path, anything else is collected into
// the scrolling text. The line is touched after the loop, so several line notices cause a single
// update.
void AnnouncementManager::showAlertWithModelList(const std::vector<std::shared_ptr<PushMessageDataModel>>& list) {
    std::string lineText;
    int32_t lineStyle = kStyleWhite;
    bool wait = false;
    {
        std::lock_guard<std::mutex> guard(mListLock);
        // The copy shares ownership of the records, so changing the caller's list while a pop-up
        // is being shown does not disturb the loop.
        const std::vector<std::shared_ptr<PushMessageDataModel>> batch = list;
        for (const auto& model : batch) {
            if (!model) continue;
            if (model->noticeType != 0) {
                // The last line notice in the batch decides the style: showStyle 1 followed by 3
                // gives Black. A notice without text shows its link, and the trailing spaces keep
                // neighbouring notices apart.
                lineStyle = getStyleByInt(model->showStyle);
                lineText += (model->msgContent.empty() ? model->msgUrl : model->msgContent) + "     ";
            } else {
                // The answer feeds the next call. With pop-ups A, B and C and nothing on screen, A
                // is called with false and is shown, its true answer makes B wait, and C waits
                // behind B, so the batch order is kept.
                wait = showAlertWithModel(model, wait);
            }
        }
    }
    // Without line notices in the batch, a scrolling line from an earlier batch stays as it is.
    if (lineText.empty()) return;
    // An existing line only gets new text and keeps the style it was built with; lineStyle matters
    // just when the line is first made or made again after reset.
    if (mScrollTextView) {
        mScrollTextView->setText(lineText);
    } else {
        mScrollTextView = getBannerViewWithStyle(lineStyle, lineText);
    }
    // The line can still be null here, when the layout has no "BannerView" entry.
    if (mScrollTextView) mScrollTextView->show();
}

bool AnnouncementManager::showAlertWithModel(const std::shared_ptr<PushMessageDataModel>& model, bool waitOrNot) {
    if (!model) return false;
    const int32_t style = getStyleByInt(model->showStyle);
    if (model->noticeType != 0) return false;
    // A notice waits either because an earlier one of its batch came first or because a pop-up is
    // already on screen. It joins the back of the queue, while showNextAlert takes from the front.
    if (waitOrNot || YrAlertView::alreadyPopover()) {
        mPopItemList.push_back(model);
        return true;
    }
    // The pointer can still hold the previous pop-up after it has left the screen, so that one is
    // dismissed and released before the new one takes its place.
    if (mAlertView) {
        mAlertView->dismissWithStyle(mAlertView->dismissalStyle, false);
        mAlertView.reset();
    }
    // Stays empty for a notice without a link. resizeAlertViewWithEntry then leaves out the
    // confirm button and gives the cancel button the full width.
    Block confirm;
    if (!model->msgUrl.empty()) {
        // Capturing the shared pointer by value keeps the record alive until the button is
        // pressed, even after the caller's list is gone.
        confirm = [model] {
            if (model->msgUrl.empty()) return;
            // Clears mShowNextAlertFlag through the observer, so the dismissal does not bring up
            // the next notice over the opened page. The waiting notices stay in the queue.
            NamedNotificationCenter::defaultCenter()->postNotification(YrAlertView::kDoNotShowNext);
            if (Opener()) {
                Opener()(model->msgUrl);
            } else {
                Log("AnnouncementManager::showAlertWithModel:waitOrNot:", "no browser for the notice link");
            }
            JqCommonMethods::reportNoticeEvent(2, model->msgID);
        };
    }
    // Only sets the flag. The next notice is shown from alertViewDismissed, since showNextAlert
    // does nothing while a pop-up still counts as being on screen.
    Block cancel = [] { NamedNotificationCenter::defaultCenter()->postNotification(YrAlertView::kCanShowNext); };
    mAlertView = getAlertViewWithStyle(style, kCancelTitle, cancel, kConfirmTitle, confirm, model);
    if (mAlertView) mAlertView->show();
    return true;
}

// Checks for a pop-up on screen before taking a notice out. Without that check showAlertWithModel
// would put the notice back at the end of the queue, behind those that came after it.
void AnnouncementManager::showNextAlert() {
    if (mPopItemList.empty() || YrAlertView::alreadyPopover()) return;
    std::shared_ptr<PushMessageDataModel> next = mPopItemList.front();
    mPopItemList.pop_front();
    showAlertWithModel(next, false);
}

// Runs on each dismissal notification, but the queue moves on only if the last button notification
// was kCanShowNext. The flag starts false, so a pop-up closed before any such notification leaves
// the queue waiting.
void AnnouncementManager::alertViewDismissed() {
    if (mShowNextAlertFlag) showNextAlert();
}

// Closes views but keeps both pointers, so the scrolling line can be shown again with new text by
// the next batch.
void AnnouncementManager::hideAlert(int32_t which) {
    ++mHideRequests;
    if (which != 1 && mAlertView) mAlertView->dismiss();
    if (which != 0 && mScrollTextView) mScrollTextView->hide();
    mPopItemList.clear();
}

// Releases both views, unlike hideAlert, so the next line notice builds a fresh line in its own
// style.
void AnnouncementManager::reset() {
    if (mAlertView) mAlertView->dismissWithStyle(0, false);
    mAlertView.reset();
    if (mScrollTextView) mScrollTextView->hide();
    mScrollTextView.reset();
    mPopItemList.clear();
    mShowNextAlertFlag = false;
}

// ---- The scrolling line ----

std::shared_ptr<HxGameScrollTextView> AnnouncementManager::getBannerViewWithStyle(int32_t style,
                                                                                  const std::string& message) {
    Json::Value layout;
    const int32_t used = getConfigData(style, &layout);
    static const Json::Value kNone;
    const Json::Value* banner = LayoutDictionary(layout, "BannerView");
    // Passes the style actually used, not the one asked for, so the line's pictures match its
    // layout after a fall-back.
    return constructBannerView(banner ? *banner : kNone, message, used);
}

std::shared_ptr<HxGameScrollTextView> AnnouncementManager::constructBannerView(const Json::Value& entry,
                                                                               const std::string& message,
                                                                               int32_t style) {
    if (!entry.isObject()) return nullptr;
    auto line = std::make_shared<HxGameScrollTextView>(std::make_shared<AnnouncementViewConfig>(entry, style));
    line->tag = kBannerTag;
    line->setText(message);
    return line;
}

// ---- Notice pop-ups ----

std::shared_ptr<AnnouncementAlertView> AnnouncementManager::getAlertViewWithStyle(
    int32_t style, const std::string& cancelTitle, Block cancelblock, const std::string& confirmTitle,
    Block confirmblock, const std::shared_ptr<PushMessageDataModel>& model) {
    Json::Value layout;
    const int32_t used = getConfigData(style, &layout);
    static const Json::Value kNone;
    // The entry points into the local layout, so the pop-up has to be fully built before this
    // method returns; nothing may keep the pointer.
    const Json::Value* entry = LayoutDictionary(layout, "AlertView");
    return constructAlertView(entry ? *entry : kNone, used, cancelTitle, std::move(cancelblock), confirmTitle,
                              std::move(confirmblock), model);
}

std::shared_ptr<AnnouncementAlertView> AnnouncementManager::constructAlertView(
    const Json::Value& entry, int32_t style, const std::string& cancelTitle, Block cancelblock,
    const std::string& confirmTitle, Block confirmblock, const std::shared_ptr<PushMessageDataModel>& model) {
    if (!entry.isObject()) return nullptr;
    // Stores the style after the fall-back, which is the one a later rebuild loads.
    auto alert = std::make_shared<AnnouncementAlertView>(ui::Rect(), style);
    alert->backgroundColor = ui::Color::Clear();
    alert->cornerRadius = 6;
    alert->clipsToBounds = true;
    alert->cancelBlock = std::move(cancelblock);
    alert->cancelTitle = cancelTitle;
    alert->model = model;
    alert->confirmBlock = std::move(confirmblock);
    alert->confirmTitle = confirmTitle;
    // Has to come after the assignments above: the builder reads the model for the content, the
    // titles for the button texts and confirmBlock to decide whether there is a confirm button.
    resizeAlertViewWithEntry(alert.get(), entry, style);
    return alert;
}

// Loads the layout again and rebuilds everything in place; the model, titles and blocks stay on
// the pop-up. A layout without an "AlertView" entry leaves the pop-up empty, with a zero frame.
void AnnouncementManager::resizeAlertView(AnnouncementAlertView* alert, int32_t, int32_t style) {
    if (!alert) return;
    Json::Value layout;
    const int32_t used = getConfigData(style, &layout);
    static const Json::Value kNone;
    const Json::Value* entry = LayoutDictionary(layout, "AlertView");
    resizeAlertViewWithEntry(alert, entry ? *entry : kNone, used);
}

// Stacks title, content and bottom from top to bottom, then lays the buttons over the end of the
// stack. The order matters, since each part is placed by the y and x left by the ones before it.
void AnnouncementManager::resizeAlertViewWithEntry(AnnouncementAlertView* alert, const Json::Value& entry,
                                                   int32_t style) {
    if (!alert) return;
    // The content web view object stays referenced by the pop-up, for reuse.
    while (!alert->subviews().empty()) alert->subviews().back()->removeFromSuperview();
    // The pop-up keeps its own references to sections and buttons, so they are dropped along with
    // the subviews; otherwise a rebuild would add to the old lists.
    alert->contentViews.clear();
    alert->cancelButton.reset();
    alert->otherButtons.clear();
    // y is the bottom edge of the last section placed and x the greatest section width so far. hf
    // and vf gather the same size for landscape and portrait from the configs, whichever way the
    // screen is turned now.
    float y = 0, x = 0;
    ui::Rect hf, vf;
    if (const Json::Value* title = LayoutDictionary(entry, "title")) {
        auto config = std::make_shared<AnnouncementViewConfig>(*title, style);
        hf = config->horizontalViewFrame;
        vf = config->verticalViewFrame;
        auto section = std::make_shared<CustomizeView>(config);
        section->tag = kTitleTag;
        // Without a "font" entry there is no label, and the title section stays without text.
        if (auto label = getLabelByConfig(config->fontConfig.get())) {
            label->text = config->contentString && !config->contentString->empty() ? *config->contentString
                                                                                   : std::string("系统公告");
            section->addSubview(label);
        }
        alert->addSubview(section);
        alert->contentViews.push_back(section);
        y = section->frame().y + section->frame().height;
        x = section->frame().width;
    }
    if (const Json::Value* content = LayoutDictionary(entry, "content")) {
        auto config = std::make_shared<AnnouncementViewConfig>(*content, style);
        // Must run before the heights are added below, because it changes the frames inside this
        // shared config to fit the text or a small screen.
        auto area = getContentViewbyConfig(*content, alert->model, style, alert, config);
        const bool web = alert->model && alert->model->contentType == 2;
        hf.width = std::max(hf.width, config->horizontalViewFrame.width);
        vf.width = std::max(vf.width, config->verticalViewFrame.width);
        // A web notice has frames of its own, so the totals must use the same pair that
        // getContentViewbyConfig used for the area.
        hf.height += web ? config->webViewHorizontalViewFrame.height : config->horizontalViewFrame.height;
        vf.height += web ? config->webViewVerticalViewFrame.height : config->verticalViewFrame.height;
        alert->addSubview(area);
        alert->contentViews.push_back(area);
        y = area->frame().y + area->frame().height;
        x = std::max(x, area->frame().width);
    }
    if (const Json::Value* bottom = LayoutDictionary(entry, "bottom")) {
        auto config = std::make_shared<AnnouncementViewConfig>(*bottom, style);
        auto section = std::make_shared<CustomizeView>(config);
        section->tag = kBottomTag;
        hf.width = std::max(hf.width, config->horizontalViewFrame.width);
        vf.width = std::max(vf.width, config->verticalViewFrame.width);
        hf.height += config->horizontalViewFrame.height;
        vf.height += config->verticalViewFrame.height;
        ui::Rect frame = section->frame();
        // A top of 0, also the value for a missing entry, means "directly below the previous
        // section". With y at 200 and a height of 44, the section is placed at 200 and y becomes
        // 244.
        if (frame.y == 0) frame.y = y;
        section->setFrame(frame);
        alert->addSubview(section);
        alert->contentViews.push_back(section);
        y = frame.y + frame.height;
        x = std::max(x, frame.width);
    }
    std::shared_ptr<CustomizeButton> cancel;
    if (const Json::Value* record = LayoutDictionary(entry, "cancelButton")) {
        auto button = std::make_shared<CustomizeButton>(std::make_shared<AnnouncementButtonConfig>(*record, style));
        button->tag = kCancelTag;
        ui::Rect frame = button->frame();
        // A top of 0 aligns the button with the bottom edge of the stack: with y at 244 and a
        // height of 44 it goes to 200, over the bottom section.
        if (frame.y == 0) frame.y = y - frame.height;
        button->setFrame(frame);
        const auto& configured = button->config->btnTitle;
        // The layout's title wins, and the pop-up's own title fills in when the layout's is
        // missing or empty. If both are empty, no cancel button is added.
        const std::string title = configured && !configured->empty() ? *configured : alert->cancelTitle;
        if (!title.empty()) {
            alert->setCancelButtonTitle(title, button, alert->cancelBlock);
            cancel = button;
        }
    }
    std::shared_ptr<CustomizeButton> confirm;
    const Json::Value* confirmRecord = LayoutDictionary(entry, "confirmButton");
    // confirmBlock is set for notices with a link, so the others get no confirm button even if the
    // layout describes one.
    if (confirmRecord && alert->confirmBlock) {
        auto button =
            std::make_shared<CustomizeButton>(std::make_shared<AnnouncementButtonConfig>(*confirmRecord, style));
        button->tag = kConfirmTag;
        ui::Rect frame = button->frame();
        if (frame.y == 0) frame.y = y - frame.height;
        button->setFrame(frame);
        const auto& configured = button->config->btnTitle;
        // The pop-up's title is used only when the layout has no title entry; an entry with an
        // empty title leaves the button out.
        const std::string title = configured ? *configured : alert->confirmTitle;
        if (!title.empty()) {
            alert->addButtonWithTitle(title, button, alert->confirmBlock);
            confirm = button;
        }
        const float cancelY = cancel ? cancel->frame().y : 0.0f;
        // Buttons on the same row share the width equally. With x at 280, cancel takes 0 to 140
        // and confirm 140 to 280; buttons at different heights keep their layout frames.
        if (confirm && frame.y == cancelY) {
            const ui::Rect c = cancel ? cancel->frame() : ui::Rect();
            if (cancel) cancel->setFrame(ui::Rect{0, c.y, x / 2, c.height});
            const float left = cancel ? cancel->frame().width : 0.0f;
            confirm->setFrame(ui::Rect{left, frame.y, x / 2, frame.height});
        }
    }
    // A cancel button standing alone is widened to the full width of the stack, keeping its left
    // edge, top and height.
    if (!confirm && cancel) {
        const ui::Rect c = cancel->frame();
        cancel->setFrame(ui::Rect{c.x, c.y, x, c.height});
    }
    alert->setFrame(ui::Rect{0, 0, x, y});
    // Both orientations' sizes are stored, while the frame above fits the current one.
    alert->verticalViewFrame = vf;
    alert->horizontalViewFrame = hf;
}

// Builds the content area for one of three kinds: 2 is a web page, 1 a picture shown in a web
// view, anything else plain text. It also writes the final heights back into config, which the
// caller reads afterwards.
std::shared_ptr<CustomizeView> AnnouncementManager::getContentViewbyConfig(
    const Json::Value& content, const std::shared_ptr<PushMessageDataModel>& model, int32_t style,
    AnnouncementAlertView* alert, const std::shared_ptr<AnnouncementViewConfig>& config) {
    auto area = std::make_shared<CustomizeView>(config);
    const int32_t contentType = model ? model->contentType : 0;
    area->contentType = contentType;
    area->tag = kContentTag;
    const int32_t orientation = ui::Orientation::statusBarOrientation();
    const bool portrait = ui::IsPortrait(orientation);
    // Uses the area's bounds, so the area's frame must be set before this is called. A web view
    // kept from an earlier build is resized and handed back instead of making a second one.
    auto makeWebView = [&](bool bounce) {
        const ui::Rect inside{0, 0, area->bounds().width, area->bounds().height};
        if (alert && alert->contentWebView) {
            alert->contentWebView->setWebFrame(inside);
            return alert->contentWebView;
        }
        auto web = std::make_shared<WebViewHost>(inside);
        web->webView()->setScalesPageToFit(true);
        web->backgroundColor = ui::Color::Clear();
        (void)bounce;  // the page bounces vertically; the stand-in has no bouncing
        return web;
    };
    if (contentType == 2) {
        area->setFrame(portrait ? config->webViewVerticalViewFrame : config->webViewHorizontalViewFrame);
        // Read before the pop-up's contentWebView is assigned below; afterwards it would always
        // look like a reuse.
        const bool reuse = alert && alert->contentWebView;
        std::shared_ptr<WebViewHost> web = makeWebView(true);
        area->contentWebView = web;
        // A kept web view outlives the area it was first put in, so the delegate has to be pointed
        // at the new area on each rebuild.
        web->webView()->setDelegate(area.get());
        area->addSubview(web);
        if (alert) alert->contentWebView = web;
        // A rebuild reloads what the kept web view holds; only a new one is sent to the notice's
        // address.
        if (reuse) {
            web->webView()->reload();
        } else {
            web->webView()->LoadRequest(model ? model->contentUrl : std::string());
        }
    } else if (contentType == 1) {
        area->setFrame(portrait ? config->verticalViewFrame : config->horizontalViewFrame);
        // Pictures are marked 1 for portrait and 2 for landscape, and the first match is taken.
        // Without a match the web view is added and nothing is loaded into it.
        const int32_t direction = portrait ? 1 : 2;
        const PicDataModel* picture = nullptr;
        if (model) {
            for (const PicDataModel& candidate : model->picArray) {
                if (candidate.screenDir == direction) {
                    picture = &candidate;
                    break;
                }
            }
        }
        std::shared_ptr<WebViewHost> web = makeWebView(false);
        web->webView()->setDelegate(area.get());
        area->contentWebView = web;
        if (alert) alert->contentWebView = web;
        if (picture) {
            std::vector<uint8_t> bytes;
            if (std::FILE* file = std::fopen(picture->picPath.c_str(), "rb")) {
                uint8_t chunk[4096];
                size_t n;
                while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
                std::fclose(file);
            }
            web->webView()->loadData(bytes, "image/gif", std::string());
        }
        area->addSubview(web);
    } else {
        const ui::Rect frame = ui::IsLandscape(orientation) ? config->horizontalViewFrame : config->verticalViewFrame;
        // h0 is the height the layout planned and t the height used so far; their difference
        // corrects the config at the end of this branch.
        const float h0 = frame.height;
        float t = 0;
        if (const Json::Value* titleDict = LayoutDictionary(content, "contentTitle")) {
            AnnouncementViewConfig titleConfig(*titleDict, style);
            if (auto label = getLabelByConfig(titleConfig.fontConfig.get())) {
                label->text = model ? model->msgTitle : std::string();
                // Centres the title across the area and leaves its vertical position as the layout
                // gave it.
                label->setCenter(ui::Point{area->center().x, label->center().y});
                const float height = ui::MeasureText(label->text, label->fontSize, label->bounds().width).height;
                area->addSubview(label);
                // The body starts 20 below the title's measured text: a label top of 10 and a text
                // height of 18 give 48.
                t = label->frame().y + height + 20;
            }
        }
        if (const Json::Value* textDict = LayoutDictionary(content, "contentText")) {
            AnnouncementViewConfig textConfig(*textDict, style);
            if (auto label = getLabelByConfig(textConfig.fontConfig.get())) {
                const float lx = label->frame().x;
                // The label's left offset is used as the margin on both sides, so the width from
                // the layout does not count for the body.
                const float width = area->bounds().width - 2 * lx;
                label->text = model ? (model->msgContent.empty() ? model->msgUrl : model->msgContent) : std::string();
                const float height = ui::MeasureText(label->text, label->fontSize, width).height;
                const float areaHeight = area->bounds().height;
                // With an area height of 200 and t at 48, a body of 300 does not fit and goes into
                // a scroll view 152 high, which brings t to 200. A body of 100 fits, is placed at
                // 48 and brings t to 158, counting 10 below it.
                if (areaHeight < t + height) {
                    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{lx, t, width, areaHeight - t});
                    label->setFrame(ui::Rect{0, 0, width, height});
                    scroll->addSubview(label);
                    scroll->tag = YrAlertView::kScrollTextTag;
                    scroll->flashScrollIndicators();
                    scroll->contentSize = ui::Size{width, height};
                    area->addSubview(scroll);
                    t += scroll->bounds().height;
                } else {
                    label->setFrame(ui::Rect{lx, t, width, height});
                    area->addSubview(label);
                    t = t + height + 10;
                }
            }
        }
        ui::Rect areaFrame = area->frame();
        areaFrame.height = t;
        area->setFrame(areaFrame);
        // Both orientations change by the same amount, so the pop-up's totals follow the text. A
        // planned height of 200 with t at 158 takes 42 off each; a negative difference makes them
        // grow.
        config->verticalViewFrame.height -= h0 - t;
        config->horizontalViewFrame.height -= h0 - t;
    }
    // Web and picture areas have fixed heights and are shortened on a small screen, while a plain
    // text area was already fitted to its text. The area and the config must lose the same amount,
    // or the pop-up's stored height would no longer match its sections.
    if (AnnouncementViewConfig::IsSmallScreen() && contentType != 0) {
        ui::Rect areaFrame = area->frame();
        if (!portrait) {
            areaFrame.height -= 32;
            config->horizontalViewFrame.height -= 32;
            config->webViewHorizontalViewFrame.height -= 32;
        } else {
            areaFrame.height -= 62;
            config->verticalViewFrame.height -= 62;
            config->webViewVerticalViewFrame.height -= 62;
        }
        area->setFrame(areaFrame);
    }
    return area;
}

// Answers null for a missing font entry, and callers then skip the label. The label's own text
// colour stays when the layout names none.
std::shared_ptr<ui::Label> AnnouncementManager::getLabelByConfig(const AnnouncementFontConfig* config) {
    if (!config) return nullptr;
    auto label = std::make_shared<ui::Label>(config->viewFrame);
    if (config->fontColor) label->textColor = *config->fontColor;
    label->textAlignment = AlignByType(config->textAlign);
    label->fontSize = config->fontSize;
    label->backgroundColor = ui::Color::Clear();
    label->numberOfLines = 0;
    return label;
}
