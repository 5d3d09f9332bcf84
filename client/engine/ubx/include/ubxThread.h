#pragma once

#include <pthread.h>

// Threads of the engine are POSIX threads; these names keep the engine's code off the OS headers.
using ubxthread_t = pthread_t;
using ubxthread_attr_t = pthread_attr_t;
using ubxthread_func = void* (*)(void*);

// Starts function(argument) on a new thread and stores its id in thread. attributes may be null for
// the defaults. Returns 0 on success or the error number of the failed start (thread is then unset).
int ubxthread_create(ubxthread_t* thread, const ubxthread_attr_t* attributes, ubxthread_func function, void* argument);
int ubxthread_create(ubxthread_t& thread, const ubxthread_attr_t* attributes, ubxthread_func function, void* argument);

// Waits for the thread to end; its return value goes to *result when result is not null.
int ubxthread_join(ubxthread_t thread, void** result);
// Lets the thread free its resources by itself when it ends; it can no longer be joined.
int ubxthread_detach(ubxthread_t thread);
