#pragma once

#include <memory>

#include "host/engine/host.h"

namespace quartermile {

/// Counts live objects, so that a leak shows as a growing number.
class Census final : public Service<Census> {
public:
    enum class Kind { Listener, Widget };

    /// Counts its owner for as long as it lives; counts nothing when made while no host has a census.
    class Entry {
    public:
        explicit Entry(Kind kind);
        Entry(const Entry& other);
        Entry& operator=(const Entry&) = delete;
        ~Entry();

        /// Stops counting the owner ahead of its destruction.
        void Withdraw();

    private:
        std::shared_ptr<int> count_;
    };

    /// Counts owners that come and go in numbers, for as long as it lives; counts nothing when made while no host
    /// has a census.
    class Tally {
    public:
        explicit Tally(Kind kind);
        Tally(const Tally&) = delete;
        Tally& operator=(const Tally&) = delete;
        ~Tally() { Add(-held_); }

        void Add(int owners) {
            if (!count_) return;
            *count_ += owners;
            held_ += owners;
        }

    private:
        std::shared_ptr<int> count_;
        int held_ = 0;
    };

    int Count(Kind kind) const { return *CounterOf(kind); }

private:
    /// The running host's counter of `kind`, if it has a census.
    static std::shared_ptr<int> RunningCounter(Kind kind);
    const std::shared_ptr<int>& CounterOf(Kind kind) const { return kind == Kind::Listener ? listeners_ : widgets_; }

    std::shared_ptr<int> listeners_ = std::make_shared<int>(0);
    std::shared_ptr<int> widgets_ = std::make_shared<int>(0);
};

}  // namespace quartermile
