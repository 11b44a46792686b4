/*
 * Writes a battle's commands as script lines while it is played, reads such a text back with every
 * line checked, and hands its commands out again at their times. Recorder turns each run command
 * into an `advance` line for the time passed plus the command's own line. read_recording keeps the
 * checked text whole rather than parsed commands. Replay parses that text again one command at a
 * time through read_line, the same check the reader used.
 */
#include "session/recording.h"

#include <cmath>

#include <filesystem>
#include <fstream>

#include "commands/script_reader.h"
#include "commands/script_text.h"

namespace zv {
namespace {

// The 32-unit cell under the pointer, counted from 1: x = 70, y = 10 gives cell (3, 1).
std::pair<int, int> cell_under(const Command& c) {
    return {static_cast<int>(std::floor(c.x / 32 + 1)), static_cast<int>(std::floor(c.y / 32 + 1))};
}

}  // namespace

std::pair<bool, std::string> shown_pointer(const Program& p) {
    return {p.battle.screen.pointer_custom, p.battle.screen.pointer_file};
}

Recorder::Recorder(const Program& program, std::ostream& out, uint64_t seed)
    : program_(program), out_(out) {
    out_ << "seed " << seed << std::endl;
}

// Writes only the time passed since the last line, never a step back: with 1000 written, t = 1250
// writes `advance 250`, while t = 900 writes nothing and the written time stays 1000.
void Recorder::advance_to(int64_t t) {
    if (t > written_time_) out_ << "advance " << t - written_time_ << '\n';
    written_time_ = std::max(written_time_, t);
}

void Recorder::before(const Command& c) {
    // Taken before the handler runs so that `after` can tell whether this command changed the
    // pointer.
    pointer_before_ = shown_pointer(program_);
    // The closing ends the battle: the recording stops at its moment.
    if (c.kind == CommandKind::close) {
        // Nothing more is written for a close, since `after` returns early, so the flush puts
        // every line on the stream before its handler runs.
        advance_to(c.time);
        out_.flush();
    }
}

void Recorder::after(const Command& c) {
    if (c.kind == CommandKind::close) return;
    if (c.kind == CommandKind::hover) {
        const auto cell = cell_under(c);
        // A hover in the same cell that left the pointer as it was adds nothing; the first hover
        // always goes in, since hover_cell_ starts empty.
        if (cell == hover_cell_ && shown_pointer(program_) == pointer_before_) return;
        hover_cell_ = cell;
    }
    // The time goes out before the command, so a replay that sums the advances gives the command
    // this same time.
    advance_to(c.time);
    out_ << command_line(c) << std::endl;
}

namespace {

// A line of a recording after its seed: the time it moves the clock by, or
// the command it runs; or why it is neither.
using RecordingLine = std::variant<int64_t, Command, std::string>;

// Shared by reading and replaying, so both accept exactly the same lines.
RecordingLine read_line(const ScriptLine& line) {
    if (line.word == "advance") {
        const auto ms = parse_advance(line.args);
        if (!ms) return std::string("advance takes a whole number of ms up to one day");
        return *ms;
    }
    // Only a word that is both a recording word and an input command may stand after the seed.
    if (!is_recording_word(line.word) || !is_input_command(line.word))
        return "not a line of a recording: " + std::string(line.word);
    auto parsed = parse_command(line.word, line.args);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    return std::get<Command>(std::move(parsed));
}

}  // namespace

std::variant<Recording, std::string> read_recording(std::istream& in) {
    Recording r;
    bool seeded = false;
    LineReader reader(in, kLargestRecording);
    // Errors name the line the reader stands on, as `error: 7: ...`.
    auto fail = [&](const std::string& why) {
        return "error: " + std::to_string(reader.number()) + ": " + shown(why);
    };
    while (const auto text = reader.next()) {
        const ScriptLine line = split_script_line(*text);
        // Blank lines are skipped and left out of the kept text.
        if (line.word.empty()) continue;
        // The first non-blank line must be `seed N`; it is not kept in `lines`.
        if (!seeded) {
            const auto seed = parse_seed(line.args);
            if (line.word != "seed" || !seed) return fail("a recording starts with seed N");
            r.seed = *seed;
            seeded = true;
            continue;
        }
        const RecordingLine read = read_line(line);
        if (const auto* error = std::get_if<std::string>(&read)) return fail(*error);
        // end sums every advance: `advance 100`, a press, then `advance 50` give 150.
        if (const auto* ms = std::get_if<int64_t>(&read)) r.end += *ms;
        // The raw text is kept, not the parsed command, so the recording costs no more than its
        // lines; Replay parses them again.
        r.lines.append(*text).push_back('\n');
    }
    // A reader error ends the read after the loop, reported at the line it stopped on.
    if (!reader.error().empty()) return fail(reader.error());
    if (!seeded) return std::string("error: the recording is empty");
    return r;
}

std::variant<Recording, std::string> read_recording_file(const std::string& path) {
    std::ifstream in;
    // A folder opens like a file on some systems, then reads as empty.
    std::error_code ec;
    // Left unopened, a folder falls to the `cannot read` line below.
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) return "cannot read " + shown_name(path);
    auto read = read_recording(in);
    if (auto* error = std::get_if<std::string>(&read)) return shown_name(path) + ": " + *error;
    return read;
}

Replay::Replay(Recording recording) : recording_(std::move(recording)) {
    // next_ holds the first command from the start, so next_due answers before any take.
    read_next();
}

std::optional<int64_t> Replay::next_due() const {
    if (!next_) return std::nullopt;
    return next_->time;
}

Command Replay::take() {
    // Reads ahead at once, so next_ holds the command after the one handed out, or nothing at the
    // end.
    Command c = std::move(*next_);
    read_next();
    return c;
}

// Every line was checked when the recording was read: each reads again the same.
void Replay::read_next() {
    next_.reset();
    const std::string& lines = recording_.lines;
    // Walks lines until a command turns up; each advance on the way adds to time_.
    while (!next_ && at_ < lines.size()) {
        // Every kept line ends with '\n', so the search always finds one here.
        const size_t end = lines.find('\n', at_);
        const std::string_view text(lines.data() + at_, end - at_);
        at_ = end + 1;
        const ScriptLine line = split_script_line(text);
        if (line.word.empty()) continue;
        RecordingLine read = read_line(line);
        if (const auto* ms = std::get_if<int64_t>(&read)) time_ += *ms;
        if (auto* c = std::get_if<Command>(&read)) {
            // A command takes the sum of all advances before it: `advance 100`, a press, `advance
            // 50`, a hover give the press 100 and the hover 150.
            c->time = time_;
            next_ = std::move(*c);
        }
    }
}

}  // namespace zv
