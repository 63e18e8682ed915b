#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/engine/host.h"

namespace quartermile {

class PrefabInstance;

/// Where the content keeps the definitions, to name it when one is missing.
inline constexpr std::string_view kDefinitionsFolder = "data/definitions";

/// An entity of the project's data: named parameters, read by type. Reading a missing parameter, or one of another
/// type, stops the game as content that fails the code, naming `place`.
class Definition {
public:
    using Value = std::variant<bool, double, std::string, std::vector<Definition>>;

    Definition(std::string place, std::map<std::string, Value, std::less<>> parameters);

    bool Has(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const;
    int GetInt(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;
    /// Texts, paths and the names of enumerators.
    const std::string& GetString(std::string_view parameter) const;
    /// The enumerator whose name stands at its own number in `names`.
    template <class Enum>
    Enum GetNamed(std::string_view parameter, std::span<const std::string_view> names) const {
        return static_cast<Enum>(GetIndexIn(parameter, names));
    }
    const std::vector<Definition>& GetArray(std::string_view parameter) const;

    /// The file and the place in it.
    const std::string& GetPlace() const { return place_; }

private:
    template <class T>
    const T& Get(std::string_view parameter, std::string_view kind) const;
    int GetIndexIn(std::string_view parameter, std::span<const std::string_view> names) const;

    std::string place_;
    std::map<std::string, Value, std::less<>> parameters_;
};

/// Definitions by path, such as "/rewards/finish_race". The last part of a path is the entity's name.
class ProjectDatabase final : public Service<ProjectDatabase> {
public:
    const Definition* FindEntityByPath(std::string_view path) const;
    const Definition* FindEntityByName(std::string_view name) const;
    /// The names that code has looked for in vain, each once, in the order first asked.
    const std::vector<std::string>& GetNamesMissed() const { return namesMissed_; }

    /// False when the path, or the name at its end, is taken.
    bool Add(std::string path, Definition definition);

    /// The instances that stand in the world, whichever level is loaded.
    const std::vector<std::shared_ptr<PrefabInstance>>& GetInstances() const { return instances_; }
    void AddInstance(std::shared_ptr<PrefabInstance> instance);
    void RemoveInstance(const PrefabInstance& instance);
    /// Once a frame: their clips and particles move on.
    void AdvanceInstances(float seconds);

private:
    std::vector<std::shared_ptr<PrefabInstance>> instances_;
    std::map<std::string, Definition, std::less<>> byPath_;
    std::map<std::string, const Definition*, std::less<>> byName_;
    mutable std::vector<std::string> namesMissed_;
};

}  // namespace quartermile
