#pragma once
// Giving freed heap memory back to the system. The C library keeps what a program frees for
// its next allocations, in one heap per thread that allocated it; after a burst of work (a
// dictionary import on eight threads, a speller closed on a language switch) most of it
// would stay with the program for the rest of its run.

namespace HeapPages {

// Run first thing in main(). Free memory at the top of a worker thread's heap goes back to
// the system only as it is freed, and only once it exceeds glibc's trim threshold (GiveBack
// does not reach it); glibc raises that threshold whenever a large block is freed, up to
// 64 MB. Kept at glibc's starting value, the heaps of the import's workers shrink as their
// spellers are freed.
void SetUp();

// Hands the free pages of every heap back to the system (glibc's malloc_trim). Called where
// a burst of work has ended; it costs a few milliseconds. Does nothing where the C library
// has no such call.
void GiveBack();

// Calls GiveBack when the scope it guards ends, however it ends: declared before what the
// work allocates, it runs after all of that is freed.
class GiveBackAtEnd {
public:
    GiveBackAtEnd() = default;
    ~GiveBackAtEnd() { GiveBack(); }
    GiveBackAtEnd(const GiveBackAtEnd &) = delete;
    GiveBackAtEnd &operator=(const GiveBackAtEnd &) = delete;
};

} // namespace HeapPages
