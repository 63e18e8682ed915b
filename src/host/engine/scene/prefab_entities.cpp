/*
 * Turns content definitions into the parts of a prefab instance and gives them their behaviour per
 * frame. `PrefabEntity::Create` picks the class by "Kind", lets its constructor read what that
 * kind needs, then fills in the name and position. An animated entity fetches its visual from the
 * `ProjectDatabase` and its clips from the `ClipLoader`, so both services must exist, and the
 * visual be added, before it is created.
 */
#include "host/engine/scene/prefab_entities.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/project_database.h"

namespace quartermile {
namespace {

std::shared_ptr<PrefabEntity> CreateOfKind(const Definition& definition) {
    const std::string& kind = definition.GetString("Kind");
    if (kind == "Animated") return std::make_shared<AnimatedEntity>(definition);
    if (kind == "Camera") return std::make_shared<CameraEntity>();
    if (kind == "Light") return std::make_shared<LightEntity>();
    if (kind == "Particles") return std::make_shared<ParticleEntity>(definition);
    ContentFailed(Format("%s.Kind: there is no kind of entity \"%s\"", definition.GetPlace(), kind));
}

}  // namespace

Material::Material(const Definition& definition) {
    for (const Definition& uniform : definition.GetArray("Uniforms")) {
        uniforms_.push_back({uniform.GetString("Name"), uniform.GetFloat("Value")});
    }
}

// The first of several uniforms with the same name wins. The float accessors do not check the
// index, so test the result before using it.
std::optional<std::size_t> Material::FindUniformIdxByName(std::string_view name) const {
    const auto found = std::ranges::find(uniforms_, name, &Uniform::name);
    if (found == uniforms_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - uniforms_.begin());
}

// A missing axis counts as 0, but a missing "Name" fails. The position is still relative to the
// prefab; `PrefabInstance::Clone` adds the instance's own.
std::shared_ptr<PrefabEntity> PrefabEntity::Create(const Definition& definition) {
    const auto coordinate = [&](std::string_view axis) { return definition.Has(axis) ? definition.GetFloat(axis) : 0; };
    std::shared_ptr<PrefabEntity> entity = CreateOfKind(definition);
    entity->name = definition.GetString("Name");
    entity->position = {coordinate("X"), coordinate("Y"), coordinate("Z")};
    return entity;
}

AnimatedEntity::AnimatedEntity(const Definition& definition) {
    const Definition* visual = ProjectDatabase::GetInstance().FindEntityByPath(definition.GetString("Visual"));
    if (!visual) ContentFailed(Format("%s.Visual: there is no such visual", definition.GetPlace()));

    // Every entity gets materials of its own, so setting a uniform on one leaves others with the
    // same visual as they were.
    for (const Definition& material : visual->GetArray("Materials")) materials.emplace_back(material);
    for (const Definition& entry : visual->GetArray("Animations")) {
        animations.push_back({entry.GetString("Name"), ClipLoader::GetInstance().Load(entry.GetString("Clip")),
                              entry.GetBool("Looped")});
    }
}

void EntityCamera::Update() {
    // The weak pointer does not keep the target alive: once it is gone, the camera looks ahead
    // again.
    const auto target = target_.lock();
    SetTransform({standpoint, target ? target->position : standpoint + Vec3::Front()});
}

ParticleEntity::ParticleEntity(const Definition& definition) : burstLength_(definition.GetFloat("BurstLength")) {}

// The clock is put back to 0 on each call that ends hidden, so the next showing starts a full
// burst. With a length of 1 and steps of 0.5, the second step after showing hides it.
void ParticleEntity::Advance(float seconds) {
    shownFor_ += seconds;
    if (shownFor_ >= burstLength_) visible = false;
    if (!visible) shownFor_ = 0;
}

}  // namespace quartermile
