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
std::vector<std::uint8_t> Bytes(const std::uint8_t* data, int length) {
    return data != nullptr && length > 0 ? std::vector<std::uint8_t>(data, data + length)
                                         : std::vector<std::uint8_t>();
}
}  // namespace

void CvPlatformUtil::SendPhoto2Chirpy(int scene, const std::string& text, const std::uint8_t* data,
                                      const int& length) {
    SentShare sent;
    sent.kind = SentShare::kPhotoToChirpy;
    sent.scene = scene;
    sent.text = text;
    sent.bytes = Bytes(data, length);
    mSent.push_back(sent);
}

void CvPlatformUtil::SendPhoto2Ko(int scene, const std::string& text, const std::uint8_t* data,
                                  const int& length) {
    SentShare sent;
    sent.kind = SentShare::kPhotoToKo;
    sent.scene = scene;
    sent.text = text;
    sent.bytes = Bytes(data, length);
    mSent.push_back(sent);
}

void CvPlatformUtil::SendMsg2Ko(int scene, const std::string& title, const std::string& description,
                                const std::string& url, const std::string& extra, const std::uint8_t* image,
                                const int& length) {
    (void)extra;
    if (mLoginPlatform == 0) {
        return;
    }
    SentShare sent;
    sent.kind = SentShare::kMsgToKo;
    sent.scene = scene;
    sent.title = title;
    sent.text = description;
    sent.url = url;
    sent.bytes = Bytes(image, length);
    mSent.push_back(sent);
}

void CvPlatformUtil::Release() {
    delete sInstance;
    sInstance = nullptr;
}

}  // namespace VeyGame
