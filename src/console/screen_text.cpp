#include "console/screen_text.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "console/arguments.h"
#include "console/rider.h"
#include "console/widget_paths.h"
#include "headless/race/headless_race.h"
#include "host/engine/format.h"
#include "host/engine/frame_clock.h"
#include "host/engine/screen_manager.h"
#include "host/engine/tasks.h"
#include "host/engine/touch_input.h"
#include "host/engine/widgets.h"

namespace quartermile {
namespace {

constexpr std::size_t kTerminalWidth = 100;

bool IsDrawn(const Widget& widget) { return TouchInput::GetInstance().IsOnScreen(widget); }

void CollectTexts(const Widget& widget, std::vector<std::string>& texts) {
    if (!IsDrawn(widget)) return;
    if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
        if (std::string text = label->GetShownText(); !text.empty()) texts.push_back(std::move(text));
    }
    for (const WidgetPtr& child : widget.GetChildren()) CollectTexts(*child, texts);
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

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
}

/// Whether `word` goes on a fraction that `line` begins. Its parts are often labels of their own, as "10" and "/10",
/// or "0", "/" and "6"; a slash beside anything but a number, as in a player's name, is no fraction.
bool ContinuesAFraction(std::string_view line, std::string_view word) {
    const std::string_view last = line.substr(line.find_last_of(' ') + 1);
    if (word.starts_with('/')) return IsNumber(last) && (word.size() == 1 || IsNumber(word.substr(1)));
    return last.ends_with('/') && IsNumber(last.substr(0, last.size() - 1)) && IsNumber(word);
}

void Append(std::string& line, std::string_view word) {
    if (!line.empty() && !word.empty() && !ContinuesAFraction(line, word)) line += ' ';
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

/// The box that holds a card's button, or a blueprint's pictures, beside the count; some tiles have lost the count.
bool IsCardTile(const Widget& widget) {
    return widget.FindChild("card_btn") != nullptr || widget.FindChild("num_cont") != nullptr;
}

/// A text as it reads in a line of other texts.
std::string Piece(std::string_view text) {
    std::string piece(Trimmed(text));
    std::ranges::replace(piece, '\n', ' ');
    return piece;
}

/// What a card's tile shows: its part, by the name of its picture, then its rarity, its bike and its count.
std::string CardCaption(const Widget& tile) {
    std::string caption;
    if (const auto part = tile.Find<Picture>("pic"); part && IsDrawn(*part)) {
        const std::string& sprite = part->GetSprite().path;
        caption = sprite.substr(sprite.rfind('/') + 1) + ":";
    }
    Append(caption, Piece(TextOf(tile)));
    return caption;
}

std::string Caption(const Control& control) {
    if (const WidgetPtr parent = control.GetParent(); parent && IsCardTile(*parent)) return CardCaption(*parent);
    std::string caption = TextOf(control);
    Append(caption, ValueOf(control));
    return Piece(caption);
}

bool EndsASentence(std::string_view text) { return text.ends_with('.') || text.ends_with('!') || text.ends_with('?'); }

bool IsList(const Widget& widget) {
    return dynamic_cast<const ScrollBox*>(&widget) || dynamic_cast<const GridBox*>(&widget);
}

/// Whether the box sets its children one below another.
bool StandsInColumn(const Widget& widget) {
    return !dynamic_cast<const RowBox*>(&widget) && !dynamic_cast<const StackBox*>(&widget) &&
           !dynamic_cast<const Control*>(&widget);
}

/// The texts of a screen in lines of pieces; a line is broken between pieces only. A piece is what reads as one: a
/// row of words, a label with its value, a card, a button. Lists, boxes that stack rows, and boxes that hold several
/// such pieces are taken apart, and each item of a list begins a line.
class Summary {
public:
    using Skip = std::function<bool(const Widget&)>;

    explicit Summary(const Skip& skipped) : skipped_(skipped) {}

    void Take(const Widget& widget) {
        if (IsLeftOut(widget)) return;
        if (IsCardTile(widget)) {
            Add(CardCaptionOf(widget));
        } else if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
            Add(Piece(label->GetShownText()));
        } else if (dynamic_cast<const Control*>(&widget) || IsOnePiece(widget)) {
            for (std::string piece : Joined(widget)) Add(std::move(piece));
        } else {
            const bool isList = IsList(widget);
            for (const WidgetPtr& child : widget.GetChildren()) {
                if (isList) EndLine();
                Take(*child);
            }
            if (isList) EndLine();
        }
    }

    std::string Wrapped() const {
        std::string out;
        for (const auto& pieces : lines_) {
            std::string line;
            for (const std::string& piece : pieces) {
                if (!line.empty() && line.size() + 3 + piece.size() > kTerminalWidth) {
                    out += "  " + std::exchange(line, "") + "\n";
                }
                line += line.empty() ? piece : " | " + piece;
            }
            if (!line.empty()) out += "  " + line + "\n";
        }
        return out;
    }

private:
    bool IsLeftOut(const Widget& widget) const { return !IsDrawn(widget) || skipped_(widget); }

    /// Empty for a card whose button is left out, as it is listed among what can be tapped.
    std::string CardCaptionOf(const Widget& tile) const {
        const WidgetPtr button = tile.FindChild("card_btn");
        return button && IsLeftOut(*button) ? "" : CardCaption(tile);
    }

    /// The pieces below `widget`, joined by blanks into one; but two sentences that follow one another stay two
    /// pieces, as they are two messages side by side.
    std::vector<std::string> Joined(const Widget& widget) const {
        Summary inside(skipped_);
        for (const WidgetPtr& child : widget.GetChildren()) inside.Take(*child);
        std::vector<std::string> joined{""};
        for (const auto& line : inside.lines_) {
            for (const std::string& piece : line) {
                if (EndsASentence(joined.back()) && EndsASentence(piece)) joined.emplace_back();
                Append(joined.back(), piece);
            }
        }
        return joined;
    }

    int CountTexts(const Widget& widget) const {
        if (IsLeftOut(widget)) return 0;
        if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) return label->GetShownText().empty() ? 0 : 1;
        // A card or a button says as much as a label with its value.
        if (IsCardTile(widget)) return CardCaptionOf(widget).empty() ? 0 : 2;
        int count = 0;
        for (const WidgetPtr& child : widget.GetChildren()) count += CountTexts(*child);
        return count > 0 && dynamic_cast<const Control*>(&widget) ? std::max(count, 2) : count;
    }

