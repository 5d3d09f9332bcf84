#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIControls.h"
#include "UIViewController.h"

namespace ui {

// An item of a toolbar or a navigation bar: a titled button, or a flexible space that takes the
// room left over. Tests press it through press().
class BarButtonItem {
public:
    enum Style { kStylePlain = 0, kStyleBordered = 1, kStyleDone = 2 };
    using Action = std::function<void(BarButtonItem*)>;

    BarButtonItem(const std::string& itemTitle, Style itemStyle, Action itemAction)
        : title(itemTitle), style(itemStyle), mAction(std::move(itemAction)) {}
    static std::shared_ptr<BarButtonItem> FlexibleSpace();

    std::string title;
    Style style = kStylePlain;
    bool enabled = true;
    bool flexible = false;
    float width = 0.0f;
    Color tintColor;
    // Shown in place of the title when set (not owned by the bar).
    std::shared_ptr<View> customView;
    EdgeInsets imageInsets;
    // Runs the action when enabled; answers whether it ran.
    bool press();

private:
    Action mAction;
};

// A bar of items along the bottom of a view.
class Toolbar : public View {
public:
    enum BarStyle { kBarStyleDefault = 0, kBarStyleBlack = 1, kBarStyleBlackTranslucent = 2 };
    explicit Toolbar(const Rect& frame = Rect()) : View(frame) {}
    BarStyle barStyle = kBarStyleDefault;
    std::vector<std::shared_ptr<BarButtonItem>> items;
    // The stretched background picture; its caps keep their size.
    std::shared_ptr<const Picture> backgroundImage;
    float backgroundTopCapHeight = 0.0f;
};

// What a navigation bar shows for its controller: a title and a left button.
struct NavigationItem {
    std::string title;
    std::shared_ptr<BarButtonItem> leftBarButtonItem;
};

// The bar along the top of a navigation controller's view, 44 points high.
class NavigationBar : public View {
public:
    explicit NavigationBar(const Rect& frame = Rect()) : View(frame) {}
    NavigationItem topItem;
    // The stretched background picture; its caps keep their size.
    std::shared_ptr<const Picture> backgroundImage;
    float backgroundLeftCapWidth = 0.0f;
    float backgroundTopCapHeight = 0.0f;
};

// Shows one root controller under a navigation bar.
class NavigationController : public ViewController {
public:
    static constexpr float kBarHeight = 44.0f;
    explicit NavigationController(std::shared_ptr<ViewController> root) : mRoot(std::move(root)) {}
    ViewController* rootViewController() const { return mRoot.get(); }
    // The bar, made with the view.
    NavigationBar* navigationBar() const { return mBar.get(); }

protected:
    std::shared_ptr<View> loadView() override;

private:
    std::shared_ptr<ViewController> mRoot;
    std::shared_ptr<NavigationBar> mBar;
};

// A spinner; hidden while stopped when hidesWhenStopped is set.
class ActivityIndicatorView : public View {
public:
    enum Style { kStyleWhiteLarge = 0, kStyleWhite = 1, kStyleGray = 2 };
    explicit ActivityIndicatorView(Style indicatorStyle);
    Style style;
    bool hidesWhenStopped = true;
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return mAnimating; }

private:
    bool mAnimating = false;
};

}  // namespace ui
