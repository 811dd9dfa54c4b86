#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless sound output: plays nothing and records what would play, so
// tests and scripted runs can read it. Keeps the newest kCapacity entries.
class AudioRecorder : public AudioBackend {
  public:
    enum class Kind { Play, Stop, Pause, Resume, Volume, OneShot };
    struct Entry {
        Kind kind;
        std::string source;  // the source object's name
        int sourceId = 0;
        std::string clip;     // the clip's asset name ("" when none)
        float volume = 0.0f;  // what would be heard, 0..1
        bool loop = false;
        int frame = 0;  // Time::frameCount() when it happened
    };
    static constexpr std::size_t kCapacity = 4096;

    // The newest entries, oldest first: a ring whose slots (and their
    // texts' storage) are reused, so recording allocates nothing once full.
    class Log {
      public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const Entry& operator[](std::size_t i) const { return slots_[(start_ + i) % slots_.size()]; }
        const Entry& back() const { return (*this)[count_ - 1]; }
        const Entry& front() const { return (*this)[0]; }
        class const_iterator {
          public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;
            using pointer = const Entry*;
            using reference = const Entry&;
            const_iterator(const Log* log, std::size_t i) : log_(log), i_(i) {}
            reference operator*() const { return (*log_)[i_]; }
            pointer operator->() const { return &(*log_)[i_]; }
            const_iterator& operator++() {
                ++i_;
                return *this;
            }
            bool operator==(const const_iterator& o) const { return i_ == o.i_; }

          private:
            const Log* log_;
            std::size_t i_;
        };
        const_iterator begin() const { return {this, 0}; }
        const_iterator end() const { return {this, count_}; }

      private:
        friend class AudioRecorder;
        Entry& Next();  // the slot of a new entry (the oldest one once full)
        void Clear() { start_ = count_ = 0; }
        std::vector<Entry> slots_;
        std::size_t start_ = 0, count_ = 0;
    };

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    void SetVolume(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Forget(const AudioSource& source) override;

    const Log& Entries() const { return entries_; }
    // The clips started (Play and OneShot), oldest first.
    std::vector<std::string> Played() const;
    void Clear() { entries_.Clear(); }

    // The process's recorder (the default backend).
    static AudioRecorder& Shared();

  private:
    void Add(Kind kind, const AudioSource& source, const std::string& clip, float volume);
    Log entries_;
};

}  // namespace engine
