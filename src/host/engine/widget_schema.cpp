/*
 * Ties the names in layout files to the widget classes through two constant tables, one for
 * elements and one for attributes. An attribute's row joins a widget class, a kind of value and a
 * setter, and the templates turn these into plain function pointers so that all rows share one
 * type. Text that does not parse comes back as an empty optional, which `ApplyAttribute` turns
 * into a message for the caller to place. Both tables are searched from the top, and a new name is
 * added as a row.
 */
#include "host/engine/widget_schema.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <sstream>
#include <type_traits>

#include "host/engine/format.h"
#include "host/engine/type_name.h"
#include "host/engine/widgets.h"
#include "host/engine/widgets/stencils.h"

namespace quartermile {
namespace {

// `create` makes a widget for a name, and `kind` serves the opposite direction, from a widget's
// class back to its name.
struct Element {
    std::string_view name;
    WidgetPtr (*create)();
    const std::type_info* kind;
};

// The lambda captures nothing, so it converts to a function pointer and the table can be
// constexpr.
template <class Kind>
constexpr Element ElementOf(std::string_view name) {
    return {name, [] { return WidgetPtr(std::make_shared<Kind>()); }, &typeid(Kind)};
}

// Each name and each class stands here once, so both directions have a single answer. A plain
// `Widget` is written "Box".
constexpr Element kElements[] = {
    ElementOf<Widget>("Box"),
    ElementOf<RowBox>("RowBox"),
    ElementOf<StackBox>("StackBox"),
    ElementOf<GridBox>("GridBox"),
    ElementOf<ManualBox>("ManualBox"),
    ElementOf<AutoSizeBox>("AutoSizeBox"),
    ElementOf<TransformBox>("TransformBox"),
    ElementOf<ScrollBox>("ScrollBox"),
    ElementOf<ButtonBox>("ButtonBox"),
    ElementOf<PushButton>("PushButton"),
    ElementOf<TouchSensor>("TouchSensor"),
    ElementOf<SliderBar>("SliderBar"),
    ElementOf<ToggleSwitch>("ToggleSwitch"),
    ElementOf<TextLabel>("TextLabel"),
    ElementOf<Picture>("Picture"),
    ElementOf<ProgressBar>("ProgressBar"),
    ElementOf<TouchStencil>("TouchStencil"),
    ElementOf<DimStencil>("DimStencil"),
};

/// The whole text as a number written as in C, with no space and no plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number least, Number most) {
    // Both branches must use up the whole text, so "12px" is refused and not read as 12.
    Number number{};
    bool whole = false;
    if constexpr (std::is_floating_point_v<Number>) {
        // Some standard libraries' std::from_chars reads no fractions yet (libc++ 19's among them), and std::strtof
        // follows the C locale: a stream in the classic locale reads alike in every library and locale.
        std::istringstream stream{std::string(text)};
        stream.imbue(std::locale::classic());
        // `noskipws` refuses a leading space, and `peek` must meet the end of the text. Streams
        // accept a leading plus sign while `from_chars` does not, so it is refused here to keep
        // the two branches alike.
        whole = !text.starts_with('+') && stream >> std::noskipws >> number &&
                stream.peek() == std::istream::traits_type::eof();
    } else {
        // A number too large for the type gives an error and does not wrap around.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        whole = error == std::errc{} && end == text.data() + text.size();
    }
    // Both bounds are allowed values: with 1 and 1000, "1000" passes and "1001" does not.
    return whole && number >= least && number <= most ? std::optional(number) : std::nullopt;
}

// The kinds of value.

struct Text {
    // Completes the message that begins with the attribute's name and "must be", so in each kind
    // of value it has to agree with what `Parse` accepts.
    static constexpr std::string_view kExpected = "a text";
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

struct Flag {
    static constexpr std::string_view kExpected = "true or false";
    static std::optional<bool> Parse(std::string_view text) {
        // Only these two spellings count; "True" and "1" are refused.
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    }
};

struct Amount {
    static constexpr std::string_view kExpected = "a number from 0 to 100000";
    static std::optional<float> Parse(std::string_view text) { return ParseNumber(text, 0.0f, 100000.0f); }
};

struct Fraction {
    static constexpr std::string_view kExpected = "a number from 0 to 1";
    static std::optional<float> Parse(std::string_view text) { return ParseNumber(text, 0.0f, 1.0f); }
};

struct Count {
    static constexpr std::string_view kExpected = "a whole number from 1 to 1000";
    // The int bounds choose the whole-number branch, so "2.0" is refused.
    static std::optional<int> Parse(std::string_view text) { return ParseNumber(text, 1, 1000); }
};

struct Attribute {
    std::string_view name;
    std::string_view expected;
    // Must have returned true for a widget before `apply` is called on it.
    bool (*fits)(const Widget* widget);
    /// False for a bad value.
    bool (*apply)(Widget& widget, std::string_view text);
};

// `Set` may be a member function or a free function that takes the widget first, as `std::invoke`
// calls both alike. The `dynamic_cast` lets classes derived from `Kind` use the row as well.
template <class Kind, class Value, auto Set>
constexpr Attribute Row(std::string_view name) {
    return {name, Value::kExpected, [](const Widget* widget) { return dynamic_cast<const Kind*>(widget) != nullptr; },
            [](Widget& widget, std::string_view text) {
                // The cast below is unchecked and relies on `fits`. A bad value leaves the widget
                // untouched.
                const auto value = Value::Parse(text);
                if (value) std::invoke(Set, static_cast<Kind&>(widget), *value);
                return value.has_value();
            }};
}

// Width and height are separate attributes of one size, so each setter keeps the other's part:
// width 200 and height 50 give {200, 50} in either order.
void SetWidth(Widget& widget, float width) { widget.SetMinimumSize({width, widget.GetMinimumSize().y}); }
void SetHeight(Widget& widget, float height) { widget.SetMinimumSize({widget.GetMinimumSize().x, height}); }
void SetIcon(TextLabel& label, const std::string& path) { label.SetIcon({.path = path}); }
void SetSprite(Picture& picture, const std::string& path) { picture.SetSprite({.path = path}); }

template <class Bar>
void SetValue(Bar& bar, float value) {
    bar.SetValue(value, 0);
}

// Sets the state and the value together so that they agree, with 1 for on and 0 for off.
void SetOn(ToggleSwitch& toggle, bool on) {
    toggle.Enable(on);
    toggle.SetValue(on ? 1 : 0, 0);
}

/// An included button may bring its label along.
void SetCaption(Widget& button, const std::string& text) {
    // The cast gives null both when nothing is found and when the "Label" found is no `TextLabel`;
    // either way a new label is added. Reusing an existing one keeps the button from showing two
    // captions.
    auto label = std::dynamic_pointer_cast<TextLabel>(button.Find("Label"));
    if (!label) {
        label = std::make_shared<TextLabel>("Label");
        button.AddChild(label);
    }
    label->SetText(text);
}

// A name may have several rows, one for each class that takes it: "text" sets a label's own text
// but a button's caption. The first row that fits the widget is used, so order matters if two
// classes of one name are related.
constexpr Attribute kAttributes[] = {
    Row<Widget, Text, &Widget::SetId>("id"),
    Row<Widget, Flag, &Widget::SetVisible>("visible"),
    Row<Widget, Flag, &Widget::SetEnabled>("enabled"),
    Row<Widget, Amount, &Widget::SetStretchFactor>("stretch"),
    Row<Widget, Amount, SetWidth>("width"),
    Row<Widget, Amount, SetHeight>("height"),
    Row<Control, Flag, &Control::SetReadonly>("readonly"),
    Row<TextLabel, Text, &TextLabel::SetText>("text"),
    Row<ButtonBox, Text, SetCaption>("text"),
    Row<PushButton, Text, SetCaption>("text"),
    Row<TextLabel, Text, &TextLabel::SetStyle>("style"),
    Row<TextLabel, Text, SetIcon>("sprite"),
    Row<Picture, Text, SetSprite>("sprite"),
    Row<ProgressBar, Fraction, SetValue<ProgressBar>>("value"),
    Row<SliderBar, Fraction, SetValue<SliderBar>>("value"),
    Row<GridBox, Count, &GridBox::SetColumnCount>("columns"),
    Row<ScrollBox, Flag, &ScrollBox::SetHorizontal>("horizontal"),
    Row<ScrollBox, Flag, &ScrollBox::SetPaged>("paged"),
    Row<ToggleSwitch, Flag, SetOn>("on"),
};

}  // namespace

WidgetPtr CreateWidget(std::string_view element) {
    // The match is exact, including upper and lower case.
    const Element* found = std::ranges::find(kElements, element, &Element::name);
    return found == std::end(kElements) ? nullptr : found->create();
}

std::string ElementName(const std::type_info& kind) {
    // Compares exact types, so a class derived from a listed one falls back to `TypeName`. The
    // return type is spelled out because a lambda would otherwise return the `type_info` by value,
    // and it cannot be copied.
    const Element* found = std::ranges::find(
        kElements, kind, [](const Element& element) -> const std::type_info& { return *element.kind; });
    return found == std::end(kElements) ? TypeName(kind) : std::string(found->name);
}

std::optional<std::string> ApplyAttribute(Widget& widget, std::string_view name, std::string_view value) {
    for (const Attribute& attribute : kAttributes) {
        // A row for another class is passed over, so "columns" on a TextLabel ends as an unknown
        // attribute.
        if (attribute.name != name || !attribute.fits(&widget)) continue;
        if (attribute.apply(widget, value)) return std::nullopt;
        // For a GridBox with columns 0 this reads: "columns" must be a whole number from 1 to
        // 1000, not "0".
        return Format("\"%s\" must be %s, not \"%s\"", name, attribute.expected, value);
    }
    return Format("unknown attribute \"%s\"", name);
}

}  // namespace quartermile
