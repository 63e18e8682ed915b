#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/driver.h"
#include "host/engine/widgets.h"

namespace quartermile {

enum class Edition { Freemium, Premium };

/// A whole game on the real stand-in: seeded, freemium, past the tutorials and saving to memory, unless a test changes
/// `options_` before it calls `Start`.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Starts the game, closing one that runs; the new one begins with a new world.
    void Start();
    void Start(Edition edition);

    /// Runs console commands, separated by new lines or ";", and answers with what they print.
    std::string Play(std::string_view commands);
    /// Why the commands are refused; empty when they are not.
    std::string Refusal(std::string_view commands);

    std::string State() const { return driver_->GetStatus().state; }
    bool IsShown(std::string_view path) const;
    bool CanTap(std::string_view path) const;
    /// The texts drawn at and below the one shown widget with this path, joined by " ".
    std::string Text(std::string_view path) const;
    /// The widget with this path: the one on screen if there is one, else the first.
    template <class T = Widget>
    std::shared_ptr<T> Get(std::string_view path) const {
        return Widget::Cast<T>(GetWidget(path));
    }

    /// How many lines of the log begin with `prefix`.
    int CountLogged(std::string_view prefix) const;

    Options options_;
    /// Unless this is set `Start` disables the daily tasks, whose pay and popups would get into tests of other things.
    bool countsDailyTasks_ = false;
    std::vector<std::string> log_;
    std::unique_ptr<Driver> driver_;

private:
    WidgetPtr GetWidget(std::string_view path) const;
};

/// Makes a fixture one for `TEST_P`s that hold in both editions.
template <class Fixture>
class PerEdition : public Fixture, public testing::WithParamInterface<Edition> {
protected:
    PerEdition() { this->options_.constants.SetFreemium(IsFreemium()); }
    static bool IsFreemium() { return GetParam() == Edition::Freemium; }
};

/// `using LobbyTest = EditionTest; IN_BOTH_EDITIONS(LobbyTest);`
using EditionTest = PerEdition<GameTest>;

std::string NameOfEdition(const testing::TestParamInfo<Edition>& info);

#define IN_BOTH_EDITIONS(suite) \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Edition::Freemium, Edition::Premium), NameOfEdition)

/// Keeps a copy of every event of one type that reaches a target.
template <class E>
class Recorder {
public:
    explicit Recorder(EventTarget& target) {
        listeners_.Add<E>(target, [this](const E& event) { events.push_back(event); });
    }

    std::vector<E> events;

private:
    ListenerGroup listeners_;
};

}  // namespace quartermile
