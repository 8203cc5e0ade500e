// Joins a fuzz target to libFuzzer.
#include "Fuzz.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "drive/ScriptedChannel.h"

namespace {

// g++ reports each basic block by a call, a form that libFuzzer no longer takes; so the blocks are counted here, in
// the section where libFuzzer looks for counters of other origin.
constexpr std::size_t kCounters = 1 << 16;
__attribute__((section("__libfuzzer_extra_counters"), used)) std::uint8_t counters[kCounters];

vesk::Driver& driver() {
    static auto* const lasting = new vesk::Driver;
    return *lasting;
}

}  // namespace

// The linker's --wrap gives the coverage calls to this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(block ^ block >> 16) % kCounters];
}

// The first argument is the corpus folder, which gets the seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vesk::log::redirect([](vesk::log::Level, std::string_view) {});
    driver().settings().user = "veteran";
    driver().logIn();
    if (*argc < 2 || vesk::fileExists((*argv)[1])) return 0;
    for (int number = 0; const std::string& seed : vesk::fuzz::seeds(driver())) {
        vesk::writeFileAtomically(fmt::format("{}/seed-{}", (*argv)[1], number++), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    vesk::fuzz::feed(driver(), {data, size});
    if (!driver().errors().empty()) throw vesk::Error("{}", driver().errors().front());
    driver().sounds().played.clear();
    driver().channel().sent.clear();
    return 0;
}
