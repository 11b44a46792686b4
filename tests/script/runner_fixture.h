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
struct Scripted {
    Scripted()
        : platform([this] { return session->now(); }),
          session(std::make_unique<Session>(platform)),
          program(&session->program()),
          runner(*session, platform, out,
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
    std::unique_ptr<Session> session;
    Program* program;
    std::ostringstream out;
    std::vector<std::string> shots;
    Runner runner;
};

class RunnerTest : public ::testing::Test, public Scripted {};

}  // namespace zv::script
