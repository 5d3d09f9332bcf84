#include "CpMessageObjects.h"

#include <utility>

#include <json/value.h>

#include "NexoLogger.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;
constexpr auto Compact = &NexoLogger::CompactJson;

}  // namespace

CpMessageButton::CpMessageButton(std::string name) : name(std::move(name)) {
    Log("CpMessageButton::CpMessageButton(std::string)", "CpMessageButton");
}

CpMessageButton::~CpMessageButton() { Log("CpMessageButton::~CpMessageButton()", "~CpMessageButton"); }

ButtonApp::ButtonApp(std::string name, std::string messageExt)
    : CpMessageButton(std::move(name)), messageExt(std::move(messageExt)) {
    Log("ButtonApp::ButtonApp(std::string, std::string)", "ButtonApp");
}

ButtonApp::~ButtonApp() { Log("ButtonApp::~ButtonApp()", "~~ButtonApp"); }

std::string ButtonApp::parserToJsonString() {
    if (name.empty() || messageExt.empty()) {
        Log("std::string ButtonApp::parserToJsonString()", "buttonApp param empty, cannot parser");
        return std::string();
    }
    Json::Value button(Json::objectValue);
    button["type"] = "app";
    button["name"] = name;
    button["app"]["message_ext"] = messageExt;
    return Compact(button);
}

ButtonWebview::ButtonWebview(std::string name, std::string url)
    : CpMessageButton(std::move(name)), url(std::move(url)) {
    Log("ButtonWebview::ButtonWebview(std::string, std::string)", "ButtonWebview");
}

ButtonWebview::~ButtonWebview() { Log("ButtonWebview::~ButtonWebview()", "~ButtonWebview"); }

std::string ButtonWebview::parserToJsonString() {
    if (name.empty() || url.empty()) {
        Log("std::string ButtonWebview::parserToJsonString()", "buttonwebview param empty, cannot parser");
        return std::string();
    }
    Json::Value button(Json::objectValue);
    button["type"] = "web";
    button["name"] = name;
    button["webview"]["url"] = url;
    return Compact(button);
}

ButtonRankView::ButtonRankView(std::string name, std::string title, std::string buttonName, std::string messageExt)
    : CpMessageButton(std::move(name)),
      title(std::move(title)),
      buttonName(std::move(buttonName)),
      messageExt(std::move(messageExt)) {
    Log("ButtonRankView::ButtonRankView(std::string, std::string, std::string, std::string)", "ButtonRankView");
}

ButtonRankView::~ButtonRankView() { Log("ButtonRankView::~ButtonRankView()", "~ButtonRankView"); }

std::string ButtonRankView::parserToJsonString() {
    if (name.empty() || title.empty() || buttonName.empty() || messageExt.empty()) {
        Log("std::string ButtonRankView::parserToJsonString()", "buttonrankview param empty, cannot parser");
        return std::string();
    }
    Json::Value button(Json::objectValue);
    button["type"] = "rank";
    button["name"] = name;
    Json::Value& rank = button["rankview"];
    rank["title"] = title;
    rank["button_name"] = buttonName;
    rank["message_ext"] = messageExt;
    return Compact(button);
}

CpMessageTypeInfo::CpMessageTypeInfo(std::string pictureUrl) : pictureUrl(std::move(pictureUrl)) {
    Log("CpMessageTypeInfo::CpMessageTypeInfo(std::string)", "CpMessageTypeInfo");
}

CpMessageTypeInfo::~CpMessageTypeInfo() { Log("CpMessageTypeInfo::~CpMessageTypeInfo()", "~CpMessageTypeInfo"); }

TypeInfoImage::TypeInfoImage(std::string pictureUrl, int32_t height, int32_t width)
    : CpMessageTypeInfo(std::move(pictureUrl)), height(height), width(width) {
    Log("TypeInfoImage::TypeInfoImage(std::string, int, int)", "TypeInfoImage");
}

TypeInfoImage::~TypeInfoImage() { Log("TypeInfoImage::~TypeInfoImage()", "~TypeInfoImage"); }

std::string TypeInfoImage::parserToJsonString(_eCpMessageType& kind) {
    if (pictureUrl.empty()) {
        Log("std::string TypeInfoImage::parserToJsonString(_eCpMessageType&)", "typeinfoimage empty cannot parser");
        return std::string();
    }
    Json::Value part(Json::objectValue);
    part["picurl"] = pictureUrl;
    part["width"] = width;
    part["height"] = height;
    kind = eCpMessageType_Image;
    return Compact(part);
}

TypeInfoVideo::TypeInfoVideo(std::string pictureUrl, int32_t height, int32_t width, std::string mediaUrl)
    : TypeInfoImage(std::move(pictureUrl), height, width), mediaUrl(std::move(mediaUrl)) {
    Log("TypeInfoVideo::TypeInfoVideo(std::string, int, int, std::string)", "TypeInfoVideo");
}

TypeInfoVideo::~TypeInfoVideo() { Log("TypeInfoVideo::~TypeInfoVideo()", "~TypeInfoVideo"); }

std::string TypeInfoVideo::parserToJsonString(_eCpMessageType& kind) {
    if (pictureUrl.empty() || mediaUrl.empty()) {
        Log("std::string TypeInfoVideo::parserToJsonString(_eCpMessageType&)", "typeinfovideo empty cannot parser");
        return std::string();
    }
    Json::Value part(Json::objectValue);
    part["picurl"] = pictureUrl;
    part["width"] = width;
    part["height"] = height;
    part["mediaurl"] = mediaUrl;
    kind = eCpMessageType_Video;
    return Compact(part);
}

TypeInfoLink::TypeInfoLink(std::string pictureUrl, std::string url)
    : CpMessageTypeInfo(std::move(pictureUrl)), url(std::move(url)) {
    Log("TypeInfoLink::TypeInfoLink(std::string, std::string)", "TypeInfoLink");
}

std::string TypeInfoLink::parserToJsonString(_eCpMessageType& kind) {
    if (pictureUrl.empty() || url.empty()) {
        Log("std::string TypeInfoLink::parserToJsonString(_eCpMessageType&)", "typeinfolink param empty cannot parser");
        return std::string();
    }
    Json::Value part(Json::objectValue);
    part["url"] = url;
    part["iconurl"] = pictureUrl;
    kind = eCpMessageType_Link;
    return Compact(part);
}
