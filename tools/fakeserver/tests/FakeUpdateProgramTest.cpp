// The update server program of the whole-game runs: its first line is its port, a version query
// gets the answer "no update", or the package or the application it offers, and it ends once its
// standard input closes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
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

// Big-endian, as the protocol writes its numbers: 00 00 00 34 at the head of kQuery reads as 52.
// Each byte is widened to 32 unsigned bits before its shift, since a byte of 0x80 or more shifted
// by 24 would not fit a signed int. Nothing is bounds-checked here, so at + 4 must not exceed the
// size.
std::uint32_t Word(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The two-byte counterpart of Word, with the same precondition for two bytes: 43 55 reads as
// 0x4355.
std::uint16_t Half(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] << 8 | b[at + 1]); }

// Reads from fd until a whole reply (its length word) is there or 10 s have passed.
Bytes ReadReply(int fd) {
    Bytes in;
    // The size test comes first, so Word reads the length only once its four bytes are there. A
    // round is used up whether it brings bytes or not, and 100 rounds of at most 100 ms each give
    // the 10 s.
    for (int i = 0; i < 100 && (in.size() < 4 || in.size() < Word(in, 0)); ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        std::uint8_t buf[1024];
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        // A hang-up or an error returns what has arrived so far, possibly nothing, so callers
        // check the size before they read fields.
        if (n <= 0) break;
        // Bytes beyond the announced length are kept too, which is why the tests compare the
        // reply's size with its length word for equality.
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
        // The child writes its standard output into out and reads its standard input from in. It
        // must also drop its copy of in[1]: while any process holds that write end, its input
        // would never reach end of file.
        dup2(out[1], 1);
        dup2(in[0], 0);
        close(out[0]);
        close(out[1]);
        close(in[0]);
        close(in[1]);
        execl(VEYGAME_FAKEUPDATE, VEYGAME_FAKEUPDATE, static_cast<char*>(nullptr));
        // Reached only when the exec failed. _exit leaves without flushing the stdio buffers
        // copied from the test process, and 127 can't pass for the expected 0.
        _exit(127);
    }
    // With the parent's copy of the write end gone, a child that dies early makes fgets return
    // null instead of blocking forever.
    close(out[1]);
    close(in[0]);
    FILE* lines = fdopen(out[0], "r");
    char line[64] = {};
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, lines));
    ASSERT_EQ(0, std::strncmp(line, "port ", 5)) << line;
    // atoi yields 0 for text that is no number, which the next check turns into a failure.
    const int port = std::atoi(line + 5);
    ASSERT_GT(port, 0);

    // The second round, on a new connection, shows that the program goes on serving after its
    // first answer.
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
        // The result's two bytes start at 18 and the three numbers take 8 bytes each: 18 + 2 + 24
        // = 44.
        const std::size_t text = 44;
        // The text is a length word followed by that many bytes, so a text of 14 bytes ends at 44
        // + 4 + 14 = 62 and the two halves after it need 66 bytes in all.
        const std::size_t afterText = text + 4 + Word(reply, text);
        ASSERT_GE(reply.size(), afterText + 4);
        EXPECT_EQ(0, Half(reply, afterText)) << "more";
        EXPECT_EQ(0, Half(reply, afterText + 2)) << "package count";
    }

    // This is the last write end of the child's input, so closing it gives the child its end of
    // file. It has to come before waitpid, which would otherwise wait for a program still waiting
    // for its input.
    close(in[1]);
    int status = 0;
    waitpid(child, &status, 0);
    fclose(lines);
    // The exit status has a meaning only if the program ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

// The program started with its options: its port, the pipe that keeps it running, its id.
struct Program {
    // The defaults mark what was never acquired, so the destructor passes over it. In particular
    // waitpid must not be given -1, which would wait for any child of the test.
    pid_t child = -1;
    int input = -1;
    int port = 0;
    FILE* lines = nullptr;

