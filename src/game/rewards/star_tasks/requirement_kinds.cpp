/*
 * Checks whether the bike, upgrades and gear of the current session meet what a star task asks
 * for. A constructor reads its parameters from the definition once, while CheckSatisfaction looks
 * at the session and the profile on every call, so the answer follows a change of gear. Judge
 * turns those findings into the answer, and an Equip that names an item writes it into the session
 * for the next check to find. LoadStarTaskRequirementKinds has to run before tasks are built,
 * because the factory finds these classes by their registered names.
 */
#include "game/rewards/star_tasks/requirement_kinds.h"

#include <algorithm>

#include "game/rewards/definitions.h"
#include "game/rewards/star_tasks/star_task_factories.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/reward_names.h"
#include "host/services/sprites_storage.h"

namespace quartermile {
namespace {

using Satisfaction = StarTaskRequirementSatisfaction;

// Being equipped outranks being owned: Judge(true, false) is Satisfied, so an item in use counts
// even when the profile does not hold it. A caller that leaves out isOwned can get only Satisfied
// or NotSatisfied, which suits the kinds whose Equip does nothing.
Satisfaction Judge(bool isEquipped, bool isOwned = false) {
    if (isEquipped) return Satisfaction::Satisfied;
    return isOwned ? Satisfaction::NeedsEquipment : Satisfaction::NotSatisfied;
}

/// The id of the item to whose entity a parameter gives the path.
const std::string& ReadItemId(const Definition& definition, std::string_view parameter, std::string_view idParameter) {
    // The parameter holds a path and not an id, so the entity has to be found first. The result is
    // a reference, which the constructors below copy into members of their own.
    return RequireEntityByPath(definition.GetString(parameter)).GetString(idParameter);
}

const BikeId& ReadBike(const Definition& definition) { return ReadItemId(definition, "BikeId", "bikeId"); }

upgrades::Level ReadLevel(const Definition& definition) {
    // The number is cast as it stands, so a definition has to use the numeric values of
    // upgrades::Level.
    return static_cast<upgrades::Level>(definition.GetInt("UpgradeLevel"));
}

const std::string& FullName(const BikeId& bike) {
    return GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName;
}

/// Those of a stock bike for one that is not owned.
upgrades::Levels GetBikeUpgrades(const BikeId& bike) {
    // GetBike is asked only for an obtained bike. An unowned one gets the minimum levels, so it
    // still meets a requirement whose level is no higher than those.
    return Profile().IsBikeObtained(bike) ? Profile().GetBike(bike).bikeUpgrades : LevelHelper::GetMinLevels();
}

class HaveAllSubsystemsUpgradeRequirement final : public StarTaskRequirement {
public:
    HaveAllSubsystemsUpgradeRequirement(const std::string& id, const Definition& definition)
        : StarTaskRequirement(id), level_(ReadLevel(definition)) {
        WriteLog("Created HaveAllSubsystemsUpgradeRequirement with level=%d", level_);
    }

    Satisfaction CheckSatisfaction() const override {
        // The weakest subsystem decides: levels of 3, 4 and 2 against a wanted 3 give a minimum of
        // 2, hence NotSatisfied.
        return Judge(std::ranges::min(GetBikeUpgrades(Session().playerBikeId).values) >= level_);
    }
    // This kind names no item to put on, and its check cannot answer NeedsEquipment.
    void Equip() override {}
    Sprite GetSprite() const override { return Sprites().GetSprite("Sprites/ui_0/mov_icon_upgrade_symbol_glow_1"); }
    std::string GetText() const override { return Format(Localize("STR_REQ_SUBSYSTEM_LEVEL"), level_); }

private:
    const upgrades::Level level_;
};

// Leaves to the derived class which bike IsUpgraded looks at. The sprite and text are final
// because they depend on the subsystem and level alone.
class SubsystemRequirement : public StarTaskRequirement {
public:
    Sprite GetSprite() const final { return Sprites().GetSubsystemSprite(subsystem_); }
    std::string GetText() const final {
        const std::string name = Localizer::GetInstance().Resolve(ToDisplayString(subsystem_));
        return Format(Localize("STR_REQ_SPEC_SUBSYSTEM_LEVEL"), name, level_);
    }

protected:
    SubsystemRequirement(const std::string& id, const Definition& definition)
        : StarTaskRequirement(id),
          subsystem_(definition.GetNamed<upgrades::Subsystem>("SubsystemType", kSubsystemNames)),
          level_(ReadLevel(definition)) {}

