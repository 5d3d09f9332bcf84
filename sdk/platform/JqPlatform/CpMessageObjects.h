#pragma once

#include <cstdint>
#include <string>

// The two optional parts of a card posted to a chat friend's game centre: one typed part (picture,
// video or link) and one button. Each renders itself as compact JSON; a part whose required texts
// are empty renders the empty text, and the card then goes out without it. The game owns the
// objects; the facade only reads them during the call. Texts are UTF-8.

// The card's kind, sent as "msgtype" ("text", "image", "video", "link").
enum _eCpMessageType : int32_t {
    eCpMessageType_Text = 1,
    eCpMessageType_Image = 2,
    eCpMessageType_Video = 3,
    eCpMessageType_Link = 4,
};
typedef _eCpMessageType eCpMessageType;

class CpMessageButton {
public:
    explicit CpMessageButton(std::string name);
    virtual ~CpMessageButton();
    virtual std::string parserToJsonString() = 0;

    std::string name;
};

// Opens the game, handing it messageExt.
class ButtonApp : public CpMessageButton {
public:
    ButtonApp(std::string name, std::string messageExt);
    ~ButtonApp() override;
    std::string parserToJsonString() override;

    std::string messageExt;
};

// Opens a web page.
class ButtonWebview : public CpMessageButton {
public:
    ButtonWebview(std::string name, std::string url);
    ~ButtonWebview() override;
    std::string parserToJsonString() override;

    std::string url;
};

// Opens the rank view.
class ButtonRankView : public CpMessageButton {
public:
    ButtonRankView(std::string name, std::string title, std::string buttonName, std::string messageExt);
    ~ButtonRankView() override;
    std::string parserToJsonString() override;

    std::string title;
    std::string buttonName;
    std::string messageExt;
};

class CpMessageTypeInfo {
public:
    explicit CpMessageTypeInfo(std::string pictureUrl);
    virtual ~CpMessageTypeInfo();
    // The part's JSON; sets kind to the part's kind, or leaves it when the part renders nothing.
    virtual std::string parserToJsonString(_eCpMessageType& kind) = 0;

    std::string pictureUrl;
};

class TypeInfoImage : public CpMessageTypeInfo {
public:
    TypeInfoImage(std::string pictureUrl, int32_t height, int32_t width);
    ~TypeInfoImage() override;
    std::string parserToJsonString(_eCpMessageType& kind) override;

    int32_t height;
    int32_t width;
};

class TypeInfoVideo : public TypeInfoImage {
public:
    TypeInfoVideo(std::string pictureUrl, int32_t height, int32_t width, std::string mediaUrl);
    ~TypeInfoVideo() override;
    std::string parserToJsonString(_eCpMessageType& kind) override;

    std::string mediaUrl;
};

// pictureUrl is the link's icon.
class TypeInfoLink : public CpMessageTypeInfo {
public:
    TypeInfoLink(std::string pictureUrl, std::string url);
    std::string parserToJsonString(_eCpMessageType& kind) override;

    std::string url;
};
