#include "ActionSheetItem.h"

#include <utility>

#include "NexoLogger.h"
#include "Picture.h"

std::shared_ptr<ActionSheetItem> ActionSheetItem::getItemByTitle(const std::string& title, const std::string& iconPath,
                                                                 Block block) {
    auto item = std::make_shared<ActionSheetItem>();
    item->title = title;
    auto icon = std::make_shared<Picture>();
    if (Picture::Load(iconPath, icon.get())) {
        item->iconImg = icon;
    } else {
        NexoLogger::LogLine("ActionSheetItem::getItemByTitle:icon:block:", "missing icon " + iconPath);
    }
    item->block = std::move(block);
    return item;
}
