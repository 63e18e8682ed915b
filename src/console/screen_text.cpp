#include "console/screen_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ranges>

#include "console/arguments.h"
#include "console/command_error.h"
#include "console/outside_waits.h"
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

/// The lines of a summary begin with this.
constexpr std::string_view kIndent = "  ";

bool IsDrawn(const Widget& widget) { return TouchInput::GetInstance().IsOnScreen(widget); }

using Reading = std::string (*)(const TextLabel&);

/// A label's text as the console prints it. The player's name, as typed on the device, is among such texts.
std::string ShownText(const TextLabel& label) { return EscapedLines(label.GetShownText()); }

void CollectTexts(const Widget& widget, std::vector<std::string>& texts, Reading read) {
    if (!IsDrawn(widget)) return;
    if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
        if (std::string text = read(*label); !text.empty()) texts.push_back(std::move(text));
    }
    for (const WidgetPtr& child : widget.GetChildren()) CollectTexts(*child, texts, read);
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

/// The texts drawn at and below `widget`, each as `read` reads it, joined by blanks.
std::string TextsOf(const Widget& widget, Reading read) {
    std::vector<std::string> texts;
    CollectTexts(widget, texts, read);
    std::string joined;
    for (const std::string& text : texts) Append(joined, text);
    return joined;
}

/// The word for what an icon stands for.
struct IconWord {
    std::string_view sprite;
    std::string_view many;
    /// Where one is not said as many are.
    std::string_view one = many;
};

/// What a player calls a currency that an icon stands for, or a thing that it counts, for `amount` of it; empty for
/// any other sprite.
std::string_view CurrencyOf(const Sprite& sprite, std::string_view amount = "") {
    static constexpr IconWord kWords[] = {
        {"icons/soft_currency", "coins"},
        {"icons/hard_currency", "gold"},
        {"icons/fuel", "fuel"},
        {"icons/market_currency", "tokens"},
        {"icons/blueprint", "blueprints", "blueprint"},
    };
    const auto word = std::ranges::find(kWords, sprite.path, &IconWord::sprite);
    if (word == std::end(kWords)) return "";
    return amount == "1" ? word->one : word->many;
}

/// The currency of a picture that `widget` draws and no text with it: the picture, or a box around it.
std::string_view PicturedCurrency(const Widget& widget) {
    if (!IsDrawn(widget) || dynamic_cast<const Control*>(&widget)) return "";
    if (const auto* picture = dynamic_cast<const Picture*>(&widget)) return CurrencyOf(picture->GetSprite());
    if (!TextsOf(widget, ShownText).empty()) return "";
    for (const WidgetPtr& child : widget.GetChildren()) {
        if (const std::string_view currency = PicturedCurrency(*child); !currency.empty()) return currency;
    }
    return "";
}

/// What a picture that stands alone in its box shows, where no text names it, as a chest among a calendar's days;
/// empty for any other.
std::string_view PicturedThing(const Widget& widget) {
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {{"icons/ladder_chest", "chest"}};
    const auto* picture = dynamic_cast<const Picture*>(&widget);
    const WidgetPtr box = widget.GetParent();
    if (!picture || !IsDrawn(widget) || !box || !TextsOf(*box, ShownText).empty()) return "";
    const auto word =
        std::ranges::find(kWords, picture->GetSprite().path, [](const auto& entry) { return entry.first; });
    return word == std::end(kWords) ? "" : word->second;
}

bool ShowsAnAmount(const Widget& widget) {
    const auto* label = dynamic_cast<const TextLabel*>(&widget);
    if (!label || !IsDrawn(*label)) return false;
    const std::string text = label->GetShownText();
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0;
}

/// The currency of an amount, by the icon drawn with it: the label's own, or a picture beside it. A picture goes with
/// the amount that follows it, or where none follows, with the one before it.
std::string_view CurrencyBeside(const TextLabel& label) {
    if (!ShowsAnAmount(label)) return "";
    if (const std::string_view own = CurrencyOf(label.GetIcon(), label.GetShownText()); !own.empty()) return own;
    const WidgetPtr parent = label.GetParent();
    if (!parent) return "";
    const std::vector<WidgetPtr>& siblings = parent->GetChildren();
    const auto isAmount = [](const WidgetPtr& sibling) { return ShowsAnAmount(*sibling); };
    for (auto picture = siblings.begin(); picture != siblings.end(); ++picture) {
        const std::string_view currency = PicturedCurrency(**picture);
        if (currency.empty()) continue;
        auto amount = std::find_if(picture + 1, siblings.end(), isAmount);
        if (amount == siblings.end()) {
            const auto before = std::find_if(std::make_reverse_iterator(picture), siblings.rend(), isAmount);
            if (before == siblings.rend()) continue;
            amount = std::prev(before.base());
        }
        if (amount->get() == &label) return currency;
    }
    return "";
}

