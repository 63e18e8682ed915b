#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "host/engine/host.h"
#include "host/engine/widgets/widget.h"

namespace quartermile {

/// Gathers the look-ups that find a widget which the start did not check as the kind that the code wants, and says
/// them as the needs to declare.
class UncheckedLookUps {
public:
    /// For `Options::onWidgetLookUp`.
    std::function<void(const WidgetLookUp& lookUp)> Hook();
    /// Empty when every look-up fell under a need.
    std::string GetNeedsToDeclare() const;

private:
    struct Wanted {
        /// Empty for any.
        std::string kind;
        /// The file and line of what the code found.
        std::string place;
    };
    /// By path, by the layout or resource that needs it.
    std::map<std::string, std::map<std::string, Wanted>> unchecked_;
};

}  // namespace quartermile
