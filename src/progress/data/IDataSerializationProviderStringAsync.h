#pragma once
#include <optional>
#include <string>

#include "platform/engine/Task.h"
#include "progress/data/IDataSerializationProvider.h"

namespace DataSystem {

// The text operations on a worker thread, completed on the main thread. Objects are turned into
// trees (and trees into objects) on the main thread; only text work leaves it.
class IDataSerializationProviderStringAsync : public virtual IDataSerializationProvider {
public:
    virtual Engine::Task<std::string> SerializeAsync(const Engine::Json& value) = 0;
    virtual Engine::Task<std::optional<Engine::Json>> DeserializeAsync(const std::optional<std::string>& text) = 0;

    template <NotJsonTree T>
    Engine::Task<std::string> SerializeAsync(const T& value) {
        auto tree = ToTree(value);
        return tree ? SerializeAsync(*tree) : Engine::Task<std::string>::FromResult(std::string());
    }
    template <class T>
    Engine::Task<std::optional<T>> DeserializeAsync(const std::optional<std::string>& text) {
        return Convert<T>(DeserializeAsync(text));
    }

protected:
    template <class T>
    static Engine::Task<std::optional<T>> Convert(const Engine::Task<std::optional<Engine::Json>>& tree) {
        Engine::TaskCompletionSource<std::optional<T>> source;
        tree.ContinueWith([source](const Engine::Task<std::optional<Engine::Json>>& t) mutable {
            if (!t.IsCompletedSuccessfully()) {
                source.TrySetCanceled();
                return;
            }
            source.TrySetResult(FromTree<T>(t.Result()));
        });
        return source.GetTask();
    }
};

}  // namespace DataSystem
