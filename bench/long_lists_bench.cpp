// A screen with ten times the items may cost at most twelve times as much to open.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "playing.h"
#include "support/temporary_folder.h"
#include "ui/profile/profile_state.h"

namespace quartermile {
namespace {

using nlohmann::json;

/// Makes the list of a data file `times` as long, by copies of its items that differ in `idKey`.
void Multiply(const TemporaryFolder& content, const char* file, const char* listKey, const char* idKey, int times) {
    json data = json::parse(content.Read(file));
    // A trail that is kept for some bikes would not suit their copies.
    for (json& item : data[listKey]) item.erase("bikes");
    const json originals = data[listKey];
    for (int copy = 1; copy < times; ++copy) {
        for (json item : originals) {
            item[idKey] = Format("%s_%d", item[idKey].get<std::string>(), copy);
            data[listKey].push_back(std::move(item));
        }
    }
    if (data.contains("topCount")) data["topCount"] = data["topCount"].get<int>() * times;
    content.Write(file, data.dump());
}

Options WithMultipliedItems(const TemporaryFolder& content, int times) {
    content.CopyShippedContent();
    Multiply(content, "data/bikes.json", "bikes", "id", times);
    Multiply(content, "data/helmets.json", "helmets", "id", times);
    Multiply(content, "data/trails.json", "trails", "id", times);
    Multiply(content, "data/leaderboards.json", "rivals", "name", times);
    Options options = SeededOptions();
    options.contentDirectory = content.GetPath();
    return options;
}

/// From the lobby, for a player who owns everything. The column "widgets" shows how much there was to build.
void LongList(benchmark::State& state, const char* trigger, ProfileCategoryId profileTab = ProfileCategoryId::Stats) {
    const TemporaryFolder content;
    Driver driver(WithMultipliedItems(content, static_cast<int>(state.range(0))));
    OwnEverything();
    ProfileState::GetInstance().selectedCategory = profileTab;
    // The boards arrive during a first visit; later ones build all the rows as they open.
    Follow(driver, trigger);
    driver.Wait(2);

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Follow(driver, "to_GS_Lobby");
        state.ResumeTiming();
        Follow(driver, trigger);
    }
    state.counters["widgets"] = driver.GetStatus().widgets;
}

void OnceAndTenfold(benchmark::internal::Benchmark* run) { run->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(LongList, Garage, "to_garage")->Apply(OnceAndTenfold);
BENCHMARK_CAPTURE(LongList, Inventory, "to_inventory")->Apply(OnceAndTenfold);
BENCHMARK_CAPTURE(LongList, ProfileInventory, "to_profile", ProfileCategoryId::Inventory)->Apply(OnceAndTenfold);
BENCHMARK_CAPTURE(LongList, Leaderboard, "to_profile", ProfileCategoryId::Leaderboard)->Apply(OnceAndTenfold);

}  // namespace
}  // namespace quartermile
