#include "support/career_player.h"

#include <functional>
#include <map>

#include "console/command_error.h"
#include "console/screen_text.h"
#include "console/widget_paths.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/touch_input.h"
#include "host/services/career_data.h"
#include "support/saved_profile.h"

namespace quartermile {
namespace {

constexpr int kRacesBetweenRestarts = 6;
constexpr int kMostAttempts = 60;
constexpr int kMostAnswers = 100;
/// Steps of a twentieth of a second that a ride by hand may take.
constexpr int kMostSteps = 4000;

const std::set<std::string> kMenus{"BlackMarket", "Career", "DailyTasks", "Garage",
                                   "Lobby",       "Shop",   "StarTasks",  "Upgrades"};

[[noreturn]] void GiveUp(std::string_view reason) { throw CommandError(Format("%s\n%s", reason, DescribeScreen())); }

bool Mentions(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

/// What a task that caps the nitro shots says after their number.
std::string NitroLimit() {
    const std::string text = Localize("STR_STAR_REQ_NITRO_LIM");
    return text.substr(text.find("%d") + 2);
}

/// What a task that caps the lead at the line says before its number.
std::string LeadLimit() {
    const std::string text = Localize("STR_STAR_REQ_DIFFERENCE_LESS");
    return text.substr(0, text.find('%'));
}

/// The path of the first control that can be tapped and passes the test; empty when there is none.
std::string FindTarget(const std::function<bool(const Control&)>& test) {
    for (const TapTarget& target : ListTapTargets()) {
        if (test(*target.control)) return target.path;
    }
    return "";
}

}  // namespace

CareerPlayer::CareerPlayer() {
    countsDailyTasks_ = true;
    options_.logSink = nullptr;
}

// The career

void CareerPlayer::WinSeason(int season) {
    for (OpenSeason(season); IsShown("selectors/ladder"); OpenSeason(season)) {
        const bool facesBoss = IsShown("boss_race_opened");
        if (facesBoss) RideSideJob(season);
        WinRace(season, facesBoss ? "boss_race_opened" : "ladder_race_opened");
    }
}

void CareerPlayer::WinRace(int season, std::string_view selector) {
    for (attempts_ = 0;;) {
        OpenSeason(season);
        if (CanTap(selector)) Choose(selector);
        if (!IsShown("bike_info/level_hard") && Race("start_buttons")) return;
        TakeBestBike();
        if (!Upgrade()) RideSideJob(season);
    }
}

void CareerPlayer::RideSideJob(int season) {
    if (++attempts_ > kMostAttempts) GiveUp("the side job does not pay for what is needed");
    // Where the shop sells gold, the player keeps some, to cover coins short for fuel or an upgrade.
    if (CanTap("shop_currency_btn")) BuyGold();
    TakeBestBike();
    OpenSeason(season);
    if (CanTap("side_job_race")) Choose("side_job_race");
    ++sideJobs_;
    Race("start_buttons");
}

void CareerPlayer::WinStarTasks(int season) {
    for (const std::string card : {"body_task_1", "body_task_2", "body_task_3"}) {
        attempts_ = 0;
        for (OpenStarTasks(season); IsShown(card + "/face_side"); OpenStarTasks(season)) WorkOnStarTask(season, card);
    }
}

void CareerPlayer::WorkOnStarTask(int season, const std::string& card) {
    Play(Format("tap %s/card_info", card));
    std::string task = Text(card);
    Play(Format("tap %s/card_info", card));
    task += Text(card);
    const bool sparesNitro = Mentions(task, Localize("STR_STAR_REQ_NO_NITRO"));

    TakeBestBike();
    if (!ObtainAllNamedIn(task)) return RideSideJob(season);
    OpenStarTasks(season);
    // The card does not say on which bike it asks for a trail or a level, so other bikes are tried after the best.
    if (CanTap(card + "/garage_btn") && !Upgrade(sparesNitro) && !TryOnEveryBike(season, card, task, sparesNitro)) {
        OpenBox();
        return RideSideJob(season);
    }
    OpenStarTasks(season);
    if (TapFirst({card + "/equip_btn"})) Settle();
    // A task that caps the lead is ridden by hand, starting later after each lead that was too long.
    const bool capsLead = Mentions(task, LeadLimit());
    ridesByHand_ = capsLead || sparesNitro || Mentions(task, NitroLimit());
    startDelay_ = capsLead ? 0.25 * attempts_ : 0;
    const bool won = !CanTap(card + "/garage_btn") && !IsShown(card + "/hard") && Race(card);
    ridesByHand_ = false;
    if (won) {
        attempts_ = 0;
    } else if (!Upgrade(sparesNitro)) {
        OpenBox();
        RideSideJob(season);
    }
}

bool CareerPlayer::TryOnEveryBike(int season, const std::string& card, const std::string& task, bool sparesNitro) {
    OpenGarage("bikes_btn");
    for (const std::string& bike : ListOffers()) {
        OpenGarage("bikes_btn");
        // A bike not yet owned may be the one the task means, and the player buys it when the coins allow.
        if (!Obtain(bike)) continue;
        if (!ObtainAllNamedIn(task)) break;
        OpenStarTasks(season);
        if (!CanTap(card + "/garage_btn")) return true;
        if (Upgrade(sparesNitro)) {
            OpenStarTasks(season);
            if (!CanTap(card + "/garage_btn")) return true;
        }
    }
    // Back on the bike that the task names, or the best.
    TakeBestBike();
    ObtainAllNamedIn(task);
    return false;
}

bool CareerPlayer::Race(const std::string& panel) {
    won_ = false;
    // The first tap may only lead to a refuel.
    for (int racesBefore = races_, taps = 0; races_ == racesBefore; ++taps) {
        if (taps == 3) GiveUp("the race does not start");
        Choose(FindTarget([&](const Control& button) {
            return button.GetId().starts_with("race_") && MatchesPath(button, panel + "/" + button.GetId());
        }));
    }
    return won_;
}

// The garage

std::vector<std::string> CareerPlayer::ListOffers() const {
    std::vector<std::string> names;
    for (const WidgetPtr& name : FindWidgets("items_place/item_name")) {
        const bool isLocked = name->GetParent()->GetId().starts_with("locked");
        if (!isLocked && !TextOf(*name).empty()) names.push_back(TextOf(*name));
    }
    return names;
}

void CareerPlayer::Select(const std::string& item) {
    const std::string tile = FindTarget([&](const Control& button) {
        const WidgetPtr name = button.Find("item_name");
        return name && TextOf(*name) == item;
    });
    if (!tile.empty()) Choose(tile);
}

bool CareerPlayer::Obtain(const std::string& item) {
    Select(item);
    if (TapFirst({"buy_free_btn", "buy_soft_btn", "buy_hard_btn"})) Settle();
    return !CanTap("buy_soft_btn") && !CanTap("buy_hard_btn");
}

bool CareerPlayer::ObtainAllNamedIn(const std::string& text) {
    for (const char* tab : {"bikes_btn", "helmets_btn", "trails_btn"}) {
        OpenGarage(tab);
        for (const std::string& item : ListOffers()) {
            if (!Mentions(text, item) || Obtain(item)) continue;
            // Short of gold for what the task names, the player buys a pack in the shop.
            if (!CanTap("buy_hard_btn") || !BuyGold()) return false;
            OpenGarage(tab);
            if (!Obtain(item)) return false;
        }
    }
    return true;
}

bool CareerPlayer::BuyGold(int packs) {
    // The shop's page of boxes leads to the gold by a tab, elsewhere the top bar does.
    Choose(CanTap("hard_btn") ? "hard_btn" : "shop_currency_btn");
    for (int pack = 0; pack < packs; ++pack) {
        if (!CanTap("shop_item_1/buy_btn")) return false;
        Choose("shop_item_1/buy_btn");
    }
    return true;
}

void CareerPlayer::OpenBox() {
    Choose("shop_chests_btn");
    // Boxes cost gold in one edition, which the player buys first; the dearest box holds legendary cards.
    if (CanTap("shop_item_6/buy_btn")) {
        if (!BuyGold(3)) return;
        Choose("boxes_btn");
    }
    if (TapFirst({"shop_item_6/buy_btn", "shop_item_3/buy_btn"})) Settle();
}

void CareerPlayer::TakeBestBike() {
    OpenGarage("bikes_btn");
    std::map<int, std::string, std::greater<>> byPromise;
    for (const std::string& bike : ListOffers()) {
        Select(bike);
        // Gold is kept for what a star task demands.
        if (!CanTap("buy_hard_btn") || CanTap("buy_soft_btn")) byPromise[Number("bike_max_rank")] = bike;
    }
    for (const auto& [rating, bike] : byPromise) {
        if (Obtain(bike)) return;
    }
}

bool CareerPlayer::Upgrade(bool sparesNitro) {
    OpenGarage("bikes_btn");
    if (!CanTap("upgrade_available_btn")) return false;
    Choose("upgrade_available_btn");
    const int rating = Number("cur_rank");
    for (int row = 0; IsShown(Format("upgrade_info_%d_", row)); ++row) {
        const std::string subsystem = Format("upgrade_info_%d_/", row);
        if (sparesNitro && Text(subsystem + "subsystem_name") == "NITRO") continue;
        if (CanTap(subsystem + "upgrade_btn")) Choose(subsystem + "upgrade_btn");
    }
    return Number("cur_rank") > rating;
}

// Finding the way

void CareerPlayer::OpenLobby() {
    for (int taps = 0; State() != "Lobby"; ++taps) {
        if (taps == 5) GiveUp("there is no way back");
        Choose("back_btn");
    }
}

void CareerPlayer::OpenSeason(int season) {
    if (races_ >= racesAtRestart_ + kRacesBetweenRestarts) Restart();
    if (State() != "Career") {
        OpenLobby();
        Choose("career_btn");
    }
    int shown = 0;
    while (!IsShown(Format("season_page_%d", shown))) {
        if (++shown == CareerData::GetInstance().GetSeasonsCount()) GiveUp("no season is shown");
    }
    for (; shown > season; --shown) Choose("prev_btn");
    for (; shown < season; ++shown) Choose("next_btn");
}

void CareerPlayer::OpenStarTasks(int season) {
    if (State() == "StarTasks") return;
    OpenSeason(season);
    TapFirst({"star_tasks_opened"});
    Choose("star_tasks_btn");
}

void CareerPlayer::OpenGarage(std::string_view tab) {
    if (State() != "Garage") Choose("top_bar_garage_btn");
    if (CanTap(tab)) Choose(tab);
}

void CareerPlayer::Restart() {
    const std::string before = SavedProfile();
    Play("restart");
    EXPECT_EQ(SavedProfile(), before);
    ++restarts_;
    racesAtRestart_ = races_;
    Settle();
    if (CanTap("daily_tasks_btn2")) Choose("daily_tasks_btn2");
}

// Whatever comes up

void CareerPlayer::Choose(std::string_view path) {
    driver_->Tap(path);
    Settle();
}

bool CareerPlayer::TapFirst(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        const std::string target = FindTarget([&](const Control& control) { return MatchesPath(control, path); });
        if (target.empty()) continue;
        driver_->Tap(target);
        return true;
    }
    return false;
}

void CareerPlayer::Settle() {
    driver_->RunFrames(2);
    for (int answers = 0; !kMenus.contains(State()) || !Point().empty(); ++answers) {
        if (answers == kMostAnswers) GiveUp("the screen does not let the player go");
        if (!Point().empty()) tutorialsMet_.insert(Point());
        AnswerScreen();
        driver_->RunFrames(2);
    }
}

void CareerPlayer::AnswerScreen() {
    const std::string state = State();
    if (state == "Prerace" || state == "ActionPhase") return Ride();
    if (state == "RaceResults") won_ = won_ || (!IsShown("restart_btn") && IsShown("forward_btn"));
    if (IsShown("boss_message")) bossLines_.push_back(Text("boss_message"));
    if (state == "NewBike") {
        // The bike takes a moment to appear.
        Play("wait 5");
        bikesUnlocked_.push_back(Text("bike_full_name"));
    }

    if (state == "NeedsToRefuel") {
        ++refuels_;
        Play("tap start_refuel_btn");
        // Short of coins, the player covers them with gold.
        if (State() == "NotEnoughSoftCurrency" && TapFirst({"cover_btn"})) driver_->RunFrames(2);
        if (!TapFirst({"refuel_now_btn"})) Play("outside time 1200");
    } else if (state == "ChestScene") {
        Play("tap Sensor; until ChestPrizePopUp; wait 5");
    } else if (state == "Shop" && TapFirst({"continue_btn", "back_btn", "buy_btn"})) {
    } else if (state == "BlackMarket" && TapFirst({"tips/Sensor", "card_btn"})) {
    } else if (state == "NotEnoughSoftCurrency" && TapFirst({"cover_btn"})) {
    } else if (state == "BlackMarketSell") {
        Play("tap sell_btn; tap close_btn");
    } else if (!TapFirst({"ok_btn", "claim_btn", "continue_btn", "tips/Sensor", "close_btn", "forward_btn"})) {
        Play("wait 1");
    }
}

void CareerPlayer::Ride() {
    TapFirst({"skip_btn"});
    if (!Point().empty()) tutorialsMet_.insert(Point());
    TapFirst({"continue_btn"});
    if (ridesByHand_) {
        RideByHand();
    } else {
        Play("drive");
    }
    if (State() == "RaceOutcome") ++races_;
}

void CareerPlayer::RideByHand() {
    // The throttle keeps the needle out of the red, the gears go up on the shift light, and the nitro stays unused.
    const std::string perfect = Localize("STR_RPM_IDEAL");
    const std::string tooHigh = Localize("STR_RPM_HIGH");
    bool holds = false;
    int stepsRacing = 0;
    for (int steps = 0; steps < kMostSteps && (State() == "Prerace" || State() == "ActionPhase"); ++steps) {
        if (State() == "ActionPhase") ++stepsRacing;
        if (IsShown("shift_light") && stepsRacing * 0.05 >= startDelay_) {
            const std::string light = Text("shift_light");
            if ((light != tooHigh) != holds && CanTap("acceleration_btn")) {
                Play(holds ? "release acceleration_btn" : "hold acceleration_btn");
                holds = !holds;
            }
            if (light == perfect) TapFirst({"shift_up_btn"});
        }
        Play("wait 0.05");
    }
    if (holds && CanTap("acceleration_btn")) Play("release acceleration_btn");
}

}  // namespace quartermile
