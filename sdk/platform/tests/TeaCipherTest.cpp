#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OpenApiCommon.h"
#include "TeaCipher.h"

namespace {

const char* kKey = "qorvqorvqorvqorv";

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    if (hex == "-") return out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain, const char* key) {
    std::vector<uint8_t> out(plain.size() + 17);
    int32_t length = -1;
    EXPECT_TRUE(tea_symmetry_encrypt2(plain.data(), int32_t(plain.size()), key, out.data(), &length));
    out.resize(size_t(length));
    return out;
}

}  // namespace

TEST(TeaCipher, EncipheredLengthsFollowThePad) {
    const struct {
        int32_t plain;
        int32_t cipher;
    } rows[] = {{0, 16}, {6, 16}, {7, 24}, {14, 24}, {15, 32}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.cipher, tea_symmetry_encrypt2_len(row.plain)) << row.plain;
        EXPECT_EQ(size_t(row.cipher), Encrypt(std::vector<uint8_t>(size_t(row.plain), 'x'), kKey).size()) << row.plain;
        EXPECT_EQ(row.cipher, KoBFindEncryptSize(row.plain));
    }
}

TEST(TeaCipher, TwoEnciphermentsDifferAndDecipherAlike) {
    const std::vector<uint8_t> plain = Bytes("{\"open_id\":\"abc\"}");
    const std::vector<uint8_t> a = Encrypt(plain, kKey);
    const std::vector<uint8_t> b = Encrypt(plain, kKey);
    EXPECT_NE(a, b);
    for (const std::vector<uint8_t>* cipher : {&a, &b}) {
        std::vector<uint8_t> out(64);
        int32_t length = int32_t(out.size());
        ASSERT_EQ(1, tea_symmetry_decrypt2(cipher->data(), int32_t(cipher->size()), kKey, out.data(), &length));
        out.resize(size_t(length));
        EXPECT_EQ(plain, out);
    }
}

TEST(TeaCipher, DecipherFailures) {
    const std::vector<uint8_t> plain = Bytes("twelve bytes");
    const std::vector<uint8_t> good = Encrypt(plain, kKey);
    const struct {
        const char* name;
        std::vector<uint8_t> cipher;
        const char* key;
        int32_t capacity;
    } rows[] = {
        {"8 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 8), kKey, 64},
        {"not a multiple of 8", std::vector<uint8_t>(good.begin(), good.end() - 3), kKey, 64},
        {"wrong key", good, "another-key-16by", 64},
        {"short key", good, "short", 64},
        {"small capacity", good, kKey, int32_t(plain.size()) - 1},
    };
    for (const auto& row : rows) {
        std::vector<uint8_t> out(64, 0xEE);
        int32_t length = row.capacity;
        EXPECT_EQ(0, tea_symmetry_decrypt2(row.cipher.data(), int32_t(row.cipher.size()), row.key, out.data(), &length))
            << row.name;
        if (std::string(row.name) == "small capacity") {
            EXPECT_EQ(0xEE, out[0]) << "nothing written before the capacity check";
        }
    }
    std::vector<uint8_t> out(64);
    int32_t length = 0;
    EXPECT_FALSE(tea_symmetry_encrypt2(plain.data(), int32_t(plain.size()), "fifteen-bytes!!", out.data(), &length));
    EXPECT_EQ(0, length);
}

TEST(TeaCipher, MatchesTheGoldenVectorsOfTheSeparatePythonCipher) {
    std::ifstream in(std::string(VEYGAME_TESTDATA_DIR) + "/nexo/tea_vectors.txt");
    ASSERT_TRUE(in);
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string keyHex, randomHex, plainHex, cipherHex;
        fields >> keyHex >> randomHex >> plainHex >> cipherHex;
        const std::vector<uint8_t> keyBytes = Hex(keyHex);
        const std::string key(keyBytes.begin(), keyBytes.end());
        const std::vector<uint8_t> random = Hex(randomHex);
        TeaSetRandomSource([&random](uint8_t* bytes, size_t count) {
            if (count > random.size()) return false;
            std::copy(random.begin(), random.begin() + long(count), bytes);
            return true;
        });
        const std::vector<uint8_t> plain = Hex(plainHex);
        EXPECT_EQ(Hex(cipherHex), Encrypt(plain, key.c_str())) << line;
        TeaSetRandomSource(TeaRandomSource());
        const std::vector<uint8_t> cipher = Hex(cipherHex);
        std::vector<uint8_t> out(cipher.size());
        int32_t length = int32_t(out.size());
        ASSERT_EQ(1, tea_symmetry_decrypt2(cipher.data(), int32_t(cipher.size()), key.c_str(), out.data(), &length));
        out.resize(size_t(length));
        EXPECT_EQ(plain, out) << line;
        ++checked;
    }
    EXPECT_EQ(5, checked);
}

