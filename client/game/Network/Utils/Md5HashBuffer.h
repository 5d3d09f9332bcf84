#pragma once

// digest := the 16-byte MD5 digest of len bytes at data; false (digest zeroed) when the crypto
// library fails.
bool Md5HashBuffer(unsigned char* digest, const void* data, unsigned len);
