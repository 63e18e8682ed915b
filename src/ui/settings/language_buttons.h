#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/engine/widgets/controls.h"

namespace quartermile {

/// The sixteen language buttons of the language page and of the language popup. In the wrapper build those of the
/// languages that the platform does not support are taken out of the tree.
class LanguageButtons {
public:
    using Handler = std::function<void(ButtonBox& button, std::string_view code)>;

    explicit LanguageButtons(const Widget& root);

    /// Takes a lower-case code; one without a button switches nothing on.
    void SwitchOn(std::string_view locale) const;
    /// A release makes its button the only one that is switched on and leaves none read-only; then the handler runs.
    void Listen(ListenerGroup& listeners, const Handler& onChosen) const;

private:
    struct Entry {
        std::string_view code;
        ButtonPtr button;
    };

    std::vector<Entry> entries_;
};

}  // namespace quartermile