    bool IsUpgraded(const BikeId& bike) const { return GetBikeUpgrades(bike)[subsystem_] >= level_; }
    // Derived constructors call this from their bodies, when the members of this base are already
    // set.
    std::string Describe() const {
        return Format("subsystem=%s and level=%d", NameOf(subsystem_, kSubsystemNames), level_);
    }

private:
    const upgrades::Subsystem subsystem_;
    const upgrades::Level level_;
};

class HaveSubsystemUpgradeRequirement final : public SubsystemRequirement {
public:
    HaveSubsystemUpgradeRequirement(const std::string& id, const Definition& definition)
        : SubsystemRequirement(id, definition) {
        WriteLog("Created HaveSubsystemUpgradeRequirement with %s", Describe());
    }

    Satisfaction CheckSatisfaction() const override { return Judge(IsUpgraded(Session().playerBikeId)); }
    void Equip() override {}
};

class HaveSubsystemUpgradeOnBikeRequirement final : public SubsystemRequirement {
public:
    HaveSubsystemUpgradeOnBikeRequirement(const std::string& id, const Definition& definition)
        : SubsystemRequirement(id, definition), bikeId_(ReadBike(definition)) {
        WriteLog("Created HaveSubsystemUpgradeOnBikeRequirement with %s for bike \"%s\"", Describe(),
                 FullName(bikeId_));
    }

    Satisfaction CheckSatisfaction() const override {
        // An owned bike below the level counts as not owned, since equipping it would not meet the
        // requirement: level 2 against a wanted 3 gives NotSatisfied even while it is ridden. The
        // ownership test is needed too, or an unowned bike could pass on its minimum levels and be
        // offered for equipping.
        const bool isOwned = Profile().IsBikeObtained(bikeId_) && IsUpgraded(bikeId_);
        return Judge(isOwned && Session().playerBikeId == bikeId_, isOwned);
    }
    void Equip() override {
        Session().EquipBike(bikeId_);
        WriteLog("HaveSubsystemUpgradeOnBikeRequirement:Equip - success");
    }

private:
    const BikeId bikeId_;
};

class RideBikeRequirement final : public StarTaskRequirement {
public:
    RideBikeRequirement(const std::string& id, const Definition& definition)
        : StarTaskRequirement(id), bikeId_(ReadBike(definition)) {
        WriteLog("Created RideBikeWithUpgradeRequirement with bike=\"%s\"", FullName(bikeId_));
    }

    Satisfaction CheckSatisfaction() const override {
        // Riding the bike is enough for Satisfied; ownership only decides between NeedsEquipment
        // and NotSatisfied.
        return Judge(Session().playerBikeId == bikeId_, Profile().IsBikeObtained(bikeId_));
    }
    void Equip() override {
        Session().EquipBike(bikeId_);
        WriteLog("RideBikeRequirement:Equip - success");
    }
    Sprite GetSprite() const override { return Sprites().GetBikeIcon(bikeId_); }
    std::string GetText() const override { return FullName(bikeId_); }

private:
    const BikeId bikeId_;
};

class WearHelmetRequirement final : public StarTaskRequirement {
public:
    WearHelmetRequirement(const std::string& id, const Definition& definition)
        : StarTaskRequirement(id), helmetId_(ReadItemId(definition, "Helmet", "helmetId")) {
        WriteLog("Created WearHelmetWithUpgradeRequirement with helmet=\"%s\"", helmetId_);
    }

