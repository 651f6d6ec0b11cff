// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>

#include <vector>

namespace Ui {

namespace {

class SharedFaceStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || !button) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton face(*button);
        face.palette = Shared(button->palette);
        QProxyStyle::drawPrimitive(element, &face, painter, widget);
    }

private:
    // The palette of these colours that every face is drawn with; the tool
    // windows' buttons come in one or two sets of colours.
    const QPalette& Shared(const QPalette& palette) const
    {
        for (const QPalette& known : palettes_)
            if (known == palette)
                return known;
        return palettes_.emplace_back(palette);
    }
    mutable std::vector<QPalette> palettes_;
};

} // namespace

QStyle* ButtonStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new SharedFaceStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

} // namespace Ui
