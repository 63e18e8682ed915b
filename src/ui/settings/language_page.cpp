/*
 * Loading switches on the button of the current locale; a press locks the pressed button, then
 * sets the locale before the top bar is refreshed.
 */
#include "ui/settings/language_page.h"

#include "host/engine/localizer.h"
#include "host/services/top_bar.h"

namespace quartermile {

void LanguagePage::Load() {
    Page::Load();
    buttons_.SwitchOn(Localizer::GetInstance().GetLocale());
    buttons_.Listen(listeners_, [](ButtonBox& button, std::string_view code) {
        button.SetReadonly(true);
        Localizer::GetInstance().SetLocale(code);
        TopBar::GetInstance().Update();
    });
}

}  // namespace quartermile
