#pragma once

#include <memory>

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"
#include "host/services/black_market_manager.h"

namespace quartermile {

/// Keeps a label showing the time until the black market's offers renew. It never ends by itself.
class BMTimerTask final : public FrameTask {
public:
    /// Shows the time at once: the task first runs in the frame after the screen's, which would draw the label empty.
    explicit BMTimerTask(std::shared_ptr<TextLabel> label) : label_(std::move(label)) { OnExecute(); }

private:
    void OnExecute() override { label_->SetText(BlackMarketManager::GetInstance().GetRefreshTimeAsString()); }

    std::shared_ptr<TextLabel> label_;
};

}  // namespace quartermile
