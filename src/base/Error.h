// The one exception type of the project: a fault whose message names the thing at fault.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace vesk {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace vesk
