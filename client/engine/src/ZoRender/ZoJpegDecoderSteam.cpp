/*
 * Passes the JPEG decoder's reads on to the stream; a request for no bytes leaves *eof untouched.
 */
#include "ZoJpegDecoderSteam.h"

#include "ZoStream.h"

int ZoJpegDecoderSteam::read(uint8_t* buffer, int maxCount, bool* eof) {
    if (maxCount <= 0) {
        return 0;
    }
    const unsigned long n = mStream->Read(buffer, static_cast<unsigned long>(maxCount));
    if (n == 0) {
        *eof = true;
    }
    return static_cast<int>(n);
}
