#!/usr/bin/env python3
"""The platform server's body cipher in Python, written apart from the client's C++ so that the two
check each other: 16-round TEA on big-endian 8-byte blocks in the chained mode with a random
header, two salt bytes and a seven-byte zero tail.

  nexo_tea.py vectors OUT      writes the golden vectors the client's tests read
  (import) encrypt(plain, key, rand) / decrypt(cipher, key)   for the test peers
"""
import struct
import sys

DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def _key_words(key):
    if len(key) < 16:
        raise ValueError("keys are at least 16 bytes")
    return struct.unpack(">4I", key[:16])


def block_encrypt(block, key):
    y, z = struct.unpack(">2I", block)
    k0, k1, k2, k3 = _key_words(key)
    total = 0
    for _ in range(16):
        total = (total + DELTA) & MASK
        y = (y + ((((z << 4) & MASK) + k0) ^ ((z + total) & MASK) ^ ((z >> 5) + k1))) & MASK
        z = (z + ((((y << 4) & MASK) + k2) ^ ((y + total) & MASK) ^ ((y >> 5) + k3))) & MASK
    return struct.pack(">2I", y, z)


def block_decrypt(block, key):
    y, z = struct.unpack(">2I", block)
    k0, k1, k2, k3 = _key_words(key)
    total = (DELTA * 16) & MASK
    for _ in range(16):
        z = (z - ((((y << 4) & MASK) + k2) ^ ((y + total) & MASK) ^ ((y >> 5) + k3))) & MASK
        y = (y - ((((z << 4) & MASK) + k0) ^ ((z + total) & MASK) ^ ((z >> 5) + k1))) & MASK
        total = (total - DELTA) & MASK
    return struct.pack(">2I", y, z)


def _xor(a, b):
    return bytes(x ^ y for x, y in zip(a, b))


def pad_count(n):
    return (8 - (n + 10) % 8) % 8


def encrypt(plain, key, rand):
    """rand holds pad + 3 bytes: the header's random bits, then pad and salt bytes."""
    pad = pad_count(len(plain))
    if len(rand) < pad + 3:
        raise ValueError("need %d random bytes" % (pad + 3))
    frame = bytes([(rand[0] & 0xF8) | pad]) + bytes(rand[1:pad + 3]) + plain + bytes(7)
    prev_cipher = bytes(8)
    prev_mixed = bytes(8)
    out = b""
    for at in range(0, len(frame), 8):
        mixed = _xor(frame[at:at + 8], prev_cipher)
        block = _xor(block_encrypt(mixed, key), prev_mixed)
        out += block
        prev_mixed, prev_cipher = mixed, block
    return out


def decrypt(cipher, key):
    """The plain bytes, or None when the cipher text does not decipher."""
    if len(cipher) < 16 or len(cipher) % 8:
        return None
    prev_cipher = bytes(8)
    prev_mixed = bytes(8)
    frame = b""
    for at in range(0, len(cipher), 8):
        block = cipher[at:at + 8]
        mixed = block_decrypt(_xor(block, prev_mixed), key)
        frame += _xor(mixed, prev_cipher)
        prev_mixed, prev_cipher = mixed, block
    pad = frame[0] & 7
    length = len(cipher) - pad - 10
    if length < 0:
        return None
    start = 1 + pad + 2
    if frame[start + length:] != bytes(7):
        return None
    return frame[start:start + length]


VECTORS = [
    # (key, plain, random bytes)
    (b"qorvqorvqorvqorv", b"", bytes(range(0x10, 0x19))),
    (b"qorvqorvqorvqorv", b"abcdef", bytes([0xA7, 0x01, 0x02])),
    (b"qorvqorvqorvqorv", b"abcdefg", bytes(range(0x30, 0x3A))),
    (b"qorvqorvqorvqorv", b'{"openid":"o1","accessToken":"t"}', bytes(range(0x40, 0x4A))),
    (b"0123456789abcdefEXTRA", bytes(range(0, 40)), bytes(range(0xF0, 0xFA))),
]


def write_vectors(path):
    with open(path, "w") as out:
        out.write("# key(hex) random(hex) plain(hex) cipher(hex); made by tools/nexotea/nexo_tea.py\n")
        for key, plain, rand in VECTORS:
            rand = rand[:pad_count(len(plain)) + 3]
            cipher = encrypt(plain, key, rand)
            assert decrypt(cipher, key) == plain
            out.write("%s %s %s %s\n" % (key.hex(), rand.hex(), plain.hex() or "-", cipher.hex()))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "vectors":
        write_vectors(sys.argv[2])
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)
