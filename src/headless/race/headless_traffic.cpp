/*
 * Keeps the traffic that is read once from the content folder and moves it during a race. Each
 * lane is a fixed row of cars shifted as a whole by `travelled`, which the dodge behaviours read
 * through a view of the same lanes. Decorations wait in order of `spawnAt` and are handed out by
 * an index that follows the player. Building a level resets only the distances and that index.
 */
#include "headless/race/headless_traffic.h"

#include <algorithm>

#include "headless/content/scene_json.h"
#include "headless/race/headless_dodge_behaviour.h"
#include "host/engine/frame_clock.h"
#include "host/services/game.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

constexpr std::array<std::string_view, 2> kInterpolationNames{"Linear", "Hermite"};

TrafficLane ReadLane(const DataReader& value) {
    TrafficLane lane{.speed = value["speed"].Float(0)};
    for (const DataReader& car : value["cars"].Items()) {
        const std::string side = car["passOn"].String();
        // Checked here because the conversion below would take anything other than Left for Right.
        if (side != "Left" && side != "Right") car["passOn"].Fail("expected Left or Right");
        const float start = car["start"].Float(lane.cars.empty() ? 0 : lane.cars.back().start);
        // The dodge behaviour goes through the cars with an index that never turns back, so they
        // must be listed in the order in which a bike meets them.
        lane.cars.push_back({start, side == "Left" ? DodgeSide::Left : DodgeSide::Right, car["looksBack"].Bool()});
    }
    return lane;
}

}  // namespace

HeadlessTraffic::HeadlessTraffic(const ContentFolder& content) {
    const DataReader file = content.Read("data/traffic.json");
    lanes_ = {ReadLane(file["opponentLane"]), ReadLane(file["playerLane"])};
    for (const DataReader& value : file["decorations"].Items()) decorations_.push_back(ReadDecoration(value));
    // `OnSimulate` looks only at the next decoration, so an unsorted one would hold up those
    // behind it. Equal places keep the order of the file.
    std::ranges::stable_sort(decorations_, {}, &Decoration::spawnAt);

    listeners_.Add<&HeadlessTraffic::OnLevelBuilding>(Hosted<HostEvents>(), this);
    listeners_.Add<SimulateEvent, &HeadlessTraffic::OnSimulate>(Hosted<HostEvents>(), this);
}

std::shared_ptr<TrafficDodgeBehaviour> HeadlessTraffic::CreateDodgeBehaviour(std::shared_ptr<const Racer> racer) {
    // The behaviour gets a view of `lanes_`, not a copy: it sees the lanes move, and this object
    // must outlive its updates.
    return std::make_shared<HeadlessDodgeBehaviour>(std::move(racer), lanes_);
}

HeadlessTraffic::Decoration HeadlessTraffic::ReadDecoration(const DataReader& value) {
    Decoration decoration{value["name"].String(), value["spawnAt"].Float(0)};
    RaceTrackSpawnDecoEvent::Params& params = decoration.params;
    for (const DataReader& position : value["path"].Items()) params.path.push_back(ReadVec3(position));
    params.speed = value["speed"].Float(0.1f);
    params.interpolation = value["interpolation"].Named<SplineInterpolation>(kInterpolationNames);
    params.tension = value["tension"].Float(-1, 1);
    params.bias = value["bias"].Float(-1, 1);
    return decoration;
}

void HeadlessTraffic::OnLevelBuilding(const LevelBuildingEvent&) {
    for (TrafficLane& lane : lanes_) lane.travelled = 0;
    nextDecoration_ = 0;
}

void HeadlessTraffic::OnSimulate() {
    const RaceEvent& race = Race();
    // Also guards `race.player`, which is null once the level has been cleared.
    if (!race.hasStarted) return;

    const float seconds = FrameTime();
    for (TrafficLane& lane : lanes_) lane.travelled += lane.speed * seconds;
    // One decoration at most sets off per frame; two with the same `spawnAt` start on successive
    // frames.
    if (nextDecoration_ < decorations_.size() && race.player->position.y >= decorations_[nextDecoration_].spawnAt) {
        Spawn(decorations_[nextDecoration_++]);
    }
}

void HeadlessTraffic::Spawn(const Decoration& decoration) {
    const auto entity = std::make_shared<SceneEntity>();
    entity->name = decoration.name;
    entity->visible = false;
    entity->CreateModel();
    CurrentLevel().entities.push_back(entity);

    // The event works on a copy of the parameters, so the stored decoration never holds on to an
    // entity and can be spawned again in the next race.
    RaceTrackSpawnDecoEvent event{decoration.params};
    event.params.deco = entity;
    Game::GetInstance().Dispatch(event);
}

}  // namespace quartermile
