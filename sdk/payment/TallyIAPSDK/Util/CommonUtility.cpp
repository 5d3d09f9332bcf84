#include "CommonUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <openssl/rand.h>

#include "AlertView.h"
#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "Keychain.h"
#include "Picture.h"
#include "TextCoding.h"
#include "UIControls.h"
#include "UIRenderer.h"
#include "UIScreenCapture.h"
#include "UIViewController.h"
#include "UrlOpener.h"
#include "VqTextUtil.h"
#include "WebView.h"
#include "ubxFile.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

constexpr double kPi = 3.14159265358979323846;

Keychain::GenericPassword Piece(const std::string& service, const std::string& tag, int index,
                                const std::string& group) {
    char name[512];
    std::snprintf(name, sizeof name, "%s.%s.%d", service.c_str(), tag.c_str(), index);
    Keychain::GenericPassword item;
    item.service = service;
    item.account = name;
    item.accessGroup = group;
    item.synchronizable = false;  // identifiers stay on this device
    item.accessible = "WhenUnlocked";
    return item;
}

}  // namespace

AlertViewDelegater* AlertViewDelegater::shared() {
    static AlertViewDelegater delegater;
    return &delegater;
}

void AlertViewDelegater::alertViewClickedButtonAtIndex(int) {
    std::function<void()> completion;
    completion.swap(block);
    if (completion) completion();
}

std::string CommonUtility::vendorString() { return DeviceSettings::Get()->vendorIdentifier(); }

std::string CommonUtility::platform() { return DeviceSettings::Get()->machine(); }

std::string CommonUtility::getMacAddress() { return DeviceSettings::kHiddenMacAddress; }

bool CommonUtility::isKoInstalled() { return UrlOpener::Get()->canOpenURL("rvo://test"); }

bool CommonUtility::isChirpyInstalled() { return UrlOpener::Get()->canOpenURL("chirpix://test"); }

void CommonUtility::registerInitVid() {
    const std::string vendor = vendorString();
    if (!vendor.empty()) findService(kKeystoreService, "ivd", vendor, std::string());
}

void CommonUtility::registerUid() { findService(kKeystoreService, "did", createGUID(), sharedKeystoreGroup()); }

void CommonUtility::registerAppUid() { findService(kKeystoreService, "app_did", createGUID(), std::string()); }

void CommonUtility::findService(const std::string& service, const std::string& tag, const std::string& uid,
                                const std::string& group) {
    if (service.empty() || tag.empty() || uid.empty()) return;
    Keychain* keychain = Keychain::Get();
    Keychain::GenericPassword first = Piece(service, tag, 0, group);
    std::vector<uint8_t> existing;
    if (keychain->genericPassword(&first, &existing) && !existing.empty()) return;
    // The pieces go to the keychain's file in one write: each write replaces the file and waits
    // for the disk, and a first start registers its identifiers, five pieces each, at log-in.
    const std::vector<std::string> pieces = VqSplit(uid, '-');
    std::vector<std::pair<Keychain::GenericPassword, std::vector<uint8_t>>> items;
    for (size_t i = 0; i < pieces.size(); ++i) {
        items.emplace_back(Piece(service, tag, int(i), group),
                           std::vector<uint8_t>(pieces[i].begin(), pieces[i].end()));
    }
    keychain->setGenericPasswords(items);
}

std::string CommonUtility::readService(const std::string& tag, const std::string& group) {
    std::string joined;
    int read = 0;
    for (int i = 0; i < 5; ++i) {
        Keychain::GenericPassword item = Piece(kKeystoreService, tag, i, group);
        std::vector<uint8_t> bytes;
        if (!Keychain::Get()->genericPassword(&item, &bytes) || bytes.empty()) continue;
        const std::string text(bytes.begin(), bytes.end());
        if (text.find('\0') != std::string::npos) break;  // not a text: stop reading
        joined += (read == 0 ? "" : "-") + text;
        ++read;
    }
    return read == 5 ? joined : std::string();
}

bool CommonUtility::checkGUIDService() {
    if (Keychain::Path().empty()) return true;
    Keychain::GenericPassword item = Piece(kKeystoreService, "did", 0, sharedKeystoreGroup());
    std::vector<uint8_t> bytes;
    return Keychain::Get()->genericPassword(&item, &bytes) && !bytes.empty();
}

