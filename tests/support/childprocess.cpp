/*
 * Forks a child that runs a test body and turns the way it ends into text. The exit status and one
 * block of shared memory carry the outcome: `InChildProcess` maps and clears the block before the
 * fork, the child writes its stage, progress and failure there, and the parent reads them once
 * `waitpid` has returned. The process has a single block, so calls must not overlap.
 */
#include "tests/support/childprocess.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
#define TEST_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_CHECKS_LEAKS 1
#endif
#endif

#ifdef TEST_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace test {
namespace {

/// What a child tells its parent, in memory that both see.
struct Message {
    /// Whether the body came to its end; a sanitizer that stops the child exits, and may do so with 0.
    bool ended;
    std::size_t progress;
    char stage[512];
    char failure[4096];
};

// The first call maps the block, and nothing unmaps it. That call has to come before the fork,
// since the parent would not see a block that the child mapped for itself.
Message& Shared()
{
    static Message* const message = [] {
        void* memory = mmap(nullptr, sizeof(Message), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "mmap");
        return static_cast<Message*>(memory);
    }();
    return *message;
}

template <std::size_t size>
void Copy(std::string_view text, char (&into)[size]) noexcept
{
    // Longer text is cut to leave room for the null: a stage of 600 bytes keeps its first 511.
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(into, text.data(), length);
    into[length] = '\0';
}

[[noreturn]] void RunChild(const std::function<std::string()>& body, std::chrono::seconds time) noexcept
{
    alarm(static_cast<unsigned>(time.count()));
    {
        std::string failure;
        try {
            failure = body();
        } catch (const std::exception& exception) {
            failure = std::string("throws: ") + exception.what();
        } catch (...) {
            failure = "throws";
        }
        Copy(failure, Shared().failure);
    }
    Shared().ended = true;
    // Neither the parent's buffered output nor its handlers at exit are the child's.
    _exit(0);
}

std::string Failure(int status, const Message& message)
{
    // A body that throws also gets here, because `RunChild` catches the exception, stores its text
    // and exits with 0.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && message.ended)
        return message.failure;
    if (WIFSIGNALED(status))
        return std::string("ends by signal ") + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
               ") " + message.stage;
    return "exits with " + std::to_string(WEXITSTATUS(status)) + " " + message.stage;
}

} // namespace

void ReportStage(std::string_view stage, std::size_t progress) noexcept
{
    Copy(stage, Shared().stage);
    // A later report with the default of 0 changes the stage but keeps the progress.
    Shared().progress = std::max(Shared().progress, progress);
}

bool LeaksFound() noexcept
{
#ifdef TEST_CHECKS_LEAKS
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

ChildOutcome InChildProcess(const std::function<std::string()>& body, std::chrono::seconds time)
{
    Message& message = Shared();
    message = {};
    // Text still buffered at the fork would be copied into the child, and a flush there would
    // print it twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return {std::string("cannot fork: ") + std::strerror(errno)};
    if (child == 0)
        RunChild(body, time);

    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return {std::string("cannot wait for the child: ") + std::strerror(errno)};
    return {Failure(status, message), message.progress};
}

} // namespace test
