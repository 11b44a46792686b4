// The file a recording is written to as play goes: every line reaches the
// system as soon as it is flushed, so a crash or a kill keeps every input made
// before it. The file is locked while it is written: a second game that asks
// to record to it is refused, instead of mixing two battles in one file.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <variant>

namespace zv {

class RecordFile {
  public:
    // Opens, locks and empties `path`; or says why it cannot.
    static std::variant<std::unique_ptr<RecordFile>, std::string> open(const std::string& path);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::ostream& stream() { return stream_; }

  private:
    // Hands what is written to the file descriptor at every flush.
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(int fd) : fd_(fd) {}

      protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

      private:
        int fd_;
        std::string pending_;
    };

    explicit RecordFile(int fd);

    int fd_;
    Buffer buffer_;
    std::ostream stream_;
};

}  // namespace zv