std::string CommonUtility::sharedKeystoreGroup() { return bundleSeedID() + "." + kKeystoreGroup; }

std::string CommonUtility::createGUID() {
    uint8_t bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::string();
    bytes[6] = uint8_t((bytes[6] & 0x0f) | 0x40);
    bytes[8] = uint8_t((bytes[8] & 0x3f) | 0x80);
    const std::string hex = TextCoding::Hex(bytes, sizeof bytes, true);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string CommonUtility::bundleSeedID() {
    Keychain::GenericPassword item;
    item.account = "bundleSeedID";
    std::vector<uint8_t> data;
    if (!Keychain::Get()->genericPassword(&item, &data)) {
        if (!Keychain::Get()->setGenericPassword(item, data)) return std::string();
        if (!Keychain::Get()->genericPassword(&item, &data)) return std::string();
    }
    return item.accessGroup.substr(0, item.accessGroup.find('.'));
}

std::string CommonUtility::md5(const std::string& text) { return TextCoding::Md5Hex(text, true); }

std::string CommonUtility::filePath(const std::string& name) {
    char library[1024];
    if (ubxGetAppDirectory("/Library", nullptr, library, sizeof library) != 0) return std::string();
    return std::string(library) + "/Vq" + name + "Info.plist";
}

void CommonUtility::deleteOldCfgFiles() {
    char documents[1024];
    if (ubxGetAppDirectory("/Documents", nullptr, documents, sizeof documents) != 0) return;
    for (const char* name : {"Cfg", "NewKey"}) {
        std::remove((std::string(documents) + "/Vq" + name + "Info.plist").c_str());
    }
}

std::string CommonUtility::frameworkBundle() {
    static std::once_flag once;
    static std::string path;
    std::call_once(once, [] { path = AppConfiguration::Get()->bundlePath() + "TallyIAPSDK.bundle/"; });
    return path;
}

std::shared_ptr<Picture> CommonUtility::imageNamed(const std::string& name) {
    auto picture = std::make_shared<Picture>();
    if (name.empty() || !Picture::Load(frameworkBundle() + name + ".png", picture.get())) return nullptr;
    return picture;
}

void CommonUtility::registerUserAgent(const std::string& agent) { WebView::RegisterUserAgent(agent); }

std::string CommonUtility::registeredUserAgent() { return WebView::UserAgent(); }

ui::View* CommonUtility::getSubview(ui::View* view, int tag) {
    if (!view) return nullptr;
    for (const auto& subview : view->subviews()) {
        if (subview->tag == tag) return subview.get();
    }
    return nullptr;
}

ui::Color CommonUtility::getColorFromRed(int red, int green, int blue, int alpha) {
    return ui::Color::Rgba(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
}

bool CommonUtility::isRetinaDisplay() { return DeviceSettings::Get()->screenScale() > 1.0f; }

bool CommonUtility::isPad() { return DeviceSettings::Get()->machine().compare(0, 4, "iPad") == 0; }

int CommonUtility::statusBarOrientation() {
    const ui::Size size = screenBounds();
    return size.width > size.height ? kOrientationLandscapeLeft : kOrientationPortrait;
}

ui::Size CommonUtility::screenBounds() {
    DeviceSettings* device = DeviceSettings::Get();
    const float scale = device->screenScale() > 0.0f ? device->screenScale() : 1.0f;
    return ui::Size{device->screenWidthPixels() / scale, device->screenHeightPixels() / scale};
}

ui::Size CommonUtility::getSystemScreenMetrics(int) { return screenBounds(); }

ui::Size CommonUtility::getSizeRatio(int orientation) {
    const ui::Size size = screenBounds();
    if (orientation == kOrientationPortrait || orientation == kOrientationUpsideDown) {
        return ui::Size{size.width / 320.0f, size.height / 480.0f};
    }
    return ui::Size{size.width / 480.0f, size.height / 320.0f};
}

ui::Size CommonUtility::getSizeDiff(int orientation) {
    const ui::Size size = screenBounds();
    if (orientation == kOrientationPortrait || orientation == kOrientationUpsideDown) {
        return ui::Size{size.width - 320.0f, size.height - 480.0f};
    }
    return ui::Size{size.width - 480.0f, size.height - 320.0f};
}

ui::Transform CommonUtility::transformForOrientation(int orientation) {
    switch (orientation) {
        case kOrientationLandscapeLeft:
            return ui::Transform::Rotation(float(kPi / 2));
        case kOrientationLandscapeRight:
            return ui::Transform::Rotation(float(-kPi / 2));
        case kOrientationUpsideDown:
            return ui::Transform::Rotation(float(kPi));
        default:
            return ui::Transform::Identity();
    }
}

double CommonUtility::rotateAngleFromOrientation(int from, int to) {
    static const double kAngles[4][4] = {
        {0, kPi, -kPi / 2, kPi / 2},
        {kPi, 0, -kPi / 2, kPi / 2},
        {kPi / 2, -kPi / 2, 0, kPi},
        {-kPi / 2, kPi / 2, kPi, 0},
    };
    if (from < 1 || from > 4 || to < 1 || to > 4) return 0;
    return kAngles[from - 1][to - 1];
}

std::shared_ptr<ui::View> CommonUtility::blurViewWithColor(const ui::Color& color) {
    auto view = std::make_shared<ui::View>(ui::Rect());
    view->userInteractionEnabled = true;
    view->backgroundColor = ui::Color::Rgba(color.r, color.g, color.b, 1.0f);
    return view;
}

ui::Size CommonUtility::sizeWithText(const std::string& text, float fontSize, const ui::Size& constrainedToSize, int) {
    if (text.empty()) return ui::Size();
    ui::Size size = ui::MeasureText(text, fontSize, constrainedToSize.width);
    if (constrainedToSize.width > 0.0f && size.width > constrainedToSize.width) size.width = constrainedToSize.width;
    if (constrainedToSize.height > 0.0f && size.height > constrainedToSize.height) {
        size.height = constrainedToSize.height;
    }
    return size;
}

ui::Size CommonUtility::sizeWithText(const std::string& text, float fontSize) {
    return text.empty() ? ui::Size() : ui::MeasureText(text, fontSize, 0.0f);
}

std::shared_ptr<Picture> CommonUtility::getScreenShotsImage(int) {
    auto picture = std::make_shared<Picture>();
    if (!ui::CaptureScreen(picture.get()) || picture->empty()) return nullptr;
    return picture;
}

std::shared_ptr<Picture> CommonUtility::getSubImage(const Picture& image, int) {
    DeviceSettings* device = DeviceSettings::Get();
    const int strip = int(device->statusBarHeight() * device->screenScale());
    if (image.empty() || strip >= image.height()) return std::make_shared<Picture>();
    auto cropped = std::make_shared<Picture>(image.width(), image.height() - strip);
    const size_t row = size_t(image.width()) * 4;
    std::copy(image.pixels().begin() + std::ptrdiff_t(row * size_t(strip)), image.pixels().end(),
              cropped->pixels().begin());
    return cropped;
}

void CommonUtility::setTransparentBackground(ui::ViewController* controller, float alpha, int orientation) {
    if (!controller) return;
    std::shared_ptr<Picture> shot = getScreenShotsImage(orientation);
    if (!shot) return;
    const std::shared_ptr<ui::View>& view = controller->view();
    const ui::Rect bounds = view->bounds();
    auto image = std::make_shared<ui::ImageView>(ui::Rect{0.0f, 0.0f, bounds.width, bounds.height});
    image->image = shot;
    image->clipsToBounds = true;
    auto overlay = std::make_shared<ui::View>(ui::Rect{0.0f, 0.0f, bounds.width, bounds.height});
    overlay->backgroundColor = ui::Color::Rgba(0.0f, 0.0f, 0.0f, alpha);
    image->addSubview(overlay);
    view->insertSubview(image, 0);
}

void CommonUtility::showAlert(const std::string& title, const std::string& message, const std::string& buttonTitle,
                              std::function<void()> completion, ui::ViewController*) {
    // The alert stand-in serves with or without a presenting controller.
    AlertView* alert = new AlertView(title, message, buttonTitle.empty() ? "确认" : buttonTitle, {});
    AlertViewDelegater::shared()->block = std::move(completion);
    alert->setClicked([](AlertView* shown, int32_t index) {
        AlertViewDelegater::shared()->alertViewClickedButtonAtIndex(index);
        delete shown;
    });
    alert->show();
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
