// The model's own helpers for reading replies into lists, and for filtering and sorting them.
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/Json.h"

namespace vesk::lists {

// The size of a quantity or a time at which sums and small multiples cannot overflow.
inline constexpr std::int64_t kLargestAmount = 1'000'000'000'000'000;

// A quantity or a time from a reply, held to that size.
inline std::int64_t amountOf(const Json& value, std::int64_t fallback = 0) {
    return std::clamp(value.integer(fallback), -kLargestAmount, kLargestAmount);
}

// One record for each object of an array; anything else in it is passed over.
template <class Read>
auto readObjects(const Json& array, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> records;
    records.reserve(array.items().size());
    for (const Json& entry : array.items()) {
        if (entry.isObject()) records.push_back(read(entry));
    }
    return records;
}

// What is no number reads as 0, so that the ids after it keep their places.
inline std::vector<std::int64_t> readIds(const Json& array) {
    std::vector<std::int64_t> ids;
    for (const Json& id : array.items()) ids.push_back(id.integer());
    return ids;
}

inline bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class T, class Test>
std::vector<T> filtered(const std::vector<T>& list, Test keep) {
    std::vector<T> kept;
    for (const T& element : list) {
        if (keep(element)) kept.push_back(element);
    }
    return kept;
}

template <class T, class Test>
std::optional<T> firstWhere(const std::vector<T>& list, Test matches) {
    for (const T& element : list) {
        if (matches(element)) return element;
    }
    return std::nullopt;
}

// Id 0 stands for none, so it finds nothing.
template <class T>
std::optional<T> findById(const std::vector<T>& list, std::int64_t id) {
    if (id == 0) return std::nullopt;
    return firstWhere(list, [id](const T& element) { return element.getId() == id; });
}

template <class T>
std::vector<T> wornBy(const std::vector<T>& gear, std::int64_t roleId) {
    return filtered(gear, [roleId](const T& thing) {
        const auto wearer = thing.getRole();
        return wearer && wearer->getId() == roleId;
    });
}

// A stable sort, highest key first. Keys come from table cells, so each is worked out only once.
template <class T, class KeyOf>
std::vector<T> highestFirst(const std::vector<T>& list, KeyOf keyOf) {
    std::vector<std::invoke_result_t<KeyOf, const T&>> keys;
    std::vector<std::size_t> order;
    for (const T& element : list) {
        order.push_back(keys.size());
        keys.push_back(keyOf(element));
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[b] < keys[a]; });

    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const std::size_t index : order) sorted.push_back(list[index]);
    return sorted;
}

template <class T>
std::vector<T> lowestStarFirst(const std::vector<T>& list) {
    return highestFirst(list, [](const T& element) { return -element.getStar(); });
}

}  // namespace vesk::lists
