// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours and font shared by the windows.
#pragma once

#include <QColor>
#include <QFont>

namespace Ui::Look {

inline const QColor Background(0, 0, 0);
inline const QColor LabelText(224, 224, 224);
inline const QColor FieldBackground(224, 224, 224);
inline const QColor FieldText(0, 0, 0);
inline const QColor ButtonFace(224, 224, 224);
inline const QColor ButtonText(0, 0, 0);

// The interface font of every control: the toolkit's sans-serif at 8 points.
QFont ControlFont();

} // namespace Ui::Look
