#include "ZoImageReaderGIF.h"

#include <vector>

#include <gif_lib.h>

#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

// LZW codes are at most 12 bits and stand for at most 4096 pixels, so one byte of image data
// never gives more than 4096 * 8 / 12 pixels: a size the file's bytes could not fill is forged.
constexpr uint64_t kMaxPixelsPerByte = 2731;

int GifReadData(GifFileType* gif, GifByteType* data, int length) {
    if (length <= 0) {
        return 0;
    }
    ZoStream* stream = static_cast<ZoStream*>(gif->UserData);
    return static_cast<int>(stream->Read(data, static_cast<unsigned long>(length)));
}

// A size the reader takes: within the renderer's limits and, when the file's length is known, one
// its bytes can fill.
bool Plausible(int width, int height, uint64_t bytesLeft) {
    if (!ZoImageReader::SizeAccepted("GIF", uint64_t(width > 0 ? width : 0), uint64_t(height > 0 ? height : 0))) {
        return false;
    }
    return bytesLeft == UINT64_MAX || uint64_t(width) * uint64_t(height) <= bytesLeft * kMaxPixelsPerByte;
}

// Reads the first image's indices into raster, row by row in screen order (interlaced images
// store every 8th row first, then the 4th, the 2nd and the rest). False on broken data.
bool ReadFirstImage(GifFileType* gif, uint64_t bytesLeft, std::vector<GifPixelType>* raster) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
            return false;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
                return false;
            }
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
                    return false;
                }
            }
        }
    } while (type != IMAGE_DESC_RECORD_TYPE && type != TERMINATE_RECORD_TYPE);
    if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) == GIF_ERROR) {
        return false;
    }
    const GifImageDesc& desc = gif->Image;
    // The image's own size is checked before its raster is made, like the screen's.
    if (!Plausible(desc.Width, desc.Height, bytesLeft)) {
        return false;
    }
    const size_t width = size_t(desc.Width);
    raster->assign(width * size_t(desc.Height), 0);
    static const int kStarts[] = {0, 4, 2, 1};
    static const int kSteps[] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? kStarts[pass] : 0;
        const int step = desc.Interlace ? kSteps[pass] : 1;
        for (int y = start; y < desc.Height; y += step) {
            if (DGifGetLine(gif, raster->data() + size_t(y) * width, desc.Width) == GIF_ERROR) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool ZoImageReaderGIF::ReadFileSupport(const std::string& ext) const { return ext == ".gif" || ext == ".GIF"; }

ZoPixelBuffer* ZoImageReaderGIF::ReadFile(ZoStream* stream) {
    const uint64_t bytesLeft = BytesLeft(stream);
    int error = 0;
    GifFileType* gif = DGifOpen(stream, GifReadData, &error);
    if (!gif) {
        return nullptr;
    }
    // Only the first image is read, record by record, so that nothing is allocated for a size that
    // was not checked first: neither the screen nor any image may claim more than the file holds.
    std::vector<GifPixelType> raster;
    ZoPixelBuffer* buffer = nullptr;
    if (Plausible(gif->SWidth, gif->SHeight, bytesLeft) && ReadFirstImage(gif, bytesLeft, &raster)) {
        const GifImageDesc& image = gif->Image;
        const ColorMapObject* map = image.ColorMap ? image.ColorMap : gif->SColorMap;
        const int imageLeft = image.Left;
        const int imageTop = image.Top;
        const int imageWidth = image.Width;
        const int imageHeight = image.Height;
        if (map && map->Colors && map->ColorCount > 0) {
            buffer = new ZoPixelBuffer(static_cast<uint32_t>(gif->SWidth), static_cast<uint32_t>(gif->SHeight),
                                       ZoPixelFormat::RGBA8888, 1, 1);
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
                    index = raster[static_cast<size_t>(iy) * imageWidth + ix];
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

bool ZoImageReaderGIF::ReadHead(ZoStream*, uint32_t&, uint32_t&, ZoPixelFormat&, uint32_t&, bool&) { return false; }
