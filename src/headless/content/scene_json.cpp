/*
 * Turns the JSON of animation clips into NodeTracks and checks the chest scene's prefab before the
 * scene needs it. AddClips must come first: it fills the ClipLoader, in which ReadClipEntry and
 * CheckPrefabDefinitions look clips up by name. CheckPrefabDefinitions gathers all entities in one
 * map, finds the prefab and its template there, and then checks the prefab's entities in two
 * passes, of which the second relies on the first.
 */
#include "headless/content/scene_json.h"

#include <algorithm>
#include <map>

#include "host/engine/content_error.h"
#include "host/engine/curves.h"
#include "host/engine/format.h"
#include "host/engine/math_helpers.h"
#include "host/services/chest_scene_events.h"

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
    // The file gives pitch, roll and yaw as numbers 4, 5 and 6, but the product takes yaw, pitch,
    // roll; another order would turn the node differently. So `[30, 0, 1, 0, 0, 0, 90]` is frame
    // 30, one metre along y, turned by 90 degrees about the up axis. With four numbers the
    // rotation keeps its default.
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
        // Times must rise strictly: of the frames 0, 10, 10 the third key fails. The last key is
        // therefore also the latest, which ReadClip counts on.
        if (!track.keys.empty() && key.time <= track.keys.back().time) value.Fail("expected a later frame");
        track.keys.push_back(key);
    }
    // ReadClip takes the last key of every track, so a track without keys must not get past this.
    if (track.keys.empty()) keys.Fail("expected at least one key");
    return track;
}

AnimationClip ReadClip(const DataReader& tracks) {
    AnimationClip clip;
    for (const auto& [node, keys] : tracks.Members()) {
        clip.tracks.push_back(ReadTrack(node, keys));
        // The longest track sets the duration: tracks that end at frames 30 and 45 give a clip of
        // 45 frames.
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

using Entities = std::map<std::string, DataReader, std::less<>>;

/// Checks an entity of a prefab as the scene builds it.
void CheckEntity(const DataReader& entity, const Entities& entities) {
    entity["Name"].String();
    for (const std::string_view axis : {"X", "Y", "Z"}) {
        if (const auto coordinate = entity.Find(axis)) coordinate->Float();
    }
    // Named gives the index of the string in kEntityKinds and fails for a string that is not
    // there; the index then gives back a view of the constant, which lives as long as the program.
    const std::string_view kind = kEntityKinds[entity["Kind"].Named<int>(kEntityKinds)];
    if (kind == "Particles") entity["BurstLength"].Float();
    if (kind != "Animated") return;
    const DataReader path = entity["Visual"];
    const auto visual = entities.find(path.String());
    if (visual == entities.end()) path.Fail(Format("there is no entity \"%s\"", path.String()));
    CheckVisual(visual->second);
}

/// Checks the entities that the scene looks for by name, each after `CheckEntity`.
void CheckSceneEntities(const DataReader& list, const Entities& entities) {
    const std::vector<DataReader> parts = list.Items();
    for (const auto& [name, kind] : kChestSceneEntities) {
        const auto part = std::ranges::find_if(parts, [&](const DataReader& p) { return p["Name"].String() == name; });
        if (part == parts.end()) list.Fail(Format("there is no entity \"%s\"", name));
        if ((*part)["Kind"].String() != kind) (*part)["Kind"].Fail(Format("expected \"%s\"", kind));
        if (kind != "Animated") continue;
        // The lookup is not tested for the end because CheckEntity has already found this visual
        // and read its animations. Run before that pass, this line could dereference the end of
        // the map.
        const DataReader animations = entities.find((*part)["Visual"].String())->second["Animations"];
        for (const std::string_view clip : kChestClipNames) {
            const auto named = [&](const DataReader& animation) { return animation["Name"].String() == clip; };
            if (std::ranges::none_of(animations.Items(), named)) {
                animations.Fail(Format("there is no animation \"%s\"", clip));
            }
        }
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
            // Clips of all files share one set of names, so a name that the loader already holds
            // is an error and not a replacement.
            if (!loader.Add(name, ReadClip(tracks))) tracks.Fail("another file has a clip of this name");
        }
    }
}

void CheckPrefabDefinitions(const ContentFolder& content) {
    Entities entities;
    for (const DataReader& file : content.ReadAll("data/definitions")) {
        for (auto& [path, entity] : file.Members()) entities.emplace(path, entity);
    }
    // Only the chest's prefab: the others are a game team's, for scenes of its own.
    const auto missing = [&](std::string_view what) {
        // Something that is absent has no reader to call Fail on, so the error names the folder
        // instead.
        return ContentError(Format("%s: %s is missing", content.PathOf("data/definitions"), what));
    };
    const auto prefab = entities.find(kChestPrefabPath);
    if (prefab == entities.end()) throw missing(Format("\"%s\"", kChestPrefabPath));
    const auto container = std::ranges::find_if(entities, [](const auto& entry) {
        // Compares what follows the last slash, so "/a/b" counts as "b". Without a slash, rfind
        // gives npos, and npos + 1 wraps round to 0, which leaves the whole path. If several
        // entities match, the first in path order is taken.
        return std::string_view(entry.first).substr(entry.first.rfind('/') + 1) == kChestTemplateName;
    });
    if (container == entities.end()) throw missing(Format("an entity named \"%s\"", kChestTemplateName));

    const DataReader list = prefab->second["Entities"];
    const int capacity = container->second["Capacity"].Int();
    // With a capacity of 8, eight entities pass and nine fail. The signed std::ssize avoids a
    // comparison of signed with unsigned.
    if (std::ssize(list.Items()) > capacity) {
        list.Fail(Format("expected at most %d entities, as %s has room for no more", capacity, container->first));
    }
    for (const DataReader& entity : list.Items()) CheckEntity(entity, entities);
    CheckSceneEntities(list, entities);
}

}  // namespace quartermile
