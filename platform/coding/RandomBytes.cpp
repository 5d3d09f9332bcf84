/*
 * Loops over getrandom, because a call may deliver fewer bytes than asked or be interrupted by a
 * signal.
 */
#include "RandomBytes.h"

#include <cerrno>

#include <sys/random.h>

namespace SystemRandom {

bool Fill(uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t got = getrandom(bytes, count, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += got;
        count -= size_t(got);
    }
    return true;
}

}  // namespace SystemRandom
