#pragma once

#include "headless/rewards/subscribed_list.h"
#include "host/services/consolation_prize_manager.h"

namespace quartermile {

class ContentFolder;

/// Has the prizes built with every race level, a restart included, and keeps them until that level is cleared.
class HeadlessConsolationPrizeManager final : public ConsolationPrizeManager, private EventReceiver {
public:
    explicit HeadlessConsolationPrizeManager(const ContentFolder& content);

    const ConsolationPrizes& GetPrizes() const override { return prizes_.Get(); }

private:
    SubscribedList<ConsolationPrize> prizes_;
};

}  // namespace quartermile
