#pragma once

#include <string>

// The variable that asks each shot of a run script for the sprite texture cache's listing beside
// its picture (NAME.textures): for finding what textures a world holds and how large they are.
inline constexpr const char* kShellTextureListVariable = "VEYGAME_TEXTURE_LIST";

// Writes the textures the sprite texture cache holds now to path, the largest first: one line
// each with its entry, its GL size and image size in pixels, its bytes and its folder and file
// (blank textures, the glyph pages and GUI pictures, have none), then the count and the total in
// bytes. False when the file cannot be written. Main thread.
bool WriteTextureList(const std::string& path);