TEST(TeaCipher, FixedKeyEntryPointsRefuseUntilTheirKeysAreSet) {
    const std::vector<uint8_t> plain = Bytes("report");
    std::vector<uint8_t> out(64);
    int32_t length = 99;
    EXPECT_FALSE(KoBEncryptNew(plain.data(), int32_t(plain.size()), out.data(), &length));
    EXPECT_EQ(0, length);
    EXPECT_FALSE(KoBEncryptForReport(plain.data(), int32_t(plain.size()), out.data(), &length));
    EXPECT_FALSE(KoB_symmetry_encrypt2(plain.data(), int32_t(plain.size()), out.data(), &length));
    TeaSetFixedKeys("short", "", "");
    EXPECT_FALSE(KoBEncryptNew(plain.data(), int32_t(plain.size()), out.data(), &length));

    TeaSetFixedKeys("fixed-key-one-16", "fixed-key-two-16", "fixed-key-three!");
    ASSERT_TRUE(KoBEncryptNew(plain.data(), int32_t(plain.size()), out.data(), &length));
    std::vector<uint8_t> back(64);
    int32_t backLength = int32_t(back.size());
    ASSERT_EQ(1, KoBDecryptNew(out.data(), length, back.data(), &backLength));
    EXPECT_EQ(plain, std::vector<uint8_t>(back.begin(), back.begin() + backLength));
    ASSERT_TRUE(KoB_symmetry_encrypt2(plain.data(), int32_t(plain.size()), out.data(), &length));
    backLength = int32_t(back.size());
    EXPECT_EQ(1, KoB_symmetry_decrypt2(out.data(), length, back.data(), &backLength));
    backLength = int32_t(back.size());
    EXPECT_EQ(1, tea_symmetry_decrypt2(out.data(), length, "fixed-key-three!", back.data(), &backLength));
}

TEST(TeaCipher, BodyCipherWrapperUsesTheBodyKeySetting) {
    EXPECT_EQ("qorvqorvqorvqorv", OpenApiCommon::BodyKey());
    std::vector<uint8_t> out;
    EXPECT_FALSE(OpenApiCommon::cryptData(std::vector<uint8_t>(), &out));
    EXPECT_FALSE(OpenApiCommon::cryptData(Bytes("x"), "", &out));
    ASSERT_TRUE(OpenApiCommon::cryptData(Bytes("hello"), &out));
    EXPECT_EQ(16u, out.size());
    // Replies are deciphered with the body key directly.
    std::vector<uint8_t> plain(out.size());
    int32_t length = int32_t(plain.size());
    ASSERT_EQ(1, tea_symmetry_decrypt2(out.data(), int32_t(out.size()), OpenApiCommon::BodyKey().c_str(), plain.data(),
                                       &length));
    plain.resize(size_t(length));
    EXPECT_EQ(Bytes("hello"), plain);
    EXPECT_FALSE(OpenApiCommon::SetBodyKey("too-short"));
    EXPECT_EQ("qorvqorvqorvqorv", OpenApiCommon::BodyKey());

    uint8_t word[4];
    uint32_t value = 0;
    EXPECT_EQ(word + 4, TSetLong(word, 0x01020304u));
    EXPECT_EQ(0x01, word[0]);
    EXPECT_EQ(word + 4, TGetLong(word, &value));
    EXPECT_EQ(0x01020304u, value);
}
