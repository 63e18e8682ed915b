/*
 * Clones tile models out of the category's container in the grid. It holds the containers itself,
 * so they outlast their removal from the grid.
 */
#include "ui/garage/category_items_templates.h"

#include "host/engine/format.h"

namespace quartermile {
namespace {

/// In the order of `CategoryItemTemplate`.
constexpr std::array kTemplateIds{"purchased_btn_template", "opened_btn_template", "locked_btn_template",
                                  "not_suitable_btn_template"};

}  // namespace

CategoryItemsTemplates::CategoryItemsTemplates(const Widget& grid)
    : containers{grid.Require("bike"), grid.Require("helmet"), grid.Require("trail")} {}

ButtonPtr CategoryItemsTemplates::CloneTemplate(GarageCategory category, CategoryItemTemplate kind) {
    // The kinds count from 1, so `Locked`, 3, takes index 2.
    const WidgetPtr model = containers[IndexOf(category)]->Require(kTemplateIds[static_cast<std::size_t>(kind) - 1]);
    ButtonPtr clone = Widget::Cast<ButtonBox>(model->Clone());
    // One counter serves all categories, so no number comes twice.
    clone->SetId(Format("%s_%d", model->GetId(), cloneCounter_++));
    if (kind == CategoryItemTemplate::NotSuitable) clone->SetEnabled(false);
    return clone;
}

}  // namespace quartermile
