#pragma once

namespace Quillory {

// A value read lazily from a persistent store and written through on every change. A write
// does not mark the value read, so the first read after it still reads the store once.
template <class T>
class CachedProperty {
public:
    virtual ~CachedProperty() = default;

    const T& Value() {
        if (!hasValue_) {
            value_ = ReadValue();
            hasValue_ = true;
        }
        return value_;
    }
    void SetValue(const T& value) {
        value_ = value;
        WriteValue(value_);
    }
    bool HasValue() const { return hasValue_; }

protected:
    virtual T ReadValue() = 0;
    virtual void WriteValue(const T& value) = 0;

    T value_{};
    bool hasValue_ = false;
};

}  // namespace Quillory
