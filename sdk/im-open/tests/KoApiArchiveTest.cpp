#include <typeinfo>

#include <gtest/gtest.h>

#include "KeyedArchiver.h"
#include "KoApiAdItem.h"
#include "KoApiMessage.h"
#include "KoDataArray.h"
#include "KoPluginMetadata.h"

namespace {

std::shared_ptr<KoApiMessage> RoundTrip(const std::shared_ptr<KoApiObject>& object) {
    auto read = std::dynamic_pointer_cast<KoApiMessage>(
        KoArchivable::unarchive(KoApiMessage::messageWithObject(object, 4)->archive()));
    EXPECT_TRUE(read);
    if (read) {
        EXPECT_EQ(4u, read->type);
    }
    return read;
}

// An element the archiver refuses.
class Unarchivable : public KoArchivable {
public:
    PlistValue encodeWithCoder() const override { return PlistValue(); }
};

}  // namespace

TEST(KoApiArchive, EveryMessageClassTravelsWithItsOwnKeysOnly) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    const std::vector<uint8_t> preview = {9, 8};
    auto text = KoApiTextObject::objectWithText("hi");
    auto data = KoApiExtendObject::objectWithData(bytes, preview, "T", "D");
    auto picture = KoApiImageObject::objectWithData(bytes, preview, "T", "D");
    auto link = KoApiURLObject::objectWithURL("https://l.invalid/x", "T", "D", preview, 0);
    auto music = KoApiAudioObject::objectWithURL("https://m.invalid/", "T", "D", preview);
    music->setFlashURL("https://m.invalid/stream");  // never archived
    auto video = KoApiVideoObject::objectWithURL("https://v.invalid/", "T", "D", preview);
    auto news = KoApiNewsObject::objectWithURL("https://n.invalid/", "T", "D", std::string("https://n.invalid/p.png"));
    auto result = std::make_shared<KoApiResultObject>();
    result->error = "-4";
    result->errorDescription = "gave up";
    result->extendInfo = "not archived";
    struct Row {
        std::shared_ptr<KoApiObject> object;
        const std::type_info& readClass;
    };
    const Row rows[] = {
        {text, typeid(KoApiTextObject)},
        {data, typeid(KoApiExtendObject)},
        {picture, typeid(KoApiImageObject)},
        {link, typeid(KoApiURLObject)},
        {music, typeid(KoApiAudioObject)},
        {video, typeid(KoApiVideoObject)},
        {news, typeid(KoApiNewsObject)},
        {result, typeid(KoApiResultObject)},
        {KoApiPayObject::objectWithOrderNo("o1"), typeid(KoApiObject)},
        {KoApiCommonContentObject::objectWithLayoutType(1, {"a"}, {}, preview), typeid(KoApiObject)},
        {KoApiRpaObject::objectWithUin("10001"), typeid(KoApiObject)},
        {KoApiAddFriendObject::objecWithOpenID("OID"), typeid(KoApiObject)},
        {KoApiGameBindingGroupObject::objectWithGameConsortium("s", "u", "z", "n"), typeid(KoApiObject)},
    };
    for (const Row& row : rows) {
        row.object->title = "Title";
        row.object->description = "Desc";
        row.object->cflag = 7;
        auto read = RoundTrip(row.object);
        ASSERT_TRUE(read && read->object) << typeid(*row.object).name();
        const KoApiObject& back = *read->object;
        EXPECT_EQ(row.readClass, typeid(back)) << typeid(*row.object).name();
        EXPECT_EQ("Title", back.title);
        EXPECT_EQ("Desc", back.description);
        EXPECT_EQ(0u, back.cflag);
    }
    auto readText = std::dynamic_pointer_cast<KoApiTextObject>(RoundTrip(text)->object);
    EXPECT_EQ("hi", readText->text);
    auto readPicture = std::dynamic_pointer_cast<KoApiImageObject>(RoundTrip(picture)->object);
    EXPECT_EQ(bytes, readPicture->data);
    EXPECT_EQ(preview, readPicture->previewImageData);
    auto readMusic = std::dynamic_pointer_cast<KoApiAudioObject>(RoundTrip(music)->object);
    EXPECT_EQ("https://m.invalid/", readMusic->url);
    EXPECT_EQ(1, readMusic->targetContentType);
    EXPECT_EQ(preview, readMusic->previewImageData);
    EXPECT_EQ("", readMusic->flashURL);
    auto readNews = std::dynamic_pointer_cast<KoApiNewsObject>(RoundTrip(news)->object);
    EXPECT_EQ(3, readNews->targetContentType);
    EXPECT_EQ("", readNews->previewImageURL);
    auto readResult = std::dynamic_pointer_cast<KoApiResultObject>(RoundTrip(result)->object);
    EXPECT_EQ("-4", readResult->error);
    EXPECT_EQ("gave up", readResult->errorDescription);
    EXPECT_EQ("", readResult->extendInfo);
}

