// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list view as screen readers see it: one item a row under the view's root,
// named by its text. The toolkit's own reading counts the rows at the top of
// the model, not under the root that the view shows: in the save dialog, whose
// list shows one folder of the file system, it gave four cells of the top
// folder, none of them valid in an empty folder (« QAccessibleTable::child:
// Invalid index » on standard error each time a screen reader looked), and
// never the files listed.
#pragma once

namespace Ui {

// Installs the reading for every list view created from then on; once is
// enough.
void InstallListViewAccessibility();

} // namespace Ui
