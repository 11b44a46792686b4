/*
 * Opens a recording file for writing under an exclusive lock that does not wait, so a second game
 * trying the same file is refused, and then empties it. Writes go through a buffer that gathers
 * text until a flush writes it all to the descriptor.
 */
#include "session/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zv {

std::variant<std::unique_ptr<RecordFile>, std::string> RecordFile::open(const std::string& path) {
    if (path.empty()) return std::string("an empty file name");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return std::string(std::strerror(errno));
    // LOCK_NB makes a file that is already locked fail at once with EWOULDBLOCK instead of
    // waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::string("another game is recording to it");
        return std::string(std::strerror(error));
    }
    struct stat st {};
    // Truncating only after the lock means a locked-out game never empties another game's
    // recording; only regular files are emptied, so a pipe or device is left as it is.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return std::string(std::strerror(error));
    }
    return std::unique_ptr<RecordFile>(new RecordFile(fd));
}

RecordFile::RecordFile(int fd) : fd_(fd), buffer_(fd), stream_(&buffer_) {}

RecordFile::~RecordFile() {
    // The flush runs sync, writing whatever is pending before the descriptor closes.
    stream_.flush();
    ::close(fd_);
}

RecordFile::Buffer::int_type RecordFile::Buffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize RecordFile::Buffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<size_t>(n));
    return n;
}

int RecordFile::Buffer::sync() {
    size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        // A write broken by a signal is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The stream goes bad and writes no more: the rest is dropped.
            pending_.clear();
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    pending_.clear();
    return 0;
}

}  // namespace zv