TEST(KoApiArchive, OldOrUnknownRecordsReadAsEmptyObjects) {
    // A message of API version 0 stays empty; an unknown object type leaves no object.
    PlistValue coder = KoApiMessage::messageWithObject(KoApiTextObject::objectWithText("x"))->encodeWithCoder();
    coder.set("ApiVersion", PlistValue::Integer(0));
    auto message = KoApiMessage::initWithCoder(coder);
    EXPECT_EQ(0u, message->type);
    EXPECT_FALSE(message->object);
    PlistValue wrapper = KoApiObjectCoderImpl(KoApiTextObject::objectWithText("x")).encodeWithCoder();
    wrapper.set("objectType", PlistValue::String("KoApiSomethingNew"));
    EXPECT_FALSE(KoApiObjectCoderImpl::initWithCoder(wrapper)->obj);
    wrapper.set("objectType", PlistValue::String("KoApiTextObject"));
    wrapper.set("ApiVersion", PlistValue::Integer(0));
    auto empty = std::dynamic_pointer_cast<KoApiTextObject>(KoApiObjectCoderImpl::initWithCoder(wrapper)->obj);
    ASSERT_TRUE(empty);
    EXPECT_EQ("", empty->text);

    KoApiAdItem item;
    item.title = "Ad";
    item.imageData = {1};
    item.target = "https://ad.invalid/";
    PlistValue itemCoder = item.encodeWithCoder();
    auto back = std::dynamic_pointer_cast<KoApiAdItem>(KoArchivable::unarchive(item.archive()));
    ASSERT_TRUE(back);
    EXPECT_EQ("Ad", back->title);
    EXPECT_EQ("https://ad.invalid/", back->target);
    itemCoder.set("version", PlistValue::Integer(2));
    back = KoApiAdItem::initWithCoder(itemCoder);
    EXPECT_EQ("", back->title);
    EXPECT_TRUE(back->imageData.empty());
}

TEST(KoApiArchive, DataArrayKeepsNullForARefusedElementAndChecksItsIndexes) {
    auto item = std::make_shared<KoApiAdItem>();
    item->title = "first";
    auto array = KoDataArray::arrayWithObjectArray({item, std::make_shared<Unarchivable>()});
    array->addObject(nullptr);
    EXPECT_EQ(2, array->count());
    auto read = std::dynamic_pointer_cast<KoDataArray>(KoArchivable::unarchive(array->archive()));
    ASSERT_TRUE(read);
    auto objects = read->objectArray();
    ASSERT_EQ(2u, objects.size());
    EXPECT_EQ("first", std::dynamic_pointer_cast<KoApiAdItem>(objects[0])->title);
    EXPECT_FALSE(objects[1]);

    EXPECT_FALSE(read->replaceObjectAtIndex(2, item));
    EXPECT_FALSE(read->replaceObjectAtIndex(-1, item));
    EXPECT_FALSE(read->replaceObjectAtIndex(0, nullptr));
    EXPECT_TRUE(read->replaceObjectAtIndex(1, item));
    EXPECT_FALSE(read->removeObjectAtIndex(2));
    EXPECT_TRUE(read->removeObjectAtIndex(0));
    EXPECT_EQ(1, read->count());
    EXPECT_EQ(0, KoDataArray::initWithCoder(PlistValue::Object("KoDataArray"))->count());
}

TEST(KoApiArchive, PluginMetadataAndCommonContentDictionaries) {
    KoPluginMetadata metadata;
    metadata.scheme = "Ko0000007B";
    metadata.displayName = "Game";
    metadata.bundleIdentifier = "org.veygame.game";
    metadata.version = "1.0";
    metadata.iconFiles["icon.png"] = std::vector<uint8_t>(5, 1);
    auto back = std::dynamic_pointer_cast<KoPluginMetadata>(KoArchivable::unarchive(metadata.archive()));
    ASSERT_TRUE(back);
    EXPECT_EQ(metadata.description(), back->description());
    EXPECT_EQ(
        "ApiVersion: 1\nscheme: Ko0000007B\ndisplayName: Game\nbundleIdentifier: org.veygame.game\n"
        "version: 1.0\niconFiles:\n{\niconname: icon.png\niconsize: 5\n}",
        back->description());
    PlistValue coder = metadata.encodeWithCoder();
    coder.set("ApiVersion", PlistValue::Integer(0));
    EXPECT_EQ("", KoPluginMetadata::initWithCoder(coder)->scheme);

    auto pictures = KoApiCommonContentObject::objectWithDictionary(PlistValue::NewDictionary(
        {{"pictureArray", PlistValue::NewArray({PlistValue::Data({1})})}, {"layoutType", PlistValue::Integer(2)}}));
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(pictures->textArray.empty());
    EXPECT_EQ(1u, pictures->pictureDataArray.size());
    EXPECT_EQ(2u, pictures->layoutType);
    EXPECT_FALSE(KoApiCommonContentObject::objectWithDictionary(
        PlistValue::NewDictionary({{"layoutType", PlistValue::Integer(2)}})));
    EXPECT_FALSE(KoApiCommonContentObject::objectWithDictionary(
        PlistValue::NewDictionary({{"textArray", PlistValue::String("not a list")}})));
    auto content = KoApiCommonContentObject::objectWithLayoutType(3, {"t"}, {{4, 5}}, {6});
    auto again = KoApiCommonContentObject::objectWithDictionary(content->toDictionary());
    ASSERT_TRUE(again);
    EXPECT_EQ(content->textArray, again->textArray);
    EXPECT_EQ(content->pictureDataArray, again->pictureDataArray);
    EXPECT_EQ(content->previewImageData, again->previewImageData);
    EXPECT_EQ(3u, again->layoutType);
}
