#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Engine {

namespace detail {

// The answers of one kind of cast, by the source's vtable: the vtable tells the complete type and
// which of its subobjects the source is (and a base under construction by a vtable of its own), so
// the distance from the source to the answer, or that there is none, is the same for every object
// that has it. A type fact, never game state.
class CastAnswers {
public:
    static constexpr ptrdiff_t kNone = PTRDIFF_MIN;

    CastAnswers() = default;
    CastAnswers(const CastAnswers&) = delete;
    CastAnswers& operator=(const CastAnswers&) = delete;
    // Left empty, not dangling: a cast made by a destructor that runs after this thread's table
    // is gone still finds nothing and asks dynamic_cast.
    ~CastAnswers() {
        std::vector<Entry>().swap(entries_);
        count_ = 0;
    }

    // The stored distance, or null when this vtable was not asked yet.
    const ptrdiff_t* Find(const void* vtable) const {
        if (entries_.empty()) return nullptr;
        const size_t mask = entries_.size() - 1;
        for (size_t i = Home(vtable) & mask;; i = (i + 1) & mask) {
            const Entry& e = entries_[i];
            if (e.vtable == vtable) return &e.distance;
            if (!e.vtable) return nullptr;
        }
    }

    void Add(const void* vtable, ptrdiff_t distance) {
        if ((count_ + 1) * 2 > entries_.size()) Grow();
        Place(vtable, distance);
        ++count_;
    }

private:
    struct Entry {
        const void* vtable = nullptr;
        ptrdiff_t distance = 0;
    };
    static size_t Home(const void* vtable) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(vtable) >> 3) * 0x9E3779B97F4A7C15ull >> 40);
    }
    void Place(const void* vtable, ptrdiff_t distance) {
        const size_t mask = entries_.size() - 1;
        size_t i = Home(vtable) & mask;
        while (entries_[i].vtable) i = (i + 1) & mask;
        entries_[i] = Entry{vtable, distance};
    }
    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(old.empty() ? 16 : old.size() * 2, Entry{});
        for (const Entry& e : old)
            if (e.vtable) Place(e.vtable, e.distance);
    }

    std::vector<Entry> entries_;  // a power of two long, at most half full
    size_t count_ = 0;
};

}  // namespace detail

// dynamic_cast<To*>(p), the same answer, with each answer a cast gave remembered by the source's
// vtable: a cast that fails walks the whole class tree comparing type names, and look-ups ask the
// same few types of the same kinds of object again and again.
template <class To, class From>
To* Cast(From* p) {
    static_assert(std::is_polymorphic_v<From> && std::is_class_v<To>);
    if constexpr (std::is_convertible_v<From*, To*>) {
        return p;
    } else {
        if (!p) return nullptr;
        using Bytes = std::conditional_t<std::is_const_v<From> || std::is_const_v<To>, const char, char>;
        const void* vtable;
        std::memcpy(&vtable, static_cast<const void*>(p), sizeof vtable);
        static thread_local detail::CastAnswers answers;
        Bytes* source = reinterpret_cast<Bytes*>(p);
        if (const ptrdiff_t* d = answers.Find(vtable)) [[likely]]
            return *d == detail::CastAnswers::kNone ? nullptr : reinterpret_cast<To*>(source + *d);
        To* cast = dynamic_cast<To*>(p);
        answers.Add(vtable, cast ? reinterpret_cast<Bytes*>(cast) - source : detail::CastAnswers::kNone);
        return cast;
    }
}

}  // namespace Engine
