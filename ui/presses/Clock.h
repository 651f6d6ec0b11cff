// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's clock, as the tool windows read it for their defaults.
#pragma once

#include <QDateTime>

#include <functional>

namespace Ui::Clock {

// The current date and time. Tests replace the source to fix the instant.
QDateTime Now();

// Replaces the clock; an empty function restores the computer's clock.
void SetSource(std::function<QDateTime()> source);

} // namespace Ui::Clock
