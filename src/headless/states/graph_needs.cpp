/*
 * Compares a state graph with what the game's code takes for granted about it, and throws
 * `ContentError` with the place of the first breach. The demands stand in four tables: states
 * known by name, states whose screen needs something set up first, actions that need a guarding
 * condition, and triggers that the code emits. `CheckGraphNeeds` first works out which levels may
 * be loaded on entry to each state that can be reached, then holds the tables against the graph's
 * states, moves and buttons. The graph is not changed, but the level map points into it, so its
 * states must stay where they are meanwhile. Whoever renames a state, layout, action or trigger in
 * the graph has to change the tables too.
 */
#include "headless/states/graph_needs.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>

#include "headless/states/state_graph.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

/// The levels that may be loaded as a state is entered: a state that loads none keeps the one of the state that it is
/// entered from, or none before the first level.
struct LevelsOnEntry {
    // Several flags may be set at once, one for each level with which some path arrives.
    bool none = false;
    bool menu = false;
    bool game = false;

    // True if every path arrives with the race loaded. A popup opened both from the menus and from
    // the race has `menu` and `game` set, and fails.
    bool IsOnlyGame() const { return game && !menu && !none; }
    bool operator==(const LevelsOnEntry&) const = default;
};

using Names = std::initializer_list<std::string_view>;

enum class Race {
    /// The state may be on any level, or load the menus.
    Free,
    /// The state loads the race level itself.
    Loads,
    /// The state is entered only while the race is loaded.
    Needs,
};

/// A state that the code enters, watches for or fills by its name, with the actions that announce it or work on it.
/// The layouts named here belong to their states alone, and so do the actions of the race's states.
struct NamedState {
    std::string_view name;
    /// The layout whose code counts on being shown there.
    std::string_view layout;
    Race race = Race::Free;
    // These lists are a minimum: the state may run further actions beside them, in any order.
    Names onEnter;
    Names onShown;
    Names onLeave;
};

// Fields left out of a row take their defaults, so "BossVerdict" is `Race::Free` and demands no
// action. Two rows may share a layout, as "BossMessage" and "BossVerdict" do, and an empty layout
// demands that the state show nothing. A `Names` merely points at its strings; here they last as
// long as the table.
const NamedState kNamedStates[] = {
    {"ActionPhase", "GamePlay", Race::Loads, {"EnteredActionPhaseEvent"}, {"beginActionPhase"}, {"leaveRacePhase"}},
    {"Prerace", "PreRaceInfoLayout", Race::Loads, {"EnteredPreraceEvent"}, {}, {"leaveRacePhase"}},
    {"RaceOutcome", "RaceOutcomeTitle", Race::Needs},
    {"RaceResults", "FinishPopUpCommon", Race::Needs, {"EnteredRaceResultEvent"}, {"fillResults"}},
    {"Pause", "GamePausePopUp", Race::Needs, {"pauseGame"}, {"EnteredGamePauseEvent"}, {"resumeGame"}},
    {"RestartRace", "RestartRacePopUp", Race::Needs, {"holdRestartFuel"}, {}, {"giveBackRestartFuel"}},
    {"StarTaskResult", "StarTaskObjectivesStatus", Race::Needs},
    {"Career", "CareerLayout", Race::Free, {"EnteredCareerEvent"}},
    {"Garage", "GarageLayout", Race::Free, {"EnteredGarageEvent"}},
    {"Upgrades", "UpgradesLayout", Race::Free, {"EnteredUpgradesEvent"}},
    {"ChestScene", "ChestSceneLayout", Race::Free, {"beginChestScene"}, {}, {"endChestScene"}},
    {"ChestCards", "ChestPrizePopUp", Race::Free, {"EnteredCardsPopUpEvent"}, {}, {"endChestScene"}},
    {"NewBike", "NewBikeUnlocked", Race::Free, {"EnteredBikeUnlockPopUpEvent"}},
    {"BlueprintPrize", "BlueprintPrizePopUp", Race::Free, {"EnteredBlueprintPopUpEvent"}},
    {"BossMessage", "BossMessagePopup", Race::Free, {}, {"markBossIntroSeen"}},
    {"BossVerdict", "BossMessagePopup"},
    {"LowRank", "LowRankPopUp"},
    {"MandatorySave", "MandatoryCCSavePopUp"},
    {"OptionalSave", "OptionalCCSavePopUp"},
    {"GiftMessage", "CCWarningGiftNotificationPopUp"},
    {"Preparation", "", Race::Free, {"prepareData"}, {"leavePreparation"}},
    {"CheatChest", "", Race::Free, {"openCheatChest"}},
};

