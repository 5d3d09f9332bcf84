#include "KoApiLog.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

char gLastPathComponent[64];
FILE* gLogFile = nullptr;

std::string Timestamp() {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d:%.2d:%.2d:%.2d:%.3d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 1000));
    return text;
}

FILE* OpenOwnerOnly(const std::string& path, const char* mode, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, mode);
    if (!file) close(fd);
    return file;
}

// Keeps the last part of a log that has grown past its limit.
void CutLog(const std::string& path, const std::string& tempPath) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || info.st_size <= kKoApiLogLimit) return;
    unlink(tempPath.c_str());
    FILE* temp = OpenOwnerOnly(tempPath, "w", O_WRONLY | O_CREAT | O_TRUNC);
    FILE* log = std::fopen(path.c_str(), "rb");
    if (!temp || !log) {
        if (temp) std::fclose(temp);
        if (log) std::fclose(log);
        return;
    }
    std::fseek(log, static_cast<long>(info.st_size) - kKoApiLogKept, SEEK_SET);
    char buffer[16384];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, log)) > 0) std::fwrite(buffer, 1, read, temp);
    std::fclose(temp);
    std::fclose(log);
    if (unlink(path.c_str()) != 0) {
        unlink(tempPath.c_str());
        return;
    }
    rename(tempPath.c_str(), path.c_str());
}

bool OpenLog() {
    if (gLogFile) return true;
    char folder[1024];
    if (ubxGetAppDirectory("/Documents", nullptr, folder, sizeof folder) != 0) return false;
    ubxCreateDirectories(folder);
    const std::string path = std::string(folder) + "/KoApi.log";
    CutLog(path, std::string(folder) + "/KoApiTemp.log");
    gLogFile = OpenOwnerOnly(path, "a+", O_RDWR | O_CREAT | O_APPEND);
    if (!gLogFile) return false;
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char when[64];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::fprintf(gLogFile, "\n\n\n\n\n********** BEGIN LOG ON %s **********\n", when);
    std::fflush(gLogFile);
    return true;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

}  // namespace

size_t KoApiGetLastPathComponent(const char* path) {
    gLastPathComponent[0] = '\0';
    if (!path || !*path) return 0;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const size_t length = std::strlen(name);
    std::snprintf(gLastPathComponent, sizeof gLastPathComponent, "%s", name);
    return length;
}

const char* KoApiLastPathComponent() { return gLastPathComponent; }

void KoApiLog(const char* file, int line, const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0) std::vsnprintf(&message[0], message.size() + 1, format, args);
    va_end(args);
    message = KoLogMask::Mask(message);

    std::string where;
    if (KoApiGetLastPathComponent(file) > 0) {
        char text[96];
        std::snprintf(text, sizeof text, "%s:%d ", KoApiLastPathComponent(), line);
        where = text;
    }
    const std::string stamp = Timestamp();
    ubxLog("%s -KoAPI- %s%s", stamp.c_str(), where.c_str(), message.c_str());
    if (!OpenLog()) return;
    std::fprintf(gLogFile, "%s-KoAPI- %s%s\n", stamp.c_str(), where.c_str(), message.c_str());
    std::fflush(gLogFile);
}

void KoApiLogCloseForTests() {
    if (gLogFile) std::fclose(gLogFile);
    gLogFile = nullptr;
}

namespace KoLogMask {

std::string Mask(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        std::string name = text.substr(i, end - i);
        out += name;
        i = end;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.find("token") == std::string::npos && name.find("skey") == std::string::npos) continue;
        // Separator: optional quote and spaces, then "=" or ":", then spaces and an optional quote.
        size_t j = i;
        if (j < text.size() && text[j] == '"') ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || (text[j] != '=' && text[j] != ':')) continue;
        ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j < text.size() && text[j] == '"') ++j;
        size_t value = j;
        while (value < text.size() && !std::strchr("&;,\"#' \r\n}", text[value])) ++value;
        if (value == j) continue;
        out += text.substr(i, j - i) + "***";
        i = value;
    }
    return out;
}

std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace KoLogMask