    Satisfaction CheckSatisfaction() const override {
        return Judge(Session().selectedHelmetId == helmetId_, Profile().IsHelmetObtained(helmetId_));
    }
    void Equip() override {
        Session().selectedHelmetId = helmetId_;
        WriteLog("WearHelmetRequirement:Equip - success");
    }
    Sprite GetSprite() const override { return Sprites().GetHelmetSprite(helmetId_); }
    std::string GetText() const override {
        // The helmet id must be one that the game data knows, as the result is dereferenced at
        // once.
        return Localize(GameData::GetInstance().GetHelmet(helmetId_)->localizationId);
    }

private:
    const HelmetId helmetId_;
};

class WearNitroEffectOnBikeRequirement final : public StarTaskRequirement {
public:
    WearNitroEffectOnBikeRequirement(const std::string& id, const Definition& definition)
        : StarTaskRequirement(id),
          nitroEffectId_(ReadItemId(definition, "NitroEffectCollection", "nitroEffectId")),
          bikeId_(ReadBike(definition)) {
        WriteLog("Created WearNitroEffectOnBikeWithUpgradeRequirement with nitroEffect=\"%s\" for bike \"%s\"",
                 nitroEffectId_, FullName(bikeId_));
    }

    Satisfaction CheckSatisfaction() const override {
        const NitroEffectId& currentNitroEffect = Session().playerNitroEffectId;
        const bool hasSuchBike = Profile().IsBikeObtained(bikeId_);
        const bool hasSuchNitroEffect = Profile().IsNitroEffectObtained(nitroEffectId_);
        WriteLog("self.nitroEffectId=%s", nitroEffectId_);
        WriteLog("currentNitroEffect=%s", currentNitroEffect);
        WriteLog("hasSuchBike=%s", FlagText(hasSuchBike));
        WriteLog("hasSuchNitroEffect=%s", FlagText(hasSuchNitroEffect));
        // Both halves must match at once: the right effect on another bike is not Satisfied. It is
        // then NeedsEquipment only if bike and effect are both owned, because Equip sets the two
        // together.
        return Judge(currentNitroEffect == nitroEffectId_ && Session().playerBikeId == bikeId_,
                     hasSuchBike && hasSuchNitroEffect);
    }
    void Equip() override {
        Session().EquipBike(bikeId_);
        // Written after the bike, so this effect is the one that stays whatever EquipBike does to
        // the session.
        Session().playerNitroEffectId = nitroEffectId_;
        WriteLog("WearNitroEffectOnBikeRequirement:Equip - success");
    }
    Sprite GetSprite() const override { return Sprites().GetNitroEffectSprite(nitroEffectId_); }
    std::string GetText() const override {
        return Localize(GameData::GetInstance().GetNitroEffect(nitroEffectId_)->localizationId);
    }

private:
    const NitroEffectId nitroEffectId_;
    const BikeId bikeId_;
};

}  // namespace

void LoadStarTaskRequirementKinds() {
    StarTaskRequirementFactory& factory = StarTaskRequirementFactory::GetInstance();

    // The names are the values that definitions give in "ID". Renaming one here without changing
    // the definitions makes Create return null for them, and the requirement drops out of its
    // task.
    factory.Register<HaveAllSubsystemsUpgradeRequirement>("HaveAllSubsystemsUpgrade");
    factory.Register<HaveSubsystemUpgradeRequirement>("HaveSubsystemUpgrade");
    factory.Register<HaveSubsystemUpgradeOnBikeRequirement>("HaveSubsystemUpgradeOnBike");
    factory.Register<RideBikeRequirement>("RideBike");
    factory.Register<WearHelmetRequirement>("WearHelmet");
    factory.Register<WearNitroEffectOnBikeRequirement>("WearNitroEffectOnBike");
}

}  // namespace quartermile