/// A state whose screen shows what exists only after certain moves: the game sets it up just before it emits one of
/// `triggers`, or it holds while `condition` does. Every other move into the state is refused, but one that starts
/// only in the state itself, where it still holds; and no button or Back key may make the moves of `triggers`.
struct BroughtState {
    std::string_view name;
    /// What the screen shows, as the refusal names it.
    std::string_view need;
    Names triggers;
    std::string_view condition;
    /// Also a move that starts only in the race's states, where the race that was set up still is.
    bool whileRacing = false;
};

// A row needs triggers, a condition or both. "StarTaskResult" has no trigger, so each move into it
// from another state must ask "starTaskRace"; "ChestScene" accepts either its trigger or its
// condition. An empty condition excuses no move that asks a named one.
const BroughtState kBroughtStates[] = {
    {"CardInfo", "the card that the player has chosen", {"show_upgrade_card_info"}},
    {"BlackMarketSell", "the card that the player has chosen", {"to_BlackMarketSellCards_popup"}},
    {"GiftMessage", "the gift that customer care has sent", {"show_gift_message"}},
    {"CurrencyGift", "the gift that customer care has sent", {"show_currency_gift"}},
    {"MandatorySave", "the save that customer care has sent", {"show_mandatory_save"}},
    {"OptionalSave", "the save that customer care has sent", {"show_optional_save"}},
    {"CardPrize", "the upgrade card that the race has paid", {"show_card_prize"}},
    {"HardCurrencyPrize", "the hard currency that the race has paid", {"show_hard_currency_prize"}},
    {"BlueprintPrize", "the blueprint that the race has paid", {"show_blueprint_prize"}},
    // The chest's cards are shown at the end of its scene.
    {"CheatChest", "the chest that a cheat has given", {"cheats_to_chest_scene"}},
    {"ChestScene", "a chest that has just been given", {"to_GS_OpenChest"}, "dailyChestWasClaimed"},
    {"ChestCards",
     "a chest that has just been given",
     {"chest_scene_to_chest_cards_game", "chest_scene_to_popup_cards"}},
    {"StarTaskResult", "the star task of the race", {}, "starTaskRace"},
    {"LowRank", "the race that the player has chosen", {"to_PreRaceLowRank_popup"}},
    {"NewBike", "the bike that a blueprint has unlocked", {"to_newBikeUnlockedPopUp"}},
    {"Prerace",
     "the race that has been set up",
     {"GS_Tracks_to_GS_GamePlay", "GS_StarTasks_to_GS_GamePlay", "TriggerFromPreparationToActionPhase"},
     {},
     true},
    {"ActionPhase", "the race that has been set up", {"start_lesson_replay"}, {}, true},
};

/// An action that emits one of `triggers` when `condition` does not hold, so that a move of those triggers that ran it
/// without asking would call itself for ever.
struct GuardedAction {
    std::string_view action;
    std::string_view condition;
    Names triggers;
};

// When no prize is due, "openNextPrize" emits "redirectToCareer" or "to_GS_StartTasks". If a move
// of such a trigger ran the action unasked, the trigger would come round again with still no prize
// due.
const GuardedAction kGuardedActions[] = {{"openNextPrize", "prizeIsDue", {"redirectToCareer", "to_GS_StartTasks"}}};

