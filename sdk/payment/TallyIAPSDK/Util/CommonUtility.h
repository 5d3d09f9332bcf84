#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIGeometry.h"
#include "UIView.h"

class Picture;

namespace ui {
class ViewController;
}

namespace Corvane {
namespace Tally {
namespace IAP {

// Interface orientations as the system numbers them.
enum VqOrientation {
    kOrientationPortrait = 1,
    kOrientationUpsideDown = 2,
    kOrientationLandscapeLeft = 3,
    kOrientationLandscapeRight = 4
};

// Holds the completion of the classic alert shown last; one shared instance serves every alert.
class AlertViewDelegater {
public:
    static AlertViewDelegater* shared();
    std::function<void()> block;
    // Runs the stored completion once and clears it.
    void alertViewClickedButtonAtIndex(int index);
};

// Device facts, identifiers, SDK files and screen helpers of the payment SDK. Main thread.
class CommonUtility {
public:
    // The keychain service of the identifiers and the group shared with the maker's other apps.
    static constexpr const char* kKeystoreService = "com.corvane.kvq.keystoreservice";
    static constexpr const char* kKeystoreGroup = "com.corvane.kvq.keystoregroup";

    // Device part.
    static std::string vendorString();  // empty when the system gives none
    static std::string platform();      // the hardware model
    // The address the system shows for the link: its placeholder, since it hides the real one.
    static std::string getMacAddress();
    static bool isKoInstalled();
    static bool isChirpyInstalled();
    static void registerInitVid();
    static void registerUid();
    static void registerAppUid();
    // Stores uid split at "-" as items "<service>.<tag>.<i>"; the first value written stays.
    // Nothing for an empty service, tag or uid.
    static void findService(const std::string& service, const std::string& tag, const std::string& uid,
                            const std::string& group);
    // The identifier stored under tag in the group (the app's own group when empty): the five
    // pieces joined with "-", or empty when any is missing.
    static std::string readService(const std::string& tag, const std::string& group);
    // True when "did" is stored, or the keychain cannot answer; false when it is simply absent.
    static bool checkGUIDService();
    // The shared group of "did": seed id + "." + kKeystoreGroup.
    static std::string sharedKeystoreGroup();
    static std::string createGUID();  // upper case with hyphens
    static std::string bundleSeedID();
    // MD5 of the text as 32 upper-case hexadecimal digits.
    static std::string md5(const std::string& text);
    // Library folder + "/Vq<name>Info.plist"; empty without a data root.
    static std::string filePath(const std::string& name);
    static void deleteOldCfgFiles();
    // "TallyIAPSDK.bundle" in the application's resources, with a trailing "/".
    static std::string frameworkBundle();
    // The PNG of that name from the SDK's bundle; null when there is none.
    static std::shared_ptr<Picture> imageNamed(const std::string& name);
    // The text web views of this process send as their user agent; empty text does nothing.
    static void registerUserAgent(const std::string& agent);
    static std::string registeredUserAgent();

    // Screen part. The views stand-in's screen reports its bounds in the current orientation, so
    // only the branches of systems that do so exist here.
    static ui::View* getSubview(ui::View* view, int tag);
    static ui::Color getColorFromRed(int red, int green, int blue, int alpha);
    static bool ignoreOrientation() { return true; }
    static bool isRetinaDisplay();
    // The tablet idiom: a machine name starting with "iPad".
    static bool isPad();
    // The status bar follows the screen: landscape (3) when its bounds are wider than high,
    // else portrait (1).
    static int statusBarOrientation();
    // The main screen's bounds in points.
    static ui::Size screenBounds();
    static ui::Size getSystemScreenMetrics(int orientation);
    // Horizontal and vertical scale against a 320 by 480 design.
    static ui::Size getSizeRatio(int orientation);
    static ui::Size getSizeDiff(int orientation);
    static ui::Transform transformForOrientation(int orientation);
    static double rotateAngleFromOrientation(int from, int to);
    // A plain view that takes touches; its background is color at full alpha.
    static std::shared_ptr<ui::View> blurViewWithColor(const ui::Color& color);
    // The size of a text at a font size within a size limit (wrapped to its width); zero for no
    // text. The line break mode is accepted; the views stand-in wraps at words.
    static ui::Size sizeWithText(const std::string& text, float fontSize, const ui::Size& constrainedToSize,
                                 int lineBreakMode);
    // The single-line size of a text.
    static ui::Size sizeWithText(const std::string& text, float fontSize);
    // A picture of the screen as shown, as it is (the screen's bounds follow the orientation
    // here); null when the screen cannot be captured.
    static std::shared_ptr<Picture> getScreenShotsImage(int orientation);
    // The picture without the status bar's strip at its top.
    static std::shared_ptr<Picture> getSubImage(const Picture& image, int orientation);
    // Puts a screenshot dimmed by black at alpha behind the controller's view: an image view over
    // the view's bounds, clipping, with a plain overlay; nothing without a screenshot.
    static void setTransparentBackground(ui::ViewController* controller, float alpha, int orientation);
    // A one-button alert ("确认" for an empty title); completion runs once when it is pressed.
    static void showAlert(const std::string& title, const std::string& message, const std::string& buttonTitle,
                          std::function<void()> completion, ui::ViewController* controller);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
