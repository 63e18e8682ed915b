#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quartermile {

struct Fault {
    /// What went wrong; its first line tells one fault from another.
    std::string problem;
    /// Replays it in the console.
    std::string script;
    /// Damaged files that the script needs, by their paths in a save folder ("save/...") or in "content/".
    std::map<std::string, std::string> files;
};

struct Report {
    std::vector<Fault> faults;
    /// What was done, and how often.
    std::map<std::string, int> counts;
    std::set<std::string> layoutsReached;
};

/// Random players play games of `actionsPerGame` actions, one for each seed from `firstSeed` on. Four seeds in a row
/// cover a new and an advanced profile, each with and without cheats.
Report PlayAtRandom(bool freemium, std::uint64_t firstSeed, int games, int actionsPerGame);

/// Kills a game that saves in every frame, and starts it again.
Report KillWhileSaving(std::uint64_t seed, int kills);

struct DamageMix {
    int consoleLines = 0;
    /// Damaged as a disk would do it.
    int rawSaves = 0;
    /// With a checksum that matches, so that the values are read.
    int resealedSaves = 0;
    int contentFiles = 0;
};

Report FeedDamagedInputs(std::uint64_t seed, const DamageMix& mix);

/// The shipped state graph with one change: a state, a trigger or one key of either removed, or a value swapped for
/// another that the same key has elsewhere.
struct GraphVariant {
    std::string file;
    std::string change;
    std::string text;
};

/// Every variant, in a fixed order.
std::vector<GraphVariant> StateGraphVariants();

/// Starts the console on `count` of the variants, drawn by `seed` (all when there are no more), in both editions, and
/// plays the examples named (all when none are) on each that starts.
Report SweepStateGraph(std::uint64_t seed, std::size_t count, const std::vector<std::string>& examples);

/// The same for any variants of the content.
Report SweepVariants(std::vector<GraphVariant> variants, std::uint64_t seed, std::size_t count,
                     const std::vector<std::string>& examples);

/// The shipped layouts, each with one element that has an id removed, and the shipped data, each with one key removed.
std::vector<GraphVariant> LayoutAndDataVariants();

}  // namespace quartermile