    bool IsOnePiece(const Widget& widget) const {
        if (IsList(widget)) return false;
        int rows = 0;
        int groups = 0;
        for (const WidgetPtr& child : widget.GetChildren()) {
            if (IsLeftOut(*child) || dynamic_cast<const TextLabel*>(child.get())) continue;
            if (!IsCardTile(*child) && !IsOnePiece(*child)) return false;
            const int texts = CountTexts(*child);
            rows += texts > 0 ? 1 : 0;
            groups += texts > 1 ? 1 : 0;
        }
        return groups < 2 && (rows < 2 || !StandsInColumn(widget));
    }

    void Add(std::string piece) {
        if (!piece.empty()) lines_.back().push_back(std::move(piece));
    }

    void EndLine() {
        if (!lines_.back().empty()) lines_.emplace_back();
    }

    const Skip& skipped_;
    std::vector<std::vector<std::string>> lines_{{}};
};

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
        const char* command = slides ? "slide %s 0.5" : "tap %s";
        if (IsHeldControl(*control)) command = control->IsHeld() ? "release %s" : "hold %s";
        suggestions.push_back({Format(command, path), std::move(caption)});
    }
    const bool racing = IsThereARaceToRide();
    if (CanRideOn()) {
        suggestions.push_back({"drive", "ride the race well; or ride it yourself with hold, release, tap and wait"});
    }
    // A lesson may hold the race still until a control is used.
    if (racing && FrameClock::GetInstance().GetTimeScale() > 0) {
        suggestions.push_back({"wait 0.5", "the race moves on only while you wait"});
    } else if (targets.empty() || TaskScheduler::GetInstance().HasStepsAhead()) {
        suggestions.push_back({"wait 5", "the screen moves on only while you wait"});
    }
    return suggestions;
}

}  // namespace

std::string TextOf(const Widget& widget) {
    std::vector<std::string> texts;
    CollectTexts(widget, texts);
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
        const Summary::Skip skipped = isFadedOutOrListed;
        Summary summary(skipped);
        summary.Take(*layout->GetRoot());
        out += "== " + layout->layout_name + "\n" + summary.Wrapped();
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
