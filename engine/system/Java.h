#pragma once

#include <span>

namespace engine {

/// A call of a static Java method that takes only ints and returns nothing.
struct JavaCall {
    /// With dots, as Java writes it.
    const char* className;
    const char* method;
    std::span<const int> arguments;
    /// Writes each step of the call to the debug log.
    bool isTraced = false;
};

/// The Java machine that loaded the library.
class Java {
public:
    virtual ~Java() = default;

    /// Returns when the method has. A missing class or method, or an exception in it, is absorbed.
    virtual void call(const JavaCall& call) = 0;
};

}  // namespace engine
