#pragma once

#include <stdexcept>

namespace engine {

/// Something the program cannot go on without. The message is one line that names the file or setting at fault;
/// it ends the main loop and is shown to the user as it is.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
