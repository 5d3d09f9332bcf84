#include "AtomicFile.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SerialTaskQueue.h"

namespace {

bool MakeFolders(const std::string& folder, mode_t mode) {
    if (folder.empty()) return true;
    struct stat info;
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::string::size_type slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash), mode)) return false;
    return mkdir(folder.c_str(), mode) == 0 || (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

// Writes every byte, going on after short writes; false on the first failing write.
bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) return false;
        written += size_t(n);
    }
    return true;
}

// True when path is a regular file of exactly these bytes and permission bits.
bool HoldsAlready(const std::string& path, const std::string& bytes, mode_t mode) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & 07777) != (mode & 07777) || off_t(bytes.size()) != info.st_size) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string held(bytes.size(), '\0');
    size_t got = 0;
    while (got < held.size()) {
        const ssize_t n = read(fd, &held[got], held.size() - got);
        if (n <= 0) break;
        got += size_t(n);
    }
    char extra;
    const bool same = got == held.size() && read(fd, &extra, 1) == 0 && held == bytes;
    close(fd);
    return same;
}

struct QueuedWrite {
    std::string bytes;
    mode_t mode;
    mode_t folderMode;
    const char* owner;
    // Told the result, this write's and those of the writes it replaced.
    std::vector<std::function<void(bool)>> done;
};

// The background writer: one worker doing the writes in order. A path's write waiting to run takes
// the bytes of later writes to it. At exit (static destruction) the queue is done before the worker
// is joined.
struct BackgroundWrites {
    std::mutex lock;
    std::map<std::string, QueuedWrite> waiting;
    // The writes of each path queued and not yet done (begun or not), under lock; a path leaves when
    // its last is done, and finished is told.
    std::map<std::string, int> unfinished;
    std::condition_variable finished;
    SerialTaskQueue queue{"background writes"};

    static BackgroundWrites& Get() {
        static BackgroundWrites writes;
        return writes;
    }

    void Queue(const std::string& path, QueuedWrite write) {
        {
            std::lock_guard<std::mutex> guard(lock);
            auto found = waiting.find(path);
            if (found != waiting.end()) {
                std::vector<std::function<void(bool)>> done = std::move(found->second.done);
                found->second = std::move(write);
                found->second.done.insert(found->second.done.begin(), std::make_move_iterator(done.begin()),
                                          std::make_move_iterator(done.end()));
                return;
            }
            waiting.emplace(path, std::move(write));
            ++unfinished[path];
        }
        queue.async([this, path]() {
            QueuedWrite write;
            {
                std::lock_guard<std::mutex> guard(lock);
                auto found = waiting.find(path);
                write = std::move(found->second);
                waiting.erase(found);
            }
            const bool written = WriteFileAtomically(path, write.bytes, write.mode, write.folderMode);
            if (!written) std::fprintf(stderr, "%s: cannot write \"%s\"\n", write.owner, path.c_str());
            // Before the path counts as finished: whoever waits for it then sees the result.
            for (const std::function<void(bool)>& done : write.done) {
                if (done) done(written);
            }
            {
                std::lock_guard<std::mutex> guard(lock);
                auto count = unfinished.find(path);
                if (--count->second == 0) unfinished.erase(count);
            }
            finished.notify_all();
        });
    }

    void FinishTo(const std::string& path) {
        std::unique_lock<std::mutex> guard(lock);
        finished.wait(guard, [this, &path]() { return unfinished.count(path) == 0; });
    }
};

}  // namespace

bool ReadWholeFile(const std::string& path, std::string* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *bytes = all.str();
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, mode_t mode, mode_t folderMode) {
    const std::string::size_type slash = path.rfind('/');
    if (slash != std::string::npos && !MakeFolders(path.substr(0, slash), folderMode)) return false;
    // Stores rewrite unchanged files often (every start, for some); leaving those alone spares the
    // flush to disk, which can take milliseconds on a busy one.
    if (HoldsAlready(path, bytes, mode)) return true;
    const std::string temporary = path + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // The mode given to open is narrowed by the umask; the file gets exactly the asked bits.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void WriteFileAtomicallyInBackground(const std::string& path, std::string bytes, mode_t mode, mode_t folderMode,
                                     const char* owner, std::function<void(bool written)> done) {
    QueuedWrite write{std::move(bytes), mode, folderMode, owner, {}};
    if (done) write.done.push_back(std::move(done));
    BackgroundWrites::Get().Queue(path, std::move(write));
}

bool CanWriteFileAt(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    std::string folder = path;
    for (;;) {
        const std::string::size_type slash = folder.rfind('/');
        if (slash == std::string::npos)
            folder = ".";
        else
            folder.erase(slash == 0 ? 1 : slash);
        if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
        if (errno != ENOENT || folder == "/" || folder == ".") return false;
    }
}

void FinishBackgroundWrites() { BackgroundWrites::Get().queue.drain(); }

void FinishBackgroundWritesTo(const std::string& path) { BackgroundWrites::Get().FinishTo(path); }

bool AppendToFile(const std::string& path, const std::string& bytes, mode_t mode) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    return (close(fd) == 0) && ok;
}
