// Lists that are sent page by page.
#pragma once

#include "sandbox/Request.h"

namespace vesk::sandbox {

// The entries of the page that the parameter "page" names, counted from 1, each as `describe` gives it.
template <class Entry, class Describe>
Json pageOf(const Request& request, const std::vector<Entry>& entries, std::size_t pageSize, Describe describe) {
    constexpr int kLastPage = 1'000'000;
    const std::size_t first = static_cast<std::size_t>(request.integer("page", 1, kLastPage) - 1) * pageSize;
    Json page = Json::array();
    for (std::size_t i = first; i < std::min(entries.size(), first + pageSize); ++i) page.push(describe(entries[i]));
    return page;
}

}  // namespace vesk::sandbox
