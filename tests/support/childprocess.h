#pragma once

// A piece of a test that runs in a child process, so that an abort or a signal there fails only that
// piece, and the test goes on.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace test {

struct ChildOutcome {
    /// Empty when the child ends normally and its body answers empty. Otherwise what went wrong
    /// and, for a child that ends without a word, the stage that it last reported.
    std::string failure;
    /// The most that the child reported as its progress.
    std::size_t progress = 0;
};

/// Runs `body`, which answers what went wrong or nothing, in a child process that begins as a copy
/// of this one and leaves it unchanged. A child that runs out of `time` ends by a signal.
ChildOutcome InChildProcess(const std::function<std::string()>& body,
                            std::chrono::seconds time = std::chrono::seconds(60));

/// Tells the parent where the body of `InChildProcess` is, "with allocation 3 failing", and how far it got.
void ReportStage(std::string_view stage, std::size_t progress = 0) noexcept;

/// Whether the leak sanitizer finds blocks that nothing points to; never without it. The report goes
/// to the standard error. A child ends without the check at exit, so its body asks for one.
bool LeaksFound() noexcept;

} // namespace test
