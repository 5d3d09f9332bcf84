#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace VeyGame {

/// A type-erased value that owns one holder of a concrete type; copying an Any clones the holder.
/// Reading it as a type gives the value only when the held type is exactly that type, else a
/// value-initialised one (0, false or a null pointer).
class Any {
public:
    class holder {
    public:
        virtual ~holder() = default;
        virtual const std::type_info& getType() const = 0;
        virtual holder* clone() const = 0;
    };

    Any() = default;
    template <typename T, typename = std::enable_if_t<!std::is_same<std::decay_t<T>, Any>::value>>
    Any(T&& value) : mHolder(new concrete<std::decay_t<T>>(std::forward<T>(value))) {}
    Any(const Any& other) : mHolder(other.mHolder ? other.mHolder->clone() : nullptr) {}
    Any(Any&& other) noexcept = default;
    Any& operator=(const Any& other) {
        if (this != &other) mHolder.reset(other.mHolder ? other.mHolder->clone() : nullptr);
        return *this;
    }
    Any& operator=(Any&& other) noexcept = default;

    bool empty() const { return !mHolder; }
    /// The held type, or typeid(void) when empty.
    const std::type_info& getType() const { return mHolder ? mHolder->getType() : typeid(void); }

    template <typename T>
    bool is() const {
        return mHolder && mHolder->getType() == typeid(T);
    }

    /// The held value when the held type is T, else T{}.
    template <typename T>
    T get() const {
        if (!is<T>()) return T{};
        return static_cast<const concrete<T>*>(mHolder.get())->mValue;
    }

private:
    template <typename T>
    class concrete : public holder {
    public:
        template <typename U>
        explicit concrete(U&& value) : mValue(std::forward<U>(value)) {}
        const std::type_info& getType() const override { return typeid(T); }
        holder* clone() const override { return new concrete<T>(mValue); }
        T mValue;
    };

    std::unique_ptr<holder> mHolder;
};

}  // namespace VeyGame
