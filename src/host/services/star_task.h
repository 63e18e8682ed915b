#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/sprite.h"
#include "host/services/career_data.h"
#include "host/services/career_progress.h"
#include "host/services/reward_subscriber.h"

namespace quartermile {

class Definition;

enum class StarTaskAvailability { Available, NeedsEquipment, NotAvailable };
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

    /// `NotAvailable` when the player lacks what any requirement asks, else `NeedsEquipment` when any is not equipped.
    StarTaskAvailability CheckAvailability() const;
    /// Equips what the requirements name and the player owns.
    void Equip();
    /// Whether the last race met every objective, won or not. A finish forced by a developer command meets them all.
    bool IsCompleted() const;

    const StarTaskSlot slot;
    const Definition& trackEntity;
    /// What `trackEntity` describes; the host fills it in when it is handed the set.
    TrackData track;
    /// The bike rating that the task asks for, given in its own definition, whatever its track recommends. The host
    /// fills it in with `track`.
    int rank = 0;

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
    const std::vector<StarTaskPtr>& GetTasks(StarTaskSlot slot) const { return tasks_[slot]; }
    /// One for each star, in the order they are won.
    const std::vector<Reward>& GetRewards() const { return rewards_; }
    void SetRewards(std::vector<Reward> rewards) { rewards_ = std::move(rewards); }

    const Definition& definition;

private:
    PerStarTaskSlot<std::vector<StarTaskPtr>> tasks_;
    std::vector<Reward> rewards_;
};

/// Takes the logic's builder of the set of one season.
class StarTaskSetGenerator : public Service<StarTaskSetGenerator> {
public:
    using Factory = std::function<StarTaskSet(const Definition&)>;

    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    StarTaskSet Generate(const Definition& setDefinition) const { return factory_(setDefinition); }

private:
    Factory factory_;
};

/// Owns the sets, judges a star task at the player's finish, and counts its star before `Game` hears of the finish.
class StarTaskManager : public Service<StarTaskManager> {
public:
    /// The season must exist.
    virtual const StarTaskSet& GetSet(int seasonIndex) const = 0;
};

/// Whether the session has a star task, and the last race met its objectives.
bool IsCurrentStarTaskCompleted();

}  // namespace quartermile
