#pragma once

#include <cstdint>
#include <memory>

#include "KoApiObject.h"
#include "KoArchivable.h"

// A message between the app and the IM app: a type (1 to 6, see KoApi.h) and one object.
class KoApiMessage : public KoArchivable {
public:
    KoApiMessage() = default;
    KoApiMessage(const std::shared_ptr<KoApiObject>& object, uint32_t type) : object(object), type(type) {}
    static std::shared_ptr<KoApiMessage> messageWithObject(const std::shared_ptr<KoApiObject>& object, uint32_t type);
    // A send-message request (type 5).
    static std::shared_ptr<KoApiMessage> messageWithObject(const std::shared_ptr<KoApiObject>& object);

    // "ApiVersion" 1, "type", and "object": the archive of the object's wrapper.
    PlistValue encodeWithCoder() const override;
    // An "ApiVersion" of 0 or less leaves the message empty (type 0, no object).
    static std::shared_ptr<KoApiMessage> initWithCoder(const PlistValue& coder);

    // Whether a preview task has resent this message (it is then sent without a new download).
    bool isAssociatedWithTask() const { return mAssociatedTask; }
    void setAssociatedTask(bool associated) { mAssociatedTask = associated; }

    std::shared_ptr<KoApiObject> object;
    uint32_t type = 0;

private:
    bool mAssociatedTask = false;
};

// The archived form of one message object: "objectType" names the first class of text, picture,
// data, music, video, news, link, result and plain object that the object is a kind of, and only
// that class's keys are recorded.
class KoApiObjectCoderImpl : public KoArchivable {
public:
    explicit KoApiObjectCoderImpl(const std::shared_ptr<KoApiObject>& obj = nullptr) : obj(obj) {}

    PlistValue encodeWithCoder() const override;
    // An unknown "objectType" leaves obj empty; an "ApiVersion" below 1 gives an object with empty fields.
    static std::shared_ptr<KoApiObjectCoderImpl> initWithCoder(const PlistValue& coder);
    static const char* ObjectType(const KoApiObject& object);

    std::shared_ptr<KoApiObject> obj;
};
