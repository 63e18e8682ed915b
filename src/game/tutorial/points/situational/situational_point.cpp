/*
 * Implements what the situational points share: ending without disturbing another point, logging
 * under their id, and choosing the text and message of their overlays. One list of message numbers
 * drives both the hiding and the needed widgets, so the two cannot drift apart.
 */
#include "game/tutorial/points/situational/situational_point.h"

#include <utility>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"

namespace quartermile {

SituationalPoint::SituationalPoint(TutorialManager& owner, std::string id, std::string_view doneKey)
    : TutorialPoint(owner), id_(std::move(id)), doneKey_(doneKey) {}

// False both when no point is active and when this one is.
bool SituationalPoint::IsAnotherPointActive() const {
    return manager.GetActivePoint() != nullptr && manager.GetActivePoint() != this;
}

void SituationalPoint::End() {
    if (!IsAnotherPointActive()) manager.SetActivePoint("");
}

void SituationalPoint::LogOperation(std::string_view operation) const { WriteLog("%s:%s", id_, operation); }

void SetTextOfEdition(const Widget& message, std::string_view freemiumKey, std::string_view premiumKey) {
    message.Require<TextLabel>("TextArea")->SetText(Localize(Build().VERSION_IS_FREEMIUM ? freemiumKey : premiumKey));
}

namespace {

/// The numbers of the messages of the shared overlay.
constexpr int kSharedMessages[] = {1, 2, 4, 5, 6, 7, 8, 11, 12};

}  // namespace

void ShowOnlyMessage(const Widget& overlayRoot, SharedMessage shown) {
    const WidgetPtr messages = overlayRoot.Require("messages_templates");
    for (const int number : kSharedMessages) {
        // For FreeBox, 8 is skipped and the other eight numbers are hidden; 8 keeps the visibility
        // it was loaded with.
        if (number != static_cast<int>(shown)) messages->Require(std::to_string(number))->SetVisible(false);
    }
}

WidgetNeeds SharedMessageNeeds() {
    WidgetNeeds needs;
    for (const int number : kSharedMessages) needs.push_back(Need(Format("messages_templates/%d", number)));
    return needs;
}

}  // namespace quartermile
