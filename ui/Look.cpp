#include "Look.h"

#include <QApplication>

namespace Look {

QFont ControlFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace Look
