#include "host/engine/localizer.h"

#include "host/engine/format.h"

namespace quartermile {
namespace {

constexpr std::string_view kFallbackLocale = "en";

std::string ToLowerCase(std::string_view code) {
    std::string lower(code);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

}  // namespace

const std::string* Localizer::FindText(std::string_view key) const {
    for (const std::string_view locale : {std::string_view(shownLocale_), kFallbackLocale}) {
        const auto texts = textsByLocale_.find(locale);
        if (texts == textsByLocale_.end()) continue;
        if (const auto text = texts->second.find(key); text != texts->second.end()) return &text->second;
    }
    return nullptr;
}

std::string Localizer::LocalizeStr(std::string_view key) const {
    const std::string* text = FindText(key);
    return text ? *text : "???";
}

std::string Localizer::Resolve(std::string_view text) const {
    return text.starts_with('$') ? LocalizeStr(text.substr(1)) : std::string(text);
}

bool Localizer::HasText(std::string_view key) const { return FindText(key) != nullptr; }

std::string Localizer::GetFraction(int part, int whole) const { return Format("%d/%d", part, whole); }

std::string Localizer::FormatCount(int count) const { return Format("x%d", count); }

std::string Localizer::FormatCurrency(int amount) const {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(amount);
    const std::size_t firstDigit = amount < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) text.insert(end - kGroup, 1, ',');
    return text;
}

void Localizer::SetLocale(std::string_view code) { shownLocale_ = locale_ = ToLowerCase(code); }

void Localizer::PreviewLocale(std::string_view code) { shownLocale_ = ToLowerCase(code); }

bool Localizer::AddText(std::string_view locale, std::string key, std::string text) {
    return textsByLocale_[ToLowerCase(locale)].try_emplace(std::move(key), std::move(text)).second;
}

}  // namespace quartermile
