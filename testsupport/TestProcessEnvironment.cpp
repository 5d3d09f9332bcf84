// Linked into every test program: settings of the test process, made before main runs.
#include <cstdlib>

namespace {

// The software rasteriser draws on the calling thread: ctest runs as many tests at once as there
// are cores, and a rasteriser thread per core in every one of them would only crowd them. A value
// set from outside is kept.
const bool kRasteriserThreads = [] {
    setenv("LP_NUM_THREADS", "0", 0);
    return true;
}();

}  // namespace