/// A trigger that the code emits by name, with the states to which its moves may lead; the code counts on what they
/// show. A move may also enter no state.
struct EmittedTrigger {
    std::string_view name;
    Names to;
};

// An empty list means that the trigger's moves may enter no state at all, as with
// "to_raceBlueprintReward". Where two states are listed, each move may lead to either. The table
// is no full list of the graph's triggers: others are simply not checked here.
const EmittedTrigger kEmittedTriggers[] = {
    {"CloudSaveConflictResolved", {}},
    {"Forcibly_go_to_garage_helmets_category", {"Garage"}},
    {"GS_StarTasks_to_GS_GamePlay", {"Prerace"}},
    {"GS_Tracks_to_GS_GamePlay", {"Prerace"}},
    {"RaceRestart", {"Prerace"}},
    {"Resume", {"ActionPhase"}},
    {"ToConfirmationDialog", {"Confirmation"}},
    {"ToWaitingDialog", {"Waiting"}},
    {"Trigger.ContentDownloaded", {"BlueprintPrize", "Career", "Garage", "Lobby", "Profile", "Waiting"}},
    {"Trigger.ToBMRefreshPopUp", {"BlackMarketRefresh"}},
    {"Trigger.ToBlackMarket", {"BlackMarket"}},
    {"Trigger.ToCredits", {"Credits"}},
    {"Trigger.ToExitRace", {"ExitRace"}},
    {"Trigger.ToRestartRaceConfirmation", {"RestartRace"}},
    {"Trigger.ToSettings", {"Settings"}},
    {"TriggerFromCardsToBlackMarket", {"BlackMarket"}},
    {"TriggerFromCardsToShop", {"Shop"}},
    {"TriggerFromPreparationToActionPhase", {"Prerace"}},
    {"TriggerFromPreparationToCareer", {"Career"}},
    {"TriggerFromPreparationToLobby", {"Lobby"}},
    {"cheats_to_chest_scene", {"CheatChest"}},
    {"cheats_to_lobby", {"Lobby"}},
    {"chest_cards_game_to_gs_career", {}},
    {"chest_cards_game_to_gs_garage", {"Garage"}},
    {"chest_scene_to_chest_cards_game", {"ChestCards"}},
    {"chest_scene_to_popup_cards", {"ChestCards"}},
    {"garageRedirectCareer", {"BossMessage", "Career"}},
    {"garageRedirectDailyTasks", {"DailyTasks"}},
    {"redirectToCareer", {"BossMessage", "Career"}},
    {"reload_dailyTasks", {"DailyTasks"}},
    {"restart_ActionPhase", {"ActionPhase"}},
    {"resume_first_steps", {"Preparation"}},
    {"show_blueprint_prize", {"BlueprintPrize"}},
    {"show_boss_verdict", {"BossVerdict"}},
    {"show_card_prize", {"CardPrize"}},
    {"show_currency_gift", {"CurrencyGift"}},
    {"show_gift_message", {"GiftMessage"}},
    {"show_hard_currency_prize", {"HardCurrencyPrize"}},
    {"show_language_selection", {"LanguageSelection"}},
    {"show_mandatory_save", {"MandatorySave"}},
    {"show_optional_save", {"OptionalSave"}},
    {"show_profile_conflict", {"ProfileConflict"}},
    {"show_social_error", {"SocialError"}},
    {"show_upgrade_card_info", {"CardInfo"}},
    {"skip_Prerace", {"ActionPhase"}},
    {"start_lesson_replay", {"ActionPhase"}},
    {"start_over_in_lobby", {"Lobby"}},
    {"to_ActionPhase", {"ActionPhase"}},
    {"to_BlackMarketSellCards_popup", {"BlackMarketSell"}},
    {"to_GS_Career", {"BossMessage", "Career"}},
    {"to_GS_ChestShop", {"Shop"}},
    {"to_GS_Garage", {"Garage"}},
    {"to_GS_GarageOwn", {"Garage"}},
    {"to_GS_Lobby", {"Lobby"}},
    {"to_GS_OpenChest", {"ChestScene"}},
    {"to_GS_PopUp_AgeGate", {"AgeGate"}},
    {"to_GS_PopUp_DLC", {"DownloadContent"}},
    {"to_GS_PopUp_NeedsToRefuel_GamePause", {"BikeIsRefueling", "NeedsToRefuel"}},
    {"to_GS_Popup_BikeIsRefueling", {"BikeIsRefueling"}},
    {"to_GS_Popup_BikeIsRefueling_Forcibly", {"BikeIsRefueling"}},
    {"to_GS_Popup_NameChange", {"NameChange"}},
    {"to_GS_Popup_NameChangeRequireInternetConnection", {"NameChangeOffline"}},
    {"to_GS_Popup_NeedsToRefuel", {"NeedsToRefuel"}},
    {"to_GS_Popup_PrestigeLevelUp", {"LevelUp"}},
    {"to_GS_StartTasks", {"StarTasks"}},
    {"to_GS_Upgrade", {"Upgrades"}},
    {"to_PreRaceLowRank_popup", {"LowRank"}},
    {"to_career", {"Career"}},
    {"to_dailyCalendar", {"DailyCalendar"}},
    {"to_dailyTaskCollectReward", {"DailyTaskCollectReward"}},
    {"to_garage", {"Garage"}},
    {"to_newBikeUnlockedPopUp", {"NewBike"}},
    {"to_notEnoughBMC_popup", {"NotEnoughMarketCurrency"}},
    {"to_notEnoughHC_popup", {"NotEnoughHardCurrency"}},
    {"to_notEnoughSC_popup", {"NotEnoughSoftCurrency"}},
    {"to_raceBlueprintReward", {}},
    {"to_raceOutcome", {"RaceOutcome"}},
    {"to_raceResults", {"RaceResults", "StarTaskResult"}},
    {"to_upgradeGetCards_popup", {"GetCards"}},
};

