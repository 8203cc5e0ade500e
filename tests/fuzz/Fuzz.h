// A fuzz target is one file, <name>Fuzzer.cpp, that defines these two functions. Run them with tools/fuzz.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace vesk::fuzz {

// Well-formed inputs to start from. The driver is logged in as the veteran.
std::vector<std::string> seeds(Driver& driver);

// An exception, or an error that reaches the client's error hook, is a finding.
void feed(Driver& driver, std::string_view input);

}  // namespace vesk::fuzz
