#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "XpkBuf.h"
#include "XpkError.h"

namespace LogicTest {

// A record packed by the codec at the client's protocol version, as the server would send it.
template <typename Record>
std::vector<unsigned char> Encode(const Record& record) {
    std::vector<unsigned char> bytes(Record::kMaxPackedSize);
    PkgCS::XpkWriteBuf buf(reinterpret_cast<char*>(bytes.data()), bytes.size());
    EXPECT_EQ(PkgCS::kXpkOk, record.pack(buf, PkgCS::kProtocolVersion));
    bytes.resize(buf.position);
    return bytes;
}

// A constructed record on the heap: several notifications are too large for the stack.
template <typename Record>
std::unique_ptr<Record> Make() {
    auto record = std::make_unique<Record>();
    record->construct();
    return record;
}

template <std::size_t N>
void Copy(char (&to)[N], const char* text) {
    std::strncpy(to, text, N - 1);
    to[N - 1] = '\0';
}

}  // namespace LogicTest
