/*
 * Layers typed templates over virtual byte operations that return tasks. Writing builds the tree
 * before the virtual call, and reading converts the tree in a continuation once the inner task
 * ends.
 */
#pragma once
#include <optional>
#include <typeinfo>

#include "platform/engine/Task.h"
#include "progress/data/IDataSerializationProviderBinary.h"
#include "progress/data/IDataSerializationProviderStringAsync.h"

namespace DataSystem {

// The byte operations on a worker thread, completed on the main thread.
class IDataSerializationProviderBinaryAsync : public virtual IDataSerializationProvider {
public:
    virtual Engine::Task<std::optional<Bytes>> SerializeBytesAsync(const Engine::Json& value) = 0;
    virtual Engine::Task<std::optional<Engine::Json>> DeserializeBytesAsync(const std::optional<Bytes>& bytes) = 0;
    // The form with a type chosen at run time is not supported.
    virtual Engine::Task<std::optional<Engine::Json>> DeserializeAsync(const std::optional<Bytes>& bytes,
                                                                       const std::type_info& type) = 0;

    // The tree is complete before any task starts, so the value need not outlive the call. A
    // failed conversion gives an already finished task holding none.
    template <NotJsonTree T>
    Engine::Task<std::optional<Bytes>> SerializeBytesAsync(const T& value) {
        auto tree = ToTree(value);
        return tree ? SerializeBytesAsync(*tree) : Engine::Task<std::optional<Bytes>>::FromResult(std::nullopt);
    }
    template <class T>
    Engine::Task<std::optional<T>> DeserializeAsync(const std::optional<Bytes>& bytes) {
        Engine::TaskCompletionSource<std::optional<T>> source;
        DeserializeBytesAsync(bytes).ContinueWith([source](const Engine::Task<std::optional<Engine::Json>>& t) mutable {
            // The result is read only after success; an inner task that ended any other way
            // cancels the returned one.
            if (!t.IsCompletedSuccessfully()) {
                source.TrySetCanceled();
                return;
            }
            // A tree that does not fit T still completes the task, with none, so callers must
            // check the value as well as the task's state.
            source.TrySetResult(FromTree<T>(t.Result()));
        });
        return source.GetTask();
    }
};

}  // namespace DataSystem
