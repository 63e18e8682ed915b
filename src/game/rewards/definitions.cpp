#include "game/rewards/definitions.h"

#include "host/engine/assertion.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

const Definition& Required(const Definition* entity, std::string_view wanted) {
    if (!entity) AssertionFailed(Format("the content has no definition \"%s\"", wanted));
    return *entity;
}

}  // namespace

const Definition& RequireEntityByName(std::string_view name) {
    return Required(ProjectDatabase::GetInstance().FindEntityByName(name), name);
}

const Definition& RequireEntityByPath(std::string_view path) {
    return Required(ProjectDatabase::GetInstance().FindEntityByPath(path), path);
}

}  // namespace quartermile
