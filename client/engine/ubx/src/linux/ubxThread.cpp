/*
 * Passes thread calls straight to pthreads and returns their error numbers unchanged; the pointer
 * form of create, which the reference form also goes through, answers EINVAL for a null thread or
 * function.
 */
#include "ubxThread.h"

#include <cerrno>

int ubxthread_create(ubxthread_t* thread, const ubxthread_attr_t* attributes, ubxthread_func function, void* argument) {
    if (thread == nullptr || function == nullptr) return EINVAL;
    return pthread_create(thread, attributes, function, argument);
}

int ubxthread_create(ubxthread_t& thread, const ubxthread_attr_t* attributes, ubxthread_func function, void* argument) {
    return ubxthread_create(&thread, attributes, function, argument);
}

int ubxthread_join(ubxthread_t thread, void** result) { return pthread_join(thread, result); }

int ubxthread_detach(ubxthread_t thread) { return pthread_detach(thread); }
