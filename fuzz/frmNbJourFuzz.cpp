// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Calculer" on "Nombre de jours entre deux dates" with random
// field texts.
//
// What must hold: the count shown is what the window's press model gives for
// the same texts, a blank and a whole number, with no warning; or one warning
// naming the field the model refuses (the first in the order of reading),
// with the count left as it was.
#include "WindowFuzzSupport.h"

#include "NbJourPress.h"

#include <QRegularExpression>

using namespace WindowFuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ui::ToolWindow* window = FreshWindow("nbjours", "frmNbJour");
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields = FillFields(
        window, input, { "txtJour1", "txtMois1", "txtAnnee1", "txtJour2", "txtMois2", "txtAnnee2" });
    const QStringList before = Texts(window, { "txtNbJour" });

    const Expected expected
        = ExpectedOf(Ui::PressNbJour({ fields[0], fields[1], fields[2], fields[3], fields[4], fields[5] }),
            [](const Ui::NbJourResult& r) { return QStringList { r.txtNbJour }; });
    // Two dates at noon are a whole, non-negative number of days apart.
    static const QRegularExpression wholeCount(QStringLiteral("^ \\d+$"));
    if (!expected.refusedField && !wholeCount.match(expected.results[0]).hasMatch())
        Fail("two dates at noon are not a whole number of days apart", fields, expected.results);

    Press(window);
    const QStringList warnings = TakeWarnings();
    Check(window, expected, warnings, fields, before, Texts(window, { "txtNbJour" }));
    return 0;
}
