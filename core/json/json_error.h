#pragma once

#include <stdexcept>

namespace pelmora {

/// A text is not JSON, or does not have the shape of the record that it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelmora
