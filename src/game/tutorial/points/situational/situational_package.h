#pragma once

namespace quartermile {

/// The tutorials that start by themselves when the player first meets a feature.
void LoadSituationalPackage();

// Each registers its overlays, and then its point.
void LoadDailyTasksMainInfoPoint();
void LoadDailyTasksComboPoint();
void LoadExtremeNitroPoint();
void LoadSideJobPoint();
void LoadFuelingPoint();
void LoadShopPoint();
void LoadStarTasksPoint();
void LoadVanityHelmetsPoint();
void LoadVanityTrailsPoint();
void LoadBlackMarketPoint();

}  // namespace quartermile
