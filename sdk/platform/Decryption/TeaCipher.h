#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The platform server's body cipher: 16-round TEA on 8-byte blocks (two big-endian words) in a
// chained mode. A plain text of n bytes becomes a frame of one header byte (low three bits = pad
// count), pad random bytes, two random salt bytes, the n bytes and seven zero bytes, enciphered to
// (n + 10) rounded up to a multiple of 8 bytes. Keys are texts of at least 16 bytes, of which the
// first 16 are used; shorter keys are refused. Buffers belong to the caller.

// One block each way; key points to 16 bytes.
void TeaEncryptECB(const uint8_t* in, const uint8_t* key, uint8_t* out);
void TeaDecryptECB(const uint8_t* in, const uint8_t* key, uint8_t* out);

// The enciphered length for a plain length.
int32_t tea_symmetry_encrypt2_len(int32_t plainLength);

// Enciphers plainLength bytes into out, which must hold plainLength + 17 bytes, and sets *outLength.
// Returns false (with *outLength 0) for a key shorter than 16 bytes, a negative length or a failed
// random source.
bool tea_symmetry_encrypt2(const uint8_t* plain, int32_t plainLength, const char* key, uint8_t* out,
                           int32_t* outLength);
// Deciphers; *plainLength holds the capacity of out on entry and the plain length on success.
// Returns 1 on success and 0 on failure (a bad length, a short key, a capacity below the plain
// length, or a frame whose zero tail is not zero, as a wrong key gives).
int tea_symmetry_decrypt2(const uint8_t* cipher, int32_t cipherLength, const char* key, uint8_t* out,
                          int32_t* plainLength);

// Big-endian 32-bit writes and reads; each returns the buffer advanced by 4.
uint8_t* TSetLong(uint8_t* buffer, uint32_t value);
const uint8_t* TGetLong(const uint8_t* buffer, uint32_t* value);

// The further entry points of the unit, with the caller's key or one of three fixed keys. The fixed
// keys are settings without a built-in value: until TeaSetFixedKeys gives them, their entry points
// refuse to run (false, or 0 for the deciphers, with nothing written).
bool KoBEncryptNewWithKey(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength, const char* key);
bool KoBEncryptNew(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength);
bool KoBEncryptForReport(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength);
// Deciphers without testing the zero tail.
int KoBDecryptNewWithKey(const uint8_t* cipher, int32_t cipherLength, uint8_t* out, int32_t* plainLength,
                         const char* key);
int KoBDecryptNew(const uint8_t* cipher, int32_t cipherLength, uint8_t* out, int32_t* plainLength);
int32_t KoBFindEncryptSize(int32_t plainLength);
bool KoB_symmetry_encrypt2(const uint8_t* plain, int32_t plainLength, uint8_t* out, int32_t* outLength);
int KoB_symmetry_decrypt2(const uint8_t* cipher, int32_t cipherLength, uint8_t* out, int32_t* plainLength);

// Sets the three fixed keys: of KoBEncryptNew and KoBDecryptNew, of KoBEncryptForReport, and of the
// KoB_symmetry pair. An empty text leaves that key unset.
void TeaSetFixedKeys(const std::string& newKey, const std::string& reportKey, const std::string& symmetryKey);

// Fills bytes with random values; false when the source failed. By default the cryptographic
// generator; tests install fixed bytes (an empty function restores the default).
using TeaRandomSource = std::function<bool(uint8_t* bytes, size_t count)>;
void TeaSetRandomSource(const TeaRandomSource& source);