/// Whether a label is drawn highlighted beside a muted one, as the setting that a switch has chosen is beside the
/// other.
bool IsChosen(const TextLabel& label) {
    const WidgetPtr parent = label.GetParent();
    const auto isMuted = [](const WidgetPtr& sibling) {
        const auto* other = dynamic_cast<const TextLabel*>(sibling.get());
        return other && other->GetStyle() == "muted" && IsDrawn(*other);
    };
    return label.GetStyle() == "highlighted" && parent && std::ranges::any_of(parent->GetChildren(), isMuted);
}

/// A label's text as it reads aloud: an amount with the name of its currency, a choice with whether it is chosen.
std::string WordedText(const TextLabel& label) {
    std::string text = ShownText(label);
    Append(text, CurrencyBeside(label));
    if (IsChosen(label)) Append(text, "(chosen)");
    return text;
}

std::string Percent(float value) { return Format("%d%%", std::lround(value * 100)); }

/// What a widget shows besides its children.
std::string ValueOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
        const std::string& icon = label->GetIcon().path;
        return (icon.empty() ? "" : "<" + icon + "> ") + "\"" + ShownText(*label) + "\"";
    }
    if (const auto* picture = dynamic_cast<const Picture*>(&widget)) return "<" + picture->GetSprite().path + ">";
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&widget)) return Percent(bar->GetValue());
    if (const auto* slider = dynamic_cast<const SliderBar*>(&widget)) return Percent(slider->GetValue());
    if (const auto* toggle = dynamic_cast<const ToggleSwitch*>(&widget)) return toggle->IsOn() ? "on" : "off";
    return "";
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
    std::string piece(text);
    std::ranges::replace(piece, '\n', ' ');
    return std::string(Trimmed(piece));
}

/// What a card's tile shows: its part, by the name of its picture, then its rarity, its bike, its count and a price.
std::string CardCaption(const Widget& tile) {
    std::string caption;
    if (const auto part = tile.Find<Picture>("pic"); part && IsDrawn(*part)) {
        const std::string& sprite = part->GetSprite().path;
        caption = sprite.substr(sprite.rfind('/') + 1) + ":";
    }
    Append(caption, Piece(TextsOf(tile, WordedText)));
    return caption;
}

std::string Caption(const Control& control) {
    if (const WidgetPtr parent = control.GetParent(); parent && IsCardTile(*parent)) return CardCaption(*parent);
    std::string caption = TextsOf(control, WordedText);
    Append(caption, ValueOf(control));
    return Piece(caption);
}

/// What a player reads beside a bar that no text names: the racers as the race's other screens call them, a parameter
/// of a bike as it is now and fully upgraded, or else the bar's id in words.
std::string BarName(const ProgressBar& bar) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"player_progress", "You"},
        {"opponent_progress", "Rival"},
        {"bg_progress", "Fully upgraded"},
        {"actual_progress", "Now"},
    };
    const std::string& id = bar.GetId();
    const auto named = std::ranges::find(kNames, id, [](const auto& entry) { return entry.first; });
    if (named != std::end(kNames)) return std::string(named->second);
    std::string_view words = id;
    for (const std::string_view suffix : {"_bar", "_progress"}) {
        if (words.ends_with(suffix)) words.remove_suffix(suffix.size());
    }
    std::string name(words);
    std::ranges::replace(name, '_', ' ');
    if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

bool EndsASentence(std::string_view text) { return text.ends_with('.') || text.ends_with('!') || text.ends_with('?'); }

bool IsList(const Widget& widget) {
    return dynamic_cast<const ScrollBox*>(&widget) || dynamic_cast<const GridBox*>(&widget);
}

