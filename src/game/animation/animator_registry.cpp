/*
 * Holds the animators of the racers in two shared tables keyed by racer id, one for bikes and one
 * for riders. The free functions forward to them, and a table keeps its share in an animator until
 * that entry is replaced or cleared with null.
 */
#include "game/animation/animator_registry.h"

#include <map>

#include "game/logic.h"

namespace quartermile {
namespace {

template <class Animator>
class AnimatorsTable : public SharedRecord<AnimatorsTable<Animator>> {
public:
    void Set(const Racer& racer, std::shared_ptr<Animator> animator) {
        // `emplace` leaves an existing entry as it is, so without this a second animator for the
        // same id would be dropped. For null, the erasing is the whole job.
        byRacerId_.erase(racer.id);
        if (animator) byRacerId_.emplace(racer.id, std::move(animator));
    }

    std::shared_ptr<Animator> Get(const Racer& racer) const {
        // `find` adds no entry for an unknown id, as `operator[]` would.
        const auto found = byRacerId_.find(racer.id);
        return found == byRacerId_.end() ? nullptr : found->second;
    }

private:
    std::map<int, std::shared_ptr<Animator>> byRacerId_;
};

using BikeAnimatorsTable = AnimatorsTable<BikeAnimator>;
using CharacterAnimatorsTable = AnimatorsTable<CharacterAnimator>;

}  // namespace

void SetBikeAnimator(const Racer& racer, std::shared_ptr<BikeAnimator> animator) {
    BikeAnimatorsTable::GetInstance().Set(racer, std::move(animator));
}

std::shared_ptr<BikeAnimator> GetBikeAnimator(const Racer& racer) {
    return BikeAnimatorsTable::GetInstance().Get(racer);
}

void SetCharacterAnimator(const Racer& racer, std::shared_ptr<CharacterAnimator> animator) {
    CharacterAnimatorsTable::GetInstance().Set(racer, std::move(animator));
}

std::shared_ptr<CharacterAnimator> GetCharacterAnimator(const Racer& racer) {
    return CharacterAnimatorsTable::GetInstance().Get(racer);
}

}  // namespace quartermile
