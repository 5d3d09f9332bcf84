// The update server program of the whole-game runs: its first line is its port, a version query
// gets the answer "no update", and it ends once its standard input closes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A query for version 1.0.0.0 with sequence 7, written out field by field as the client sends it.
const Bytes kQuery = {0x00, 0x00, 0x00, 0x34,                          // total length 52
                      0x43, 0x55, 0x00, 0x04, 0x00, 0x00,              // magic, protocol version 4, command 0
                      0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00,  // sequence 7, 0
                      0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 1.0.0.0 as a number
                      0x00, 0x18,                                      // body length 24
                      0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,  // 1, the value 0
                      0x00, 0x00, 0x00, 0x08, '1',  '.',  '0',  '.',  '0', '.', '0', 0x00, 0x00, 0x02, 0x01, 0x02};

std::uint32_t Word(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::uint16_t Half(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] << 8 | b[at + 1]); }

// Reads from fd until a whole reply (its length word) is there or 10 s have passed.
Bytes ReadReply(int fd) {
    Bytes in;
    for (int i = 0; i < 100 && (in.size() < 4 || in.size() < Word(in, 0)); ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        std::uint8_t buf[1024];
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.insert(in.end(), buf, buf + n);
    }
    return in;
}

TEST(FakeUpdateProgram, AnswersEveryQueryWithNoUpdateUntilItsInputCloses) {
    int out[2];
    int in[2];
    ASSERT_EQ(0, pipe(out));
    ASSERT_EQ(0, pipe(in));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], 1);
        dup2(in[0], 0);
        close(out[0]);
        close(out[1]);
        close(in[0]);
        close(in[1]);
        execl(VEYGAME_FAKEUPDATE, VEYGAME_FAKEUPDATE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(in[0]);
    FILE* lines = fdopen(out[0], "r");
    char line[64] = {};
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, lines));
    ASSERT_EQ(0, std::strncmp(line, "port ", 5)) << line;
    const int port = std::atoi(line + 5);
    ASSERT_GT(port, 0);

    for (int query = 0; query < 2; ++query) {
        SCOPED_TRACE(query);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(0, connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
        ASSERT_EQ(ssize_t(kQuery.size()), send(fd, kQuery.data(), kQuery.size(), MSG_NOSIGNAL));
        const Bytes reply = ReadReply(fd);
        close(fd);
        // Head: length, magic, version, command 1, the query's sequence, a word; then result 0, three
        // numbers and a text, "more" 0 and no packages.
        ASSERT_GE(reply.size(), 66u);
        EXPECT_EQ(reply.size(), Word(reply, 0));
        EXPECT_EQ(0x4355, Half(reply, 4));
        EXPECT_EQ(1, Half(reply, 8));
        EXPECT_EQ(7u, Word(reply, 10));
        EXPECT_EQ(0, Half(reply, 18)) << "result";
        const std::size_t text = 44;
        const std::size_t afterText = text + 4 + Word(reply, text);
        ASSERT_GE(reply.size(), afterText + 4);
        EXPECT_EQ(0, Half(reply, afterText)) << "more";
        EXPECT_EQ(0, Half(reply, afterText + 2)) << "package count";
    }

    close(in[1]);
    int status = 0;
    waitpid(child, &status, 0);
    fclose(lines);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

}  // namespace
