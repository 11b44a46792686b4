// The files a game session reads and writes, opened before the window does:
// the recording to play back, the file to record to, the file for the state
// at the end. Every one that cannot serve is refused here, with one line.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "session/record_file.h"
#include "session/session.h"

namespace zv {

struct SessionFiles {
    std::string record;        // write the battle here as it is played
    std::string dump_on_exit;  // write the whole state here when the program ends
    std::string replay;        // play this recording back
};

struct OpenedFiles {
    std::optional<Recording> replay;
    std::unique_ptr<RecordFile> record;
};

// Reads the recording and opens the recording's file; or the line that says
// which file cannot serve and why.
std::variant<OpenedFiles, std::string> open_session_files(const SessionFiles& files);

}  // namespace zv
