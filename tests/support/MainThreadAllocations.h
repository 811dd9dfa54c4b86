#pragma once

// Counts the heap allocations of one thread while armed (the job system's
// workers make their own one-time allocations when they first join), leaving
// out those of the job system's scheduler itself: it keeps its books in the
// heap now and then, when workers leave and rejoin under load, whatever the
// jobs do.
// The global operator new and delete are replaced once for every test
// program, in MainThreadAllocations.cpp. AddressSanitizer keeps its own
// operators, so its builds count nothing (kCounting is false: skip the check).
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "engine/jobs/ParallelFor.h"

#if defined(__SANITIZE_ADDRESS__)
#define MS_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MS_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef MS_COUNT_ALLOCATIONS
#define MS_COUNT_ALLOCATIONS 1
#endif

namespace testing_support {

class MainThreadAllocations {
  public:
    static constexpr bool kCounting = MS_COUNT_ALLOCATIONS != 0;

    // Starts counting the calling thread's allocations from 0.
    static void Arm() {
        counted() = std::this_thread::get_id();
        count().store(0);
        armed().store(true);
    }
    // Stops counting; the allocations since Arm.
    static long Disarm() {
        armed().store(false);
        return count().load();
    }
    // The calling thread's allocations while f runs (0 where nothing is counted).
    template <typename F>
    static long During(F&& f) {
        Arm();
        f();
        return Disarm();
    }
    // Called by the replaced operator new.
    static void Note() {
        if (armed().load(std::memory_order_relaxed) && std::this_thread::get_id() == counted() &&
            !engine::InJobScheduler())
            count().fetch_add(1, std::memory_order_relaxed);
    }

  private:
    static std::atomic<bool>& armed() {
        static std::atomic<bool> a{false};
        return a;
    }
    static std::atomic<long>& count() {
        static std::atomic<long> c{0};
        return c;
    }
    static std::thread::id& counted() {
        static std::thread::id id;
        return id;
    }
};

}  // namespace testing_support