bool Contains(Names names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

// Whatever is not the race counts as the menus, even a state without a level; callers therefore
// ask first whether it has one.
LevelsOnEntry OwnLevel(const State& state) {
    if (state.level == ZD_Type::Game) return {.game = true};
    return {.menu = true};
}

// Flags are only ever added, never cleared, and that is what brings the search in
// `FindLevelsOnEntry` to an end.
LevelsOnEntry Either(LevelsOnEntry a, LevelsOnEntry b) {
    return {.none = a.none || b.none, .menu = a.menu || b.menu, .game = a.game || b.game};
}

// One matching selector is enough; a move with no selectors starts nowhere.
bool Starts(const Move& move, const State& state) {
    return std::ranges::any_of(move.from, [&](const std::string& selector) { return state.Matches(selector); });
}

// 0 is `onEnter`, 1 is `onShown` and any other number `onLeave`. `NamedActionsOf` and `kListNames`
// number the lists alike, and the three must stay in step, or the checks compare the wrong lists.
const std::vector<std::string>& ActionsOf(const State& state, int list) {
    return list == 0 ? state.onEnter : list == 1 ? state.onShown : state.onLeave;
}

Names NamedActionsOf(const NamedState& named, int list) {
    return list == 0 ? named.onEnter : list == 1 ? named.onShown : named.onLeave;
}

constexpr std::string_view kListNames[] = {"onEnter", "onShown", "onLeave"};

[[noreturn]] void Refuse(const std::string& place, std::string_view problem) {
    throw ContentError(Format("%s: %s", place, problem));
}

/// For every state that some move can enter.
std::map<const State*, LevelsOnEntry> FindLevelsOnEntry(const StateGraph& graph) {
    // Spreads levels along the moves until a whole round adds nothing. Say the start loads no
    // level and leads to A, which loads the menus, and both lead to popup P, which loads none. The
    // start has {none}, A has {menu}, and P gathers {none, menu}. States that no move reaches from
    // the start get no entry.
    std::map<const State*, LevelsOnEntry> levels;
    // The search grows from this entry, so `graph.start` must be set.
    levels[graph.start] = graph.start->level ? OwnLevel(*graph.start) : LevelsOnEntry{.none = true};
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [trigger, moves] : graph.triggers) {
            for (const Move& move : moves) {
                if (!move.to || !move.to->exists) continue;
                // Walks a copy, because the body adds to `levels` and changes it. What a move adds
                // is seen by the next move, or in the next round, which `changed` forces.
                for (const auto& [from, fromLevels] : std::map(levels)) {
                    if (!Starts(move, *from)) continue;
                    // A state's own level replaces whatever was loaded; without one, the levels of
                    // the state before it carry over.
                    const LevelsOnEntry into = move.to->level ? OwnLevel(*move.to) : fromLevels;
                    const auto known = levels.find(move.to);
                    // Nothing new for this state. Without this test a cycle of moves would set
                    // `changed` in every round, and the search would not end.
                    if (known != levels.end() && Either(known->second, into) == known->second) continue;
                    levels[move.to] = known == levels.end() ? into : Either(known->second, into);
                    changed = true;
                }
            }
        }
    }
    return levels;
}