    bool Start(const std::vector<std::string>& options) {
        int out[2];
        int in[2];
        if (pipe(out) != 0 || pipe(in) != 0) return false;
        child = fork();
        if (child < 0) return false;
        if (child == 0) {
            dup2(out[1], 1);
            dup2(in[0], 0);
            close(out[0]);
            close(out[1]);
            close(in[0]);
            close(in[1]);
            // execv takes an array of non-const pointers ended by a null one, though it does not
            // change the strings.
            std::vector<char*> argv{const_cast<char*>(VEYGAME_FAKEUPDATE)};
            for (const std::string& option : options) argv.push_back(const_cast<char*>(option.c_str()));
            argv.push_back(nullptr);
            execv(VEYGAME_FAKEUPDATE, argv.data());
            _exit(127);
        }
        close(out[1]);
        close(in[0]);
        // Stored before the port line is read, so that after a failed start the destructor can
        // still end the child and reap it.
        input = in[1];
        lines = fdopen(out[0], "r");
        char line[64] = {};
        if (lines == nullptr || std::fgets(line, sizeof line, lines) == nullptr ||
            std::strncmp(line, "port ", 5) != 0) {
            return false;
        }
        port = std::atoi(line + 5);
        return port > 0;
    }
    ~Program() {
        // Order matters: the closed input tells the program to end, then it is reaped, and its
        // output pipe stays open until it is gone.
        if (input >= 0) close(input);
        if (child > 0) waitpid(child, nullptr, 0);
        if (lines != nullptr) fclose(lines);
    }
};

int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // A socket that could not connect is closed here, so the caller owns a descriptor only
        // when the result is not negative.
        close(fd);
        return -1;
    }
    return fd;
}

// The peer's whole reply to the query sent on a connection of its own; empty when it could not be had.
Bytes QueryReply(int port) {
    const int fd = Connect(port);
    if (fd < 0) return {};
    const bool sent = send(fd, kQuery.data(), kQuery.size(), MSG_NOSIGNAL) == ssize_t(kQuery.size());
    // A query that was not sent whole is not waited on.
    const Bytes reply = sent ? ReadReply(fd) : Bytes();
    close(fd);
    return reply;
}

// Everything the peer sends until it hangs up (at most 10 s).
std::string ReadAll(int fd) {
    std::string in;
    for (int i = 0; i < 100; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[1024];
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        // The hang-up ends the reading, not the announced Content-Length, so a body cut short is
        // returned as far as it came.
        if (n <= 0) break;
        in.append(buf, static_cast<std::size_t>(n));
    }
    return in;
}

// Moves *at past the text, so successive calls walk through a reply: "resources.zip" with its NUL
// has length 14 and moves it by 18. The emptiness test below keeps back() off an empty string.
std::string TextAt(const Bytes& b, std::size_t* at) {
    const std::uint32_t length = Word(b, *at);
    const std::string text(b.begin() + static_cast<long>(*at + 4), b.begin() + static_cast<long>(*at + 4 + length));
    *at += 4 + length;
    // Written with its NUL.
    return text.empty() || text.back() != '\0' ? text : text.substr(0, text.size() - 1);
}

