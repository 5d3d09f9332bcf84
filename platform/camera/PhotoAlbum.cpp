/*
 * Stores encoded pictures as numbered files, writing the caller's bytes unchanged. Save first
 * checks that the data decodes, then makes the folder, then walks the numbers until it can create
 * a file.
 */
#include "PhotoAlbum.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "Picture.h"
#include "ubxDebug.h"
#include "ubxFile.h"

std::string PhotoAlbum::Folder() {
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    return std::string(root) + "/Pictures/Album";
}

bool PhotoAlbum::Save(const uint8_t* data, size_t length, std::string* path) {
    if (!data || length == 0) {
        ubxLog("PhotoAlbum: no picture to save");
        return false;
    }
    const std::vector<uint8_t> bytes(data, data + length);
    Picture picture;
    // The decoded picture serves only as a check and is then dropped.
    if (!Picture::Decode(bytes, &picture)) {
        ubxLog("PhotoAlbum: the data is not a PNG or JPEG picture; nothing saved");
        return false;
    }
    const std::string folder = Folder();
    if (folder.empty() || ubxCreateDirectories(folder.c_str()) != 0) {
        ubxLog("PhotoAlbum: the album folder cannot be made");
        return false;
    }
    // Compares the first four bytes of the PNG signature; other data that decoded is named ".jpg".
    const bool png = length >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';
    // The search starts at 1 on each call, so a number whose file was deleted is taken again.
    for (int n = 1; n <= kMaxPictures; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%04d", n);
        const std::string stem = folder + "/IMG_" + number;
        const std::string file = stem + (png ? ".png" : ".jpg");
        // A number is used once, whatever the kind of the picture that took it.
        if (FILE* taken = std::fopen((stem + (png ? ".jpg" : ".png")).c_str(), "rb")) {
            std::fclose(taken);
            continue;
        }
        // "x": never replaces a picture already in the album.
        FILE* out = std::fopen(file.c_str(), "wbx");
        if (!out) {
            // An existing file only means the number is taken; any other error ends the save.
            if (errno == EEXIST) continue;
            ubxLog("PhotoAlbum: %s cannot be written", file.c_str());
            return false;
        }
        const bool written = std::fwrite(data, 1, length, out) == length;
        // fclose flushes buffered bytes, so a full disk may show up only here. It runs even after
        // a short write, so the file is closed before it is removed.
        const bool closed = std::fclose(out) == 0;
        if (!written || !closed) {
            std::remove(file.c_str());
            ubxLog("PhotoAlbum: %s could not be written whole; removed", file.c_str());
            return false;
        }
        if (path) *path = file;
        return true;
    }
    ubxLog("PhotoAlbum: the album is full");
    return false;
}
