/*
 * Keeps label text as it was given, with a flag for how to show it, and clamps progress values.
 */
#include "host/engine/widgets/displays.h"

#include "host/engine/localizer.h"
#include "host/engine/math_helpers.h"

namespace quartermile {

void TextLabel::SetText(std::string_view text) {
    text_ = text;
    // Reset so that a label that once held plain text resolves keys again.
    plain_ = false;
}

void TextLabel::SetPlainText(std::string_view text) {
    text_ = text;
    plain_ = true;
}

std::string TextLabel::GetShownText() const { return plain_ ? text_ : Localizer::GetInstance().Resolve(text_); }

void ProgressBar::SetValue(float value, float /*transitionMs*/) { value_ = MathHelpers::Clamp01(value); }

}  // namespace quartermile
