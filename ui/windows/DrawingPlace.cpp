// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingPlace.h"

#include "DrawingDescriptions.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace Ui {

namespace {

// Qt would present a plain widget as a client area; this one is an image.
QAccessibleInterface* AsImage(const QString& className, QObject* object)
{
    if (className == QLatin1String("Ui::DrawingPlace") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

DrawingPlace::DrawingPlace(QWidget* window, const QString& name, const QRect& before)
    : QWidget(window)
    , before_(before)
{
    static const bool installed = [] {
        QAccessible::installFactory(AsImage);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("picDessin"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(name);
    clear();
}

void DrawingPlace::describe(const QString& description, const QRect& drawn)
{
    setGeometry(drawn);
    setAccessibleDescription(description);
}

void DrawingPlace::clear()
{
    describe(QString::fromUtf16(NotYetDrawn), before_);
}

} // namespace Ui
