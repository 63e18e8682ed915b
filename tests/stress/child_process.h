#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace quartermile {

/// Lines that a child process writes and its parent reads, however the child ends.
class Journal {
public:
    Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    void Add(std::string_view line);
    void DropLastLine();
    std::string_view GetText() const;

private:
    struct Shared;
    Shared* shared_;
};

/// Runs a function in a process of its own, so that a crash, an assertion or a sanitizer's report ends only that.
class ChildProcess {
public:
    struct Ending {
        /// As a shell gives it: 128 and more for a signal.
        int status = 0;
        /// The child's standard error, and the signal that ended it.
        std::string errors;
    };

    /// The status with which the console answers bad content, a bad save and a failed assertion.
    static constexpr int kRefused = 2;

    /// A `ContentError` or `SaveError` out of `run` ends the child as it ends the console.
    explicit ChildProcess(const std::function<void(Journal&)>& run);

    void Kill() const;
    bool IsRunning() const;
    /// To be called once.
    Ending Wait();
    const Journal& GetJournal() const { return journal_; }

    // For the child.

    [[noreturn]] static void Fail(std::string_view problem);
    [[noreturn]] static void Refuse(std::string_view reason);
    /// A child that computes for minutes without calling this is taken to be in an endless loop, and ends.
    static void ShowSignOfLife();

private:
    Journal journal_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors_;
    pid_t id_ = 0;
};

}  // namespace quartermile
