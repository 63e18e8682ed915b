#include "headless/content/scene_json.h"

#include <algorithm>
#include <map>

#include "host/engine/curves.h"
#include "host/engine/format.h"
#include "host/engine/math_helpers.h"

namespace quartermile {
namespace {

Quat ReadTurn(const DataReader& degrees, Vec3 axis) {
    return Quat::FromAngleAxis(MathHelpers::ToRadians(degrees.Float(-360, 360)), axis);
}

NodeTrack::Key ReadKey(const DataReader& value) {
    const auto numbers = value.Items();
    if (numbers.size() != 4 && numbers.size() != 7) value.Fail("expected a frame, a position and three angles or none");

    NodeTrack::Key key{.time = Frames(numbers[0].Float(0))};
    key.pose.position = {numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
    if (numbers.size() == 7) {
        key.pose.rotation = ReadTurn(numbers[6], Vec3::Up()) * ReadTurn(numbers[4], Vec3::Right()) *
                            ReadTurn(numbers[5], Vec3::Front());
    }
    return key;
}

NodeTrack ReadTrack(std::string node, const DataReader& keys) {
    NodeTrack track{.node = std::move(node)};
    for (const DataReader& value : keys.Items()) {
        const NodeTrack::Key key = ReadKey(value);
        if (!track.keys.empty() && key.time <= track.keys.back().time) value.Fail("expected a later frame");
        track.keys.push_back(key);
    }
    if (track.keys.empty()) keys.Fail("expected at least one key");
    return track;
}

AnimationClip ReadClip(const DataReader& tracks) {
    AnimationClip clip;
    for (const auto& [node, keys] : tracks.Members()) {
        clip.tracks.push_back(ReadTrack(node, keys));
        clip.duration = std::max(clip.duration, clip.tracks.back().keys.back().time);
    }
    return clip;
}

constexpr std::string_view kEntityKinds[] = {"Animated", "Camera", "Light", "Particles"};

void CheckVisual(const DataReader& visual) {
    for (const DataReader& material : visual["Materials"].Items()) {
        for (const DataReader& uniform : material["Uniforms"].Items()) {
            uniform["Name"].String();
            uniform["Value"].Float();
        }
    }
    for (const DataReader& animation : visual["Animations"].Items()) {
        animation["Name"].String();
        if (!ClipLoader::GetInstance().Find(animation["Clip"].String()))
            animation["Clip"].Fail("there is no such clip");
        animation["Looped"].Bool();
    }
}

void CheckPrefab(const DataReader& prefab, const std::map<std::string, DataReader>& entities) {
    for (const DataReader& entity : prefab["Entities"].Items()) {
        entity["Name"].String();
        for (const std::string_view axis : {"X", "Y", "Z"}) {
            if (const auto coordinate = entity.Find(axis)) coordinate->Float();
        }
        const std::string_view kind = kEntityKinds[entity["Kind"].Named<int>(kEntityKinds)];
        if (kind == "Particles") entity["BurstLength"].Float();
        if (kind != "Animated") continue;
        const DataReader path = entity["Visual"];
        const auto visual = entities.find(path.String());
        if (visual == entities.end()) path.Fail(Format("there is no entity \"%s\"", path.String()));
        CheckVisual(visual->second);
    }
}

}  // namespace

Vec3 ReadVec3(const DataReader& value) {
    const auto numbers = value.Items();
    if (numbers.size() != 3) value.Fail("expected three numbers");
    return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()};
}

ClipEntry ReadClipEntry(const DataReader& entry) {
    entry.AllowOnly({"name", "clip", "looped"});
    AnimationClipPtr clip = ClipLoader::GetInstance().Find(entry["clip"].String());
    if (!clip) entry["clip"].Fail("there is no such clip");
    return {entry["name"].String(), std::move(clip), entry.OptionalFlag("looped")};
}

void AddClips(const ContentFolder& content) {
    ClipLoader& loader = ClipLoader::GetInstance();
    for (const DataReader& file : content.ReadAll("data/clips")) {
        for (const auto& [name, tracks] : file.Members()) {
            if (!loader.Add(name, ReadClip(tracks))) tracks.Fail("another file has a clip of this name");
        }
    }
}

void CheckPrefabDefinitions(const ContentFolder& content) {
    std::map<std::string, DataReader> entities;
    for (const DataReader& file : content.ReadAll("data/definitions")) {
        for (auto& [path, entity] : file.Members()) entities.emplace(path, entity);
    }
    for (const auto& [path, entity] : entities) {
        if (entity.Find("Entities")) CheckPrefab(entity, entities);
    }
}

}  // namespace quartermile
