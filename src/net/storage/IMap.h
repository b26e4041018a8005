#pragma once

namespace Quillory {

// The map interface of every store of local state.
template <class TKey, class TValue>
class IMap {
public:
    virtual ~IMap() = default;
    virtual void Set(const TKey& key, const TValue& value) = 0;
    virtual bool ContainsKey(const TKey& key) = 0;
    // False with the zero value when absent.
    virtual bool TryGetValue(const TKey& key, TValue& value) = 0;
    virtual bool Remove(const TKey& key) = 0;
};

}  // namespace Quillory
