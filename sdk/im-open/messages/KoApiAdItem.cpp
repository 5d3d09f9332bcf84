#include "KoApiAdItem.h"

PlistValue KoApiAdItem::encodeWithCoder() const {
    PlistValue coder = PlistValue::Object("KoApiAdItem", {{"version", PlistValue::Integer(1)}});
    if (!title.empty()) coder.set("title", PlistValue::String(title));
    if (!description.empty()) coder.set("desc", PlistValue::String(description));
    if (!imageData.empty()) coder.set("imgdata", PlistValue::Data(imageData));
    if (!target.empty()) coder.set("target", PlistValue::URL(target));
    return coder;
}

std::shared_ptr<KoApiAdItem> KoApiAdItem::initWithCoder(const PlistValue& coder) {
    auto item = std::make_shared<KoApiAdItem>();
    if (coder["version"].type() != PlistValue::kInteger || coder["version"].integer() != 1) return item;
    if (coder["title"].type() == PlistValue::kString) item->title = coder["title"].string();
    if (coder["desc"].type() == PlistValue::kString) item->description = coder["desc"].string();
    if (coder["imgdata"].type() == PlistValue::kData) item->imageData = coder["imgdata"].data();
    if (coder["target"].type() == PlistValue::kURL) item->target = coder["target"].string();
    return item;
}
