#pragma once

namespace quartermile {

/// Gives the state graph the host's part of the results screen: the race times, and the offer to race again.
class ResultsFlow final {
public:
    ResultsFlow();
};

}  // namespace quartermile
