#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// Gathers the look-ups that find a widget which the start did not check as the kind that the code wants, and says
/// them as the needs to declare.
class UncheckedLookUps {
public:
    /// For `Options::onWidgetLookUp`.
    std::function<void(const Widget& found, const std::type_info& kind)> Hook();
    /// Empty when every look-up fell under a need.
    std::string GetNeedsToDeclare() const;

private:
    /// The kind that the code wants, by path, by the layout or resource that needs it.
    std::map<std::string, std::map<std::string, std::string>> unchecked_;
};

}  // namespace quartermile
