#pragma once

#include <array>
#include <memory>
#include <optional>

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"
#include "host/services/item_ids.h"

namespace quartermile {

class BikeCategory;

enum class RefuelingState { Empty = 1, Refueling = 2, Default = 3, Full = 4 };

/// The garage's fuel panel: a bike's tank, and the button that starts its refuel or skips the rest of it.
class TearingSystemView final : public EventReceiver {
public:
    explicit TearingSystemView(WidgetPtr root);

    void Subscribe(BikeCategory& category);
    void Unsubscribe() { listeners_.Clear(); }

    /// The bike must be owned.
    void Update(const BikeId& bikeId);
    void Hide() { root_->SetVisible(false); }

private:
    void SetState(RefuelingState state);
    Widget& GetWidget(RefuelingState state) const { return *states_[static_cast<std::size_t>(state) - 1]; }

    WidgetPtr root_;
    /// In the order of `RefuelingState`.
    std::array<WidgetPtr, 4> states_;
};

/// Redraws the panel every frame, from the moment the refuelling tutorial is passed.
class TearingSystemUpdateTask final : public FrameTask {
public:
    explicit TearingSystemUpdateTask(std::shared_ptr<TearingSystemView> view) : view_(std::move(view)) {}

    /// The panel is hidden unless this is a bike that the player owns.
    std::optional<BikeId> bike;

private:
    void OnExecute() override;

    std::shared_ptr<TearingSystemView> view_;
    bool waitsForTutorial_ = true;
};

}  // namespace quartermile
