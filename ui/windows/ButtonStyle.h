// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The style of the tool windows' buttons: the application's own, except that
// a button's face is drawn with one palette shared by every button of the
// same colours.
//
// The toolkit's style keeps each face it draws in the pixmap cache under a key
// that names the palette by its identity, not its colours, and every
// widget's palette is a copy of its own. So each tool window opened drew its
// buttons' faces anew under keys that no later window could find, and the
// cache kept them, some kilobytes for each window ever opened; with the
// shared palette, every window finds the faces the first one drew.
#pragma once

class QStyle;

namespace Ui {

// The one instance, owned by the application.
QStyle* ButtonStyle();

} // namespace Ui
