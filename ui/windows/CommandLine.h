// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help and --version answer on standard output
// and end the program before any window (or display) is needed.
#pragma once

#include <QStringList>

#include <optional>

namespace Ui::CommandLine {

// Exit statuses of the command line, as a shell expects them.
constexpr int Success = 0;
constexpr int WriteError = 1; // the answer could not be written (a full disk, a closed pipe)
constexpr int UsageError = 2;

// Answers the arguments (the program's name first) when they ask for something
// (help, the version; an option that does not exist or an argument is reported
// on standard error, and so is an answer that cannot be written) and returns
// the exit status; returns nothing when nothing
// is asked, so that the program starts its window. Needs a QCoreApplication,
// with Qt's French texts installed for the headings of the help.
std::optional<int> Answer(const QStringList& arguments);

} // namespace Ui::CommandLine
