#include "AdvertisementAlertView.h"

#include <cmath>

#include <sys/stat.h>

#include "AdvertisementBtn.h"
#include "AnnouncementViewConfig.h"
#include "ImageGalleryView.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "NexoDBHelper.h"
#include "Picture.h"
#include "ResourceUtils.h"
#include "UIScreen.h"
#include "UIWindow.h"

namespace {

constexpr float kButtonHeight = 50.0f;
constexpr float kBottomHeight = 70.0f;
// The button pictures' corners, in points, keep their size however wide the button.
constexpr int32_t kImageCap = 6;

// The entry's value when it is text, else empty.
std::string TextOf(const Json::Value& entry, const char* key) {
    const Json::Value& value = entry[key];
    return value.isString() ? value.asString() : std::string();
}

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

AdvertisementAlertView::AdvertisementAlertView(const ui::Rect& frame) : YrAlertView(frame) {}

std::shared_ptr<AdvertisementAlertView> AdvertisementAlertView::initWithFrame(const ui::Rect& frame,
                                                                              const std::vector<AdvertisementInfo>& ads,
                                                                              int32_t) {
    std::shared_ptr<AdvertisementAlertView> card(new AdvertisementAlertView(frame));
    card->Build(ads);
    return card;
}

AdvertisementAlertView::~AdvertisementAlertView() {
    contentViews.clear();
    bottomView.reset();
    if (contentView) contentView->stopTimer();
    contentView.reset();
}

Json::Value AdvertisementAlertView::getConfigData() { return JqCommonMethods::getAdConfigData(); }

void AdvertisementAlertView::Build(const std::vector<AdvertisementInfo>& ads) {
    const ui::Rect frame = this->frame();
    const float width = frame.width;
    backgroundColor = ui::Color::Rgba(1, 1, 1, 1);
    clipsToBounds = true;
    const Json::Value config = getConfigData();
    const Json::Value entries = config.isObject() ? config["AD_PAUSE"] : Json::Value();

    contentView = ImageGalleryView::initWithFrame(ui::Rect{10, 10, width - 20, (width - 20) / 2});
    contentView->backgroundColor = ui::Color::Clear();
    contentView->setImgList(ads);
    const std::vector<AdvertisementPosInfo> positions = AdvertisementDBHelper::getPauseAdPosInfo();
    contentView->setLoopTime(positions.empty() ? 0.0 : positions.back().loopInternal);
    addSubview(contentView);
    contentViews.push_back(contentView);

    const ui::Rect gallery = contentView->frame();
    bottomView = std::make_shared<ui::ScrollView>(ui::Rect{0, gallery.y + gallery.height + 10, width, kBottomHeight});
    bottomView->backgroundColor = ui::Color::Rgba(241 / 255.0f, 241 / 255.0f, 241 / 255.0f, 1);
    addSubview(bottomView);

    std::weak_ptr<ui::View> weak = weak_from_this();
    auto add = [this, weak](const ui::Rect& buttonFrame, const std::string& tag, const std::string& title,
                            const std::string& image, const std::string& color) {
        auto button = std::make_shared<AdvertisementBtn>(buttonFrame);
        button->btnTag = tag;
        button->addTarget(ui::kTouchUpInside, [weak](ui::Button* sender) {
            if (auto card = std::static_pointer_cast<AdvertisementAlertView>(weak.lock())) card->tapBtn(sender);
        });
        button->setBackgroundColor(
            color.empty() ? ui::Color::Clear() : AnnouncementViewConfig::getColorWithStr(color, 1.0), ui::kStateNormal);
        const std::string path =
            image.empty() ? std::string() : ResourceUtils::AdvertisementResourcePath() + "/" + image;
        Picture picture;
        if (!path.empty() && IsFile(path) && Picture::Load(path, &picture)) {
            button->setBackgroundImage(std::make_shared<Picture>(picture.stretchableImage(kImageCap, kImageCap)),
                                       ui::kStateNormal);
        }
        if (!title.empty()) button->setTitle(title, ui::kStateNormal);
        bottomView->addSubview(button);
        buttons.push_back(button);
    };
    if (entries.isArray()) {
        const float slot = entries.empty() ? 0.0f : (width - 10) / float(entries.size());
        for (const Json::Value& entry : entries) {
            // An entry that is no dictionary keeps its share of the row; the next button takes its place.
            if (!entry.isObject()) continue;
            const float left = 10 + float(buttons.size()) * slot;
            add(ui::Rect{left, 10, slot - 10, kButtonHeight}, TextOf(entry, "tag"), TextOf(entry, "title"),
                TextOf(entry, "image"), TextOf(entry, "bgColor"));
        }
    } else {
        add(ui::Rect{5, 10, width - 10, kButtonHeight}, "AD_RESUME", "关闭", std::string(), std::string());
        ui::Rect bottom = bottomView->frame();
        bottom.height = 10 + kButtonHeight + 10;
        bottomView->setFrame(bottom);
    }
    const ui::Rect bottom = bottomView->frame();
    size = ui::Size{width, bottom.y + bottom.height};
    setFrame(ui::Rect{frame.x, frame.y, size.width, size.height});
    verticalViewFrame = ui::Rect{frame.x, frame.y, size.width, size.height};
    horizontalViewFrame = verticalViewFrame;
}

void AdvertisementAlertView::tapBtn(ui::Button* sender) {
    auto* button = dynamic_cast<AdvertisementBtn*>(sender);
    if (!button) return;
    JqADObserver* observer = JqPlatform::GetInstance()->GetADObserver();
    if (!observer) return;
    std::string tag = button->btnTag;
    observer->OnADNotify(tag);
}

void AdvertisementAlertView::drawContent(ui::Renderer& renderer, const ui::Transform& m, float alpha) {
    YrAlertView::drawContent(renderer, m, alpha);
    if (!bottomView) return;
    renderer.fillRect(ui::Rect{0, bottomView->frame().y - 1, bounds().width, 1}, m,
                      ui::Color::Rgba(217 / 255.0f, 217 / 255.0f, 217 / 255.0f, alpha), 0.0f);
}

void AdvertisementAlertView::deviceOrientationChanged() {
    const int32_t orientation = ui::Orientation::deviceOrientation();
    if (orientation < ui::kOrientationPortrait || orientation > ui::kOrientationLandscapeRight) return;
    if (orientation == previousOrientation) return;
    previousOrientation = orientation;
    reposition();
}

ui::Transform AdvertisementAlertView::transformForCurrentOrientation() const {
    const bool known =
        previousOrientation >= ui::kOrientationPortrait && previousOrientation <= ui::kOrientationLandscapeRight;
    const int32_t orientation = known ? previousOrientation : ui::Orientation::statusBarOrientation();
    return ui::Transform::Rotation(ui::UIInterfaceOrientationAngleOfOrientation(orientation));
}

void AdvertisementAlertView::reposition() {
    const ui::Transform target = transformForCurrentOrientation();
    const ui::Transform current = transform();
    const float angle = std::fabs(
        std::remainder(std::atan2(target.b, target.a) - std::atan2(current.b, current.a), 2.0f * float(M_PI)));
    auto placement = [this, target]() {
        if (ui::Screen::systemVersion() >= 8.0f) {
            if (ui::View* area = superview()) {
                if (ui::Window* app = ui::Window::AppWindow()) {
                    area->setFrame(ui::Rect{0, 0, app->bounds().width, app->bounds().height});
                }
            }
            Rebuild();
            const ui::Rect app = ui::Screen::applicationFrame();
            setCenterAlignToPixel(ui::Point{app.width / 2, app.height / 2});
        } else {
            setTransform(target);
            const ui::Rect area = superview() ? superview()->bounds() : ui::Rect();
            setCenterAlignToPixel(ui::Point{area.x + area.width / 2, area.y + area.height / 2});
        }
    };
    if (mHasLayedOut) {
        double duration = ui::Orientation::statusBarOrientationAnimationDuration();
        if (angle > 1.581f) duration *= 2;
        ui::View::animate(duration, placement);
    } else {
        placement();
    }
    mHasLayedOut = true;
}
