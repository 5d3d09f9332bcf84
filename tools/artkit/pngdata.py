"""The header and the inflated image data of a PNG, for checks that look at how its rows are stored
or what colours they hold (no decoding of filtered rows here)."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def header_and_rows(data):
    """(width, height, bit depth, colour type, interlace) and the inflated IDAT bytes of PNG data:
    each row is its filter type byte, then its filtered bytes."""
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            header = (width, height, depth, colour, interlace)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if header is None:
        raise ValueError("a PNG without its header")
    return header, zlib.decompress(idat)
