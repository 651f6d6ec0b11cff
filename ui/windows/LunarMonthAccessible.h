// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lunar calendar's pages for screen readers: the view holds one table a
// month, named by the month's title, seven columns from Monday, a cell a day
// that reads « mardi 1 : éclairée à 48 %, décroissante » with the phase and
// its time where one falls on it; the cells before the 1st and after the
// last day are empty.
#pragma once

namespace Ui {

// Makes Qt's accessibility build the view's interface from here; once.
void InstallLunarMonthAccessibility();

} // namespace Ui
