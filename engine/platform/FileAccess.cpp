/*
 * Answers whether a path can be written and how much room it has, and replaces files through a
 * temporary one. Failures are turned into text by one route: a saved errno goes to Reason, which
 * gives the system's wording or, for a full disk or quota, adds the free space found by FreeBytes.
 * The functions share no state, so each call asks the file system afresh.
 */
#include "engine/platform/FileAccess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Divides by 1024 until the value drops below 1024 or the last unit is reached: 12800 bytes gives
// "12.5 KiB", and 2048 TiB stays in TiB because the index must not pass 3.
std::string Size(std::uint64_t bytes) {
    if (bytes < 1024) return fmt::format("{} bytes", bytes);
    const char* units[] = {"KiB", "MiB", "GiB", "TiB"};
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return fmt::format("{:.1f} {}", value, units[unit]);
}

// The reason for a failed call: the errno text, or the full-disk reason.
std::string Reason(int error, const fs::path& path) {
    return FileAccess::IsDiskFull(error) ? FileAccess::DiskFullReason(path) : ErrnoText(error);
}

}  // namespace

bool FileAccess::IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

std::optional<std::uint64_t> FileAccess::FreeBytes(const fs::path& path) {
    std::error_code ec;
    fs::path probe = path.empty() ? fs::current_path(ec) : path;
    while (!probe.empty() && !fs::exists(probe, ec)) {
        // The root is its own parent, so the equality test ends the climb there instead of
        // looping.
        if (!probe.has_parent_path() || probe.parent_path() == probe) break;
        probe = probe.parent_path();
    }
    struct statvfs info {};
    if (probe.empty() || ::statvfs(probe.c_str(), &info) != 0) return std::nullopt;
    // The block count is widened before multiplying, so a narrow type cannot overflow: 25 blocks
    // of 4096 bytes give 102400.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::string FileAccess::FreeSpaceNote(const fs::path& path) {
    std::optional<std::uint64_t> free = FreeBytes(path);
    if (!free) return fmt::format("free space unknown on the file system holding {}", path.string());
    return fmt::format("{} free on the file system holding {}", Size(*free), path.string());
}

std::string FileAccess::DiskFullReason(const fs::path& path) {
    return "the disk is full (" + FreeSpaceNote(path) + ")";
}

std::optional<std::string> FileAccess::WhyNotWritable(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        // Making files in it needs write and search rights.
        if (::access(file.c_str(), W_OK | X_OK) != 0) return ErrnoText(errno);
        return std::nullopt;
    }
    // Opening for writing (no truncation, no creation) asks the kernel itself:
    // modes, ownership, read-only mounts and immutable files all count.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // O_NONBLOCK matters for a FIFO without a reader: the open fails at once instead of waiting
    // for one.
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return ErrnoText(errno);
    }
    ::close(fd);
    return std::nullopt;
}

bool FileAccess::WriteAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                                 std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = fmt::format("cannot write {}: {}", path.string(), why);
        return false;
    };
    // A path such as "saves/" ends in a separator and has no file name to replace.
    if (path.empty() || !path.has_filename()) return fail("no file name");
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // mkstemp makes its file private to the owner, so the mode is set explicitly later: the old
    // file's bits, or 0644 for a new one.
    mode_t mode = 0644;
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return fail("it is not a regular file");
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) mode = info.st_mode & 07777;
    }

    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkstemp overwrites the X's in this string, which then holds the real name for unlink and
    // rename.
    std::string temp = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(fmt::format("cannot make a temporary file in {}: {}", dir.string(), Reason(errno, dir)));
    // The error comes in as an argument because close and unlink may change errno before Reason
    // reads it.
    auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(fmt::format("{}: {}", what, Reason(err, dir)));
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part: if 4096 of 10000 bytes go first, the next call starts at
        // 4096 with 5904 left. Empty input skips the loop and yields an empty file.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno; it is reported as a full disk, since retrying could loop
        // forever.
        if (n <= 0)
            return abandon(fmt::format("writing byte {} of {}", done, bytes.size()), n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0) return abandon("setting its mode", errno);
    // Synced before the rename, so that the final name does not come to stand for data still
    // waiting to be written.
    if (::fsync(fd) != 0) return abandon("syncing it to disk", errno);
    // Does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail(fmt::format("closing it: {}", Reason(err, dir)));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail(fmt::format("replacing it: {}", Reason(err, dir)));
    }
    return true;
}

}  // namespace engine
