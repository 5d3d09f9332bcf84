#pragma once

#include <cstdint>
#include <string>

class ZoGUIControl;

namespace VeyGame {
namespace PetPictureFrames {

// The folder of the menu sprite files that hold pet, head, star, skill, fruit and shield frames.
inline constexpr const char* kMenuSpriteFolder = "UI/Sprite/Menu/";

// Writes number in decimal over the length characters of text at position (a shorter or longer
// number changes the text's length); nothing when the position lies past the text.
void PutNumber(std::string& text, std::size_t position, std::size_t length, std::int32_t number);

// The frame's file index and frame index in that file, when the menu sprite file (found without
// loading it) has a frame of that name.
bool FindFrame(const std::string& spriteFile, const std::string& frameName, std::uint32_t& file, std::int32_t& frame);

// Sets the frame as the control's picture; false, and nothing changed, when the control is null
// or the frame cannot be found.
bool SetPicture(ZoGUIControl* control, const std::string& spriteFile, const std::string& frameName);

// Shows the frame in slot of the control's fire animation at scale, through the multi-layer
// fixed-frame actor, or through the single-layer one when single is set.
bool SetAnimationFrame(ZoGUIControl* control, const std::string& spriteFile, const std::string& frameName,
                       std::int32_t slot, float scale, bool single = false);

}  // namespace PetPictureFrames
}  // namespace VeyGame
