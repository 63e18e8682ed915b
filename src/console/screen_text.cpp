#include "console/screen_text.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "console/rider.h"
#include "console/widget_paths.h"
#include "host/engine/format.h"
#include "host/engine/screen_manager.h"
#include "host/engine/tasks.h"
#include "host/engine/touch_input.h"
#include "host/engine/widgets.h"

namespace quartermile {
namespace {

constexpr std::size_t kTerminalWidth = 100;

bool IsDrawn(const Widget& widget) { return TouchInput::GetInstance().IsOnScreen(widget); }

/// Leaves out the widgets that are `skipped`, with all below them.
void CollectTexts(const Widget& widget, const std::function<bool(const Widget&)>& skipped,
                  std::vector<std::string>& texts) {
    if (!IsDrawn(widget) || (skipped && skipped(widget))) return;
    if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
        if (std::string text = label->GetShownText(); !text.empty()) texts.push_back(std::move(text));
    }
    for (const WidgetPtr& child : widget.GetChildren()) CollectTexts(*child, skipped, texts);
}

std::string Percent(float value) { return Format("%d%%", std::lround(value * 100)); }

/// What a widget shows besides its children.
std::string ValueOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
        const std::string& icon = label->GetIcon().path;
        return (icon.empty() ? "" : "<" + icon + "> ") + "\"" + label->GetShownText() + "\"";
    }
    if (const auto* picture = dynamic_cast<const Picture*>(&widget)) return "<" + picture->GetSprite().path + ">";
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&widget)) return Percent(bar->GetValue());
    if (const auto* slider = dynamic_cast<const SliderBar*>(&widget)) return Percent(slider->GetValue());
    if (const auto* toggle = dynamic_cast<const ToggleSwitch*>(&widget)) return toggle->IsOn() ? "on" : "off";
    return "";
}

void Append(std::string& line, std::string_view word) {
    if (!line.empty() && !word.empty()) line += ' ';
    line += word;
}

void DescribeTree(const Widget& widget, std::size_t depth, std::string& out) {
    if (!IsDrawn(widget)) return;

    const auto* control = dynamic_cast<const Control*>(&widget);
    std::string line = control ? "[" + widget.GetId() + "]" : widget.GetId();
    Append(line, ValueOf(widget));
    if (!widget.IsEnabled()) Append(line, "(disabled)");
    if (control && control->IsReadonly()) Append(line, "(read-only)");
    if (!line.empty()) out += std::string(2 * depth++, ' ') + line + "\n";
    for (const WidgetPtr& child : widget.GetChildren()) DescribeTree(*child, depth, out);
}

std::string Caption(const Control& control) {
    std::string caption = TextOf(control);
    Append(caption, ValueOf(control));
    std::ranges::replace(caption, '\n', ' ');
    return caption;
}

std::string Wrapped(const std::vector<std::string>& texts) {
    std::string out;
    std::string line;
    for (const std::string& text : texts) {
        if (!line.empty() && line.size() + text.size() > kTerminalWidth) out += "  " + std::exchange(line, "") + "\n";
        line += line.empty() ? text : " | " + text;
    }
    return line.empty() ? out : out + "  " + line + "\n";
}

struct Suggestion {
    std::string command;
    std::string caption;
};

std::vector<Suggestion> Suggest(const std::vector<TapTarget>& targets) {
    std::vector<Suggestion> suggestions;
    for (const auto& [control, path] : targets) {
        const bool slides = std::dynamic_pointer_cast<SliderBar>(control) != nullptr;
        std::string caption = Caption(*control);
        if (caption.empty() && std::dynamic_pointer_cast<TouchSensor>(control)) caption = "touch the screen";
        suggestions.push_back({Format(slides ? "slide %s 0.5" : "tap %s", path), std::move(caption)});
    }
    if (IsThereARaceToRide()) {
        suggestions.push_back({"drive", "ride the race well; or ride it yourself with hold, release, tap and wait"});
        suggestions.push_back({"wait 0.5", "the race moves on only while you wait"});
    } else if (targets.empty() || TaskScheduler::GetInstance().CountLive() > 0) {
        suggestions.push_back({"wait 5", "the screen moves on only while you wait"});
    }
    return suggestions;
}

}  // namespace

std::string TextOf(const Widget& widget) {
    std::vector<std::string> texts;
    CollectTexts(widget, {}, texts);
    std::string joined;
    for (const std::string& text : texts) Append(joined, text);
    return joined;
}

std::string DescribeWidgets() {
    auto& screens = ScreenManager::GetInstance();
    screens.ForceLayout();
    std::string out;
    for (const auto& [layer, layout] : screens.GetShownLayouts()) {
        out += "== " + layout->layout_name + "\n";
        DescribeTree(*layout->GetRoot(), 1, out);
    }
    return out;
}

std::string DescribeTaps() {
    std::string out;
    for (const auto& [control, path] : ListTapTargets()) out += path + "\t" + Caption(*control) + "\n";
    return out;
}

std::string DescribeScreen() {
    const std::vector<TapTarget> targets = ListTapTargets();
    const auto isFadedOutOrListed = [&](const Widget& widget) {
        const auto isThis = [&](const TapTarget& target) { return target.control.get() == &widget; };
        return widget.GetColor().alpha == 0 || std::ranges::any_of(targets, isThis);
    };
    std::string out;
    for (const auto& [layer, layout] : ScreenManager::GetInstance().GetShownLayouts()) {
        if (layer == ScreenLayer::Popup || layer == ScreenLayer::Debug) out.clear();
        std::vector<std::string> texts;
        CollectTexts(*layout->GetRoot(), isFadedOutOrListed, texts);
        out += "== " + layout->layout_name + "\n" + Wrapped(texts);
    }

    const std::vector<Suggestion> suggestions = Suggest(targets);
    std::size_t width = 0;
    for (const Suggestion& suggestion : suggestions) width = std::max(width, suggestion.command.size());
    for (const auto& [command, caption] : suggestions) {
        out += Format("    %s%s%s\n", command, std::string(width + 2 - command.size(), ' '), caption);
    }
    return out;
}

}  // namespace quartermile
