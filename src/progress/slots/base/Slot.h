#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Json.h"
#include "progress/slots/base/ProgressSlotId.h"

namespace Quillory {

// One named part of the player's progress: its in-memory state as a plain data tree, its copy in
// the local store under "SlotData_" + name, and the canonical text and hash that client and server
// compare. Created through Create, which runs Initialize and then Load, so a slot is loaded from
// the store as soon as it exists.
class Slot {
public:
    virtual ~Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    template <class T, class... A>
    static std::unique_ptr<T> Create(A&&... args) {
        auto slot = std::make_unique<T>(std::forward<A>(args)...);
        slot->Initialize();
        slot->Load();
        return slot;
    }

    virtual ProgressSlotId SlotId() const = 0;
    virtual std::string Name() const = 0;
    // The JSON text of Data().
    virtual std::string ToJson();
    virtual std::string CanonicalText();
    // Replaces the in-memory progress with the tree.
    virtual void Apply(const Engine::Json& value) = 0;
    // The tree of the in-memory progress; null means nothing.
    virtual Engine::Json Data() = 0;
    virtual void Initialize() {}
    // Replaces the in-memory progress with a new player's starting content, where a slot has one.
    virtual void PrepareData() {}
    virtual void Clear() = 0;
    virtual void Load();
    virtual void Save();
    // The JSON text of Data(); empty when Data() yields nothing.
    virtual std::string SaveText();
    // The stored text; stores "{}" first when the key is absent.
    virtual std::string StoredText();
    // Nothing for empty or malformed text.
    virtual std::optional<Engine::Json> ParseStoredText(const std::string& text);

    const std::string& StorageKey();
    const std::string& OfflineStorageKey();
    std::string GetCanonicalText() { return CanonicalText(); }
    std::string Hash();

    // Compact JSON that never throws: invalid UTF-8 is replaced.
    static std::string Compact(const Engine::Json& value);

protected:
    Slot() = default;

private:
    std::string storageKey_;
    std::string offlineStorageKey_;
};

}  // namespace Quillory
