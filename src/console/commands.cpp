/*
 * Turns a line into a call: `RunCommand` wraps it in `Arguments`, and `RunNamed` takes the first
 * word, finds its entry in a table and calls that entry's function with the words left. The
 * function reads its arguments, acts on the driver and answers with the text to print, which is
 * empty when there is nothing to tell. The commands under `outside` are a second table, looked up
 * and described by the same two functions.
 */
#include "console/commands.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "console/arguments.h"
#include "console/driver.h"
#include "console/outside.h"
#include "console/rider.h"
#include "console/screen_text.h"
#include "console/widget_paths.h"
#include "headless/debug/headless_debug_manager.h"
#include "headless/race/headless_race.h"
#include "host/engine/format.h"
#include "host/engine/touch_input.h"
#include "host/services/build_constants.h"

namespace quartermile {
namespace {

constexpr double kLongestWait = 3600;
// The column at which the help texts begin, unless a usage is longer.
constexpr std::size_t kUsageWidth = 34;

// Taking the printer as a template argument yields a plain function with the signature of
// `Command::run`, which the constexpr table can hold.
template <std::string (*kDescribe)()>
std::string Print(Driver&, Arguments& arguments) {
    arguments.End();
    return kDescribe();
}

template <void (Driver::*kAct)()>
std::string Act(Driver& driver, Arguments& arguments) {
    // Checked before the act, so that `restart now` is refused with the game still running.
    arguments.End();
    (driver.*kAct)();
    return "";
}

template <void (Driver::*kTouch)(std::string_view)>
std::string Touch(Driver& driver, Arguments& arguments) {
    (driver.*kTouch)(arguments.Rest("PATH"));
    return "";
}

/// A control that acts while it is held takes a tap too, as a finger would give it, but the player is told.
std::string Tap(Driver& driver, Arguments& arguments) {
    // The rest of the line, not one word, so a path here may hold blanks.
    const std::string_view path = arguments.Rest("PATH");
    // Asked before the tap, which may change the screen so that the path finds another control or
    // none.
    const bool isHeld = IsHeldControl(*FindTouchable(path));
    driver.Tap(path);
    return isHeld ? Format("%s acts while it is held: hold %s, wait, then release %s\n", path, path, path) : "";
}

std::string Slide(Driver& driver, Arguments& arguments) {
    // One word only, as the value follows it.
    const std::string_view path = arguments.Word("PATH");
    const double value = arguments.Number("VALUE", 0, 1);
    arguments.End();
    driver.Slide(path, static_cast<float>(value));
    return "";
}

std::string Wait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", 0, kLongestWait);
    arguments.End();
    driver.Wait(seconds);
    return "";
}

std::string Until(Driver& driver, Arguments& arguments) {
    driver.Until(arguments.Rest("LAYOUT"));
    return "";
}

std::string Drive(Driver& driver, Arguments& arguments) {
    // `Either` throws when no word is left, so emptiness is asked first; `drive` alone rides well.
    const bool well = arguments.IsEmpty() || arguments.Either("well", "badly");
    arguments.End();
    RideRace(driver, well ? RidingStyle::Well : RidingStyle::Badly);
    return "";
}

/// Opens the overlay for the one tap, unless it is open.
std::string SendCheat(Driver& driver, Arguments& arguments) {
    const std::string_view id = arguments.Rest("ID");
    if (!Build().VERSION_HAS_CHEATS) throw CommandError("cheats need --cheats");

    auto& debug = Hosted<HeadlessDebugManager>();
    // Remembered so that an overlay the player had open stays open afterwards.
    const bool wasShown = debug.IsOverlayShown();
    debug.ShowOverlay();
    const ButtonPtr button = debug.FindCommandButton(id);
    if (button) {
        TouchInput::GetInstance().Press(button);
        TouchInput::GetInstance().Release(button);
    }
    // Put back before the error below is thrown, so that an unknown id leaves the overlay as it
    // was.
    if (!wasShown) debug.HideOverlay();
    if (!button) throw CommandError(Format("there is no cheat \"%s\"; the settings list them", Quoted(id)));
    driver.RunFrames(1);
    return "";
}

// `RunNamed` took the word `outside` already, so the next word names the entry in the second
// table. The frame runs only if that command did not throw.
std::string Outside(Driver& driver, Arguments& arguments) {
    std::string output = RunNamed(OutsideCommands(), driver, arguments);
    driver.RunFrames(1);
    return output;
}

std::string PrintStatus(Driver& driver, Arguments& arguments) {
    arguments.End();
    const Status status = driver.GetStatus();
    // The ordered kind keeps the keys as written here; the plain one would sort them.
    const nlohmann::ordered_json json{
        {"state", status.state},       {"layouts", status.layouts},   {"soft", status.soft},
        {"hard", status.hard},         {"market", status.market},     {"level", status.level},
        {"prestige", status.prestige}, {"tutorial", status.tutorial}, {"listeners", status.listeners},
        {"tasks", status.tasks},       {"widgets", status.widgets}};
    // Without an indent the whole status is one line, which a program can read as a record.
    return json.dump() + "\n";
}

// Declared ahead because the table points to `Help`, and `Help` reads the table.
std::string Help();

// Help lists the commands in this order. A command whose output must not be wrapped to the screen
// has to be named in `PrintsRecords` too.
constexpr Command kCommands[] = {
    {"show", "", "the visible widgets, as a tree", Print<DescribeWidgets>},
    {"taps", "", "what can be tapped now", Print<DescribeTaps>},
    {"tap", "PATH", "press and release; a PATH is an id, such as forward_btn or 2/upgrade_btn", Tap},
    {"hold", "PATH", "press and keep pressing, as a control offered as held wants", Touch<&Driver::Hold>},
    {"release", "PATH", "let go of what is held", Touch<&Driver::Release>},
    {"slide", "PATH VALUE", "move a slider to 0..1", Slide},
    {"back", "", "the device's Back key", Act<&Driver::Back>},
    {"wait", "SECONDS", "run frames", Wait},
    {"until", "LAYOUT", "run frames until that layout is shown", Until},
    {"drive", "[well|badly]", "ride the race to the finish, or until a lesson waits for something else", Drive},
    {"cheat", "ID", "press that button of the debug overlay; only with --cheats", SendCheat},
    {"outside", "WHAT...", "what the world does; see below", Outside},
    {"status", "", "the state, the balances and the live objects, as JSON", PrintStatus},
    {"restart", "", "close the game and start it again from its save", Act<&Driver::Restart>},
    {"help", "", "this list", Print<Help>},
};

// `quit` is added by hand, as the console handles it itself and it has no entry in the table.
std::string Help() {
    return DescribeCommands(kCommands, "") + "quit\n\n" + DescribeCommands(OutsideCommands(), "outside ") +
           "\n# begins a comment; \\# writes a # and \\\\ a \\. --help tells how scripts and pipes are read.\n";
}

}  // namespace

std::string RunNamed(std::span<const Command> commands, Driver& driver, Arguments& arguments) {
    const std::string_view name = arguments.Word("a command");
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw CommandError(Format("unknown command \"%s\"; try help", Quoted(name)));
    return command->run(driver, arguments);
}

std::string DescribeCommands(std::span<const Command> commands, std::string_view prefix) {
    std::string out;
    for (const Command& command : commands) {
        std::string usage = Format("%s%s %s ", prefix, command.name, command.arguments);
        // Pads but does not cut: "wait SECONDS " has 13 characters and grows to 34, while a usage
        // longer than that keeps its length and pushes its help to the right. The blank that ends
        // the usage keeps the two apart.
        usage.resize(std::max(usage.size(), kUsageWidth), ' ');
        out += Format("%s%s\n", usage, command.help);
    }
    return out;
}

bool PrintsRecords(std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    return name == "show" || name == "taps" || name == "status";
}

std::string RunCommand(Driver& driver, std::string_view line) {
    // The arguments are views into `line`, which therefore has to stay alive until the command has
    // run.
    Arguments arguments(line);
    return RunNamed(kCommands, driver, arguments);
}

}  // namespace quartermile
