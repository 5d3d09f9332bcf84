#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "ImageCache.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "PushMessageDataModel.h"
#include "TempDataRoot.h"

namespace {

Json::Value Row(const std::string& id, int contentType) {
    Json::Value row(Json::objectValue);
    row["messageId"] = id;
    row["messageContent"] = "text";
    row["contentType"] = contentType;
    row["beginTime"] = 100;
    return row;
}

Json::Value PicRow(const std::string& id, const std::string& hash, int dir, const char* status,
                   const std::string& local) {
    Json::Value row(Json::objectValue);
    row["messageId"] = id;
    row["picUrl"] = "http://h/" + hash + ".png";
    row["picName"] = hash + ".png";
    row["hashValue"] = hash;
    row["screenDir"] = dir;
    if (status != nullptr) row["picStatus"] = status;
    row["localHashValue"] = local;
    return row;
}

void Orientations(std::initializer_list<const char*> names) {
    Json::Value list(Json::arrayValue);
    for (const char* name : names) list.append(name);
    AppConfiguration::Get()->setValue("UISupportedInterfaceOrientations", list);
}

constexpr const char kPortrait[] = "UIInterfaceOrientationPortrait";
constexpr const char kLandscape[] = "UIInterfaceOrientationLandscapeLeft";

}  // namespace

TEST(PushMessageDataModelTest, NoticeTypeTextNoticeAndGameRecord) {
    TempDataRoot root;
    const struct {
        Json::Value type;
        int32_t expected;
    } types[] = {{7, 1}, {0, 0}, {Json::Value(), 0}, {1, 1}};
    for (const auto& row : types) {
        Json::Value notice = Row("m", 0);
        if (!row.type.isNull()) notice["noticeType"] = row.type;
        auto model = PushMessageDataModel::parserDataFromJSON(notice);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->noticeType, row.expected);
    }
    EXPECT_FALSE(PushMessageDataModel::parserDataFromJSON(Json::Value("text")));

    // A text notice never reads the picture table, whatever it holds.
    ASSERT_TRUE(PicDBHelper::shareInstance()->insert(PicRow("t", "aa", 1, "success", "aa")));
    auto text = PushMessageDataModel::parserDataFromJSON(Row("t", 0));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->picArray.empty());
    const NoticeInfo info = text->toNoticeInfo();
    EXPECT_EQ(info.msg_id, "t");
    EXPECT_EQ(info.msg_title, "");
    EXPECT_EQ(info.msg_content, "text");
    EXPECT_EQ(info.start_time, "100");
    EXPECT_TRUE(info.pic_list.empty());

    EXPECT_EQ(PushMessageDataModel::getHashValue("/c/abc.png"), "abc");
    EXPECT_EQ(PushMessageDataModel::getHashValue("/c/abc"), "abc");
    EXPECT_EQ(PushMessageDataModel::getHashValue(""), "");
    EXPECT_EQ(PushMessageDataModel::getHashValue("/c/"), "");
}

TEST(PushMessageDataModelTest, PictureNoticesByScreenDirectionAndState) {
    TempDataRoot root;
    PicDBHelper* pics = PicDBHelper::shareInstance();
    ASSERT_TRUE(pics->insert(PicRow("portrait", "p1", 1, "success", "p1")));
    ASSERT_TRUE(pics->insert(PicRow("both", "b1", 1, "success", "b1")));
    ASSERT_TRUE(pics->insert(PicRow("both", "b2", 2, "success", "b2")));
    ASSERT_TRUE(pics->insert(PicRow("loading", "l1", 1, "success", "l1")));
    ASSERT_TRUE(pics->insert(PicRow("loading", "l2", 1, nullptr, "")));
    ASSERT_TRUE(pics->insert(PicRow("damaged", "d1", 1, "success", "ffff")));
    NexoImgManger::sharedImgManger()->ResetForTests();

    const struct {
        const char* id;
        std::initializer_list<const char*> orientations;
        size_t pictures;  // 0: no model
    } cases[] = {
        {"portrait", {kPortrait}, 1},         {"portrait", {kLandscape}, 0}, {"portrait", {kPortrait, kLandscape}, 0},
        {"both", {kPortrait, kLandscape}, 2}, {"both", {kLandscape}, 2},     {"loading", {kPortrait}, 0},
        {"damaged", {kPortrait}, 0},          {"none", {kPortrait}, 0},
    };
    for (const auto& row : cases) {
        Orientations(row.orientations);
        auto model = PushMessageDataModel::parserDataFromJSON(Row(row.id, 1));
        EXPECT_EQ(model ? model->picArray.size() : 0u, row.pictures) << row.id;
    }

    Orientations({kPortrait});
    auto model = PushMessageDataModel::parserDataFromJSON(Row("portrait", 1));
    ASSERT_TRUE(model);
    const NoticeInfo info = model->toNoticeInfo();
    ASSERT_EQ(info.pic_list.size(), 1u);
    EXPECT_EQ(info.pic_list[0].screen_dir, 1);
    EXPECT_EQ(info.pic_list[0].hash_value, "p1");
    EXPECT_EQ(info.pic_list[0].pic_path, ImageCache::sharedImageCache()->defaultCachePathForKey("p1.png"));
    EXPECT_EQ(model->picArray[0].type, 1);
    AppConfiguration::Get()->setValue("UISupportedInterfaceOrientations", Json::Value());
}
