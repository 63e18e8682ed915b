#pragma once

#include <memory>
#include <vector>

#include "host/engine/instance_store.h"

namespace quartermile {

/// The top level of a module: registers its layouts, kinds or commands, and adds its listeners.
using ModuleLoader = void (*)();

/// The running game logic: owns its shared records and knows which modules are loaded. At most one exists at a time.
/// The host must have its services installed before it is made, and send `GameShutdownEvent` before it is destroyed.
class Logic {
public:
    /// Loads every package.
    Logic();
    Logic(const Logic&) = delete;
    Logic& operator=(const Logic&) = delete;
    ~Logic();

    static Logic& Current();

    void Require(ModuleLoader load);

    /// The record of that type, made on first use.
    template <class T>
    T& Get() {
        if (!records_.Find(kTypeId<T>)) records_.Add(kTypeId<T>, std::make_shared<T>());
        return *static_cast<T*>(records_.Find(kTypeId<T>));
    }

private:
    std::vector<ModuleLoader> loaded_;
    InstanceStore records_;
};

/// Loads a module, unless it is loaded or loading.
inline void Require(ModuleLoader load) { Logic::Current().Require(load); }

/// Base of a record that the whole logic shares. It starts afresh with every start of the game.
template <class T>
struct SharedRecord {
    static T& GetInstance() { return Logic::Current().Get<T>(); }
};

}  // namespace quartermile