void CheckNamedState(const StateGraph& graph, const NamedState& named,
                     const std::map<const State*, LevelsOnEntry>& levels) {
    const auto found = graph.states.find(named.name);
    if (found == graph.states.end()) Refuse(graph.folder, Format("the game needs the state \"%s\"", named.name));
    const State& state = found->second;

    // An exact comparison, so a row with an empty layout refuses a state that shows anything.
    if (state.layout != named.layout) {
        Refuse(state.place, named.layout.empty()
                                ? std::string("the game needs this state to show nothing")
                                : Format("the game needs this state to show the layout \"%s\"", named.layout));
    }
    // The action must be in the very list that the row names: "pauseGame" among the `onShown` of
    // "Pause" does not meet the demand for it in `onEnter`.
    for (int list = 0; list < 3; ++list) {
        for (const std::string_view action : NamedActionsOf(named, list)) {
            if (std::ranges::find(ActionsOf(state, list), action) != ActionsOf(state, list).end()) continue;
            Refuse(state.place, Format("the game needs \"%s\" to run \"%s\"", kListNames[list], action));
        }
    }
    // A state that loads no level is refused here as well as one that loads the menus.
    if (named.race == Race::Loads && state.level != ZD_Type::Game) {
        Refuse(state.place, "the game needs this state to load the race: \"level\": \"Game\"");
    }
    for (const auto& [trigger, moves] : graph.triggers) {
        for (const Move& move : moves) {
            if (named.race != Race::Needs || move.to != &state) continue;
            // Looks at the states that can be reached, since `levels` holds no others; a move from
            // an unreachable state is not refused.
            for (const auto& [from, fromLevels] : levels) {
                // One path without the race is enough to refuse the move. If a popup can be opened
                // in the menus and in the race, a move from it to "Pause" fails here.
                if (fromLevels.IsOnlyGame() || !Starts(move, *from)) continue;
                Refuse(move.place,
                       Format("\"%s\" needs the race, which may not be loaded in \"%s\"", named.name, from->name));
            }
        }
    }
}

/// Whether every state from which the move starts is `state`.
bool StartsOnlyIn(const StateGraph& graph, const Move& move, const State& state) {
    // States are told apart by address, so `state` must be the graph's own object and not a copy.
    // A move that starts nowhere passes too.
    return std::ranges::all_of(graph.states,
                               [&](const auto& each) { return &each.second == &state || !Starts(move, each.second); });
}

std::string Listed(Names names) {
    std::string list;
    // The names "BossMessage" and "Career" come out quoted, with " or " between them; an empty
    // list gives an empty string.
    for (const std::string_view name : names) list += Format("%s\"%s\"", list.empty() ? "" : " or ", name);
    return list;
}

