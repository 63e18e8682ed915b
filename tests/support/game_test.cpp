/*
 * Runs a whole game for a test and reads its screen. The constructor only fills the options, so a
 * fixture can still change them before Start builds the driver from them. Play then sends commands
 * to that driver, and the queries find widgets by path in the game it runs.
 */
#include "support/game_test.h"

#include <algorithm>

#include "console/commands.h"
#include "console/console.h"
#include "console/screen_text.h"
#include "console/widget_paths.h"
#include "host/engine/screen_manager.h"
#include "host/engine/touch_input.h"
#include "host/services/daily_task_manager.h"

namespace quartermile {
namespace {

std::vector<WidgetPtr> FindShown(std::string_view path) {
    // Layout comes first, so that the on-screen test below judges up-to-date positions.
    ScreenManager::GetInstance().ForceLayout();
    std::vector<WidgetPtr> widgets = FindWidgets(path);
    std::erase_if(widgets, [](const WidgetPtr& widget) { return !TouchInput::GetInstance().IsOnScreen(*widget); });
    return widgets;
}

}  // namespace

GameTest::GameTest() {
    options_.constants = {
        .USE_DLC_MANAGER = true, .ONLINE_MODE = true, .dlcPreinstalled = true, .GAME_VERSION = "1.0.0"};
    options_.constants.SetFreemium(true);
    options_.seed = 1;
    options_.skipTutorials = true;
    options_.logSink = [this](std::string_view line) { log_.emplace_back(line); };
}

void GameTest::Start() {
    // The old driver must go before the new one is built, as assigning over it would keep two
    // alive for a while. Clearing the log in between drops the old game's last lines and keeps the
    // new one's first.
    driver_.reset();
    log_.clear();
    driver_ = std::make_unique<Driver>(options_);
    if (!countsDailyTasks_) DailyTaskManager::GetInstance().Disable();
}

void GameTest::Start(Edition edition) {
    options_.constants.SetFreemium(edition == Edition::Freemium);
    Start();
}

std::string GameTest::Play(std::string_view commands) {
    std::string output;
    while (!commands.empty()) {
        const std::string_view line = commands.substr(0, commands.find_first_of(";\n"));
        // For "a;b" this removes two characters and leaves "b". The last command has no separator
        // after it, so the minimum keeps the removal within the text.
        commands.remove_prefix(std::min(line.size() + 1, commands.size()));
        const std::string command = CommandOf(line, Build().VERSION_IS_FREEMIUM);
        try {
            if (!command.empty()) output += RunCommand(*driver_, command);
        } catch (const CommandError& error) {
            // Adds the command and the state at the moment of failure. Commands before it have
            // already taken effect, but their output is lost.
            throw CommandError(Format("%s (\"%s\" in %s)", error.what(), command, State()));
        }
    }
    return output;
}

std::string GameTest::Refusal(std::string_view commands) {
    try {
        Play(commands);
        return "";
    } catch (const CommandError& error) {
        return error.what();
    }
}

bool GameTest::IsShown(std::string_view path) const { return !FindShown(path).empty(); }

bool GameTest::CanTap(std::string_view path) const {
    return std::ranges::any_of(TouchInput::GetInstance().GetTouchable(),
                               [&](const auto& control) { return MatchesPath(*control, path); });
}

std::string GameTest::Text(std::string_view path) const {
    const std::vector<WidgetPtr> shown = FindShown(path);
    // The path must fit exactly one shown widget; none or several throw, with the number found.
    if (shown.size() != 1) throw CommandError(Format("%u widgets %s are shown in %s", shown.size(), path, State()));
    return TextOf(*shown.front());
}

int GameTest::CountLogged(std::string_view prefix) const {
    return static_cast<int>(std::ranges::count_if(log_, [&](const auto& line) { return line.starts_with(prefix); }));
}

WidgetPtr GameTest::GetWidget(std::string_view path) const {
    std::vector<WidgetPtr> widgets = FindShown(path);
    // Widgets off the screen count only when none with this path is on it.
    if (widgets.empty()) widgets = FindWidgets(path);
    if (widgets.empty()) throw CommandError(Format("there is no widget %s in %s", path, State()));
    return widgets.front();
}

std::string NameOfEdition(const testing::TestParamInfo<Edition>& info) {
    return info.param == Edition::Freemium ? "Freemium" : "Premium";
}

}  // namespace quartermile