bool HoldsOnlyBars(const Widget& widget) {
    const auto isBar = [](const WidgetPtr& child) { return dynamic_cast<const ProgressBar*>(child.get()) != nullptr; };
    return std::ranges::all_of(widget.GetChildren(), isBar);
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
            Add(Piece(WordedText(*label)));
        } else if (const auto* bar = dynamic_cast<const ProgressBar*>(&widget)) {
            if (!IsToldBeside(*bar)) AddBar(BarName(*bar), Percent(bar->GetValue()));
        } else if (const std::string_view thing = PicturedThing(widget); !thing.empty()) {
            Add(std::string(thing));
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

    /// In lines of `columns` at most, where no word is longer.
    std::string Wrapped(std::size_t columns) const {
        const std::size_t width = columns > kIndent.size() ? columns - kIndent.size() : 1;
        std::string out;
        const auto endLine = [&](std::string& line) {
            if (!line.empty()) out += std::string(kIndent) + std::exchange(line, "") + "\n";
        };
        for (const auto& pieces : lines_) {
            std::string line;
            for (const std::string& piece : pieces) {
                if (!line.empty() && line.size() + 3 + piece.size() <= width) {
                    line += " | " + piece;
                    continue;
                }
                endLine(line);
                if (piece.size() <= width) {
                    line = piece;
                    continue;
                }
                // A piece wider than a line is broken between its words, and what is left of it begins the next.
                std::vector<std::string> parts = Broken(piece, width);
                line = std::move(parts.back());
                parts.pop_back();
                for (std::string& part : parts) endLine(part);
            }
            endLine(line);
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

    /// Whether a bar is told by the texts beside it, as the level bar is by its fraction: those of its box, or of the
    /// box above where its own holds nothing but bars.
    bool IsToldBeside(const ProgressBar& bar) const {
        WidgetPtr box = bar.GetParent();
        if (box && HoldsOnlyBars(*box)) box = box->GetParent();
        return box && ShowsText(*box);
    }

    /// Texts of controls do not count: they name what the control does; but a slider tells its value. A bare number
    /// counts an amount, not how full a bar is.
    bool ShowsText(const Widget& widget) const {
        if (dynamic_cast<const SliderBar*>(&widget)) return IsDrawn(widget);
        if (IsLeftOut(widget) || dynamic_cast<const Control*>(&widget)) return false;
        if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) {
            const std::string text = label->GetShownText();
            return !text.empty() && !IsNumber(text);
        }
        return std::ranges::any_of(widget.GetChildren(), [&](const WidgetPtr& child) { return ShowsText(*child); });
    }

    int CountTexts(const Widget& widget) const {
        if (IsLeftOut(widget)) return 0;
        if (const auto* label = dynamic_cast<const TextLabel*>(&widget)) return label->GetShownText().empty() ? 0 : 1;
        // A card, a button or a bar says as much as a label with its value.
        if (IsCardTile(widget)) return CardCaptionOf(widget).empty() ? 0 : 2;
        if (const auto* bar = dynamic_cast<const ProgressBar*>(&widget)) return IsToldBeside(*bar) ? 0 : 2;
        int count = 0;
        for (const WidgetPtr& child : widget.GetChildren()) count += CountTexts(*child);
        return count > 0 && dynamic_cast<const Control*>(&widget) ? std::max(count, 2) : count;
    }

    bool IsOnePiece(const Widget& widget) const {
        if (IsList(widget)) return false;
        // Bars drawn over one another are one gauge.
        if (dynamic_cast<const StackBox*>(&widget) && HoldsOnlyBars(widget)) return true;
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

    /// A bar beside a text of its own name, as the nitro's beside its button before it can be fired, reads as one
    /// piece with it.
    void AddBar(const std::string& name, const std::string& value) {
        if (std::vector<std::string>& line = lines_.back(); !line.empty() && line.back() == name) {
            line.back() += " " + value;
        } else {
            Add(name + " " + value);
        }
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
    for (const auto& [command, caption] : OpenOutsideWaits()) {
        suggestions.push_back({std::string(command), std::string(caption)});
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

std::vector<std::string> Broken(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (text.size() > width) {
        std::size_t blank = text.rfind(' ', width);
        if (blank == std::string_view::npos || blank == 0) blank = text.find(' ', width);
        if (blank == std::string_view::npos) break;
        lines.emplace_back(Trimmed(text.substr(0, blank)));
        text = Trimmed(text.substr(blank));
    }
    lines.emplace_back(text);
    return lines;
}

std::string Hanging(std::string_view lead, std::string_view text, std::size_t columns) {
    const std::vector<std::string> lines = Broken(text, columns > lead.size() ? columns - lead.size() : 1);
    std::string out = std::string(lead) + lines.front() + "\n";
    for (const std::string& line : lines | std::views::drop(1)) out += std::string(lead.size(), ' ') + line + "\n";
    return out;
}

std::string Fitted(std::string_view text, std::size_t columns) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
        if (line.size() <= columns) {
            out += std::string(line) + "\n";
            continue;
        }
        // A line's lead is its indent, and the first column of a table, which ends in two blanks or more, unless it
        // leaves the text less than a third of the line.
        std::size_t lead = std::min(line.find_first_not_of(' '), line.size());
        if (const std::size_t gap = line.find("  ", lead); gap != std::string_view::npos) {
            const std::size_t secondColumn = std::min(line.find_first_not_of(' ', gap), line.size());
            if (secondColumn * 3 <= columns * 2) lead = secondColumn;
        }
        out += Hanging(line.substr(0, lead), line.substr(lead), columns);
    }
    return out;
}

std::string TextOf(const Widget& widget) { return TextsOf(widget, ShownText); }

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

std::string DescribeScreen(std::size_t columns) {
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
        out += "== " + layout->layout_name + "\n" + summary.Wrapped(columns);
    }

    const std::vector<Suggestion> suggestions = Suggest(targets);
    std::size_t width = 0;
    for (const Suggestion& suggestion : suggestions) width = std::max(width, suggestion.command.size());
    for (const auto& [command, caption] : suggestions) {
        out += Fitted(Format("    %s%s%s", command, std::string(width + 2 - command.size(), ' '), caption), columns);
    }
    return out;
}

}  // namespace quartermile
