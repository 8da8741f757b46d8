#pragma once

#include "online/cloud/cloud_account.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

#include <sstream>

namespace kickstand {

/// Each entry that the ranking list shows, in its order: the rows' place and text, and the lines.
inline std::vector<std::string> shownEntries(Scene& scene) {
    std::vector<std::string> entries;
    for (Object row : scene.find("ranking list").child(0).children()) {
        if (!row.activeInHierarchy())
            continue;
        if (row.name() == "rankingtext") {
            std::istringstream lines(row.get<Text>().text());
            for (std::string line; std::getline(lines, line);)
                if (!line.empty())
                    entries.push_back(line);
        } else if (row.name() == CloudAccount::kPreparedRowName) {
            entries.push_back(row.child(0).get<Text>().text());
        } else {
            entries.push_back(row.child(1).get<Text>().text() + " " + row.child(2).get<Text>().text());
        }
    }
    return entries;
}

} // namespace kickstand
