#pragma once

// What the benchmarks that run the program as a whole process read of it under /proc.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <dirent.h>
#include <sys/types.h>

namespace BenchProcess {

// The whole of a file, or "" when it does not open.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One value in kB of a process's status text (/proc/<pid>/status: "VmHWM:", "VmRSS:", ...); -1
// when absent.
inline long StatusKb(const std::string& status, const char* key) {
    const std::size_t at = status.find(key);
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + std::char_traits<char>::length(key));
}

// The threads of the process that the software rasteriser runs ("llvmpipe-<n>").
inline int RasteriserThreads(pid_t program) {
    int threads = 0;
    const std::string tasks = "/proc/" + std::to_string(program) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            if (ReadAll(tasks + "/" + entry->d_name + "/comm").compare(0, 8, "llvmpipe") == 0) ++threads;
        }
        closedir(dir);
    }
    return threads;
}

}  // namespace BenchProcess