/// Whether every state from which the move starts loads the race or needs it.
bool StartsOnlyInTheRace(const StateGraph& graph, const Move& move) {
    return std::ranges::all_of(graph.states, [&](const auto& each) {
        if (!Starts(move, each.second)) return true;
        // Judged by the table and not by the levels found: a state without a row, such as
        // "ExitRace", does not count as one of the race's, even if it is shown over the race.
        return std::ranges::any_of(kNamedStates, [&](const NamedState& named) {
            return named.name == each.first && named.race != Race::Free;
        });
    });
}

void CheckBroughtState(const StateGraph& graph, const BroughtState& brought) {
    const auto found = graph.states.find(brought.name);
    // Not every brought state has to exist: "CardInfo" has no row in `kNamedStates`. Without the
    // state, no move can lead into it.
    if (found == graph.states.end()) return;
    const State& state = found->second;
    for (const auto& [trigger, moves] : graph.triggers) {
        for (const Move& move : moves) {
            // A move is excused on any one of these grounds. "Pause" may thus lead to "Prerace" by
            // any trigger, as the race is still set up there, while a move from "Garage" needs one
            // of the row's triggers.
            if (move.to != &state || Contains(brought.triggers, trigger) || StartsOnlyIn(graph, move, state) ||
                (brought.whileRacing && StartsOnlyInTheRace(graph, move)) ||
                std::ranges::find(move.conditions, brought.condition) != move.conditions.end()) {
                continue;
            }
            // With no trigger to name, the message can only ask for the condition.
            if (brought.triggers.size() == 0) {
                Refuse(move.place, Format("a move into \"%s\" must ask \"if\": \"%s\", as it shows %s", brought.name,
                                          brought.condition, brought.need));
            }
            const std::string asking = brought.whileRacing ? " and those that start in the race"
                                       : brought.condition.empty()
                                           ? ""
                                           : Format(" and those that ask \"%s\"", brought.condition);
            Refuse(move.place, Format("\"%s\" shows %s, which only the moves of %s%s bring", brought.name, brought.need,
                                      Listed(brought.triggers), asking));
        }
    }
    // Buttons and the Back key are judged by the trigger's name alone, in every state and wherever
    // its moves lead. A player's press could come before the game has set up what the screen
    // shows.
    for (const auto& [name, each] : graph.states) {
        for (const auto& [button, binding] : each.buttons) {
            if (!Contains(brought.triggers, binding.trigger)) continue;
            Refuse(binding.place, Format("a button cannot make the move \"%s\", which the game makes once it has %s",
                                         binding.trigger, brought.need));
        }
        if (Contains(brought.triggers, each.back)) {
            Refuse(each.place, Format("the Back key cannot make the move \"%s\", which the game makes once it has %s",
                                      each.back, brought.need));
        }
    }
}

