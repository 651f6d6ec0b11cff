// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the reference tables of a modern ephemeris kept in tests/data (CSV
// with a header line), for the accuracy tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Proc::Testing {

// One table: the header's column names and the rows as text fields.
struct ReferenceTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    std::size_t Column(const std::string& name) const
    {
        const auto it = std::find(columns.begin(), columns.end(), name);
        EXPECT_NE(it, columns.end()) << "no column " << name;
        return static_cast<std::size_t>(it - columns.begin());
    }
};

inline std::filesystem::path ReferenceDirectory()
{
    return CAELIX_TEST_DATA_DIR;
}

// The fields of one line; a line may end in CR LF.
inline std::vector<std::string> SplitCsvLine(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

// The table in file name of the reference directory; empty when the file is
// missing (the callers fail).
inline ReferenceTable ReadReferenceTable(const std::string& name)
{
    ReferenceTable table;
    std::ifstream in(ReferenceDirectory() / name);
    std::string line;
    if (!in || !std::getline(in, line))
        return table;
    table.columns = SplitCsvLine(line);
    while (std::getline(in, line)) {
        if (!line.empty() && line != "\r")
            table.rows.push_back(SplitCsvLine(line));
    }
    return table;
}

// The reason given when a table is missing.
inline std::string MissingReference(const std::string& name)
{
    return "reference table " + name + " not found in " + ReferenceDirectory().string();
}

// The astronomical year of an ISO 8601 instant of the tables: "1900-01-01T...",
// "0000-01-07T...", "-0500-03-01T...".
inline int YearOfInstant(const std::string& iso)
{
    return std::stoi(iso);
}

// Largest and median absolute error of a set of signed errors.
struct ErrorSummary {
    double maxAbs = 0.0;
    double medianAbs = 0.0;
    double mean = 0.0;
};

inline ErrorSummary Summarize(std::vector<double> errors)
{
    ErrorSummary s;
    if (errors.empty())
        return s;
    double sum = 0.0;
    for (double& e : errors) {
        sum += e;
        e = std::fabs(e);
    }
    s.mean = sum / errors.size();
    std::sort(errors.begin(), errors.end());
    s.maxAbs = errors.back();
    s.medianAbs = errors[errors.size() / 2];
    return s;
}

} // namespace Proc::Testing
