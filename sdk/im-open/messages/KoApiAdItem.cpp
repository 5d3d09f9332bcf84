#include "KoApiAdItem.h"

ArchiveValue KoApiAdItem::encodeWithCoder() const {
    ArchiveValue coder = ArchiveValue::Object("KoApiAdItem", {{"version", ArchiveValue::Integer(1)}});
    if (!title.empty()) coder.set("title", ArchiveValue::String(title));
    if (!description.empty()) coder.set("desc", ArchiveValue::String(description));
    if (!imageData.empty()) coder.set("imgdata", ArchiveValue::Data(imageData));
    if (!target.empty()) coder.set("target", ArchiveValue::URL(target));
    return coder;
}

std::shared_ptr<KoApiAdItem> KoApiAdItem::initWithCoder(const ArchiveValue& coder) {
    auto item = std::make_shared<KoApiAdItem>();
    if (coder["version"].kind() != ArchiveValue::kInteger || coder["version"].integer() != 1) return item;
    if (coder["title"].kind() == ArchiveValue::kString) item->title = coder["title"].text();
    if (coder["desc"].kind() == ArchiveValue::kString) item->description = coder["desc"].text();
    if (coder["imgdata"].kind() == ArchiveValue::kData) item->imageData = coder["imgdata"].data();
    if (coder["target"].kind() == ArchiveValue::kURL) item->target = coder["target"].text();
    return item;
}
