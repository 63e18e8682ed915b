/*
 * Reads the skeletons, measures and clips of the racers once, checks them, and copies them into
 * both racers whenever a race level is built. All reading and checking happens in the constructor,
 * so rigging a racer later only copies data that has passed. One rig serves every bike; bikes
 * differ only in whether they get the optional clips.
 */
#include "headless/race/racer_rigs.h"

#include <algorithm>

#include "headless/content/item_json.h"
#include "headless/content/scene_json.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

// What the animators and the cameras ask a racer for; checked here so that a gap stops the start, not a race.
constexpr std::string_view kBikeNodes[]{"center_of_mass", "bone_wheel_F_rotation", "bone_wheel_B_rotation"};
constexpr std::string_view kRiderNodes[]{"Driver"};
constexpr std::string_view kMandatoryClips[]{"start_player",
                                             "start_enemy",
                                             "start_throttle",
                                             "start_free",
                                             "start",
                                             "idle",
                                             "shift",
                                             "dodge_enter_left",
                                             "dodge_enter_right",
                                             "dodge_idle_left",
                                             "dodge_idle_right",
                                             "dodge_exit_left",
                                             "dodge_exit_right",
                                             "wheelie_start",
                                             "wheelie_idle",
                                             "wheelie_end"};

// Works for nodes and clips alike, as both have a `name`. The failure is reported at the list as a
// whole, since a missing entry has no place of its own.
template <class T>
void RequireNames(const DataReader& list, const std::vector<T>& items, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (std::ranges::find(items, name, &T::name) == items.end())
            list.Fail('"' + std::string(name) + "\" is missing");
    }
}

// Turns each parent's name into its index in the list. If the third entry names the first as its
// parent, it gets index 0.
std::vector<SceneNode> ReadNodes(const DataReader& list, std::span<const std::string_view> required) {
    std::vector<SceneNode> nodes;
    for (const DataReader& value : list.Items()) {
        value.AllowOnly({"name", "parent", "position"});
        SceneNode node{.name = value["name"].String(), .restPose = {ReadVec3(value["position"])}};
        if (const auto parent = value.Find("parent")) {
            // Only the nodes read so far are searched, so a node can name neither itself nor a
            // later one, and the parents can form no cycle.
            const auto found = std::ranges::find(nodes, parent->String(), &SceneNode::name);
            if (found == nodes.end()) parent->Fail("expected the name of an earlier node");
            node.parent = found - nodes.begin();
        }
        // Added after its parent is looked up; the other way round, a node could be its own
        // parent.
        nodes.push_back(std::move(node));
    }
    // Extra nodes are allowed; only the absence of a required one fails.
    RequireNames(list, nodes, required);
    return nodes;
}

std::vector<ClipEntry> ReadClips(const DataReader& list, std::span<const std::string_view> required) {
    std::vector<ClipEntry> clips;
    for (const DataReader& entry : list.Items()) clips.push_back(ReadClipEntry(entry));
    RequireNames(list, clips, required);
    return clips;
}

void AddNodes(SceneModel& model, const std::vector<SceneNode>& nodes) {
    // File order puts each parent before its children. The parent index counts from the first node
    // of this list.
    for (const SceneNode& node : nodes) model.AddNode(node.name, node.restPose, node.parent);
}

}  // namespace

RacerRigs::RacerRigs(const ContentFolder& content) {
    const DataReader file = content.Read("data/racer_rig.json");
    bikeNodes_ = ReadNodes(file["bikeNodes"], kBikeNodes);
    riderNodes_ = ReadNodes(file["riderNodes"], kRiderNodes);
    bikeBounds_ = {ReadVec3(file["bikeBounds"]["min"]), ReadVec3(file["bikeBounds"]["max"])};
    focusOffset_ = ReadVec3(file["focus"]);
    frontWheelRadius_ = file["frontWheelRadius"].Float(0.01f);
    backWheelRadius_ = file["backWheelRadius"].Float(0.01f);
    clips_ = ReadClips(file["clips"], kMandatoryClips);
    // Nothing is required here, so the list may lack any clip, and code that plays one of these
    // must cope without it.
    optionalClips_ = ReadClips(file["optionalClips"], {});
    for (const DataReader& bike : file["bikesWithoutOptionalClips"].Items()) {
        bikesWithoutOptionalClips_.insert(ReadBikeId(bike));
    }

    // Subscribed last, when all the data that the listener uses has been read.
    listeners_.Add<&RacerRigs::OnLevelBuilding>(Hosted<HostEvents>(), this);
}

void RacerRigs::OnLevelBuilding(const LevelBuildingEvent& event) {
    // Other levels are passed over, as the racers are taken from the race.
    if (event.levelType != ZD_Type::Game) return;
    Rig(*Race().player);
    Rig(*Race().enemy);
}

void RacerRigs::Rig(Racer& racer) const {
    AddNodes(racer.bikeModel, bikeNodes_);
    AddNodes(racer.characterModel, riderNodes_);
    racer.bikeModel.initialBoundingBox = bikeBounds_;
    racer.focusOffset = focusOffset_;
    racer.frontWheelRadius = frontWheelRadius_;
    racer.backWheelRadius = backWheelRadius_;

    // Assigning replaces whatever clips the racer had, so the optional ones must be appended after
    // this.
    racer.animations = clips_;
    // The set lists the exceptions: a bike that the file does not mention gets the optional clips
    // too.
    if (!bikesWithoutOptionalClips_.contains(racer.bikeId)) {
        racer.animations.insert(racer.animations.end(), optionalClips_.begin(), optionalClips_.end());
    }
}

}  // namespace quartermile
