/*
 * Tests RecordFile, which opens a recording file for one game at a time. A second open of the same
 * path while the first object lives returns a reason string instead of a file, and leaves the
 * first game's lines intact. Lines streamed to an open file survive the game being killed with
 * SIGKILL and read back through read_recording_file. Each test works in its own temporary folder,
 * made fresh in SetUp and removed in TearDown.
 */
#include "session/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/quiet_platform.h"
#include "session/session.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and separate tests apart. remove_all
        // clears whatever an earlier run left behind.
        dir_ = fs::temp_directory_path() /
               ("zv-record-file-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path() const { return (dir_ / "battle.zvs").string(); }

  private:
    fs::path dir_;
};

TEST_F(RecordFileTest, ASecondGameIsRefusedWhileTheFirstRecordsAndServedAfterIt) {
    {
        // `first` holds the file until the end of this block. endl flushes "seed 7" before the
        // second open is tried.
        auto first = RecordFile::open(path());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RecordFile>>(first));
        std::get<std::unique_ptr<RecordFile>>(first)->stream() << "seed 7" << std::endl;
        // While `first` is alive, the open must be refused with this exact reason. The read after
        // the block shows the refused open did not truncate or overwrite the file.
        auto second = RecordFile::open(path());
        ASSERT_TRUE(std::holds_alternative<std::string>(second));
        EXPECT_EQ(std::get<std::string>(second), "another game is recording to it");
    }
    // The refused open left the first game's lines whole.
    std::ifstream in(path());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "seed 7");
    // Once `first` has been destroyed at the end of the block, the path can be opened again.
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<RecordFile>>(RecordFile::open(path())));
}

// A game killed with no chance to close its files has still recorded every
// input it took: the file reads back as a recording of them.
TEST_F(RecordFileTest, AKilledGameKeepsEveryInputItTook) {
    // The game runs in a forked child, so SIGKILL ends it with no destructors and no closing of
    // files. The parent then reads only what had already reached the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = RecordFile::open(path());
        // Exit codes 3 and 4 tell a failed open and an unexpected survival of the kill apart. The
        // parent prints them when the child was not killed.
        if (!std::holds_alternative<std::unique_ptr<RecordFile>>(opened)) ::_exit(3);
        QuietPlatform platform;
        SessionSetup setup;
        setup.record = &std::get<std::unique_ptr<RecordFile>>(opened)->stream();
        Session session(platform, std::move(setup));
        session.start(7);
        for (int64_t t : {300, 700, 1100}) {
            session.run_until(t);
            // y is 16 + t/100, which gives 19, 23 and 27 for t of 300, 700 and 1100. These are the
            // values the parent expects back.
            session.submit(Command::press(16, 16 + static_cast<double>(t / 100)), t);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    const auto read = read_recording_file(path());
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    Replay replay(std::get<Recording>(read));
    EXPECT_EQ(replay.seed(), 7u);
    std::vector<std::pair<int64_t, double>> presses;
    // Takes every due command from the replay in order and keeps only the presses, as (time, y)
    // pairs.
    while (replay.next_due()) {
        const Command c = replay.take();
        if (c.kind == CommandKind::press) presses.emplace_back(c.time, c.y);
    }
    const std::vector<std::pair<int64_t, double>> expected{{300, 19}, {700, 23}, {1100, 27}};
    EXPECT_EQ(presses, expected);
}

}  // namespace
}  // namespace zv
