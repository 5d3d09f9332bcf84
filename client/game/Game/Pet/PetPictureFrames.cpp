#include "PetPictureFrames.h"

#include "NewGUIActorRef.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIControl.h"
#include "ZoGUIFrameRef.h"

namespace VeyGame {
namespace PetPictureFrames {

void PutNumber(std::string& text, std::size_t position, std::size_t length, std::int32_t number) {
    if (position > text.size()) return;
    text.replace(position, length, std::to_string(number));
}

bool FindFrame(const std::string& spriteFile, const std::string& frameName, std::uint32_t& file, std::int32_t& frame) {
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    if (frames == nullptr) return false;
    file = frames->GetFileID(kMenuSpriteFolder, spriteFile, false);
    if (file == Zo2DSAssetFileMgr::kInvalidIndex) return false;
    Zo2DSFrameFile* sprites = frames->GetFile(file);
    if (sprites == nullptr) return false;
    frame = sprites->GetAssetID(frameName);
    return frame >= 0;
}

bool SetPicture(ZoGUIControl* control, const std::string& spriteFile, const std::string& frameName) {
    std::uint32_t file = 0;
    std::int32_t frame = -1;
    if (control == nullptr || !FindFrame(spriteFile, frameName, file, frame)) return false;
    control->SetBackFrame(ZoGUIFrameRef(file, static_cast<std::uint32_t>(frame)));
    return true;
}

bool SetAnimationFrame(ZoGUIControl* control, const std::string& spriteFile, const std::string& frameName,
                       std::int32_t slot, float scale, bool single) {
    std::uint32_t file = 0;
    std::int32_t frame = -1;
    if (control == nullptr || !FindFrame(spriteFile, frameName, file, frame)) return false;
    if (single) {
        NewGUIActorRef::ReplaceAnmiWithFrame(control, slot, frame, scale);
    } else {
        NewMulGUIActorRef::ReplaceAnmiWithFrame(control, slot, frame, scale);
    }
    return true;
}

}  // namespace PetPictureFrames
}  // namespace VeyGame
