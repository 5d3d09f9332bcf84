#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Stands in for the phone's photo album: pictures are files in "Pictures/Album" under the data
// root, named "IMG_0001.jpg", "IMG_0002.png", ... in the order they were saved.
class PhotoAlbum {
public:
    static constexpr int kMaxPictures = 9999;

    // The album folder; empty without a data root.
    static std::string Folder();
    // Keeps the encoded picture (PNG or JPEG; anything that does not decode is refused, as the
    // phone's album takes only images) as the next free file of the album. path, when not null,
    // receives the file written. False when refused or the file cannot be written.
    static bool Save(const uint8_t* data, size_t length, std::string* path = nullptr);
};
