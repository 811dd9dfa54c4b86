// The persisted change queue's text: what loads must write back to a text
// that loads to the same entries.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/data/ChangeQueue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChangeQueue queue;
    int skipped = 0;
    if (!queue.Load(fuzz::Text(data, size), skipped)) {
        if (!queue.Empty()) std::abort();
        return 0;
    }
    const std::string once = queue.ToJson();
    ChangeQueue again;
    int skippedAgain = 0;
    if (!again.Load(once, skippedAgain) || skippedAgain != 0 || again.Size() != queue.Size()) std::abort();
    if (again.ToJson() != once) std::abort();
    for (const auto& [number, entry] : queue.Entries())
        if (!ChangeQueue::Number(number)) std::abort();
    return 0;
}
