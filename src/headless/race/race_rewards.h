#pragma once

#include "headless/host_events.h"
#include "headless/tutorials/headless_recollection_manager.h"

namespace quartermile {

/// Passes an event of the race to the reward objects, for which a replayed lesson never takes place.
template <class E>
void TellRewards(E& event) {
    if (!Hosted<HeadlessRecollectionManager>().IsReplaying()) Hosted<RewardEvents>().Dispatch(event);
}

}  // namespace quartermile
