/*
 * Turns database rows into the notice objects that screens use and, on request, into the record
 * passed on as NoticeInfo. A notice row is copied field by field; if it is a picture notice, its
 * picture rows are then looked up by message id, judged as a set by screenCompare, and parsed one
 * by one. A null result means the row cannot be shown, so callers must test the pointer before
 * use. Nothing is cached, so parsing the same row again repeats the picture query.
 */
#include "PushMessageDataModel.h"

#include "JqCommonMethods.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "NexoLogger.h"
#include "RbExtension.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

std::string Text(const Json::Value& row, const char* key) {
    return RbExtension::stringValueForKey(row, key, std::string(), 2);
}

int32_t Int(const Json::Value& row, const char* key) { return RbExtension::intValueForKey(row, key, 0); }

}  // namespace

std::unique_ptr<PicDataModel> PicDataModel::parserDataFromJSON(const Json::Value& row) {
    if (!row.isObject()) {
        Log("PicDataModel::parserDataFromJSON:", "pic dict is null, parserDataFromJSON return");
        return nullptr;
    }
    auto model = std::make_unique<PicDataModel>();
    model->picUrl = Text(row, "picUrl");
    model->screenDir = Int(row, "screenDir");
    // Takes the whole row rather than a single key, unlike the fields around it.
    model->picPath = NexoImgManger::sharedImgManger()->getPathForKey(row);
    // Reads model->picUrl, so it has to stay below the line that fills it.
    model->type = NexoImgManger::getPicType(model->picUrl);
    model->hashValue = Text(row, "hashValue");
    return model;
}

std::unique_ptr<PushMessageDataModel> PushMessageDataModel::parserDataFromJSON(const Json::Value& row) {
    if (!row.isObject()) {
        Log("PushMessageDataModel::parserDataFromJSON:", "PushMessageDataModel json error!!!");
        return nullptr;
    }
    auto model = std::make_unique<PushMessageDataModel>();
    model->msgID = Text(row, "messageId");
    model->openID = Text(row, "openId");
    model->msgTitle = Text(row, "messageTitle");
    model->msgContent = Text(row, "messageContent");
    model->msgUrl = Text(row, "messageUrl");
    model->setNoticeType(Int(row, "noticeType"));
    model->messageScene = Text(row, "scene");
    model->startTime = Text(row, "beginTime");
    model->endTime = Text(row, "endTime");
    model->showStyle = Int(row, "showStyle");
    model->showTime = Int(row, "showTime");
    model->contentType = Int(row, "contentType");
    model->contentUrl = Text(row, "contentUrl");
    // Only picture notices reach the picture database; text and web notices are returned without a
    // query. The lookup uses msgID, which must therefore be filled before this point.
    if (model->contentType == 1) {
        Json::Value condition(Json::objectValue);
        condition["messageId"] = model->msgID;
        const std::vector<Json::Value> rows = PicDBHelper::shareInstance()->query(condition, Json::Value());
        // The set is accepted or refused as a whole: with three rows of which one is not
        // downloaded, no picture is added and the notice comes back null.
        if (screenCompare(rows)) {
            for (const Json::Value& picture : rows) {
                std::unique_ptr<PicDataModel> pic = PicDataModel::parserDataFromJSON(picture);
                if (!pic) {
                    Log("PushMessageDataModel::parserDataFromJSON:", "picModel alloc fail");
                    continue;
                }
                model->picArray.push_back(*pic);
            }
        }
        if (model->picArray.empty()) return nullptr;
    }
    return model;
}

// Folds the stored number into two kinds, so 2 or a negative value also becomes
// eMSG_NOTICETYPE_LINE.
void PushMessageDataModel::setNoticeType(int32_t type) {
    noticeType = type == 0 ? eMSG_NOTICETYPE_POPUP : eMSG_NOTICETYPE_LINE;
}

bool PushMessageDataModel::screenCompare(const std::vector<Json::Value>& rows) {
    if (rows.empty()) return false;
    bool matching = true;
    bool portrait = false;
    bool landscape = false;
    for (const Json::Value& row : rows) {
        if (Text(row, "picStatus") != "success") return false;
        // A mismatch is remembered instead of returned at once, so later damaged pictures are
        // logged too, until a row that is not downloaded ends the loop.
        if (Text(row, "hashValue") != Text(row, "localHashValue")) {
            Log("PushMessageDataModel::screenCompare:", "different hashValue");
            matching = false;
        }
        const int32_t dir = Int(row, "screenDir");
        // The flags gather over all rows. A direction other than 1 or 2 sets neither flag, yet
        // does not refuse the set by itself.
        portrait = portrait || dir == 1;
        landscape = landscape || dir == 2;
    }
    if (!matching || (!portrait && !landscape)) return false;
    // Direction 0 needs both kinds: two portrait rows give portrait true and landscape false, so
    // the set is refused, while one row of each passes. Extra pictures of the other direction do
    // no harm in cases 1 and 2.
    switch (JqCommonMethods::getScreenDir()) {
        case 0:
            return portrait && landscape;
        case 1:
            return portrait;
        case 2:
            return landscape;
        default:
            return false;
    }
}

std::string PushMessageDataModel::getHashValue(const std::string& picPath) {
    if (picPath.empty()) {
        Log("PushMessageDataModel::getHashValue:", "picPath is null");
        return std::string();
    }
    const size_t slash = picPath.rfind('/');
    const std::string name = slash == std::string::npos ? picPath : picPath.substr(slash + 1);
    if (name.empty()) {
        Log("PushMessageDataModel::getHashValue:", "picName is null");
        return std::string();
    }
    // "/pics/3f2c.tar.png" gives "3f2c". Without a dot, find returns npos and the whole name is
    // kept; ".png" gives an empty text without a log line.
    return name.substr(0, name.find('.'));
}

// Copies values only, so the record outlives the model. showStyle, showTime and the pictures' URL
// and type are not carried over.
NoticeInfo PushMessageDataModel::toNoticeInfo() const {
    NoticeInfo info;
    info.msg_id = msgID;
    info.open_id = openID;
    info.msg_url = msgUrl;
    info.notice_type = noticeType;
    info.msg_scene = messageScene;
    info.start_time = startTime;
    info.end_time = endTime;
    info.content_type = contentType;
    info.content_url = contentUrl;
    for (const PicDataModel& pic : picArray) {
        PicInfo record;
        record.screen_dir = pic.screenDir;
        record.pic_path = pic.picPath;
        record.hash_value = pic.hashValue;
        info.pic_list.push_back(record);
    }
    info.msg_title = msgTitle;
    info.msg_content = msgContent;
    return info;
}
