// Runs every scenario script through the real runner and checks the facts
// written in it as comments:
//   # expect: TEXT          the next line the runner prints contains TEXT
//   # expect-exit: N        the runner's exit status
//   # expect-stderr: TEXT   what it wrote on standard error contains TEXT
//   # expect-png: FILE W H  FILE is a PNG picture of W x H pixels
//   # language: CODE        the runner shows the game's texts in CODE (--language)
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Collects the stem of each .zvs file directly inside ZV_SCENARIOS, without descending into
// subfolders and skipping other extensions. The names are sorted so the generated tests always
// come in the same order.
std::vector<std::string> scenarios() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(ZV_SCENARIOS))
        if (e.path().extension() == ".zvs") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string, because
// inserting an unopened file buffer copies nothing.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads the four bytes starting at `at` as one unsigned number, most significant byte first, which
// is how PNG stores its header fields. For example, the bytes 00 00 01 E0 give 480. The caller
// must make sure that at + 4 bytes exist.
uint32_t big_endian(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The fixture is empty; each instance of it runs one scenario, whose file stem is the parameter.
class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, KeepsItsFacts) {
    const fs::path script = fs::path(ZV_SCENARIOS) / (GetParam() + ".zvs");
    const fs::path err = fs::path(ZV_WORK_DIR) / (GetParam() + ".stderr");
    const std::string whole = read_file(script);
    const std::string language_fact = "# language: ";
    // Only the first "# language: " in the file counts, and it is found anywhere in the text. Its
    // value runs to the end of that line and becomes " --language CODE" on the runner's command
    // line. Without such a line the runner gets no language option.
    const size_t at = whole.find(language_fact);
    const std::string language =
        at == std::string::npos
            ? ""
            : " --language " + whole.substr(at + language_fact.size(),
                                            whole.find('\n', at) - at - language_fact.size());
    // The shell first changes into ZV_WORK_DIR, so relative file names used by the script resolve
    // there, including the PNG files checked below. Standard error goes to a per-scenario file
    // that is read after the run; standard output comes back through the pipe.
    const std::string cmd = "cd '" + std::string(ZV_WORK_DIR) + "' && '" ZV_SCRIPT_BIN "'" +
                            language + " '" + script.string() + "' 2>'" + err.string() + "'";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> printed;
    // fgets can hand back a long line in several pieces. The pieces build up in `line` until one
    // ends with a newline, and only then is the whole line stored.
    std::array<char, 1 << 16> buf{};
    std::string line;
    while (fgets(buf.data(), buf.size(), pipe)) {
        line += buf.data();
        // Only lines ended by a newline are kept. Text after the last newline is not added to
        // `printed`.
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            printed.push_back(line);
            line.clear();
        }
    }
    // pclose waits for the shell and returns its wait status. A runner ended by a signal maps to
    // -1, so it cannot equal the default expected status of 0.
    const int status = pclose(pipe);
    const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string stderr_text = read_file(err);

    // Without an expect-exit line the runner must exit with 0. When the script has several such
    // lines, the last one wins.
    int expected_exit = 0;
    // `next` pairs expect facts with printed lines in order: the k-th expect fact is checked
    // against the k-th printed line. Printed lines left over after the last expect fact are
    // allowed.
    size_t next = 0;
    std::ifstream in(script);
    int checks = 0;
    for (std::string l; std::getline(in, l);) {
        // A fact must begin its line with exactly "# TAG: ". For example, "# expect-exit: 3" does
        // not match the tag expect, because that prefix is "# expect: ". Each match counts as a
        // check; language lines are not read here, so they count for nothing.
        auto fact = [&](const std::string& tag) -> std::optional<std::string> {
            const std::string prefix = "# " + tag + ": ";
            if (l.rfind(prefix, 0) != 0) return std::nullopt;
            ++checks;
            return l.substr(prefix.size());
        };
        if (auto text = fact("expect")) {
            // Stops the test when the runner printed fewer lines than the script has expect facts.
            ASSERT_LT(next, printed.size()) << "no output left for: " << *text;
            EXPECT_NE(printed[next].find(*text), std::string::npos)
                << "line " << next + 1 << " lacks " << *text << "\n"
                << printed[next];
            ++next;
        } else if (auto n = fact("expect-exit")) {
            expected_exit = std::stoi(*n);
        } else if (auto t = fact("expect-stderr")) {
            // Searches the whole of standard error for the text, so stderr facts may come in any
            // order.
            EXPECT_NE(stderr_text.find(*t), std::string::npos) << stderr_text;
        } else if (auto png = fact("expect-png")) {
            std::istringstream words(*png);
            std::string file;
            uint32_t w = 0, h = 0;
            // A missing width or height leaves it at 0.
            words >> file >> w >> h;
            const std::string bytes = read_file(fs::path(ZV_WORK_DIR) / file);
            // The 8-byte PNG signature, with "PNG" in its bytes 1 to 3, is followed by the IHDR
            // chunk. IHDR holds the width at bytes 16 to 19 and the height at bytes 20 to 23, so a
            // shorter file cannot be checked.
            ASSERT_GT(bytes.size(), 24u) << file;
            EXPECT_EQ(bytes.substr(1, 3), "PNG");
            EXPECT_EQ(big_endian(bytes, 16), w);
            EXPECT_EQ(big_endian(bytes, 20), h);
        }
    }
    // A script with no facts, or with only a language line, fails here.
    EXPECT_GT(checks, 0) << "a scenario must state at least one fact";
    EXPECT_EQ(exit_code, expected_exit) << stderr_text;
    // A run expected to succeed must also write nothing on standard error. Scenarios that expect a
    // nonzero exit may write there.
    if (expected_exit == 0) {
        EXPECT_EQ(stderr_text, "");
    }
}

// Each scenario becomes its own test, named after its file stem. This is why a stem must be a name
// GoogleTest accepts: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& scenario) { return scenario.param; });

}  // namespace

// A script path that cannot be read makes the runner exit with status 2.
TEST(ScenarioRunner, UnreadableFileExitsWithTwo) {
    const std::string cmd = "'" ZV_SCRIPT_BIN "' /nonexistent/script.zvs 2>/dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(ScenarioRunner, AFolderExitsWithTwoHavingRunNothing) {
    // ZV_SCENARIOS serves here only as a folder known to exist. Passing it as the script must end
    // with status 2, and both output streams are discarded.
    const std::string cmd = "'" ZV_SCRIPT_BIN "' '" ZV_SCENARIOS "' >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(ScenarioRunner, ADashReadsStandardInput) {
    // "-" makes the runner read the script from standard input. The dumped field must print first,
    // as a quoted string.
    const std::string cmd = "printf 'seed 5\\ndump maghi(1).nome\\n' | '" ZV_SCRIPT_BIN "' -";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 256> buf{};
    // Only the first line is read. When nothing is printed, `first` is empty and the comparison
    // fails instead of reading a null pointer.
    const std::string first = fgets(buf.data(), buf.size(), pipe) ? buf.data() : "";
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(first, "\"Kasp\"\n");
}

TEST(ScenarioRunner, HelpTellsHowToCallItAndExitsWithZero) {
    const std::string cmd = "'" ZV_SCRIPT_BIN "' --help";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 256> buf{};
    const std::string first = fgets(buf.data(), buf.size(), pipe) ? buf.data() : "";
    EXPECT_EQ(pclose(pipe), 0);
    // The usage line must come first and match exactly, including its trailing newline.
    EXPECT_EQ(first, "usage: zorvalis-script [--language CODE] [FILE]\n");
}
