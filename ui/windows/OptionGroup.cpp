// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OptionGroup.h"

#include <QGroupBox>
#include <QRadioButton>

namespace Ui {

namespace {

// A group box with neither frame nor title: the window's background shows
// through it, and the accessibility of a group box names the group.
class UnframedGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

QGroupBox* GroupOptions(QWidget* window, const char* objectName, const QString& name,
    std::initializer_list<QRadioButton*> options)
{
    QRect covered;
    for (const QRadioButton* option : options)
        covered |= option->geometry();
    auto* group = new UnframedGroup(window);
    group->setObjectName(QLatin1String(objectName));
    group->setAccessibleName(name);
    group->setFlat(true);
    group->setGeometry(covered);
    for (QRadioButton* option : options) {
        const QRect place = option->geometry();
        const bool shown = !option->isHidden();
        option->setParent(group);
        option->setGeometry(place.translated(-covered.topLeft()));
        option->setVisible(shown);
    }
    return group;
}

} // namespace Ui
