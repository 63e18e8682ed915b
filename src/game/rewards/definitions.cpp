/*
 * Looks up content entities that the code cannot do without, and reports a missing one through
 * `ContentFailed`.
 */
#include "game/rewards/definitions.h"

#include "host/engine/assertion.h"
#include "host/engine/format.h"

namespace quartermile {

const Definition& RequireEntityByName(std::string_view name) {
    const Definition* entity = ProjectDatabase::GetInstance().FindEntityByName(name);
    // The dereference below relies on this call not returning, as the pointer is null here.
    if (!entity) ContentFailed(Format("%s: an entity named \"%s\" is missing", kDefinitionsFolder, name));
    return *entity;
}

const Definition& RequireEntityByPath(std::string_view path) {
    const Definition* entity = ProjectDatabase::GetInstance().FindEntityByPath(path);
    if (!entity) ContentFailed(Format("%s: there is no entity \"%s\"", kDefinitionsFolder, path));
    return *entity;
}

}  // namespace quartermile
