// The scenario runner on the whole program, as the runner's tests drive it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/script/runner.h"

namespace zv::script {

// The runner with a screenshot that only notes the file it was asked for.
class RunnerTest : public ::testing::Test {
  protected:
    RunnerTest()
        : platform([this] { return program->battle.timers.now(); }),
          program(std::make_unique<Program>(platform)),
          runner(*program, platform, out,
                 [this](const std::string& f) -> std::optional<std::string> {
                     shots.push_back(f);
                     return std::nullopt;
                 }) {}

    // Runs lines that must all succeed; returns what they printed.
    std::string ok(std::initializer_list<std::string_view> lines) {
        out.str("");
        for (auto l : lines) {
            const auto err = runner.run_line(l);
            EXPECT_FALSE(err) << l << ": " << err.value_or("");
        }
        return out.str();
    }

    ScriptPlatform platform;
    std::unique_ptr<Program> program;
    std::ostringstream out;
    std::vector<std::string> shots;
    Runner runner;
};

}  // namespace zv::script
