#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/rewards/daily_tasks/daily_task_factory.h"
#include "game/rewards/listening_kind.h"
#include "host/services/sprites_storage.h"

namespace quartermile {

/// A kind that hears one type of event and keeps nothing but its count.
template <class Event>
class CountingDailyTask final : public ListeningKind<DailyTask> {
public:
    /// Counts the event on the task, or does not, and logs it under the class name.
    using Rule = std::function<void(DailyTask& task, std::string_view className, const Event& event)>;

    template <class... Args>
    CountingDailyTask(std::string_view className, Rule rule, Args&&... args)
        : ListeningKind(className, std::forward<Args>(args)...), rule_(std::move(rule)) {}

private:
    void Listen(EventTarget& target) override { listeners_.Add<&CountingDailyTask::OnEvent>(target, this); }
    void OnEvent(const Event& event) { rule_(*this, className_, event); }

    Rule rule_;
};

/// `className` is a literal.
template <class Event>
DailyTaskCreator Counting(std::string_view className, typename CountingDailyTask<Event>::Rule rule) {
    return MakeDailyTaskCreator<CountingDailyTask<Event>>(className, std::move(rule));
}

inline bool AlwaysFeasible(int) { return true; }

/// The screen texts of a kind that is done by racing.
inline DailyTaskUIInfo InCareer(std::string actionText) {
    return {"CAREER", std::move(actionText), Sprites().GetCareerIcon(), "to_GS_Career"};
}

}  // namespace quartermile
