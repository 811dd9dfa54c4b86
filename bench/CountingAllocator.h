#pragma once

// Counts every heap allocation of the program that includes it. Include it in
// exactly one source of a benchmark program: it replaces the global operator
// new and delete.
//
// While gAllocationSites is set, each allocation's call stack is kept too, and
// PrintAllocationSites names the most frequent ones with file and line (the
// benchmarks set it from the environment variable MS_ALLOC_SITES, the number
// of stacks to print).
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

inline std::atomic<long long> gAllocations{0};
inline std::atomic<bool> gAllocationSites{false};

namespace counting_allocator {

constexpr int kDepth = 24;
constexpr int kStacks = 4096;
struct Stack {
    void* frames[kDepth];
    int depth;
    long long count;
};
// Plain malloc'ed storage: the recording must not allocate through new.
inline Stack* gStacks = nullptr;
inline int gStackCount = 0;
inline thread_local bool tRecording = false;

inline void Record() {
    if (tRecording) return;
    tRecording = true;
    if (!gStacks) gStacks = static_cast<Stack*>(std::calloc(kStacks, sizeof(Stack)));
    void* frames[kDepth];
    const int depth = gStacks ? backtrace(frames, kDepth) : 0;
    for (int i = 0; i < gStackCount && depth > 0; ++i) {
        if (gStacks[i].depth == depth && std::memcmp(gStacks[i].frames, frames, sizeof(void*) * depth) == 0) {
            ++gStacks[i].count;
            tRecording = false;
            return;
        }
    }
    if (depth > 0 && gStackCount < kStacks) {
        Stack& s = gStacks[gStackCount++];
        std::memcpy(s.frames, frames, sizeof(void*) * depth);
        s.depth = depth;
        s.count = 1;
    }
    tRecording = false;
}

inline void Note() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gAllocationSites.load(std::memory_order_relaxed)) Record();
}

}  // namespace counting_allocator

// The `top` most frequent recorded stacks, to stderr, each frame of this
// program as "function at file:line" (through addr2line).
inline void PrintAllocationSites(int top) {
    using namespace counting_allocator;
    tRecording = true;
    for (int i = 0; i < gStackCount; ++i)
        for (int j = i + 1; j < gStackCount; ++j)
            if (gStacks[j].count > gStacks[i].count) std::swap(gStacks[i], gStacks[j]);
    char exe[1024] = {0};
    Dl_info program;  // this program's load address, for the frames inside it
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0 ||
        !dladdr(reinterpret_cast<void*>(&counting_allocator::Record), &program))
        return;
    for (int i = 0; i < gStackCount && i < top; ++i) {
        std::fprintf(stderr, "==== %lld allocations\n", gStacks[i].count);
        std::string command = std::string("addr2line -f -C -i -p -e '") + exe + "'";
        for (int k = 2; k < gStacks[i].depth; ++k) {  // past Record and Note
            Dl_info info;
            if (!dladdr(gStacks[i].frames[k], &info) || info.dli_fbase != program.dli_fbase) continue;
            char offset[32];
            std::snprintf(offset, sizeof offset, " %#lx",
                          static_cast<unsigned long>(static_cast<char*>(gStacks[i].frames[k]) -
                                                     static_cast<char*>(info.dli_fbase) - 1));
            command += offset;
        }
        command += " 1>&2";
        std::fflush(stderr);
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "(addr2line failed)\n");
    }
    tRecording = false;
}

// GCC sees malloc behind new and free behind delete and takes them for a
// mismatch; they are the pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    counting_allocator::Note();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    counting_allocator::Note();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
