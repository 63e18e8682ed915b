/*
 * Finds three widgets below a root once and, on each `Update`, fills them from the freshly updated
 * profile level.
 */
#include "ui/level_display.h"

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "ui/profile/profile_level.h"

namespace quartermile {

LevelDisplay::LevelDisplay(const Widget& root)
    : level(root.Require<TextLabel>("user_level")),
      progressBar(root.Require<ProgressBar>("level_progress")),
      progressText(root.Require<TextLabel>("user_level_progress")) {}

void LevelDisplay::Update() const {
    // Updated once, before anything is written, so that level, bar and fraction all come from the
    // same state.
    const ProfileLevel& current = ProfileLevel::Update();
    level->SetText(Format("%u", current.level));
    progressBar->SetValue(current.GetProgress(), 0);
    progressText->SetText(Localizer::GetInstance().GetFraction(current.prestige, current.prestigePace));
}

}  // namespace quartermile
