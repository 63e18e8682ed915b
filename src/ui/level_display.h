#pragma once

#include <memory>

#include "host/engine/widgets.h"

namespace quartermile {

/// The player's level and the progress inside it, on the widgets "user_level", "level_progress" and
/// "user_level_progress" below a root.
struct LevelDisplay {
    explicit LevelDisplay(const Widget& root);

    /// Updates `ProfileLevel` and shows it at once.
    void Update() const;

    std::shared_ptr<TextLabel> level;
    std::shared_ptr<ProgressBar> progressBar;
    std::shared_ptr<TextLabel> progressText;
};

}  // namespace quartermile
