#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// Code that is given bytes from outside the program. Whatever they are, it must return or throw a Failure.
struct Reader {
    std::string name;
    std::function<void(std::string_view bytes)> read;
    /// Something that it accepts, for mutations to start from.
    std::string sample;
};

const std::vector<Reader>& allReaders();

}  // namespace kestrova