TEST(FakeUpdateProgram, AnOfferedPackageIsDownloadedWholeCorruptOrCut) {
    char folder[] = "/tmp/veygame-offer-XXXXXX";
    // mkdtemp writes the chosen name over the X's, hence an array and not a literal.
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string package = std::string(folder) + "/resources.zip";
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += char('a' + i % 26);
    // The temporary stream is flushed and closed at the end of this statement, before the program
    // is started on the file.
    std::ofstream(package, std::ios::binary) << bytes;
    const struct {
        const char* option;
        std::size_t received;  // of the body
        bool same;
    } rows[] = {{nullptr, 300, true}, {"--corrupt", 300, false}, {"--cut", 150, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option != nullptr ? row.option : "whole");
        Program program;
        std::vector<std::string> options{"--offer", package};
        if (row.option != nullptr) options.push_back(row.option);
        ASSERT_TRUE(program.Start(options));
        const Bytes reply = QueryReply(program.port);
        ASSERT_GE(reply.size(), 4u);
        ASSERT_EQ(reply.size(), Word(reply, 0));
        std::size_t at = 44;
        TextAt(reply, &at);
        EXPECT_EQ(0, Half(reply, at)) << "more";
        ASSERT_EQ(1, Half(reply, at + 2)) << "package count";
        at += 4;
        EXPECT_EQ(0x0001000000010000ull, std::uint64_t(Word(reply, at)) << 32 | Word(reply, at + 4)) << "1.0.1.0";
        at += 8;
        EXPECT_EQ("resources.zip", TextAt(reply, &at));
        TextAt(reply, &at);
        EXPECT_EQ(300u, Word(reply, at));
        at += 4;
        // The MD5 of the 300 letters a to z over and over.
        EXPECT_EQ("f59d9a8abe624f782587543711e3a8a1", TextAt(reply, &at));
        EXPECT_EQ(1, Half(reply, at)) << "mode: the player's to take";
        EXPECT_EQ(0, Half(reply, at + 2)) << "kind: resources";
        at += 4;
        const std::string url = TextAt(reply, &at);
        const std::string prefix = "http://127.0.0.1:";
        ASSERT_EQ(0u, url.find(prefix)) << url;
        // atoi stops at the first character after the port's digits.
        const int http = Connect(std::atoi(url.c_str() + prefix.size()));
        ASSERT_GE(http, 0);
        const std::string get = "GET /resources.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ASSERT_EQ(ssize_t(get.size()), send(http, get.data(), get.size(), MSG_NOSIGNAL));
        const std::string answer = ReadAll(http);
        close(http);
        const std::string::size_type body = answer.find("\r\n\r\n");
        ASSERT_NE(std::string::npos, body);
        EXPECT_NE(std::string::npos, answer.find("Content-Length: 300\r\n")) << "announced whole";
        const std::string received = answer.substr(body + 4);
        EXPECT_EQ(row.received, received.size());
        // Compared over the received length: the 150 bytes of a cut body match the file's
        // beginning, while a corrupt body has all 300 but differs.
        EXPECT_EQ(row.same, received == bytes.substr(0, received.size()));
    }
    // rmdir removes only an empty folder, so the package goes first.
    std::remove(package.c_str());
    rmdir(folder);
}

TEST(FakeUpdateProgram, AnOfferedApplicationIsAnnouncedWithTheStoresAddress) {
    Program program;
    ASSERT_TRUE(program.Start({"--application", "https://store.local/app/veygame"}));
    const Bytes reply = QueryReply(program.port);
    ASSERT_GE(reply.size(), 4u);
    ASSERT_EQ(reply.size(), Word(reply, 0));
    std::size_t at = 44;
    TextAt(reply, &at);
    ASSERT_EQ(1, Half(reply, at + 2)) << "package count";
    at += 4;
    EXPECT_EQ(0x0001000000010000ull, std::uint64_t(Word(reply, at)) << 32 | Word(reply, at + 4)) << "1.0.1.0";
    at += 8;
    EXPECT_EQ("https://store.local/app/veygame", TextAt(reply, &at)) << "the file name is the address";
    TextAt(reply, &at);
    // Steps over the size word, whose value is not checked here; the texts before and after it are
    // skipped likewise.
    at += 4;
    TextAt(reply, &at);
    EXPECT_EQ(1, Half(reply, at + 2)) << "kind: the application";
}

TEST(FakeUpdateProgram, AnApplicationAndAPackageTogetherAreRefused) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Keeps whatever the program prints out of the test's own output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(VEYGAME_FAKEUPDATE, VEYGAME_FAKEUPDATE, "--application", "https://store.local/app/veygame", "--offer",
              "/dev/null", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // 2 is the program's own refusal, distinct from the 127 of a failed exec.
    EXPECT_EQ(2, WEXITSTATUS(status));
}

}  // namespace
