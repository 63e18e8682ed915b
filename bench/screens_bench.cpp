// Every screen must open in under 2 ms.

#include "screens_bench.h"

#include <deque>
#include <ranges>
#include <set>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "console/commands.h"
#include "console/rider.h"
#include "headless/saves/save_manager.h"
#include "headless/states/state_machine.h"
#include "host/engine/content_error.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widget_loader.h"
#include "host/services/build_constants.h"
#include "host/services/chest_generator.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "playing.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

/// Each takes a start of the game, so that what is measured is always a screen's first opening.
constexpr int kOpenings = 5;

std::string ShortcutName(std::string_view state) { return Format("shortcut_to_%s", state); }

/// A shipped trigger whose every move leads into `state`, if there is one.
std::optional<std::string> OwnTrigger(const StateGraph& graph, const State& state) {
    for (const auto& [trigger, moves] : graph.triggers) {
        if (!trigger.starts_with("shortcut_to_") && !moves.empty() &&
            std::ranges::all_of(moves, [&](const Move& move) { return move.to == &state; })) {
            return trigger;
        }
    }
    return std::nullopt;
}

/// The trigger that enters `state`: its own, as the game makes it, for a state that only some moves may bring;
/// else the shortcut of all the moves into it.
std::string ShortcutTo(std::string_view state) {
    const StateGraph& graph = Hosted<StateMachine>().GetGraph();
    if (graph.triggers.contains(ShortcutName(state))) return ShortcutName(state);
    return OwnTrigger(graph, graph.states.at(std::string(state))).value_or(ShortcutName(state));
}

/// The moves of the shipped graph into `state`, whatever triggers they belong to, as a state file writes them.
nlohmann::json MovesInto(const StateGraph& graph, const State& state) {
    nlohmann::json moves = nlohmann::json::array();
    for (const auto& [trigger, triggerMoves] : graph.triggers) {
        for (const Move& move : triggerMoves) {
            if (move.to != &state) continue;
            moves.push_back({{"from", move.from},
                             {"if", move.conditions},
                             {"to", state.name},
                             {"close", move.closesPopup},
                             {"reenter", move.reenters},
                             {"reload", move.reloadsLevel},
                             {"do", move.actions}});
        }
    }
    return moves;
}

/// The shipped content, with a trigger more for each state that makes the shipped moves into it, unless a shipped
/// trigger leads only there: that one serves, as some states may be entered by their own triggers alone. The graph has
/// no move that the shipped one lacks, so the checks at the start accept it whenever they accept the shipped one; a
/// screen is opened from a state that a player could open it from, which `Prepare` brings the game to.
struct ContentWithShortcuts {
    ContentWithShortcuts() {
        nlohmann::json triggers = nlohmann::json::object();
        std::set<std::string> withOwnTrigger;
        {
            const Driver driver(SeededOptions());
            const StateGraph& graph = Hosted<StateMachine>().GetGraph();
            for (const auto& [name, state] : graph.states) {
                nlohmann::json moves = MovesInto(graph, state);
                if (!moves.empty()) triggers[ShortcutName(name)] = std::move(moves);
                if (OwnTrigger(graph, state)) withOwnTrigger.insert(ShortcutName(name));
            }
        }
        folder.CopyShippedContent();
        // A state that only its own triggers may bring is refused a shortcut, and entered by its own trigger instead.
        for (;;) {
            folder.Write("states/shortcuts.json", nlohmann::json{{"triggers", triggers}}.dump());
            const std::optional<std::string> refused = RefusedShortcut();
            if (!refused || !triggers.contains(*refused) || !withOwnTrigger.contains(*refused)) break;
            triggers.erase(*refused);
        }
    }

    /// The shortcut that the start refuses, if it refuses one.
    std::optional<std::string> RefusedShortcut() const {
        Options options = SeededOptions();
        options.contentDirectory = folder.GetPath();
        for (const bool freemium : {true, false}) {
            options.constants.SetFreemium(freemium);
            try {
                const Driver driver(options);
            } catch (const ContentError& error) {
                const std::string_view message = error.what();
                const std::size_t at = message.find("triggers.shortcut_to_");
                if (at == std::string_view::npos) throw;
                const std::size_t start = at + 9;
                return std::string(message.substr(start, message.find_first_of(".[:", start) - start));
            }
        }
        return std::nullopt;
    }

