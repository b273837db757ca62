#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/per_run.h"
#include "engine/scene/handle.h"

namespace pelmora {

/// The assets of one kind that code asks for by name: `NamedAssets<Material>::Load("BlobShadow")`.
template <class T>
class NamedAssets {
public:
    /// `make` runs at the first load, and may give null. It replaces whatever had that name.
    static void Register(std::string name, std::function<Ref<T>()> make) {
        PerRun<NamedAssets>()._entries[std::move(name)] = {.make = std::move(make)};
    }

    /// The same asset at every call; null when there is none of that name.
    static Ref<T> Load(std::string_view name) {
        auto& entries = PerRun<NamedAssets>()._entries;
        const auto found = entries.find(name);
        if (found == entries.end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.asset) entry.asset = entry.make();
        return entry.asset;
    }

private:
    struct Entry {
        std::function<Ref<T>()> make;
        Ref<T> asset;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace pelmora
