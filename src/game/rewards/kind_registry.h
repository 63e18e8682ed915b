#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/log.h"

namespace quartermile {

/// The kinds of one family of reward objects, in the order they registered. `Args` is what a kind is built from.
template <class Product, class... Args>
class KindRegistry {
public:
    using Creator = std::function<std::unique_ptr<Product>(Args...)>;

    struct Record {
        std::string id;
        Creator create;
    };

    /// Registers a class. Kinds that share one are told apart by `traits`, which its constructor takes before `Args`.
    template <class Kind, class... Traits>
    void Register(std::string_view id, Traits... traits) {
        records_.push_back({std::string(id), [traits...](Args... args) {
                                return std::unique_ptr<Product>(new Kind(traits..., std::forward<Args>(args)...));
                            }});
        WriteLog("Registered %s with ID %s", family_, id);
    }

    /// The first record with this id, or null.
    const Record* Find(std::string_view id) const {
        const auto found = std::ranges::find(records_, id, &Record::id);
        return found == records_.end() ? nullptr : &*found;
    }

    const std::vector<Record>& GetRecords() const { return records_; }
    std::string_view GetFamily() const { return family_; }

protected:
    explicit KindRegistry(std::string_view family) : family_(family) {}

private:
    std::string_view family_;
    std::vector<Record> records_;
};

}  // namespace quartermile
