/*
 * Reads typed parameters out of content definitions, and finds the definitions by path or by the
 * last part of it. The getters share one checked lookup, so a failure is worded alike everywhere.
 * The name index points into the path map, so both are filled together in `Add`. The database also
 * shares ownership of the placed instances and advances them.
 */
#include "host/engine/project_database.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/scene/prefab_instance.h"

namespace quartermile {

Definition::Definition(std::string place, std::map<std::string, Value, std::less<>> parameters)
    : place_(std::move(place)), parameters_(std::move(parameters)) {}

// `kind` only words the message. The result refers into this definition and must not outlive it.
template <class T>
const T& Definition::Get(std::string_view parameter, std::string_view kind) const {
    const auto found = parameters_.find(parameter);
    // `ContentFailed` must not return, as the iterator is used right after.
    if (found == parameters_.end()) ContentFailed(Format("%s: \"%s\" is missing", place_, parameter));
    const T* value = std::get_if<T>(&found->second);
    if (!value) ContentFailed(Format("%s: \"%s\" must be %s", place_, parameter, kind));
    return *value;
}

bool Definition::Has(std::string_view parameter) const { return parameters_.contains(parameter); }

bool Definition::GetBool(std::string_view parameter) const { return Get<bool>(parameter, "true or false"); }

int Definition::GetInt(std::string_view parameter) const {
    const double number = Get<double>(parameter, "a whole number");
    // Numbers are held as doubles, so 2.5 is refused here, and so is what an int cannot hold,
    // before the cast would be undefined. Infinity equals its own `trunc` and is caught by the
    // second test. That test is symmetric, so -2147483648 is refused too.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        ContentFailed(Format("%s: \"%s\" must be a whole number", place_, parameter));
    }
    return static_cast<int>(number);
}

float Definition::GetFloat(std::string_view parameter) const {
    return static_cast<float>(Get<double>(parameter, "a number"));
}

const std::string& Definition::GetString(std::string_view parameter) const {
    return Get<std::string>(parameter, "a text");
}

// `GetNamed` casts this index to the enum, so the order of `names` must follow the enumerators:
// the third name gives 2.
int Definition::GetIndexIn(std::string_view parameter, std::span<const std::string_view> names) const {
    const std::string& name = GetString(parameter);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) ContentFailed(Format("%s: \"%s\" is no %s", place_, name, parameter));
    return static_cast<int>(found - names.begin());
}

const std::vector<Definition>& Definition::GetArray(std::string_view parameter) const {
    return Get<std::vector<Definition>>(parameter, "a list");
}

const Definition* ProjectDatabase::FindEntityByPath(std::string_view path) const {
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : &found->second;
}

// A miss is recorded even though the method is const; a miss by path is not.
const Definition* ProjectDatabase::FindEntityByName(std::string_view name) const {
    const auto found = byName_.find(name);
    if (found != byName_.end()) return found->second;
    if (std::ranges::find(namesMissed_, name) == namesMissed_.end()) namesMissed_.emplace_back(name);
    return nullptr;
}

bool ProjectDatabase::Add(std::string path, Definition definition) {
    const std::size_t slash = path.rfind('/');
    // "/rewards/finish_race" gives "finish_race"; a path without a slash is its own name.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Equal paths end in equal names, so this one test covers both.
    if (byName_.contains(name)) return false;
    // Map nodes stay where they are as others are added, so the pointer kept under the name
    // remains valid.
    byName_.emplace(std::move(name), &byPath_.emplace(std::move(path), std::move(definition)).first->second);
    return true;
}

void ProjectDatabase::AddInstance(std::shared_ptr<PrefabInstance> instance) {
    instances_.push_back(std::move(instance));
}

void ProjectDatabase::RemoveInstance(const PrefabInstance& instance) {
    std::erase_if(instances_, [&](const auto& held) { return held.get() == &instance; });
}

// An instance removed during the pass is kept alive by the copy and still gets its turn; one added
// waits for the next call.
void ProjectDatabase::AdvanceInstances(float seconds) {
    // Over a copy: a handler may remove an instance.
    for (const auto& instance : std::vector(instances_)) instance->Advance(seconds);
}

}  // namespace quartermile
