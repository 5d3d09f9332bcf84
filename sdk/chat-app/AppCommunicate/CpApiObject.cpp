#include "CpApiObject.h"

#include "Picture.h"

void CpMediaMessage::setThumbImage(const Picture& image) {
    std::vector<uint8_t> jpeg;
    if (image.EncodeJPEG(0.6f, &jpeg)) thumbData = std::move(jpeg);
}
