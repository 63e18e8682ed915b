/*
 * Turns dice throws into the text of the next console command. An ordinary choice is one roll over
 * weighted habits, while a way out follows a fixed ladder of chances; both may end in a touch
 * drawn from the controls now on the screen. The screen, the held controls and the build are read
 * from the running game, so a choice has to be made in the game's own process and used before the
 * screen changes. Touches are counted for each place, and the counts steer later draws.
 */
#include "stress/random_player.h"

#include <algorithm>

#include "console/widget_paths.h"
#include "host/engine/format.h"
#include "host/engine/touch_input.h"
#include "host/engine/widget_loader.h"
#include "host/engine/widgets.h"

namespace quartermile {
namespace {

// An entry that stands here several times is drawn more often: "online" has three places to the
// one of "offline". These lack the word "outside", which `ChooseOutsideEvent` puts in front; the
// answers below already have it.
constexpr std::string_view kOutsideEvents[] = {"time 59",
                                               "time 600",
                                               "time 3600",
                                               "time 30000",
                                               "time 86400",
                                               "time 86400",
                                               "time 900000",
                                               "offline",
                                               "online",
                                               "online",
                                               "online",
                                               "retry",
                                               "boards fail",
                                               "boards work",
                                               "chest gift",
                                               "chest first_win",
                                               "chest race_large",
                                               "login Ada",
                                               "login $NO_KEY %n",
                                               "login-fails",
                                               "login-revoked",
                                               "friends allow",
                                               "friends refuse",
                                               "privacy child",
                                               "privacy adult",
                                               "ban on",
                                               "ban off",
                                               "languages EN",
                                               "languages RU AR XX",
                                               "ask-language",
                                               "name Ada",
                                               "name $NO_KEY",
                                               "name 100% %n",
                                               "name Ünal Çelik the very longest of all names",
                                               "conflict cloud",
                                               "conflict account",
                                               "conflict mergeable",
                                               "conflict empty",
                                               "save mandatory",
                                               "save optional",
                                               "gift soft 5000 Enjoy",
                                               "gift soft 1000000000 $NO_KEY",
                                               "gift soft -1000000 %n",
                                               "gift hard 300 Enjoy",
                                               "gift hard -5000 Sorry",
                                               "message plain Hello",
                                               "message reset-age Hello",
                                               "message reset-profile Hello"};

/// What a screen may be waiting for.
constexpr std::string_view kAnswers[] = {"outside online", "outside login Ada", "outside name Ada", "outside ban off"};

/// Parts of the ids by which a player gets on in the career.
constexpr std::string_view kOnwardIds[] = {"career_btn",   "race_",          "forward_btn", "upgrade_",
                                           "redirect_btn", "star_tasks_btn", "refuel",      "continue_btn"};

// The tutorial is part of the place, so a button tried often in the plain lobby counts as new in a
// lesson there.
std::string PlaceOf(const Status& status) { return status.state + " " + status.tutorial + " "; }

/// A held control is released, as it cannot be tapped.
std::vector<std::string> ListTouches(Dice& dice) {
    std::vector<std::string> touches;
    for (const auto& [control, path] : ListTapTargets()) {
        // This comes before the slider test, so that a held slider is released and not slid.
        if (control->IsHeld()) {
            touches.push_back("release " + path);
        } else if (std::dynamic_pointer_cast<SliderBar>(control)) {
            // The position is drawn as the list is built, so a slider has one entry like any other
            // control. Without digits, "0" and "1" leave the same text and share a count, while
            // "0.4" leaves a dot and has its own.
            touches.push_back(Format("slide %s %s", path, dice.Pick({"0", "0.4", "1"})));
        } else {
            touches.push_back("tap " + path);
        }
    }
    return touches;
}

// The id may stand anywhere in the touch, so a control also counts when only a parent in its path
// matches.
bool LeadsOnward(const std::string& touch) {
    return std::ranges::any_of(kOnwardIds, [&](std::string_view id) { return touch.find(id) != std::string::npos; });
}

/// Clones are numbered afresh each time, and would always look untried.
std::string WithoutDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

bool CanDrive(const Status& status) { return status.state == "ActionPhase"; }

}  // namespace

RandomPlayer::Habits RandomPlayer::Habits::Draw(Dice& dice) {
    // The members of a braced list are evaluated in order, so reordering them changes the player
    // that a seed gives. The weights add up to between 426 (without cheats) and 855, so touches
    // keep at least 400 parts in 855, and a long wait gets one part.
    return {.tap = 400,
            .hold = dice.Pick({0u, 10u, 80u}),
            .back = dice.Pick({5u, 25u, 70u}),
            .shortWait = dice.Pick({20u, 80u, 160u}),
            .longWait = 1,
            .outside = dice.Pick({0u, 8u, 30u, 90u}),
            .cheat = dice.Pick({3u, 12u, 50u}),
            .restart = dice.Pick({0u, 1u, 4u}),
            .ambition = dice.Pick({0u, 20u, 50u, 75u})};
}

std::string RandomPlayer::ChooseAction(const Status& status) {
    // In a race about one action in six drives, and one in five of those drives badly; the others
    // take the ordinary roll.
    if (CanDrive(status) && dice_.OneIn(6)) return dice_.OneIn(5) ? "drive badly" : "drive";

    // A share of 0 can never be hit, so without cheats the cheat overlay is not loaded.
    const std::size_t cheat = Build().VERSION_HAS_CHEATS ? habits_.cheat : 0;
    std::size_t roll = dice_.Below(habits_.tap + habits_.hold + habits_.back + habits_.shortWait + habits_.longWait +
                                   habits_.outside + cheat + habits_.restart);
    // Each test takes its share off the roll and compares what the roll was before. With hold 10
    // and back 25, a roll of 30 misses hold, becomes 20 and falls on back. A hit may wrap `roll`
    // below zero, which does no harm as the function returns at once. The share of taps is in the
    // sum but has no test: it is what remains at the end.
    const auto fallsOn = [&](std::size_t share) { return std::exchange(roll, roll - share) < share; };
    if (fallsOn(habits_.hold)) return ChooseHoldOrRelease();
    if (fallsOn(habits_.back)) return "back";
    if (fallsOn(habits_.shortWait)) return Format("wait %s", dice_.Pick({"0.02", "0.1", "0.3", "1", "1", "2", "5"}));
    if (fallsOn(habits_.longWait)) return Format("wait %s", dice_.Pick({"20", "65", "200"}));
    if (fallsOn(habits_.outside)) return ChooseOutsideEvent();
    if (fallsOn(cheat)) return ChooseCheat();
    if (fallsOn(habits_.restart)) return "restart";
    return ChooseTouch(status, habits_.ambition);
}

std::string RandomPlayer::ChooseWayOut(const Status& status) {
    const auto& held = TouchInput::GetInstance().GetHeld();
    // One control is released for each call, ahead of everything else, so several held ones take
    // several calls.
    if (!held.empty()) return "release " + held.front()->GetId();
    if (Build().VERSION_HAS_CHEATS && !status.tutorial.empty() && dice_.OneIn(60)) return "cheat Disable Tutorial";
    if (dice_.OneIn(4)) return CanDrive(status) ? "drive" : "back";
    if (dice_.OneIn(8)) return std::string(dice_.Pick(kAnswers));
    // With nothing held and no cheat drawn, about 55 calls in 100 end in a touch: 3/4 times 7/8
    // times 5/6. Ambition 0 leaves every control in the draw, as the exit need not lead onward.
    return dice_.OneIn(6) ? "wait 3" : ChooseTouch(status, 0);
}

std::string RandomPlayer::ChooseTouch(const Status& status, std::size_t ambition) {
    std::vector<std::string> touches = ListTouches(dice_);
    // An ambition of 20 holds for rolls 0 to 19. The second test keeps the list from being emptied
    // when nothing on the screen leads onward.
    if (dice_.Below(100) < ambition && std::ranges::any_of(touches, LeadsOnward)) {
        std::erase_if(touches, std::not_fn(LeadsOnward));
    }
    // One draw is plain chance, while eight lean strongly towards the untried. An empty list must
    // not reach `ChooseFresh`, which picks from it at once.
    return touches.empty() ? "wait 1" : ChooseFresh(PlaceOf(status), touches, dice_.Pick({1u, 2u, 8u}));
}

std::string RandomPlayer::ChooseHoldOrRelease() {
    const auto& held = TouchInput::GetInstance().GetHeld();
    // One time in three a further control is held instead, so several can be down together.
    if (!held.empty() && !dice_.OneIn(3)) return "release " + dice_.Pick(held)->GetId();

    std::vector<TapTarget> targets = ListTapTargets();
    std::erase_if(targets, [](const TapTarget& target) { return target.control->IsHeld(); });
    return targets.empty() ? "wait 0.02" : "hold " + dice_.Pick(targets).path;
}

std::string RandomPlayer::ChooseOutsideEvent() { return Format("outside %s", dice_.Pick(kOutsideEvents)); }

std::string RandomPlayer::ChooseCheat() {
    const WidgetPtr overlay = WidgetLoader::GetInstance().LoadTopWidget("debug/default");
    // The group is drawn first, then the command, so a command in a group of two comes up five
    // times as often as one in a group of ten.
    const WidgetPtr group = dice_.Pick(overlay->Require("debug_commands")->GetChildren());
    return "cheat " + dice_.Pick(group->GetChildren())->Require<TextLabel>("Label")->GetText();
}

std::string RandomPlayer::ChooseFresh(const std::string& place, const std::vector<std::string>& actions,
                                      std::size_t draws) {
    std::string best = dice_.Pick(actions);
    // `draws` must be at least 1, as 0 would wrap round to a huge count.
    while (--draws > 0) {
        std::string rival = dice_.Pick(actions);
        // A touch not yet seen here gets an entry of 0. On a tie the earlier draw stays.
        if (tries_[place + WithoutDigits(rival)] < tries_[place + WithoutDigits(best)]) best = std::move(rival);
    }
    // Only the winner is counted, and before it has run.
    ++tries_[place + WithoutDigits(best)];
    return best;
}

}  // namespace quartermile
