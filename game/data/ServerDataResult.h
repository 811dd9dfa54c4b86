#pragma once

#include <string>

// What applying server data did.
struct ServerDataResult {
    // The data is in the store (everything that could be stored, in one
    // transaction); false: the store is as it was before.
    bool applied = false;
    // Values written.
    int written = 0;
    // Entries left out with a warning: unknown type tags, malformed values.
    int skipped = 0;
    // Why it was not applied; empty when applied.
    std::string error;
};
