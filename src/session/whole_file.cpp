/*
 * Writes files whole through a temporary file and a rename, and checks ahead whether a path could
 * be written so. Both refuse a folder and treat an existing file that is not regular as written in
 * place; write_all does the raw writing for both ways of writing.
 */
#include "session/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zv {
namespace {

std::string reason() {
    return std::strerror(errno);
}

std::string folder_of(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare name lives in the current folder: `out.json` gives `.`.
    return parent.empty() ? std::string(".") : parent.string();
}

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // Interrupted writes are retried and short writes loop on the rest; a write of zero counts
        // as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes a file that is no regular file (a terminal, a pipe, a device) in place.
std::optional<std::string> write_in_place(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return reason();
    const bool written = write_all(fd, text);
    // The reason is taken before close, which may change errno.
    const std::string why = written ? "" : reason();
    ::close(fd);
    if (!written) return why;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> unwritable(const std::string& path) {
    if (path.empty()) return "an empty file name";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "a folder is in the way";
        if (!S_ISREG(st.st_mode))
            return ::access(path.c_str(), W_OK) == 0 ? std::nullopt : std::optional(reason());
    }
    const std::string folder = folder_of(path);
    if (::stat(folder.c_str(), &st) != 0) return "no folder " + folder;
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    // The folder needs write and search rights for the temporary file and the rename.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return reason();
    return std::nullopt;
}

std::optional<std::string> write_whole_file(const std::string& path, std::string_view text) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return "a folder is in the way";
    if (exists && !S_ISREG(st.st_mode)) return write_in_place(path, text);

    const std::string name = std::filesystem::path(path).filename().string();
    // A hidden name in the target's own folder keeps the rename within one file system; mkstemp
    // replaces the XXXXXX.
    std::string temp = folder_of(path) + "/." + name + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return reason();
    // The new file takes the old one's permissions, or those a new file gets.
    mode_t mode = st.st_mode & 07777;
    if (!exists) {
        // umask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // fsync comes before rename, so the name never leads to data not yet on disk.
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? "" : reason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = reason();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = reason();
    }
    if (ok) return std::nullopt;
    ::unlink(temp.c_str());
    return why;
}

}  // namespace zv
