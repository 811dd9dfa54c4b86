#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

// File checks and writes whose failures must be reported, not assumed away.
class FileAccess {
  public:
    FileAccess() = delete;

    // Writes bytes to path whole or not at all: into a temporary file beside
    // it, every write, the sync and the close checked, then renamed over it.
    // On failure the old file is left as it was, the temporary file removed,
    // and *error names the file and the reason (with the free space when the
    // disk is full). A path that exists and is no regular file is refused.
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                std::string* error = nullptr);

    // Why the existing file cannot be opened for writing, or files cannot be
    // made in the existing folder ("Permission denied", "Read-only file
    // system"); nullopt when they can, or when the path is absent.
    static std::optional<std::string> WhyNotWritable(const std::filesystem::path& file);

    // Bytes free to this process on the file system holding path (or its
    // nearest existing parent); nullopt when that cannot be found out.
    static std::optional<std::uint64_t> FreeBytes(const std::filesystem::path& path);
    // "12.5 KiB free on the file system holding <path>".
    static std::string FreeSpaceNote(const std::filesystem::path& path);
    // "the disk is full (12.5 KiB free on the file system holding <path>)",
    // for messages about writes that failed for lack of space.
    static std::string DiskFullReason(const std::filesystem::path& path);
    // True for the errno values of a full disk or an exhausted quota.
    static bool IsDiskFull(int error);
};

}  // namespace engine