    TemporaryFolder folder;
};

void HoldPrizes() {
    const Blueprint blueprint = Profile().GetBlueprint(Profile().GetLastBikeId());
    Session().generatedChest = ChestGenerator::GetInstance().GenerateChest("gift");
    Session().raceInfo->levelInfo.reward = RewardList{{{.type = Reward::Type::HardCurrency},
                                                       {.type = Reward::Type::UpgradeCard},
                                                       {.type = Reward::Type::Blueprint, .blueprint = blueprint}}};
}

/// Whether the shipped graph has a move into `target` that starts from `state`.
bool LeadsTo(const StateGraph& graph, const State& state, const State& target) {
    return std::ranges::any_of(graph.triggers, [&](const auto& trigger) {
        return std::ranges::any_of(trigger.second, [&](const Move& move) {
            return move.to == &target &&
                   std::ranges::any_of(move.from, [&](const std::string& selector) { return state.Matches(selector); });
        });
    });
}

/// Takes the fewest moves from the current state to one from which `target` can be entered. A move whose conditions
/// do not hold leaves the game where it is, and the benchmark then says that the state was not entered.
void Approach(Driver& driver, const State& target) {
    const StateGraph& graph = Hosted<StateMachine>().GetGraph();
    const State* start = &graph.states.find(Hosted<StateMachine>().GetCurrentState())->second;
    std::map<const State*, const State*> cameFrom{{start, nullptr}};
    std::deque<const State*> queue{start};
    for (; !queue.empty() && !LeadsTo(graph, *queue.front(), target); queue.pop_front()) {
        for (const auto& [name, next] : graph.states) {
            if (!cameFrom.contains(&next) && LeadsTo(graph, *queue.front(), next)) {
                cameFrom[&next] = queue.front();
                queue.push_back(&next);
            }
        }
    }
    if (queue.empty()) return;
    std::vector<const State*> way;
    for (const State* step = queue.front(); step != start; step = cameFrom.at(step)) way.push_back(step);
    for (const State* step : std::views::reverse(way)) Follow(driver, ShortcutTo(step->name));
}

/// Brings a game that stands in its lobby to where the state can be entered.
void Prepare(Driver& driver, const State& state) {
    const auto isAnyOf = [&](std::initializer_list<std::string_view> selectors) {
        return std::ranges::any_of(selectors, [&](std::string_view selector) { return state.Matches(selector); });
    };
    OwnEverything();
    Session().selectedUpgradeCard = Profile().GetBikeUpgradeCards().front();

    if (isAnyOf({"StarTaskResult"})) {
        Session().currentStarTask = Profile().GetSeason(0).GetStarTask().GetActualTask(StarTaskSlot::Skill);
    }
    if (isAnyOf({"@race", "@prize", "NewBike", "LevelUp", "Pause", "RestartRace", "ExitRace"})) {
        EnterFirstRace(driver, isAnyOf({"StarTaskResult"}) ? TrackType::StarTask : TrackType::Normal);
    }
    // The results are opened as the race's title leaves, the prizes from them.
    if (isAnyOf({"RaceResults"})) RideRace(driver, RidingStyle::Well);
    if (isAnyOf({"@prize", "NewBike", "LevelUp"})) RideToResults(driver);
    if (isAnyOf({"@prize", "NewBike"})) HoldPrizes();
    if (isAnyOf({"Prerace"})) Follow(driver, "to_GS_Career");
    if (isAnyOf({"@fuelPopup"})) Profile().RemoveFuelPoints(Session().playerBikeId, 1);
    if (isAnyOf({"BikeIsRefueling"})) GasolineManager::GetInstance().AddBike(Session().playerBikeId);
    if (isAnyOf({"LowRank"})) RunCommand(driver, "tap career_btn");
    if (isAnyOf({"Confirmation"})) RunCommand(driver, "outside save optional");
    if (isAnyOf({"AgeGate"})) RunCommand(driver, "outside message plain Hello");
    if (isAnyOf({"BossMessage"})) {
        Profile().UnlockSeason(1);
        Session().currentSeasonIdx = 1;
    }
    Approach(driver, state);
    Hosted<SaveManager>().Flush();
}

