/*
 * Builds the controls' font from the application's own, at 8 points.
 */
#include "Look.h"

#include <QApplication>

namespace Ui::Look {

QFont ControlFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace Ui::Look
