#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsStore.h"

// What every fuzz target shares: the engine's log is silenced (a warning
// per input would slow the run to a crawl) and the current store is a
// memory store, so no input ever reaches a real file.
namespace fuzz {

inline void Quiet() {
    engine::Logger::SetSink([](engine::LogLevel, const std::string&) {});
    engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Hands the input after its first byte to the entry that byte picks.
template <typename Fn, std::size_t N>
void PickByFirstByte(const Fn (&choices)[N], const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    choices[data[0] % N](Text(data + 1, size - 1));
}

}  // namespace fuzz