/// Some popups show what has arrived from outside, and open by themselves when it does.
void Open(Driver& driver, const std::string& state) {
    static const std::map<std::string_view, std::string_view> kArrivals{{"CurrencyGift", "outside gift soft 5 Enjoy"},
                                                                        {"GiftMessage", "outside message plain Hello"},
                                                                        {"MandatorySave", "outside save mandatory"},
                                                                        {"OptionalSave", "outside save optional"},
                                                                        {"ProfileConflict", "outside conflict cloud"}};
    // Only the career's race button sets up the race that the race's first screen shows.
    if (state == "Prerace") {
        RunCommand(driver, Build().VERSION_IS_PREMIUM ? "tap race_btn_pre" : "tap race_btn");
        return;
    }
    if (!kArrivals.contains(state)) return Follow(driver, ShortcutTo(state));
    RunCommand(driver, kArrivals.at(state));
    driver.RunFrames(1);
    ScreenManager::GetInstance().ForceLayout();
}

/// The whole frame of the move: the old screen's leaving, the level if it changes, the new screen and its layout pass.
void OpenState(benchmark::State& state, const Options& options, const std::string& name) {
    std::optional<Driver> driver;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        driver.emplace(options);
        Prepare(*driver, Hosted<StateMachine>().GetGraph().states.at(name));
        state.ResumeTiming();
        Open(*driver, name);
    }
    if (!Hosted<StateMachine>().IsIn(name)) state.SkipWithError("the state was not entered");
}

void OpenOverlay(benchmark::State& state, const Options& options, const std::string& name) {
    std::optional<Driver> driver;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        driver.emplace(options);
        const LayoutCreator& creator = *LayoutRegistry::GetInstance().FindCreator(name);
        ScreenManager& screens = ScreenManager::GetInstance();
        state.ResumeTiming();

        const LayoutPtr layout =
            creator.CreateLayout(WidgetLoader::GetInstance().LoadTopWidget(creator.GetLayoutPath()));
        screens.EnableTopMostLayout(layout);
        layout->DidLoad();
        screens.ForceLayout();
        layout->Unload();
    }
}

void RegisterEdition(const std::shared_ptr<ContentWithShortcuts>& content, bool freemium, int openings) {
    Options options = SeededOptions();
    options.constants.SetFreemium(freemium);
    options.contentDirectory = content->folder.GetPath();
    const auto add = [&](auto open, const std::string& name) {
        // The benchmark holds the content, whose folder lasts as long as it.
        benchmark::RegisterBenchmark(Format("Open/%s/%s", freemium ? "freemium" : "premium", name).c_str(),
                                     [content, open, options, name](auto& state) { open(state, options, name); })
            ->Iterations(openings)
            ->Unit(benchmark::kMillisecond);
    };

    const Driver driver(options);
    std::set<std::string> layoutsOfStates;
    for (const auto& [name, state] : Hosted<StateMachine>().GetGraph().states) {
        layoutsOfStates.insert(state.layout);
        const bool isUsed = state.exists && (freemium || !state.Matches("@fuelPopup"));
        if (isUsed && !state.layout.empty()) add(OpenState, name);
    }
    for (const LayoutCreator& creator : LayoutRegistry::GetInstance().GetCreators()) {
        if (!layoutsOfStates.contains(creator.GetLayoutName())) add(OpenOverlay, creator.GetLayoutName());
    }
}

}  // namespace

void RegisterScreenBenchmarks(bool once) {
    const auto content = std::make_shared<ContentWithShortcuts>();
    for (const bool freemium : {true, false}) RegisterEdition(content, freemium, once ? 1 : kOpenings);
}

}  // namespace quartermile
