// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Calculer" on "Date + nombre de jours" with random field
// texts.
//
// What must hold: the date shown is what the window's press model gives for
// the same texts, with no warning; or one warning naming the field the model
// refuses (the first that cannot be read or, for the number of days, that
// carries the result beyond the 32-bit day numbers), with the three results
// left as they were.
#include "WindowFuzzSupport.h"

#include "DateJourPress.h"

using namespace WindowFuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ui::ToolWindow* window = FreshWindow("datenbj", "frmDateJour");
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour1", "txtMois1", "txtAnnee1", "txtNbJour" });
    const std::initializer_list<const char*> results = { "txtJour2", "txtMois2", "txtAnnee2" };
    const QStringList before = Texts(window, results);

    const Expected expected = ExpectedOf(
        Ui::PressDateJour({ fields[0], fields[1], fields[2], fields[3] }), [](const Ui::DateJourResult& r) {
            return QStringList { r.txtJour2, r.txtMois2, r.txtAnnee2 };
        });

    Press(window);
    const QStringList warnings = TakeWarnings();
    Check(window, expected, warnings, fields, before, Texts(window, results));
    return 0;
}
