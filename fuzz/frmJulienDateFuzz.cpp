// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Convertir" on "Jour Julien -> Date" with a random text in a
// random locale.
//
// What must hold: the five results and the weekday are exactly what the
// window's press model gives for the same text in the locale of the moment,
// with no warning; or, when the model refuses the text, one warning names
// "Jour Julien" and the five results and the weekday are as they were.
#include "WindowFuzzSupport.h"

#include "JulienDatePress.h"

using namespace WindowFuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ui::ToolWindow* window = FreshWindow("jjdate", "frmJulienDate");
    FuzzedDataProvider input(data, size);
    const QLocale locale = UseLocale(input);
    const QStringList fields = FillFields(window, input, { "txtJulien" });
    const std::initializer_list<const char*> results
        = { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute", "lblJourSem" };
    const QStringList before = Texts(window, results);

    const Expected expected
        = ExpectedOf(Ui::PressJulienDate({ fields[0] }, locale), [](const Ui::JulienDateResult& r) {
              return QStringList { r.txtJour, r.txtMois, r.txtAnnee, r.txtHeure, r.txtMinute, r.lblJourSem };
          });

    Press(window);
    const QStringList warnings = TakeWarnings();
    Check(window, expected, warnings, fields, before, Texts(window, results));
    return 0;
}
