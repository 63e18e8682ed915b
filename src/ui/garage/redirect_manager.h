#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/engine/widgets.h"
#include "host/services/game_data.h"

namespace quartermile {

namespace UI {

enum class GarageRedirect { DailyTasks = 1, StarTasks = 2, Career = 3 };

}  // namespace UI

/// The text of `key`, filled with the season's title, which is empty for a season that the career lacks.
std::string FormatUnlockHint(std::string_view key, std::optional<int> season);

/// Decides where a locked item is earned, says so on the redirect button and in a hint, and leads the player there.
class RedirectManager {
public:
    RedirectManager(const Widget& button, std::shared_ptr<TextLabel> hint);

    void ConfigureRedirect(const BikeId& bikeId);
    void ConfigureRedirect(const VanityItemData& item);

    /// Both are for the item configured last; there must be one.
    void UpdateVisual() const;
    void OnRedirect();

private:
    struct Redirect {
        UI::GarageRedirect type;
        std::optional<int> season;
    };

    static Redirect FindBestRedirect(const BikeId& bikeId);
    const Redirect& GetRedirect() const;

    std::shared_ptr<TextLabel> label_;
    std::shared_ptr<TextLabel> hint_;
    std::optional<Redirect> redirect_;
};

}  // namespace quartermile
