/*
 * Small helpers for widgets and text. The button helpers rest on FindInButtonStates, because a
 * button holds a separate copy of its label for each state and all of them must be written alike.
 */
#include "ui/utils.h"

#include "host/engine/assertion.h"
#include "host/engine/localizer.h"

namespace quartermile {

// Compares the whole locale, so one with a region, such as "ar-EG", does not count.
bool UI::IsArabic() { return Localizer::GetInstance().GetLocale() == "ar"; }

void UI::SetOffered(Widget& widget, bool offered) {
    widget.SetVisible(offered);
    widget.SetEnabled(offered);
}

std::vector<WidgetPtr> UI::FindInButtonStates(const Widget& button, std::string_view id) {
    std::vector<WidgetPtr> found;
    for (const std::string_view stateId : {"default", "pressed", "disabled"}) {
        const WidgetPtr state = button.Find(stateId);
        // A state that the button lacks gives null here and is skipped, as is a state without the
        // widget.
        if (WidgetPtr widget = state ? state->Find(id) : nullptr) found.push_back(std::move(widget));
    }
    return found;
}

void UI::SetButtonText(const Widget& button, std::string_view labelId, std::string_view text) {
    for (const WidgetPtr& label : FindInButtonStates(button, labelId)) Widget::Cast<TextLabel>(label)->SetText(text);
}

void UI::SetButtonPlainText(const Widget& button, std::string_view labelId, std::string_view text) {
    for (const WidgetPtr& label : FindInButtonStates(button, labelId))
        Widget::Cast<TextLabel>(label)->SetPlainText(text);
}

void UI::ReplacePlaceholderWidget(Widget& container, std::string_view placeholderId, WidgetPtr widget) {
    Assert(widget != nullptr, "a placeholder needs a widget to replace it");
    // The index is taken while the placeholder is still in the container, as the replacement goes
    // by position.
    const int index = *container.IndexOf(*container.RequireChild(placeholderId));
    container.AddChild(std::move(widget), index, InsertMode::Replace);
}

std::string StringJoin(std::span<const std::string> parts, std::string_view delimiter) {
    // front() and subspan(1) below need at least one part.
    if (parts.empty()) return {};
    std::string joined = parts.front();
    for (const std::string& part : parts.subspan(1)) joined.append(delimiter).append(part);
    return joined;
}

}  // namespace quartermile
