#pragma once

#include <string>
#include <string_view>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// "Version 1.2.3", in the current language.
std::string GameVersionText();

/// The lines of the credits in the scroll box "scr", made from its children "fsc" and "item_template".
class CreditsList {
public:
    /// Takes the two templates and leaves the box empty.
    explicit CreditsList(const Widget& root);

    /// The delimiter and the title.
    void AddHeading();
    void AddLine(std::string id, std::string_view text);
    /// The line `first`, and those that follow it for as long as there are texts.
    void AddNumberedLines(int first);
    void Clear() { scr_->RemoveAllChildren(); }

private:
    WidgetPtr scr_;
    WidgetPtr delimiter_;
    WidgetPtr itemTemplate_;
};

}  // namespace quartermile
