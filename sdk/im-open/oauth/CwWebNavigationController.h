#pragma once

#include <memory>

#include "UIBars.h"

// The navigation controller of the SDK's web window. Its bar shows the picture the app names in
// its Info.plist ("corvaneSDKResource" > "NavigationBar") when that file exists. All orientations.
class CwWebNavigationController : public ui::NavigationController {
public:
    explicit CwWebNavigationController(std::shared_ptr<ui::ViewController> root)
        : ui::NavigationController(std::move(root)) {}
    int32_t supportedInterfaceOrientations() const { return 30; }
    bool shouldAutorotate() const { return true; }
    // The path of the bar picture the app names; empty when it names none.
    static std::string NavigationBarImagePath();

protected:
    void viewDidLoad() override;
};
