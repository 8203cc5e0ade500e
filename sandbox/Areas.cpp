/*
 * Gathers the functions that AreaEntry constructors hand over and runs them all once, into one
 * shared registry, at the first call of Registry::all().
 */
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// A local static is built on first use, so it exists whichever file's entry is constructed first.
std::vector<void (*)(Registry&)>& signedUp() {
    static std::vector<void (*)(Registry&)> areas;
    return areas;
}

}  // namespace

AreaEntry::AreaEntry(void (*add)(Registry&)) {
    signedUp().push_back(add);
}

void Registry::add(std::string_view path, Route route) {
    if (!routes_.emplace(path, std::move(route)).second) throw Error("two areas serve {}", path);
}

const Registry::Route* Registry::find(std::string_view path) const {
    const auto found = routes_.find(path);
    return found == routes_.end() ? nullptr : &found->second;
}

const Registry& Registry::all() {
    static const Registry everything = [] {
        Registry registry;
        for (const auto add : signedUp()) add(registry);
        return registry;
    }();
    return everything;
}

}  // namespace vesk::sandbox
