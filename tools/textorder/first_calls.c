/* The recorder of a program built to record its first calls (VEYGAME_RECORD_FIRST_CALLS): every
 * function of the program calls __cyg_profile_func_enter at its entry (-finstrument-functions);
 * the recorder keeps each function's address at its first call, in the order of first calls, and
 * at the program's end writes them to the file that TEXT_ORDER_OUT names, one hexadecimal address
 * a line, each relative to the program's load address (as its symbol table gives it). A function
 * that lies in a shared library (the standard library's string members, whose calls the program
 * inlines: its own copies of them are what the plain build calls) is written by its name, after
 * an "=". Without TEXT_ORDER_OUT nothing is written. Thread-safe: a function's first calls on two threads at once
 * record it once. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define NO_HOOK __attribute__((no_instrument_function))
/* Room for every function of the program; a program with more records the first ones only. */
#define SLOTS (1u << 20)

static uintptr_t sSeen[SLOTS];
static uintptr_t sOrder[SLOTS];
static unsigned long sCount;

NO_HOOK void __cyg_profile_func_enter(void* function, void* site) {
    (void)site;
    const uintptr_t address = (uintptr_t)function;
    unsigned slot = (unsigned)((address >> 4) * 2654435761u) & (SLOTS - 1);
    for (unsigned probes = 0; probes < SLOTS; ++probes, slot = (slot + 1) & (SLOTS - 1)) {
        uintptr_t seen = __atomic_load_n(&sSeen[slot], __ATOMIC_RELAXED);
        if (seen == address) return;
        if (seen == 0) {
            if (__atomic_compare_exchange_n(&sSeen[slot], &seen, address, 0, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
                const unsigned long index = __atomic_fetch_add(&sCount, 1, __ATOMIC_RELAXED);
                if (index < SLOTS) sOrder[index] = address;
                return;
            }
            if (seen == address) return;
        }
    }
}

NO_HOOK void __cyg_profile_func_exit(void* function, void* site) {
    (void)function;
    (void)site;
}

NO_HOOK __attribute__((destructor)) static void WriteFirstCalls(void) {
    const char* path = getenv("TEXT_ORDER_OUT");
    if (path == NULL) return;
    FILE* out = fopen(path, "w");
    if (out == NULL) {
        fprintf(stderr, "first calls: cannot write %s\n", path);
        return;
    }
    const uintptr_t base = (uintptr_t)_r_debug.r_map->l_addr;
    Dl_info program;
    const int known = dladdr((void*)&WriteFirstCalls, &program);
    const unsigned long count = sCount < SLOTS ? sCount : SLOTS;
    for (unsigned long i = 0; i < count; ++i) {
        Dl_info where;
        if (known && dladdr((void*)sOrder[i], &where) && where.dli_fbase != program.dli_fbase) {
            if (where.dli_sname != NULL) fprintf(out, "=%s\n", where.dli_sname);
            continue;
        }
        fprintf(out, "%lx\n", (unsigned long)(sOrder[i] - base));
    }
    if (fclose(out) != 0) fprintf(stderr, "first calls: cannot write %s\n", path);
}
