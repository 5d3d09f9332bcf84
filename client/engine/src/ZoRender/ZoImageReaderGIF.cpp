#include "ZoImageReaderGIF.h"

#include <gif_lib.h>

#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

int GifReadData(GifFileType* gif, GifByteType* data, int length) {
    if (length <= 0) {
        return 0;
    }
    ZoStream* stream = static_cast<ZoStream*>(gif->UserData);
    return static_cast<int>(stream->Read(data, static_cast<unsigned long>(length)));
}

}  // namespace

bool ZoImageReaderGIF::ReadFileSupport(const std::string& ext) const {
    return ext == ".gif" || ext == ".GIF";
}

ZoPixelBuffer* ZoImageReaderGIF::ReadFile(ZoStream* stream) {
    int error = 0;
    GifFileType* gif = DGifOpen(stream, GifReadData, &error);
    if (!gif) {
        return nullptr;
    }
    ZoPixelBuffer* buffer = nullptr;
    if (DGifSlurp(gif) == GIF_OK && gif->SWidth > 0 && gif->SHeight > 0 && gif->ImageCount > 0) {
        const SavedImage& image = gif->SavedImages[0];
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const int imageLeft = image.ImageDesc.Left;
        const int imageTop = image.ImageDesc.Top;
        const int imageWidth = image.ImageDesc.Width;
        const int imageHeight = image.ImageDesc.Height;
        if (map && map->Colors && map->ColorCount > 0 && image.RasterBits) {
            buffer = new ZoPixelBuffer(static_cast<uint32_t>(gif->SWidth),
                                       static_cast<uint32_t>(gif->SHeight), ZoPixelFormat::RGBA8888, 1, 1);
        }
        if (buffer && !buffer->IsValid()) {
            buffer->DeleteThis();
            buffer = nullptr;
        }
        // The first image sits at its own place on the screen; screen pixels it does not cover take
        // the background colour, and an index past the colour table gives black.
        for (int y = 0; buffer && y < gif->SHeight; ++y) {
            uint8_t* dst = (*buffer)(0, static_cast<uint32_t>(y), 0, 0);
            for (int x = 0; x < gif->SWidth; ++x, dst += 4) {
                const int ix = x - imageLeft;
                const int iy = y - imageTop;
                int index = gif->SBackGroundColor;
                if (ix >= 0 && iy >= 0 && ix < imageWidth && iy < imageHeight) {
                    index = image.RasterBits[static_cast<size_t>(iy) * imageWidth + ix];
                }
                if (index >= 0 && index < map->ColorCount) {
                    dst[0] = map->Colors[index].Red;
                    dst[1] = map->Colors[index].Green;
                    dst[2] = map->Colors[index].Blue;
                }
                dst[3] = 255;
            }
        }
    }
    DGifCloseFile(gif, &error);
    return buffer;
}

bool ZoImageReaderGIF::ReadHead(ZoStream*, uint32_t&, uint32_t&, ZoPixelFormat&, uint32_t&, bool&) {
    return false;
}
