// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Look.h"

#include <QGuiApplication>

namespace Ui::Look {

QFont ControlFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace Ui::Look
