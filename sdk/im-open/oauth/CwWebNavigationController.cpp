/*
 * Gives the navigation bar a background picture named in the app's configuration, found through
 * NavigationBarImagePath and applied once the view has loaded.
 */
#include "CwWebNavigationController.h"

#include <json/value.h>

#include "AppConfiguration.h"
#include "Picture.h"

std::string CwWebNavigationController::NavigationBarImagePath() {
    AppConfiguration* bundle = AppConfiguration::Get();
    const Json::Value resource = bundle->objectForInfoDictionaryKey("corvaneSDKResource");
    if (!resource.isObject() || !resource["NavigationBar"].isString()) return std::string();
    const std::string name = resource["NavigationBar"].asString();
    // A name inside a resource bundle is a path below the resources; any other is a main-bundle
    // resource.
    if (name.empty()) return std::string();
    if (name.find(".bundle") != std::string::npos) return bundle->bundlePath() + name;
    return bundle->pathForResource(name, "");
}

void CwWebNavigationController::viewDidLoad() {
    const std::string path = NavigationBarImagePath();
    auto picture = std::make_shared<Picture>();
    // With no configured name or a picture that fails to load, the bar is left exactly as it was.
    if (path.empty() || !Picture::Load(path, picture.get())) return;
    ui::NavigationBar* bar = navigationBar();
    bar->backgroundImage = picture;
    // The caps copy the bar's size at this moment; nothing here updates them if the bar is resized
    // later.
    bar->backgroundLeftCapWidth = bar->bounds().width;
    bar->backgroundTopCapHeight = bar->bounds().height;
}
