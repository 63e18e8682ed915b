#pragma once

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// One page of the settings. It is built once, and loaded for as long as it is the page shown.
class Page : public EventReceiver {
public:
    explicit Page(WidgetPtr layout);
    virtual ~Page() = default;

    /// An override calls these too. `Unload` removes whatever is in `listeners_`.
    virtual void Load();
    virtual void Unload();

    const WidgetPtr& GetLayout() const { return layout_; }

protected:
    const WidgetPtr layout_;
};

}  // namespace quartermile
