#include "KoApiMessage.h"

#include "KeyedArchiver.h"

namespace {

void PutText(PlistValue* coder, const char* key, const std::string& text) {
    if (!text.empty()) coder->set(key, PlistValue::String(text));
}

void PutData(PlistValue* coder, const char* key, const std::vector<uint8_t>& bytes) {
    if (!bytes.empty()) coder->set(key, PlistValue::Data(bytes));
}

std::string Text(const PlistValue& coder, const char* key) {
    const PlistValue& value = coder[key];
    return value.type() == PlistValue::kString ? value.string() : std::string();
}

std::vector<uint8_t> Bytes(const PlistValue& coder, const char* key) {
    const PlistValue& value = coder[key];
    return value.type() == PlistValue::kData ? value.data() : std::vector<uint8_t>();
}

std::string Url(const PlistValue& coder, const char* key) {
    const PlistValue& value = coder[key];
    return value.type() == PlistValue::kURL ? value.string() : std::string();
}

std::shared_ptr<KoApiObject> MakeObject(const std::string& type) {
    if (type == "KoApiTextObject") return std::make_shared<KoApiTextObject>();
    if (type == "KoApiImageObject") return std::make_shared<KoApiImageObject>();
    if (type == "KoApiExtendObject") return std::make_shared<KoApiExtendObject>();
    if (type == "KoApiAudioObject") return std::make_shared<KoApiAudioObject>();
    if (type == "KoApiVideoObject") return std::make_shared<KoApiVideoObject>();
    if (type == "KoApiNewsObject") return std::make_shared<KoApiNewsObject>();
    if (type == "KoApiURLObject") return std::make_shared<KoApiURLObject>();
    if (type == "KoApiResultObject") return std::make_shared<KoApiResultObject>();
    if (type == "KoApiObject") return std::make_shared<KoApiObject>();
    return nullptr;
}

}  // namespace

std::shared_ptr<KoApiMessage> KoApiMessage::messageWithObject(const std::shared_ptr<KoApiObject>& object,
                                                              uint32_t type) {
    return std::make_shared<KoApiMessage>(object, type);
}

std::shared_ptr<KoApiMessage> KoApiMessage::messageWithObject(const std::shared_ptr<KoApiObject>& object) {
    return messageWithObject(object, 5);
}

PlistValue KoApiMessage::encodeWithCoder() const {
    PlistValue coder = PlistValue::Object(
        "KoApiMessage", {{"ApiVersion", PlistValue::Integer(1)}, {"type", PlistValue::Integer(type)}});
    if (object) coder.set("object", PlistValue::Data(KoApiObjectCoderImpl(object).archive()));
    return coder;
}

std::shared_ptr<KoApiMessage> KoApiMessage::initWithCoder(const PlistValue& coder) {
    auto message = std::make_shared<KoApiMessage>();
    if (coder["ApiVersion"].integer() <= 0) return message;
    message->type = static_cast<uint32_t>(coder["type"].integer());
    PlistValue wrapped;
    if (KeyedUnarchiver::unarchiveObjectWithData(Bytes(coder, "object"), &wrapped) &&
        wrapped.className() == "KoApiObjectCoderImpl") {
        message->object = KoApiObjectCoderImpl::initWithCoder(wrapped)->obj;
    }
    return message;
}

const char* KoApiObjectCoderImpl::ObjectType(const KoApiObject& object) {
    if (dynamic_cast<const KoApiTextObject*>(&object)) return "KoApiTextObject";
    if (dynamic_cast<const KoApiImageObject*>(&object)) return "KoApiImageObject";
    if (dynamic_cast<const KoApiExtendObject*>(&object)) return "KoApiExtendObject";
    if (dynamic_cast<const KoApiAudioObject*>(&object)) return "KoApiAudioObject";
    if (dynamic_cast<const KoApiVideoObject*>(&object)) return "KoApiVideoObject";
    if (dynamic_cast<const KoApiNewsObject*>(&object)) return "KoApiNewsObject";
    if (dynamic_cast<const KoApiURLObject*>(&object)) return "KoApiURLObject";
    if (dynamic_cast<const KoApiResultObject*>(&object)) return "KoApiResultObject";
    return "KoApiObject";
}

PlistValue KoApiObjectCoderImpl::encodeWithCoder() const {
    PlistValue coder = PlistValue::Object("KoApiObjectCoderImpl");
    if (!obj) return coder;
    coder.set("objectType", PlistValue::String(ObjectType(*obj)));
    coder.set("ApiVersion", PlistValue::Integer(1));
    PutText(&coder, "title", obj->title);
    PutText(&coder, "description", obj->description);
    if (auto text = dynamic_cast<const KoApiTextObject*>(obj.get())) {
        PutText(&coder, "text", text->text);
    } else if (auto extend = dynamic_cast<const KoApiExtendObject*>(obj.get())) {
        PutData(&coder, "data", extend->data);
        PutData(&coder, "previewImageData", extend->previewImageData);
    } else if (auto link = dynamic_cast<const KoApiURLObject*>(obj.get())) {
        coder.set("targetContentType", PlistValue::Integer(link->targetContentType));
        if (!link->url.empty()) coder.set("url", PlistValue::URL(link->url));
        PutData(&coder, "previewImageData", link->previewImageData);
    } else if (auto result = dynamic_cast<const KoApiResultObject*>(obj.get())) {
        PutText(&coder, "error", result->error);
        PutText(&coder, "errorDescription", result->errorDescription);
    }
    return coder;
}

std::shared_ptr<KoApiObjectCoderImpl> KoApiObjectCoderImpl::initWithCoder(const PlistValue& coder) {
    auto impl = std::make_shared<KoApiObjectCoderImpl>();
    impl->obj = MakeObject(Text(coder, "objectType"));
    if (!impl->obj || coder["ApiVersion"].integer() < 1) return impl;
    KoApiObject& object = *impl->obj;
    object.title = Text(coder, "title");
    object.description = Text(coder, "description");
    if (auto text = dynamic_cast<KoApiTextObject*>(&object)) {
        text->text = Text(coder, "text");
    } else if (auto extend = dynamic_cast<KoApiExtendObject*>(&object)) {
        extend->data = Bytes(coder, "data");
        extend->previewImageData = Bytes(coder, "previewImageData");
    } else if (auto link = dynamic_cast<KoApiURLObject*>(&object)) {
        link->targetContentType = static_cast<int32_t>(coder["targetContentType"].integer());
        link->url = Url(coder, "url");
        link->previewImageData = Bytes(coder, "previewImageData");
    } else if (auto result = dynamic_cast<KoApiResultObject*>(&object)) {
        result->error = Text(coder, "error");
        result->errorDescription = Text(coder, "errorDescription");
    }
    return impl;
}
