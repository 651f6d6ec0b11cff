// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlTable.h"

#include "ButtonStyle.h"
#include "JupiterPress.h"
#include "Look.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QPixmap>

namespace {

void SetColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
    QPalette::ColorRole textRole, const QColor& text)
{
    QPalette palette = widget->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, text);
    }
    widget->setPalette(palette);
}

QWidget* MakeLabel(QWidget* parent, const ControlSpec& row, Qt::Alignment alignment)
{
    auto* label = new QLabel(QString::fromUtf8(row.text), parent);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    SetColours(label, QPalette::Window, Ui::Look::Background, QPalette::WindowText, Ui::Look::LabelText);
    return label;
}

QWidget* MakeField(QWidget* parent, const ControlSpec& row)
{
    auto* field = new QLineEdit(parent);
    SetColours(field, QPalette::Base, Ui::Look::FieldBackground, QPalette::Text, Ui::Look::FieldText);
    if (row.accessibleName)
        field->setAccessibleName(QString::fromUtf8(row.accessibleName));
    return field;
}

QWidget* MakeButton(QWidget* parent, const ControlSpec& row)
{
    auto* button = new QPushButton(QString::fromUtf8(row.text), parent);
    // No button of a tool window is a default button: Enter computes nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    SetColours(button, QPalette::Button, Ui::Look::ButtonFace, QPalette::ButtonText, Ui::Look::ButtonText);
    button->setStyle(Ui::ButtonStyle());
    return button;
}

QWidget* MakePicture(QWidget* parent, const ControlSpec& row)
{
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QString::fromUtf8(row.text)));
    // The picture keeps the system's window colours behind the image.
    picture->setAutoFillBackground(true);
    picture->setPalette(QPalette());
    if (row.accessibleName)
        picture->setAccessibleName(QString::fromUtf8(row.accessibleName));
    return picture;
}

bool IsLabel(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::RightLabel || kind == ControlKind::CentredLabel;
}

// The label of a field: the nearest label with a caption before it on its
// row ("Heures (TU) :" before the hour, "/" before the month). A label whose
// text a press writes (the day of the week) labels nothing.
const ControlSpec* LabelOf(const ControlSpec& field, std::span<const ControlSpec> layout)
{
    const ControlSpec* nearest = nullptr;
    for (const ControlSpec& row : layout) {
        const bool sameRow = row.top < field.top + field.height && field.top < row.top + row.height;
        if (IsLabel(row.kind) && *row.text && sameRow && row.left < field.left
            && (!nearest || row.left > nearest->left))
            nearest = &row;
    }
    return nearest;
}

// The round indicator of an option button and its gap before the caption,
// pixels.
constexpr int OptionIndicatorWidth = 20;

QWidget* MakeOption(QWidget* parent, const ControlSpec& row)
{
    auto* option = new QRadioButton(QString::fromUtf8(row.text), parent);
    // The caption as the labels': light grey on black.
    option->setAutoFillBackground(true);
    SetColours(option, QPalette::Window, Ui::Look::Background, QPalette::WindowText, Ui::Look::LabelText);
    SetColours(option, QPalette::Button, Ui::Look::Background, QPalette::WindowText, Ui::Look::LabelText);
    return option;
}

QWidget* MakeCheck(QWidget* parent, const ControlSpec& row)
{
    auto* check = new QCheckBox(QString::fromUtf8(row.text), parent);
    // The caption as the labels', the box as a field's: black on light grey.
    check->setAutoFillBackground(true);
    SetColours(check, QPalette::Window, Ui::Look::Background, QPalette::WindowText, Ui::Look::LabelText);
    SetColours(check, QPalette::Base, Ui::Look::FieldBackground, QPalette::Text, Ui::Look::FieldText);
    SetColours(check, QPalette::Button, Ui::Look::Background, QPalette::ButtonText, Ui::Look::LabelText);
    return check;
}

} // namespace

// The control font, condensed for a caption that would not fit its control
// and in the text fields: the layout was drawn for narrower fonts than the
// wide sans-serifs of many desktops ("Heures (TU) :" in 65 pixels, a Julian
// Day of 16 characters in 105).
QFont Ui::FittingFont(const QString& caption, ControlKind kind, int width)
{
    QFont font = Ui::Look::ControlFont();
    const int room
        = kind == ControlKind::Option || kind == ControlKind::Check ? width - OptionIndicatorWidth : width;
    const bool tooWide = kind != ControlKind::Picture && QFontMetrics(font).horizontalAdvance(caption) > room;
    if (kind == ControlKind::Field || tooWide)
        font.setStretch(QFont::Condensed);
    return font;
}

void Ui::BuildControls(QWidget* client, std::span<const ControlSpec> layout)
{
    for (const ControlSpec& row : layout) {
        QWidget* widget = nullptr;
        switch (row.kind) {
        case ControlKind::Label:
            widget = MakeLabel(client, row, Qt::AlignLeft);
            break;
        case ControlKind::RightLabel:
            widget = MakeLabel(client, row, Qt::AlignRight);
            break;
        case ControlKind::CentredLabel:
            widget = MakeLabel(client, row, Qt::AlignHCenter);
            break;
        case ControlKind::Field:
            widget = MakeField(client, row);
            break;
        case ControlKind::Button:
            widget = MakeButton(client, row);
            break;
        case ControlKind::Picture:
            widget = MakePicture(client, row);
            break;
        case ControlKind::Option:
            widget = MakeOption(client, row);
            break;
        case ControlKind::Check:
            widget = MakeCheck(client, row);
            break;
        }
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(Ui::Twips::ToPixels(row.left, row.top, row.width, row.height));
        widget->setFont(Ui::FittingFont(QString::fromUtf8(row.text), row.kind, widget->width()));
    }
    for (const ControlSpec& row : layout)
        if (row.kind == ControlKind::Field)
            if (const ControlSpec* label = LabelOf(row, layout))
                client->findChild<QLabel*>(QLatin1String(label->name), Qt::FindDirectChildrenOnly)
                    ->setBuddy(
                        client->findChild<QWidget*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly));
}

void Ui::SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

void Ui::SetUpJupiterLegend(QWidget* client, std::size_t count, bool writeTexts)
{
    for (std::size_t i = 0; i < count && i < std::size(Ui::JupiterLegend); ++i) {
        const Ui::LegendEntry& entry = Ui::JupiterLegend[i];
        auto* label = client->findChild<QLabel*>(QLatin1String(entry.label), Qt::FindDirectChildrenOnly);
        const QString text = QString::fromUtf8(entry.text);
        Ui::SetTextColour(label, QColor(entry.colour.r, entry.colour.g, entry.colour.b));
        label->setFont(Ui::FittingFont(text, ControlKind::Label, label->width()));
        if (writeTexts)
            label->setText(text);
    }
}
