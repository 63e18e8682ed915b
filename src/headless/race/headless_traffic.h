#pragma once

#include <array>
#include <string>
#include <vector>

#include "headless/content/content_folder.h"
#include "headless/host_events.h"
#include "headless/race/traffic_lane.h"
#include "host/services/traffic.h"

namespace quartermile {

/// The cars in the racers' lanes, and the decorations that drive by as the player comes near (data/traffic.json).
/// Both are the same in every race, and neither slows a racer.
class HeadlessTraffic final : public Traffic, private EventReceiver {
public:
    explicit HeadlessTraffic(const ContentFolder& content);

    std::shared_ptr<TrafficDodgeBehaviour> CreateDodgeBehaviour(std::shared_ptr<const Racer> racer) override;

private:
    struct Decoration {
        std::string name;
        /// Where the player is when it sets off.
        float spawnAt = 0;
        RaceTrackSpawnDecoEvent::Params params;
    };

    static Decoration ReadDecoration(const DataReader& value);

    void OnLevelBuilding(const LevelBuildingEvent& event);
    void OnSimulate();
    void Spawn(const Decoration& decoration);

    std::array<TrafficLane, 2> lanes_;
    /// In the order in which they set off.
    std::vector<Decoration> decorations_;
    std::size_t nextDecoration_ = 0;
};

}  // namespace quartermile
