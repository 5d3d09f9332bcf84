#include "CvPlatformUtil.h"

namespace VeyGame {

namespace {
CvPlatformUtil* sInstance = nullptr;
}  // namespace

CvPlatformUtil* CvPlatformUtil::GetIns() {
    if (!sInstance) sInstance = new CvPlatformUtil();
    return sInstance;
}

namespace {
SentShare Record(SentShare::Kind kind, int scene, const std::string& text, const std::uint8_t* data,
                 int length) {
    SentShare sent;
    sent.kind = kind;
    sent.scene = scene;
    sent.text = text;
    if (data != nullptr && length > 0) {
        sent.bytes.assign(data, data + length);
    }
    return sent;
}
}  // namespace

void CvPlatformUtil::SendPhoto2Chirpy(int scene, const std::string& text, const std::uint8_t* data,
                                      const int& length) {
    mSent.push_back(Record(SentShare::kPhotoToChirpy, scene, text, data, length));
}

void CvPlatformUtil::SendPhoto2Ko(int scene, const std::string& text, const std::uint8_t* data,
                                  const int& length) {
    mSent.push_back(Record(SentShare::kPhotoToKo, scene, text, data, length));
}

void CvPlatformUtil::SendMsg2Ko(int scene, const std::string& title, const std::string& description,
                                const std::string& url, const std::string& extra, const std::uint8_t* image,
                                const int& length) {
    (void)extra;
    if (mLoginPlatform == 0) {
        return;
    }
    SentShare sent = Record(SentShare::kMsgToKo, scene, description, image, length);
    sent.title = title;
    sent.url = url;
    mSent.push_back(sent);
}

void CvPlatformUtil::Release() {
    delete sInstance;
    sInstance = nullptr;
}

}  // namespace VeyGame
