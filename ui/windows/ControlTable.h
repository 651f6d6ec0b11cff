// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's controls written once, as a table of their kinds, texts and
// positions in twips, and turned into widgets by one function.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

enum class ControlKind {
    Label, // light grey text on black, left-aligned
    RightLabel, // the same, right-aligned
    CentredLabel, // the same, centred
    Field, // single-line text field, black on light grey
    Button, // push button with a light grey face
    Picture, // a stored image shown from its top left corner
    Option, // an option button, its caption as a label's; a window groups its choices
    Check, // a check box, its caption as a label's
};

struct ControlSpec {
    const char* name; // object name, as the window's code knows it
    ControlKind kind;
    const char* text; // caption, or the resource path of a picture
    int left, top, width, height; // twips
    const char* accessibleName = nullptr; // for fields and pictures: what a screen reader says
};

namespace Ui {

// A window's table from its parts, in order.
template <std::size_t... Counts>
constexpr std::array<ControlSpec, (Counts + ...)> Table(const std::array<ControlSpec, Counts>&... parts)
{
    std::array<ControlSpec, (Counts + ...)> table {};
    auto next = table.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return table;
}

// Where a row of a label and its fields starts, in twips: the label's left
// edge and width, the first field's left edge, the row's top.
struct RowPlace {
    int labelLeft, labelWidth, fieldLeft, top;
};

// « Date : » (Label1) and the day, month and year fields with their slashes
// (txtJour, Label2, txtMois, Label3, txtAnnee): DateRow, or the caption and
// the fields apart, for a window that puts something between them.
constexpr std::array<ControlSpec, 1> DateCaption(RowPlace at)
{
    return { { { "Label1", ControlKind::Label, "Date :", at.labelLeft, at.top, at.labelWidth, 255 } } };
}
constexpr std::array<ControlSpec, 5> DateFields(RowPlace at)
{
    const int x = at.fieldLeft, y = at.top;
    return { {
        { "txtJour", ControlKind::Field, "", x, y, 375, 285, "Jour" },
        // The first slash stands a little lower, as it always has.
        { "Label2", ControlKind::Label, "/", x + 360, y + 15, 135, 255 },
        { "txtMois", ControlKind::Field, "", x + 480, y, 375, 285, "Mois" },
        { "Label3", ControlKind::Label, "/", x + 840, y, 135, 255 },
        { "txtAnnee", ControlKind::Field, "", x + 960, y, 615, 285, "Année" },
    } };
}

constexpr std::array<ControlSpec, 6> DateRow(RowPlace at)
{
    return Table(DateCaption(at), DateFields(at));
}

// « Heures (TU) : » (Label4) and the hour and minute fields (txtHeure,
// Label5, txtMinute).
constexpr std::array<ControlSpec, 4> TimeRow(RowPlace at)
{
    const int x = at.fieldLeft, y = at.top;
    return { {
        { "Label4", ControlKind::Label, "Heures (TU) :", at.labelLeft, y, at.labelWidth, 255 },
        { "txtHeure", ControlKind::Field, "", x, y, 375, 285, "Heures" },
        { "Label5", ControlKind::Label, ":", x + 405, y, 135, 255 },
        { "txtMinute", ControlKind::Field, "", x + 480, y, 375, 285, "Minutes" },
    } };
}

// « Heures : » (lblHeures) and the choice of the hours shown, « TU »
// (optTU) or « Heure locale » (optLocale), from the row's left edge.
constexpr std::array<ControlSpec, 3> HoursRow(RowPlace at)
{
    const int x = at.fieldLeft, y = at.top;
    return { {
        { "lblHeures", ControlKind::Label, "Heures :", at.labelLeft, y, at.labelWidth, 255 },
        { "optTU", ControlKind::Option, "TU", x, y, 720, 255 },
        { "optLocale", ControlKind::Option, "Heure locale", x + 720, y, 1560, 255 },
    } };
}

// The observer's place: « Latitude : » and « Longitude : » with their
// fields (lblLatitude, txtLatitude, lblLongitude, txtLongitude) on a row,
// and under them the place's name (lblLieu), which the window writes.
constexpr std::array<ControlSpec, 5> PlaceRows(RowPlace at)
{
    const int x = at.fieldLeft, y = at.top;
    return { {
        { "lblLatitude", ControlKind::Label, "Latitude :", at.labelLeft, y, at.labelWidth, 255 },
        { "txtLatitude", ControlKind::Field, "", x, y, 1095, 285, "Latitude" },
        { "lblLongitude", ControlKind::RightLabel, "Longitude :", x + 1140, y, 1035, 255 },
        { "txtLongitude", ControlKind::Field, "", x + 2220, y, 1095, 285, "Longitude" },
        { "lblLieu", ControlKind::Label, "", at.labelLeft, y + 330, x + 3315 - at.labelLeft, 255 },
    } };
}

// The key of Jupiter's chart, in two rows under the date: I, II and Jupiter,
// then III, IV and the Earth (lblio, lblEurope, lblJupiter, lblGanimede,
// lblCalipso, lblTerre). Its first `Count` labels: the paths chart has no
// Earth. Their texts and colours are the legend's (JupiterPress.h).
template <std::size_t Count> constexpr std::array<ControlSpec, Count> LegendRows()
{
    static_assert(Count <= 6);
    constexpr ControlSpec all[] = {
        { "lblio", ControlKind::Label, "", 360, 960, 1095, 255 },
        { "lblEurope", ControlKind::Label, "", 1440, 960, 1095, 255 },
        { "lblJupiter", ControlKind::Label, "", 2880, 960, 1095, 255 },
        { "lblGanimede", ControlKind::Label, "", 360, 1200, 1095, 255 },
        { "lblCalipso", ControlKind::Label, "", 1440, 1200, 1095, 255 },
        { "lblTerre", ControlKind::Label, "", 2880, 1200, 1095, 255 },
    };
    std::array<ControlSpec, Count> rows {};
    std::copy(all, all + Count, rows.begin());
    return rows;
}

// Creates the controls of `layout` as children of `client`, at their twip
// positions converted to pixels, with the common look.
void BuildControls(QWidget* client, std::span<const ControlSpec> layout);

// The font BuildControls gives a control of `width` pixels with this
// caption: condensed in text fields and where the caption would not fit. A
// label whose caption is written later takes its font from that caption.
QFont FittingFont(const QString& caption, ControlKind kind, int width);

// Shows a label's text in another colour (the legend of the satellite chart).
void SetTextColour(QLabel* label, const QColor& colour);

// Gives the first `count` labels of Jupiter's legend (JupiterLegend) their
// colours and the fonts that fit their texts; with `writeTexts`, the texts
// too (a window whose press does not write them).
void SetUpJupiterLegend(QWidget* client, std::size_t count, bool writeTexts);

} // namespace Ui
