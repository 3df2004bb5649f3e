#pragma once

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace TestSupport {

// The rows a query answers from a run's recording database (records.db),
// each row's columns joined by "|".
inline std::vector<std::string> QueryRecords(const PlayedRun& run, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    const std::string file = run.Root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, i));
                row += (i ? "|" : "") + std::string(text ? text : "");
            }
            rows.push_back(row);
        }
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

// Plays `script` on a set in normal viewing once it has settled, then quits;
// the run must end cleanly with every line carried out.
inline PlayedRun PlaySettled(const std::string& script, const std::string& prefix)
{
    PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + script + "quit\n", prefix);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    return run;
}

}  // namespace TestSupport
