#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class Picture;

// One entry of the browser's share menu: a title, an icon and what choosing it does with the
// page's share content (texts by key, the snapshot's JPEG bytes under "data").
class ActionSheetItem {
public:
    using Content = std::map<std::string, std::string>;
    using Block = std::function<void(const Content& content)>;

    // An entry whose icon is loaded from the file at iconPath (none when it cannot be read).
    static std::shared_ptr<ActionSheetItem> getItemByTitle(const std::string& title, const std::string& iconPath,
                                                           Block block);

    std::string title;
    std::shared_ptr<const Picture> iconImg;
    Block block;
};