/// The layouts and the actions of the named states, which no other state may use, and the race level, which only
/// the race's own states load.
void CheckWhatBelongsToOneState(const StateGraph& graph) {
    std::map<std::string_view, const NamedState*> named;
    for (const NamedState& each : kNamedStates) named[each.name] = &each;
    // Filled from the rows of the race's states alone. "endChestScene", which two `Race::Free`
    // rows have in common, therefore stays open to other states.
    std::map<std::string_view, std::string_view> ownerOfAction;
    std::set<std::string_view> namedLayouts;
    for (const NamedState& each : kNamedStates) {
        if (!each.layout.empty()) namedLayouts.insert(each.layout);
        // What works on the race must not run without it.
        if (each.race == Race::Free) continue;
        for (int list = 0; list < 3; ++list) {
            for (const std::string_view action : NamedActionsOf(each, list)) {
                // "leaveRacePhase" stands in two rows: the first, "ActionPhase", is kept and named
                // in messages. "Prerace" may still run it, because the loop below looks into a
                // state's own row before it refuses.
                ownerOfAction.try_emplace(action, each.name);
            }
        }
    }

    for (const auto& [name, state] : graph.states) {
        const auto row = named.find(name);
        const NamedState* own = row == named.end() ? nullptr : row->second;
        // Compares the layout and not the owner's name, so that both "BossMessage" and
        // "BossVerdict" may show "BossMessagePopup". Empty layouts were left out of the set, so a
        // state that shows nothing passes.
        if (namedLayouts.contains(state.layout) && (!own || own->layout != state.layout)) {
            Refuse(state.place, Format("the layout \"%s\" belongs to another state", state.layout));
        }
        // `own` is null for a state without a row, and such a state may not load the race.
        if (state.level == ZD_Type::Game && (!own || own->race != Race::Loads)) {
            Refuse(state.place, "only the race's own states load the race level");
        }
        for (int list = 0; list < 3; ++list) {
            for (const std::string& action : ActionsOf(state, list)) {
                const auto owner = ownerOfAction.find(action);
                // Even the owner may run the action only in the list where its row has it.
                if (owner == ownerOfAction.end() || (own && Contains(NamedActionsOf(*own, list), action))) continue;
                Refuse(state.place, Format("\"%s\" belongs to the state \"%s\"", action, owner->second));
            }
        }
    }
    for (const auto& [trigger, moves] : graph.triggers) {
        for (const Move& move : moves) {
            // A move may not run an owned action at all, even one that leads into the owner:
            // "resumeGame" belongs in the `onLeave` of "Pause", not on the move out of it.
            for (const std::string& action : move.actions) {
                if (const auto owner = ownerOfAction.find(action); owner != ownerOfAction.end()) {
                    Refuse(move.place, Format("\"%s\" belongs to the state \"%s\"", action, owner->second));
                }
            }
        }
    }
}

void CheckMoves(const StateGraph& graph) {
    for (const EmittedTrigger& emitted : kEmittedTriggers) {
        const auto moves = graph.triggers.find(emitted.name);
        // The trigger must be there even if its list of states is empty.
        if (moves == graph.triggers.end()) {
            Refuse(graph.folder, Format("the game emits the trigger \"%s\", which is missing", emitted.name));
        }
        // Every move of the trigger is held to the list, whatever its conditions, as any of them
        // may be the one taken.
        for (const Move& move : moves->second) {
            if (!move.to || Contains(emitted.to, move.to->name)) continue;
            Refuse(move.place,
                   emitted.to.size() == 0
                       ? Format("the game counts on \"%s\" to enter no state", emitted.name)
                       : Format("the game counts on \"%s\" to lead to %s", emitted.name, Listed(emitted.to)));
        }
    }
    for (const auto& [trigger, moves] : graph.triggers) {
        for (const Move& move : moves) {
            for (const GuardedAction& guarded : kGuardedActions) {
                // Passes a move that belongs to another trigger, does not run the action, or asks
                // the condition. "redirectToCareer" may run "openNextPrize" if it asks
                // "prizeIsDue".
                if (!Contains(guarded.triggers, trigger) ||
                    std::ranges::find(move.actions, guarded.action) == move.actions.end() ||
                    std::ranges::find(move.conditions, guarded.condition) != move.conditions.end()) {
                    continue;
                }
                Refuse(move.place,
                       Format("a move that runs \"%s\" must ask \"if\": \"%s\"", guarded.action, guarded.condition));
            }
        }
    }
}

}  // namespace

// The levels are found once and shared by all the named states. The first breach throws, so a
// later check speaks only when those before it have passed; a missing named state is thus reported
// before any complaint about the moves into it.
void CheckGraphNeeds(const StateGraph& graph) {
    const std::map<const State*, LevelsOnEntry> levels = FindLevelsOnEntry(graph);
    for (const NamedState& named : kNamedStates) CheckNamedState(graph, named, levels);
    CheckWhatBelongsToOneState(graph);
    CheckMoves(graph);
    for (const BroughtState& brought : kBroughtStates) CheckBroughtState(graph, brought);
}

}  // namespace quartermile
