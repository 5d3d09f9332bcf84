#pragma once

// The folders the tests and benchmarks read (test data, resources, generated fixtures, peers) are
// found at run time, not compiled in: a test object then holds no checkout's path, and a fresh
// clone in another folder reuses the compiler cache. The build gives each such folder as a macro
// that expands to VEYGAME_RUNTIME_PATH(Source|Build, "path below that root") (cmake/VeyGame.cmake,
// veygame_runtime_paths); this header is in every test's precompiled header and is included
// ahead of the sources of the other targets that use those macros.
//
// The roots: VEYGAME_SOURCE_DIR and VEYGAME_BUILD_DIR when set; otherwise the build folder is the
// nearest folder above the running executable that holds CMakeCache.txt, and the checkout is the
// one that cache names. A test run by hand from its build folder therefore needs nothing set.

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <unistd.h>

namespace VeyGameTest {

// A path found at run time that stands where a string literal stood: it joins with literals and
// strings on either side ("cp '" DIR "/x'" becomes "cp '" + dir + "/x'"), and converts to a C
// string that stays valid until the process ends (kept in a table, so a caller may hold it).
class RuntimePath : public std::string {
public:
    explicit RuntimePath(std::string text) : std::string(std::move(text)) {}

    operator const char*() const {
        static std::mutex lock;
        static std::set<std::string> kept;
        const std::lock_guard<std::mutex> guard(lock);
        return kept.insert(*this).first->c_str();
    }
};

inline RuntimePath operator+(const char* left, const RuntimePath& right) {
    return RuntimePath(left + static_cast<const std::string&>(right));
}
inline RuntimePath operator+(const RuntimePath& left, const char* right) {
    return RuntimePath(static_cast<const std::string&>(left) + right);
}
inline RuntimePath operator+(const RuntimePath& left, const std::string& right) {
    return RuntimePath(static_cast<const std::string&>(left) + right);
}
inline RuntimePath operator+(const std::string& left, const RuntimePath& right) {
    return RuntimePath(left + static_cast<const std::string&>(right));
}
// Taken before the standard library's own overloads for a temporary string on either side.
inline RuntimePath operator+(std::string&& left, const RuntimePath& right) {
    return RuntimePath(std::move(left) + static_cast<const std::string&>(right));
}
inline RuntimePath operator+(const RuntimePath& left, std::string&& right) {
    return RuntimePath(static_cast<const std::string&>(left) + right);
}
inline RuntimePath operator+(const RuntimePath& left, const RuntimePath& right) {
    return RuntimePath(static_cast<const std::string&>(left) + static_cast<const std::string&>(right));
}

enum class Root { Source, Build };

namespace Detail {

[[noreturn]] inline void Fail(const std::string& why) {
    std::fprintf(stderr,
                 "VeyGame tests: %s. Run the program from its build folder, or set VEYGAME_BUILD_DIR (the build "
                 "folder) and VEYGAME_SOURCE_DIR (the checkout).\n",
                 why.c_str());
    std::abort();
}

inline std::string Parent(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The nearest folder above the running executable that holds CMakeCache.txt.
inline std::string BuildFolderAboveProgram() {
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof(program) - 1);
    if (length <= 0) Fail("cannot read the running program's path");
    std::string folder = Parent(std::string(program, static_cast<std::size_t>(length)));
    for (;;) {
        if (access((folder + "/CMakeCache.txt").c_str(), R_OK) == 0) return folder;
        if (folder == "/") Fail("no build folder (CMakeCache.txt) above " + std::string(program, length));
        folder = Parent(folder);
    }
}

// The checkout a build folder was configured from, as its CMakeCache.txt names it.
inline std::string CheckoutOfBuild(const std::string& build) {
    static const std::string kKey = "VeyGame_SOURCE_DIR:STATIC=";
    std::ifstream cache(build + "/CMakeCache.txt");
    std::string line;
    while (std::getline(cache, line)) {
        if (line.compare(0, kKey.size(), kKey) == 0) return line.substr(kKey.size());
    }
    Fail(build + "/CMakeCache.txt names no VeyGame checkout");
}

struct Roots {
    std::string source;
    std::string build;
};

inline Roots FindRoots() {
    Roots roots;
    const char* build = std::getenv("VEYGAME_BUILD_DIR");
    const char* source = std::getenv("VEYGAME_SOURCE_DIR");
    roots.build = build != nullptr && *build != '\0' ? std::string(build) : BuildFolderAboveProgram();
    roots.source = source != nullptr && *source != '\0' ? std::string(source) : CheckoutOfBuild(roots.build);
    return roots;
}

}  // namespace Detail

// The absolute path of `relative` below the checkout or the build folder ("" is the root itself).
inline RuntimePath Under(Root root, const char* relative) {
    static const Detail::Roots roots = Detail::FindRoots();
    const std::string& base = root == Root::Source ? roots.source : roots.build;
    return RuntimePath(*relative == '\0' ? base : base + "/" + relative);
}

}  // namespace VeyGameTest

// Unparenthesised on purpose: the empty literals let the macro join with adjacent literals.
#define VEYGAME_RUNTIME_PATH(root, relative) "" + ::VeyGameTest::Under(::VeyGameTest::Root::root, relative) + ""
