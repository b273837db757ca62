#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace pelmora {

/// A rule was given something that it cannot accept.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {})
        : std::invalid_argument(message), _parameter(std::move(parameter)) {}

    /// The parameter at fault; empty when the error names none.
    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const std::string& parameter)
        : ArgumentError("Valeur hors limites : " + parameter, parameter) {}
    ArgumentOutOfRangeError(std::string parameter, const std::string& message)
        : ArgumentError(message, std::move(parameter)) {}
};

/// Something was asked for that this build cannot do.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace pelmora
