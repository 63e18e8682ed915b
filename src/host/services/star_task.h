#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/sprite.h"
#include "host/services/reward_subscriber.h"

namespace quartermile {

class Definition;

enum class StarTaskSlot { Skill, Metagame, SkillMetagame };
enum class StarTaskRequirementSatisfaction { Satisfied, NeedsEquipment, NotSatisfied };

/// A condition on how a race is ridden. Before each race of its task it is reset and then subscribed.
class StarTaskObjective : public RewardSubscriber {
public:
    explicit StarTaskObjective(std::string id) : id(std::move(id)) {}

    virtual void Reset() = 0;
    /// Whether it was met in the last race; asked after the finish.
    virtual bool IsCompleted() const = 0;
    virtual std::string GetObjectiveText() const = 0;

    const std::string id;
};

/// A condition on the bike and gear that the player brings.
class StarTaskRequirement {
public:
    explicit StarTaskRequirement(std::string id) : id(std::move(id)) {}
    virtual ~StarTaskRequirement() = default;

    virtual StarTaskRequirementSatisfaction CheckSatisfaction() const = 0;
    virtual void Equip() = 0;
    virtual Sprite GetSprite() const = 0;
    virtual std::string GetText() const = 0;

    const std::string id;
};

using StarTaskObjectives = std::vector<std::unique_ptr<StarTaskObjective>>;
using StarTaskRequirements = std::vector<std::unique_ptr<StarTaskRequirement>>;

/// A race that wins a star when it is won with its objectives met.
class StarTask {
public:
    StarTask(StarTaskSlot slot, const Definition& trackEntity) : slot(slot), trackEntity(trackEntity) {}

    void AddObjective(std::unique_ptr<StarTaskObjective> objective) { objectives_.push_back(std::move(objective)); }
    void AddRequirement(std::unique_ptr<StarTaskRequirement> requirement) {
        requirements_.push_back(std::move(requirement));
    }
    const StarTaskObjectives& GetObjectives() const { return objectives_; }
    const StarTaskRequirements& GetRequirements() const { return requirements_; }

    /// Whether the last race met every objective, won or not.
    bool IsCompleted() const;

    const StarTaskSlot slot;
    const Definition& trackEntity;

private:
    StarTaskObjectives objectives_;
    StarTaskRequirements requirements_;
};

using StarTaskPtr = std::shared_ptr<StarTask>;

/// The star tasks of one season.
class StarTaskSet {
public:
    explicit StarTaskSet(const Definition& definition) : definition(definition) {}

    void AddTask(StarTaskSlot slot, StarTaskPtr task);
    /// In the order added.
    const std::vector<StarTaskPtr>& GetTasks(StarTaskSlot slot) const { return tasks_[static_cast<std::size_t>(slot)]; }

    const Definition& definition;

private:
    std::array<std::vector<StarTaskPtr>, 3> tasks_;
};

/// Whether the session has a star task, and the last race met its objectives.
bool IsCurrentStarTaskCompleted();

}  // namespace quartermile
