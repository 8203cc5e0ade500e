// All static game data, looked up by table name: `tables["roles_config"].at(10006).text("name")`.
// It is built once and then handed round as const, so any number of clients can share it.
#pragma once

#include <initializer_list>
#include <span>
#include <utility>

#include "data/ConfigTable.h"
#include "data/ForbiddenWords.h"
#include "data/Tid.h"

namespace vesk {

class Tables {
public:
    // A table's name and its tab-separated text.
    using Source = std::pair<std::string_view, std::string_view>;

    // The tables that `load` reads.
    static std::span<const std::string_view> loadedNames();

    // Reads "roles_config" from `folder`/roles.tsv and so on, and the forbidden words from blackwords.txt.
    // A missing or malformed file throws Error with its path and line, as does a bad cell in a column of numbers.
    static std::shared_ptr<const Tables> load(const std::string& folder);

    // Only the given tables, with only the given columns: {{"bags_config", "id\tbaseCount\n1\t100\n"}}.
    static std::shared_ptr<const Tables> fromText(std::initializer_list<Source> sources,
                                                  std::string_view blackwords = {});

    // A cheap copy in which the given tables are replaced or added.
    std::shared_ptr<const Tables> with(std::initializer_list<Source> sources) const;

    // The guard: a name that was never declared throws Error.
    const ConfigTable& operator[](std::string_view name) const;
    bool isDeclared(std::string_view name) const { return tables_.contains(name); }

    // The row of any collectible, from the table of its `TidRange`; null when there is none.
    const ConfigRow* findTemplate(Tid tid) const;

    bool hasForbidenWords(std::string_view text) const { return forbiddenWords_.occurIn(text); }

private:
    void declareVar(ConfigTable table);

    std::map<std::string, std::shared_ptr<const ConfigTable>, std::less<>> tables_;
    ForbiddenWords forbiddenWords_;
};

}  // namespace vesk
