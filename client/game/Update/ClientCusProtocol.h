#pragma once

#include <cstdint>

// The binary protocol of the update server (package magic 0x4355, big-endian): version texts of
// four dotted parts as 64-bit numbers, the version query and the decoding of its reply.

// The most packages one reply may carry.
constexpr int kCusMaxPackages = 10;
// Length of the query's fixed words around the version text (the query is this + text + NUL).
constexpr int kCusQueryFixedLen = 44;
// The room of a query buffer; a version text that does not fit is refused.
constexpr int kCusQueryBufLen = 256;

// One offered package; texts are NUL-terminated and never longer than their room.
struct tagUpdatePackage {
    std::uint64_t version = 0;  // resource version the package brings the client to
    char fileName[128] = {};
    std::uint32_t size = 0;  // bytes of the package
    char md5[128] = {};      // 32 hexadecimal digits
    std::uint16_t updateMode = 0;
    std::uint16_t packageKind = 0;  // 1 application package, 2 for the log-in flow, else resource
    char url[512] = {};
};

// One decoded reply.
struct tagCusPkg {
    std::uint16_t result = 0;  // 0: packages follow
    std::uint16_t more = 0;    // not 0: a further query finds more packages
    std::uint16_t count = 0;
    tagUpdatePackage packages[kCusMaxPackages];
};

// Result codes of client_cus_process_msg below 0.
enum CusDecodeError {
    kCusErrLength = -1,  // the length word is not the received length
    kCusErrShort = -2,   // a field reaches past the received bytes
    kCusErrText = -3,    // a text is longer than its room, empty, or not NUL-terminated
    kCusErrCount = -4,   // more packages than kCusMaxPackages
    kCusErrArgs = -5,    // null pointers
};

// out := a.b.c.d as a·2^48 + b·2^32 + c·2^16 + d. 0 on success (the empty text gives 0); -1 for a
// part of 131072 or more, a negative or non-decimal part; -2 for a fifth part; -3 for fewer than four.
int client_cus_version_aton(const char* text, std::uint64_t* out);
// text := the four 16-bit groups as "a.b.c.d" (at least 24 bytes of room); -1 for a null text.
int cus_version_ntoa(std::uint64_t version, char* text);
// Writes the version query into out (kCusQueryBufLen bytes of room) and returns its length
// (45 + length of the version text), or -1 when the text does not convert or does not fit.
int client_cus_make_reqmsg(const char* version, int value, char* out);
// Decodes a reply of len bytes into pkg. 0 on success, the server's result when it is not 0, or a
// CusDecodeError. Nothing is copied past a field of pkg.
int client_cus_process_msg(tagCusPkg* pkg, const char* data, int len);
