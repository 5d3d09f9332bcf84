#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ZoRectangle.h"

namespace VeyGame {

// One share message: title and content by translation id, the texts the platform bridge passes
// on, and the screenshot area in screen pixels.
struct ShareMsg {
    std::int32_t titleId = 0;
    std::int32_t contentId = 0;
    std::string tag;
    std::string spare;
    std::string chatLink;
    std::string imLink;
    std::string pictureFile;
    std::string pictureUrl;
    bool wholeArea = true;
    ZoRect captureRect;             // screen pixels
    std::int32_t captureWidth = 0;  // design pixels
    std::int32_t captureHeight = 0;

    // The translated title and content (empty while there is no translation table).
    std::string Title() const;
    std::string Content() const;
};

// A picture file in memory.
struct ShareImgSrcData {
    std::unique_ptr<std::uint8_t[]> data;
    std::int32_t size = 0;
};

// The share messages ("ShareDataConfig.bin") by share id.
class ShareConfig {
public:
    // Replaces the messages (a later record of an id wins), converting each capture area with the
    // configuration centre's device adaptation.
    void LoadCfg(const char* path);
    // The message, or null for an unknown id.
    const ShareMsg* GetMsg(std::int32_t id) const;
    // Reads a whole picture file into picture (size 0 when it cannot be read).
    static void LoadImgSrcData(const char* path, ShareImgSrcData& picture);

private:
    std::map<std::int32_t, ShareMsg> mMessages;
};

}  // namespace VeyGame
