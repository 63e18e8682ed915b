#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/engine/host.h"

namespace quartermile {

class Localizer final : public Service<Localizer> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// The text of `key` (written without "$") in the current locale, else in English, else "???".
    std::string LocalizeStr(std::string_view key) const;
    /// What a widget shows for `text`: the localized text when it begins with "$", otherwise itself.
    std::string Resolve(std::string_view text) const;
    bool HasText(std::string_view key) const;

    /// "3/10"
    std::string GetFraction(int part, int whole) const;
    /// "x3"
    std::string FormatCount(int count) const;
    /// "12,500"
    std::string FormatCurrency(int amount) const;

    /// Lower case, "en" at first.
    const std::string& GetLocale() const { return locale_; }
    /// Takes a code in either case, such as "EN".
    void SetLocale(std::string_view code);
    /// Shows the texts of that language until the next `SetLocale`, without making it the current one.
    void PreviewLocale(std::string_view code);

    /// False when the locale already has the key.
    bool AddText(std::string_view locale, std::string key, std::string text);

private:
    const std::string* FindText(std::string_view key) const;

    std::string locale_ = "en";
    std::string shownLocale_ = locale_;
    std::map<std::string, Texts, std::less<>> textsByLocale_;
};

/// Short for `LocalizeStr`, the commonest call of a screen.
inline std::string Localize(std::string_view key) { return Localizer::GetInstance().LocalizeStr(key); }

}  // namespace quartermile
