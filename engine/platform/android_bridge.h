#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace pelmora {

/// A reference to an object or a class on the Java side. Only its bridge knows what the number means.
enum class JavaRef : std::uintptr_t {};

using JavaArgument = std::variant<JavaRef, int, std::string_view>;
using JavaArguments = std::initializer_list<JavaArgument>;

/// Calls into Android's Java classes. An error on that side is thrown as a `std::exception`. Whoever gets a
/// reference releases it, the activity's aside.
class AndroidBridge {
public:
    /// For the Android host to call at start-up. The bridge must outlive the run.
    static void Attach(AndroidBridge& bridge);

    /// Throws when none is attached, as on the desktop.
    static AndroidBridge& Get();

    virtual ~AndroidBridge() = default;

    /// Throws when the game has none.
    virtual JavaRef CurrentActivity() = 0;

    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef New(std::string_view className, JavaArguments arguments) = 0;
    virtual JavaRef Call(JavaRef object, std::string_view method, JavaArguments arguments) = 0;
    virtual JavaRef CallStatic(JavaRef type, std::string_view method, JavaArguments arguments) = 0;

    /// A call whose result, if it has one, is dropped.
    virtual void Send(JavaRef object, std::string_view method, JavaArguments arguments) = 0;

    virtual void Release(JavaRef reference) noexcept = 0;
};

/// Releases a reference at the end of its scope.
class ScopedJavaRef {
public:
    ScopedJavaRef(AndroidBridge& bridge, JavaRef reference) : _bridge(bridge), _reference(reference) {}
    ~ScopedJavaRef() { _bridge.Release(_reference); }
    ScopedJavaRef(const ScopedJavaRef&) = delete;
    ScopedJavaRef& operator=(const ScopedJavaRef&) = delete;

    JavaRef operator*() const { return _reference; }

private:
    AndroidBridge& _bridge;
    JavaRef _reference;
};

}  // namespace pelmora
