#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/overlay.h"
#include "host/engine/widget_needs.h"
#include "host/services/situation_flags.h"
#include "host/services/tutorial_point.h"

namespace quartermile {

/// A point that starts by itself whenever its situation arises, until it has set its done key.
class SituationalPoint : public TutorialPoint {
public:
    std::string_view GetID() const final { return id_; }

protected:
    SituationalPoint(TutorialManager& owner, std::string id, std::string_view doneKey);

    bool IsSet(std::string_view key) const { return manager.blackboard.GetBoolValue(key); }
    bool IsPassed() const { return IsSet(doneKey_); }
    void MarkPassed() { manager.blackboard.SetBoolValue(doneKey_, true); }

    bool IsAnotherPointActive() const;
    /// Names no successor. It leaves another point alone, so a listener that has outlived this one may call it.
    void End();

    /// Writes "FuelingPoint:Init" for the operation "Init".
    void LogOperation(std::string_view operation) const;

    TutorialOverlay overlay_;
    ListenerGroup listeners_;

private:
    const std::string id_;
    const std::string_view doneKey_;
};

/// Writes the text of the running edition into the "TextArea" of `message`.
void SetTextOfEdition(const Widget& message, std::string_view freemiumKey, std::string_view premiumKey);

/// The messages that share one resource, by their ids there.
enum class SharedMessage { Helmets = 1, Trails = 2, DailyTasks = 4, DailyCombo = 5, FreeBox = 8 };

/// Hides all of them but `shown`.
void ShowOnlyMessage(const Widget& overlayRoot, SharedMessage shown);
/// What `ShowOnlyMessage` looks up, from the overlay\'s root.
WidgetNeeds SharedMessageNeeds();

/// An overlay of one message and a "continue_btn".
template <SharedMessage kShown>
class MessageLayout final : public TutorialLayout {
public:
    static constexpr const char* kResource = "tutorial/state_18";

    using TutorialLayout::TutorialLayout;

private:
    void PrepareMessages() override { ShowOnlyMessage(*root_, kShown); }
};

}  // namespace quartermile
