#pragma once

#include <optional>

#include "host/engine/events.h"

namespace quartermile {

struct GarageCategoryEnteredEvent;
struct StateEnteringEvent;

/// Raises and clears the situation flags, and counts the entries into the career. It must be installed before the
/// tutorial manager, whose polls then find the flags up to date.
class Situations final : private EventReceiver {
public:
    Situations();

private:
    void OnStateEntering(const StateEnteringEvent& event);
    void OnScreenAttached();
    void OnGarageCategoryEntered(const GarageCategoryEnteredEvent& event);
    void WatchCareerPage();

    /// None while the career screen is not shown.
    std::optional<int> shownSeason_;
};

}  // namespace quartermile
