/*
 * Builds the credits by copying two template widgets and filling the copies with localized texts.
 * The lines appear in the order in which they are added.
 */
#include "ui/settings/credits_list.h"

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets/displays.h"
#include "host/services/build_constants.h"

namespace quartermile {
namespace {

// The number is padded to three digits, so 7 looks up "STR_CREDITS_007".
std::string NumberedText(int number) { return Localize(Format("STR_CREDITS_%03d", number)); }

}  // namespace

std::string GameVersionText() { return Format(Localize("STR_CREDITS_002"), Build().GAME_VERSION); }

// The templates are children of the box that is emptied here, so they are cloned first. The box
// must also stay the first member, since the other two are initialized from it.
CreditsList::CreditsList(const Widget& root)
    : scr_(root.Require("scr")),
      delimiter_(scr_->Require("fsc")->Clone()),
      itemTemplate_(scr_->Require("item_template")->Clone()) {
    Clear();
}

void CreditsList::AddHeading() {
    scr_->AddChild(delimiter_->Clone());
    AddLine("child_title", Localize("STR_CREDITS_001"));
}

void CreditsList::AddLine(std::string id, std::string_view text) {
    const auto line = Widget::Cast<TextLabel>(itemTemplate_->Clone());
    line->SetId(std::move(id));
    line->SetPlainText(text);
    scr_->AddChild(line);
}

void CreditsList::AddNumberedLines(int first) {
    int number = first;
    do {
        AddLine(Format("child_%d", number), NumberedText(number));
    } while (NumberedText(++number) != "???");
}

}  // namespace quartermile
