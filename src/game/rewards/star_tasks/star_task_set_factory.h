#pragma once

#include "host/services/star_task.h"

namespace quartermile {

/// The tasks of one season, in the order of their definitions. An objective or requirement of an unknown kind is
/// logged and left out.
StarTaskSet CreateStarTaskSet(const Definition& definition);

/// Registers the kinds of objectives and requirements, and hands the builder to the host.
void LoadStarTaskSetFactory();

}  // namespace quartermile
