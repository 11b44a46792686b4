/*
 * Checks and opens a session's files in an order that keeps them apart: name clashes first, then
 * the replay is read whole, then the targets are checked for writing, and the record file is
 * opened last, which empties it.
 */
#include "session/session_files.h"

#include <filesystem>
#include <fstream>

#include "session/whole_file.h"

namespace zv {
namespace {

// Both names lead to one file, whether or not it exists yet.
bool same_file(const std::string& a, const std::string& b) {
    // equivalent fails when a file is not there yet; comparing weakly canonical paths catches two
    // names of a file still to be created.
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

}  // namespace

std::variant<OpenedFiles, std::string> open_session_files(const SessionFiles& files) {
    OpenedFiles opened;
    if (!files.record.empty()) {
        // Checked before anything is opened, since opening the record file empties it and would
        // destroy a recording about to be read from it.
        if (!files.replay.empty() && same_file(files.record, files.replay))
            return "--record and --replay name the same file: " + files.record;
        if (!files.dump_on_exit.empty() && same_file(files.record, files.dump_on_exit))
            return "--record and --dump-on-exit name the same file: " + files.record;
    }
    if (!files.replay.empty()) {
        auto read = read_recording_file(files.replay);
        if (auto* error = std::get_if<std::string>(&read)) return *error;
        opened.replay = std::get<Recording>(std::move(read));
    }
    if (!files.dump_on_exit.empty())
        if (auto why = unwritable(files.dump_on_exit))
            return "cannot write " + files.dump_on_exit + ": " + *why;
    if (!files.record.empty()) {
        if (auto why = unwritable(files.record))
            return "cannot write " + files.record + ": " + *why;
        // unwritable gives its plainer reasons first; RecordFile::open may still refuse, as when
        // another game holds the file's lock.
        auto file = RecordFile::open(files.record);
        if (auto* why = std::get_if<std::string>(&file))
            return "cannot write " + files.record + ": " + *why;
        opened.record = std::get<std::unique_ptr<RecordFile>>(std::move(file));
    }
    return opened;
}

}  // namespace zv
