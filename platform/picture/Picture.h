#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Stands in for the phone's image object: 8-bit RGBA pixels, rows top first. Decodes PNG and JPEG,
// scales, crops, and encodes PNG, or JPEG at a quality.
class Picture {
public:
    Picture() = default;
    Picture(int32_t width, int32_t height);

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    bool empty() const { return mWidth <= 0 || mHeight <= 0; }
    std::vector<uint8_t>& pixels() { return mPixels; }
    const std::vector<uint8_t>& pixels() const { return mPixels; }
    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside.
    uint32_t pixelAt(int32_t x, int32_t y) const;

    // PNG or JPEG by their signatures; false (and an empty picture) for anything else or damaged
    // data. Pictures over 8192 pixels a side are refused.
    static bool Decode(const std::vector<uint8_t>& bytes, Picture* picture);
    static bool DecodePNG(const std::vector<uint8_t>& bytes, Picture* picture);
    static bool DecodeJPEG(const std::vector<uint8_t>& bytes, Picture* picture);
    // Reads a file and decodes it.
    static bool Load(const std::string& path, Picture* picture);

    // A bilinear copy of width x height pixels; an empty picture for sizes below 1.
    Picture Scaled(int32_t width, int32_t height) const;
    // The pixels of the rectangle clamped to the picture; an empty picture when nothing of it is
    // inside. Nothing outside the picture is read.
    Picture Cropped(int32_t x, int32_t y, int32_t width, int32_t height) const;
    // PNG bytes (RGBA, 8 bits). False for an empty picture.
    bool EncodePNG(std::vector<uint8_t>* bytes) const;
    // JPEG bytes at quality 0.0 to 1.0 (clamped); alpha is dropped. False for an empty picture.
    bool EncodeJPEG(float quality, std::vector<uint8_t>* bytes) const;

    // Pixels per point, and how the pixels are turned to be upright (the system's image
    // orientations, 0 up to 7); the pixels themselves are never changed by either.
    float scale = 1.0f;
    int32_t orientation = 0;

    // Stretch caps in points, as a stretchable picture carries them: drawn at any size, the left
    // and top caps keep their size, so do the right and bottom ones (what lies past one point
    // beyond them), and that one point stretches. A zero cap stretches its axis whole, as does a
    // cap that leaves no point to stretch.
    int32_t leftCapWidth = 0;
    int32_t topCapHeight = 0;
    // A copy with these caps (negative ones count as 0).
    Picture stretchableImage(int32_t leftCap, int32_t topCap) const;

private:
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    std::vector<uint8_t> mPixels;
};
