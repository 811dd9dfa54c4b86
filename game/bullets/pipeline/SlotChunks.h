#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/jobs/ParallelFor.h"

// The slots of the bullet list cut into fixed chunks for a pass's parallel
// job, each chunk with its own lists of slots (or records) that the job
// fills. The serial walk after the job then reads a few packed lists rather
// than a flag per slot that another core has just written. The lists keep
// their room, so a warm pass allocates nothing.
class SlotChunks {
  public:
    explicit SlotChunks(std::size_t slotsPerChunk, std::size_t listsPerChunk = 1)
        : m_slots(slotsPerChunk), m_perChunk(listsPerChunk) {}

    // Calls fn(chunk, begin, end) for every chunk of the slots [0, n) in a
    // parallel job, the chunk's lists emptied first.
    template <typename Fn>
    void Run(std::size_t n, Fn&& fn) {
        m_count = (n + m_slots - 1) / m_slots;
        if (m_lists.size() < m_count * m_perChunk) {
            // Room for one entry per slot up front: lists of slots never
            // grow inside a job, record lists only past their high mark.
            const std::size_t had = m_lists.size();
            m_lists.resize(m_count * m_perChunk);
            for (std::size_t k = had; k < m_lists.size(); ++k) m_lists[k].reserve(m_slots);
        }
        engine::ParallelForRange(m_count, 1, [&](std::size_t first, std::size_t end) {
            for (std::size_t c = first; c < end; ++c) {
                for (std::size_t k = 0; k < m_perChunk; ++k) m_lists[c * m_perChunk + k].clear();
                const std::size_t begin = c * m_slots;
                fn(c, begin, std::min(n, begin + m_slots));
            }
        });
    }

    // Chunks of the last Run.
    std::size_t count() const { return m_count; }
    std::vector<std::uint32_t>& list(std::size_t chunk, std::size_t k = 0) {
        return m_lists[chunk * m_perChunk + k];
    }
    void Release() {
        std::vector<std::vector<std::uint32_t>>().swap(m_lists);
        m_count = 0;
    }

  private:
    std::size_t m_slots;
    std::size_t m_perChunk;
    std::size_t m_count = 0;
    std::vector<std::vector<std::uint32_t>> m_lists;
};
