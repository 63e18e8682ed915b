/*
 * Ties the language buttons of a layout to language codes. Construction looks up the buttons of a
 * fixed table, keeps those whose language is supported and removes the rest from the layout.
 * Switching on and listening then work on the kept entries alone. The codes are stored in upper
 * case and compared without regard to case.
 */
#include "ui/settings/language_buttons.h"

#include <algorithm>
#include <cctype>

#include "host/engine/log.h"
#include "host/services/build_constants.h"
#include "host/services/game_settings.h"

namespace quartermile {
namespace {

struct Language {
    std::string_view buttonId;
    std::string_view code;
};

// The button ids do not always match the codes: "sp_btn" stands for "ES" and "br_btn" for "BR".
// The entries keep views of these literals, which last as long as the program.
constexpr Language kLanguages[] = {
    {"en_btn", "EN"},     {"fr_btn", "FR"}, {"it_btn", "IT"}, {"de_btn", "DE"}, {"sp_btn", "ES"}, {"br_btn", "BR"},
    {"ru_btn", "RU"},     {"pl_btn", "PL"}, {"tr_btn", "TR"}, {"vi_btn", "VI"}, {"th_btn", "TH"}, {"ar_btn", "AR"},
    {"sp_lat_btn", "LA"}, {"id_btn", "ID"}, {"zh_btn", "ZH"}, {"zt_btn", "ZT"},
};

// "EN" equals "en", but not "ENG", since the lengths must match too. The letter is taken as
// unsigned because `std::tolower` is undefined for negative values other than EOF.
bool IsSameLanguage(std::string_view one, std::string_view other) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(one, other, {}, lower, lower);
}

// Outside the wrapper build the answer is true at once, and the settings are not asked.
bool IsSupported(std::string_view code) {
    return !Build().USE_QAZ_ANDROID_WRAPPER ||
           std::ranges::any_of(GameSettings::GetInstance().GetLanguagesSupport(),
                               [&](const std::string& supported) { return IsSameLanguage(supported, code); });
}

}  // namespace

LanguageButtons::LanguageButtons(const Widget& root) {
    for (const Language& language : kLanguages) {
        // The button is required even if its language is unsupported, so a layout must contain the
        // whole table.
        ButtonPtr button = root.Require<ButtonBox>(language.buttonId);
        if (IsSupported(language.code)) {
            entries_.push_back({language.code, std::move(button)});
        } else {
            button->RemoveFromParent();
        }
    }
}

// This does not switch off a button that was on before.
void LanguageButtons::SwitchOn(std::string_view locale) const {
    for (const Entry& entry : entries_) {
        if (IsSameLanguage(entry.code, locale)) entry.button->SetSwitchState(ToggleState::On);
    }
}

void LanguageButtons::Listen(ListenerGroup& listeners, const Handler& onChosen) const {
    for (const Entry& entry : entries_) {
        // The handler keeps `this` and a reference to the entry, so this object must neither move
        // nor be destroyed while the listeners are active. The callback is copied and may be a
        // temporary.
        listeners.Add<ButtonBoxReleasedEvent>(*entry.button, [this, &entry, onChosen] {
            WriteLog("language button pressed: %s", entry.button->GetId());
            // The loop also clears the pressed button, so that button is switched on only
            // afterwards; in the other order it would lose its state.
            for (const Entry& each : entries_) each.button->SetSelected(false);
            entry.button->SetSwitchState(ToggleState::On);
            onChosen(*entry.button, entry.code);
        });
    }
}

}  // namespace quartermile
