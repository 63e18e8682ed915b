#pragma once

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"

namespace quartermile {

/// Pins a copy of the player's row to the top or the bottom of the list while the row itself is scrolled past there.
class LeaderboardTabHandlerTask final : public FrameTask {
public:
    /// Measures the page's holders "upper_item" and "lower_item" once, so they must not move afterwards.
    explicit LeaderboardTabHandlerTask(Widget& pageRoot);

    /// The row to follow. With null the copy stays as and where it is.
    void SetPlayerItem(WidgetPtr item);

private:
    void OnExecute() override;
    void PinTo(Widget& holder) const;

    WidgetPtr upperItem_;
    WidgetPtr lowerItem_;
    float upperY_ = 0;
    float lowerY_ = 0;
    WidgetPtr playerItem_;
    WidgetPtr playerItemCloned_;
};

}  // namespace quartermile
