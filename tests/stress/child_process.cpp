/*
 * Runs a function in a forked copy of the process and tells the parent how it ended. Two ways lead
 * back: a temporary file that takes the child's standard error and is read by `Wait`, and a
 * journal in shared memory that the parent can read at any time, even after a kill. Both are made
 * before the fork, so that the two processes hold the same ones.
 */
#include "stress/child_process.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "headless/saves/save_storage.h"
#include "host/engine/assertion.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

// Processor time and not clock time, since the timer is a virtual one: a child that sleeps does
// not use it up.
constexpr int kEndlessLoopSeconds = 120;
constexpr int kSignalStatus = 128;

/// Any other exception must end the child, and not unwind into the code of its parent.
[[noreturn]] void RunAsChild(const std::function<void(Journal&)>& run, Journal& journal) noexcept {
    // A fork does not pass timers on, so the child sets its own.
    ChildProcess::ShowSignOfLife();
    try {
        run(journal);
    } catch (const ContentError& error) {
        ChildProcess::Refuse(error.what());
    } catch (const SaveError& error) {
        ChildProcess::Refuse(error.what());
    }
    // The ordinary way out, on which the leak sanitizer looks round.
    std::exit(EXIT_SUCCESS);
}

}  // namespace

struct Journal::Shared {
    // Starts at 0 without a constructor, because anonymous mapped memory is zeroed.
    std::atomic<std::size_t> size;
    char text[1 << 24];
};

Journal::Journal()
    : shared_(static_cast<Shared*>(
          ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    Assert(shared_ != MAP_FAILED, "there is no memory for a journal");
}

Journal::~Journal() { ::munmap(shared_, sizeof(Shared)); }

// The size is raised last, so a child killed halfway leaves a journal that ends with its last
// whole line. The strict comparison keeps a byte for the line break.
void Journal::Add(std::string_view line) {
    Assert(shared_->size + line.size() < sizeof(shared_->text), "the journal is full");
    char* const end = shared_->text + shared_->size;
    end[line.copy(end, line.size())] = '\n';
    shared_->size += line.size() + 1;
}

// The search begins before the final line break. Two lines of two letters have size 6; the break
// at 2 is found from 4, and 3 remains. With a single line `npos` + 1 wraps to 0.
void Journal::DropLastLine() { shared_->size = GetText().rfind('\n', shared_->size - 2) + 1; }

std::string_view Journal::GetText() const { return {shared_->text, shared_->size}; }

ChildProcess::ChildProcess(const std::function<void(Journal&)>& run) : errors_(std::tmpfile(), std::fclose) {
    Assert(errors_ != nullptr, "a temporary file cannot be made");
    // Text still in a buffer would be copied by the fork and could be written by both processes.
    std::fflush(nullptr);
    id_ = ::fork();
    Assert(id_ >= 0, "a process cannot be started");
    if (id_ > 0) return;

    ::dup2(::fileno(errors_.get()), STDERR_FILENO);
    RunAsChild(run, journal_);
}

void ChildProcess::Kill() const { ::kill(id_, SIGKILL); }

bool ChildProcess::IsRunning() const {
    siginfo_t info{};
    // `WNOWAIT` leaves an ended child to be collected by `Wait`. While the child runs, the call
    // succeeds and `si_pid` stays 0.
    return ::waitid(P_PID, static_cast<id_t>(id_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

ChildProcess::Ending ChildProcess::Wait() {
    int status = 0;
    Assert(::waitpid(id_, &status, 0) == id_, "the child process is lost");

    // A child ended by `SIGKILL`, signal 9, gives 128 + 9 = 137; one that left by itself gives its
    // own exit status.
    Ending ending{.status = WIFSIGNALED(status) ? kSignalStatus + WTERMSIG(status) : WEXITSTATUS(status)};
    // The file position is shared with the child and stands behind what it wrote.
    std::rewind(errors_.get());
    for (int byte = 0; (byte = std::fgetc(errors_.get())) != EOF;) ending.errors += static_cast<char>(byte);
    if (WIFSIGNALED(status)) ending.errors += Format("%s\n", std::string(::strsignal(WTERMSIG(status))));
    return ending;
}

void ChildProcess::Fail(std::string_view problem) {
    std::cerr << problem << std::endl;
    std::_Exit(EXIT_FAILURE);
}

void ChildProcess::Refuse(std::string_view reason) {
    std::cerr << reason << std::endl;
    std::_Exit(kRefused);
}

void ChildProcess::ShowSignOfLife() {
    // Each call starts the count anew. When it runs out, the signal's default action ends the
    // child, and `Wait` reports that like any other signal.
    const itimerval timer{.it_value = {.tv_sec = kEndlessLoopSeconds}};
    ::setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

}  // namespace quartermile
