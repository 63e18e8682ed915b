/*
 * Lets the player try out languages before settling on one. Presses on the language buttons go to
 * `OnLanguageSelected`, which remembers the code and previews it; the select button then applies
 * whatever `selectedLocale_` holds.
 */
#include "ui/popups/language_selection.h"

#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "ui/base.h"
#include "ui/settings/language_buttons.h"

namespace quartermile {
namespace {

/// A press previews a language and the select button applies it. It starts on English, whatever the language is.
class LanguageSelection final : public ScreenLayout {
public:
    explicit LanguageSelection(WidgetPtr root)
        : ScreenLayout(std::move(root)), buttons_(*root_), selectBtn_(root_->Require<ButtonBox>("select_btn")) {}

    void DidLoad() override {
        buttons_.SwitchOn("en");
        // Set along with the highlighted button, so that pressing select straight away applies
        // English instead of an empty locale.
        selectedLocale_ = "EN";
        buttons_.Listen(listeners_, [this](ButtonBox&, std::string_view code) { OnLanguageSelected(code); });
        listeners_.Add<ButtonBoxReleasedEvent, &LanguageSelection::OnSelectButtonReleased>(*selectBtn_, this);
    }

private:
    void OnLanguageSelected(std::string_view code) {
        // Assigning to a `std::string` copies the code, so the choice stays valid after the view
        // passed in is gone.
        selectedLocale_ = code;
        // A preview alone does not reach `SetLocale`; trying three languages calls it once, with
        // the last, when select is released.
        Localizer::GetInstance().PreviewLocale(code);
    }

    void OnSelectButtonReleased() { Localizer::GetInstance().SetLocale(selectedLocale_); }

    const LanguageButtons buttons_;
    const ButtonPtr selectBtn_;
    std::string selectedLocale_;
};

WidgetNeeds LanguageSelectionNeeds() {
    return {Need<ButtonBox>("ar_btn"),     Need<ButtonBox>("br_btn"), Need<ButtonBox>("de_btn"),
            Need<ButtonBox>("en_btn"),     Need<ButtonBox>("fr_btn"), Need<ButtonBox>("id_btn"),
            Need<ButtonBox>("it_btn"),     Need<ButtonBox>("pl_btn"), Need<ButtonBox>("ru_btn"),
            Need<ButtonBox>("select_btn"), Need<ButtonBox>("sp_btn"), Need<ButtonBox>("sp_lat_btn"),
            Need<ButtonBox>("th_btn"),     Need<ButtonBox>("tr_btn"), Need<ButtonBox>("vi_btn"),
            Need<ButtonBox>("zh_btn"),     Need<ButtonBox>("zt_btn")};
}

}  // namespace

void LoadLanguageSelection() {
    UI::RegisterLayout<LanguageSelection>("LanguageSelection", "popups/language_selection", LanguageSelectionNeeds());
}

}  // namespace quartermile
