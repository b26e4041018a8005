/*
 * Defines a value that holds exactly one of a fixed set of types and is read back only as that
 * type. The variant's index doubles as the type tag, so no separate tag can get out of step with
 * the contents. Lists and tables contain values themselves, so they sit behind a heap-owning Box
 * that copies deeply. Reads go through Checked, which returns a reference into the storage or
 * throws.
 */
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Realtime {

// Both are incomplete at this point; Box lets the variant refer to containers of them through a
// pointer.
class RealtimeValue;
class RealtimeTable;
using RealtimeList = std::vector<RealtimeValue>;
using ByteArray = std::vector<uint8_t>;

// Each number equals the position of its type in Storage, because Type() casts the variant index
// straight to this enum. A new type needs the same place in both, and a name in the table used by
// ValueTypeName.
enum class ValueType : int32_t {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Int16 = 3,
    Int32 = 4,
    Int64 = 5,
    Float = 6,
    Double = 7,
    String = 8,
    Vector3 = 9,
    Quaternion = 10,
    Bytes = 11,
    List = 12,
    Table = 13,
};
std::string_view ValueTypeName(ValueType t);

// A value read as the wrong type, or an argument missing from a list.
class RealtimeValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Owns a T on the heap with value semantics, so values can nest lists and tables.
template <class T>
class Box {
public:
    explicit Box(T v) : p_(std::make_unique<T>(std::move(v))) {}
    // Copies the content, so two values never share a list or table.
    Box(const Box& o) : p_(std::make_unique<T>(*o.p_)) {}
    // The source is left with a null pointer; until it is assigned again it must not be read,
    // compared or copied, as those dereference p_.
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& o) {
        // The new content is built before the old is released, so a throwing copy leaves this box
        // as it was.
        if (this != &o) p_ = std::make_unique<T>(*o.p_);
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    const T& get() const { return *p_; }
    T& get() { return *p_; }
    bool operator==(const Box& o) const { return *p_ == *o.p_; }

private:
    std::unique_ptr<T> p_;
};
}  // namespace detail

// One argument or property value of the realtime service: the types the wire form carries.
class RealtimeValue {
public:
    RealtimeValue();
    RealtimeValue(std::nullptr_t);
    RealtimeValue(bool v);
    RealtimeValue(uint8_t v);
    RealtimeValue(int16_t v);
    RealtimeValue(int32_t v);
    RealtimeValue(int64_t v);
    RealtimeValue(float v);
    RealtimeValue(double v);
    RealtimeValue(std::string v);
    // Without this overload a string literal would pick the bool constructor, since pointer to
    // bool is a built-in conversion and std::string needs a user-defined one.
    RealtimeValue(const char* v);
    RealtimeValue(glm::vec3 v);
    RealtimeValue(glm::quat v);
    RealtimeValue(ByteArray v);
    RealtimeValue(RealtimeList v);
    RealtimeValue(RealtimeTable v);
    RealtimeValue(const RealtimeValue&);
    // Being noexcept lets a growing RealtimeList move its elements instead of copying them deeply.
    RealtimeValue(RealtimeValue&&) noexcept;
    RealtimeValue& operator=(const RealtimeValue&);
    RealtimeValue& operator=(RealtimeValue&&) noexcept;
    ~RealtimeValue();

    ValueType Type() const { return static_cast<ValueType>(v_.index()); }
    bool Is(ValueType t) const { return Type() == t; }
    bool IsNull() const { return Type() == ValueType::Null; }

    // Checked reads: a value of another type throws RealtimeValueError (no conversion). Inline:
    // every stream packet and call argument is read through them.
    bool AsBool() const { return Checked<bool>(ValueType::Bool); }
    uint8_t AsByte() const { return Checked<uint8_t>(ValueType::Byte); }
    int16_t AsInt16() const { return Checked<int16_t>(ValueType::Int16); }
    int32_t AsInt32() const { return Checked<int32_t>(ValueType::Int32); }
    int64_t AsInt64() const { return Checked<int64_t>(ValueType::Int64); }
    float AsFloat() const { return Checked<float>(ValueType::Float); }
    double AsDouble() const { return Checked<double>(ValueType::Double); }
    // The reference points into this value and ends when the value is destroyed or assigned
    // another.
    const std::string& AsString() const { return Checked<std::string>(ValueType::String); }
    glm::vec3 AsVector3() const { return Checked<glm::vec3>(ValueType::Vector3); }
    glm::quat AsQuaternion() const { return Checked<glm::quat>(ValueType::Quaternion); }
    const ByteArray& AsBytes() const { return Checked<ByteArray>(ValueType::Bytes); }
    const RealtimeList& AsList() const { return Checked<detail::Box<RealtimeList>>(ValueType::List).get(); }
    const RealtimeTable& AsTable() const { return Checked<detail::Box<RealtimeTable>>(ValueType::Table).get(); }

    bool operator==(const RealtimeValue& o) const;
    bool operator!=(const RealtimeValue& o) const { return !(*this == o); }

    // Short text for logs: "Int32(5)", "String(\"a\")", "List[2]".
    std::string Describe() const;

private:
    template <class T>
    const T& Checked(ValueType want) const {
        // Matches the exact stored type: a value built from an int32_t fails AsInt64 even though
        // the number would fit.
        if (const T* v = std::get_if<T>(&v_)) [[likely]] return *v;
        ThrowWrongType(want);
    }
    // Kept out of line, so the inline reads carry just a test and a call.
    [[noreturn]] void ThrowWrongType(ValueType want) const;

    using Storage = std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                                 glm::vec3, glm::quat, ByteArray, detail::Box<RealtimeList>, detail::Box<RealtimeTable>>;
    // Every alternative type occurs once in Storage, which std::get_if by type requires.
    Storage v_;
};

}  // namespace Realtime
