/*
 * Turns share records into messages whose capture area is already fitted to the device, and reads
 * picture files into memory. LoadCfg takes the device adaptation from the configuration centre at
 * the moment it runs, so a later change of the adaptation doesn't reach messages already loaded.
 * Titles and contents are kept as ids and translated on each call.
 */
#include "ShareConfig.h"

#include "ConfigCenter.h"
#include "ConfigTableRecords.h"
#include "ConfigText.h"
#include "Core/FileStream.h"
#include "DeviceAdaptor.h"
#include "TranslationConfig.h"
#include "XpkBinLoader.h"
#include "ZoMathWrap.h"

namespace VeyGame {

namespace {

std::string Translate(std::int32_t id) {
    if (ConfigCenter::self == nullptr || ConfigCenter::self->GetTranslationConfig() == nullptr) {
        return std::string();
    }
    return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
}

}  // namespace

std::string ShareMsg::Title() const { return Translate(titleId); }

std::string ShareMsg::Content() const { return Translate(contentId); }

void ShareConfig::LoadCfg(const char* path) {
    mMessages.clear();
    // Stands in when the centre or its adaptor is absent, so the conversion below needs no
    // separate path.
    static const DeviceAdaptor kUnadapted;
    const DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    const DeviceAdaptor& device = adaptor != nullptr ? *adaptor : kUnadapted;
    const float scale = device.GetScale();
    ReadTableRecords<ShareDataConfig>(path, [&](const ShareDataConfig& r) {
        ShareMsg msg;
        msg.titleId = r.titleId;
        msg.contentId = r.contentId;
        msg.tag = FixedText(r.tag);
        msg.spare = FixedText(r.spare);
        msg.chatLink = FixedText(r.chatLink);
        msg.imLink = FixedText(r.imLink);
        msg.pictureFile = FixedText(r.pictureFile);
        msg.pictureUrl = FixedText(r.pictureUrl);
        msg.wholeArea = r.wholeArea != 0;
        ZoRect& rect = msg.captureRect;
        // A record with its own area gives position and size in design pixels. The position goes
        // through the adaptor, while the size is only scaled: a width of 100 at scale 2 covers 200
        // screen pixels.
        if (!msg.wholeArea) {
            msg.captureWidth = r.width;
            msg.captureHeight = r.height;
            // Table values can be anything: pixels are clamped before they are added.
            const AdaptorPoint p = device.GetAdaptorPos(r.x, r.y);
            rect.left = ZoMathWrap::ToPixel(p.x);
            rect.top = ZoMathWrap::ToPixel(p.y);
            rect.right = rect.left + ZoMathWrap::ToPixel(static_cast<float>(r.width) * scale);
            rect.bottom = rect.top + ZoMathWrap::ToPixel(static_cast<float>(r.height) * scale);
        } else {
            // The whole content area is already in screen pixels, so here the design size is
            // derived from it by dividing: 1280 pixels at scale 2 give 640.
            const AdaptorRect& c = device.GetContentRect();
            rect.left = ZoMathWrap::ToPixel(c.left);
            rect.top = ZoMathWrap::ToPixel(c.top);
            rect.right = rect.left + ZoMathWrap::ToPixel(c.right - c.left);
            rect.bottom = rect.top + ZoMathWrap::ToPixel(c.bottom - c.top);
            // A zero scale would divide by zero: the size then stays in screen pixels.
            const float s = scale > 0.0f ? scale : 1.0f;
            msg.captureWidth = ZoMathWrap::ToPixel((c.right - c.left) / s);
            msg.captureHeight = ZoMathWrap::ToPixel((c.bottom - c.top) / s);
        }
        // The capture size never exceeds the screen area it is taken from. At scale 0.5 a width of
        // 100 covers 50 screen pixels and is cut to 50; at scale 2 it stays 100. The height
        // follows the same rule.
        if (rect.right - rect.left < msg.captureWidth) {
            msg.captureWidth = rect.right - rect.left;
        }
        if (rect.bottom - rect.top < msg.captureHeight) {
            msg.captureHeight = rect.bottom - rect.top;
        }
        mMessages[r.id] = msg;
    });
}

const ShareMsg* ShareConfig::GetMsg(std::int32_t id) const {
    // The pointer leads into the map and holds only until the next LoadCfg clears it.
    const auto found = mMessages.find(id);
    return found == mMessages.end() ? nullptr : &found->second;
}

void ShareConfig::LoadImgSrcData(const char* path, ShareImgSrcData& picture) {
    // Emptied first, so that every early return below leaves null data and size 0 instead of an
    // older picture.
    picture.data.reset();
    picture.size = 0;
    Talum::FileStream file;
    if (path == nullptr || !file.Open(path, "r")) {
        return;
    }
    const unsigned long size = file.GetSize();
    // 0x7FFFFFFF is the largest value the signed 32-bit size field can hold.
    if (size == 0 || size > 0x7FFFFFFFul) {
        return;
    }
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size]);
    // The bytes go into a local buffer that is handed over only after a full read; after a failed
    // read it is freed on return.
    if (!file.Read(data.get(), size)) {
        return;
    }
    picture.data = std::move(data);
    picture.size = static_cast<std::int32_t>(size);
}

}  // namespace VeyGame
