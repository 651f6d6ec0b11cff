#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the committed seeds of the fuzz targets into fuzz/corpus/<target>/.

Every seed reads as what it types: a number, a date, a time, or one of the
nasty inputs that a reader must survive (native digits, U+2212, direction
marks, NUL, invalid UTF-8, subnormals, 1e308, "-0", "+-5"). Run it from
anywhere after changing a list below; it rewrites only the files it names.

Formats:
- the model targets (*ModelFuzz, LocaleNumberGrammarFuzz): the locale's
  index in the targets' list on the first line, then one field a line;
- LeadingNumberFuzz: the text itself;
- LocaleNumberFuzz: the text, then the choices that FuzzedDataProvider reads
  from the end (blanks after, blanks before, the number, the locale);
- the window targets (frm*Fuzz): each field as FuzzedDataProvider's random-
  length string (a backslash doubled, a backslash and another byte to end
  it), then the locale's index in the last byte.
"""

import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
LOCALES = ["C", "fr_FR", "fr_CH", "en_US", "de_DE", "de_CH", "ar_EG", "fa_IR", "hi_IN", "bn_BD"]

# Texts every reader meets: (name, UTF-8 bytes).
NASTY = [
    ("arabic_digits", "٢٤٥١٥٤٥٫٥".encode()),
    ("persian_digits", "۲۴۵۱۵۴۵٫۵".encode()),
    ("unicode_minus", "\u22125".encode()),
    ("direction_mark_minus", "\u200e\u22125".encode()),
    ("arabic_letter_mark_minus", "\u061c-5".encode()),
    ("right_to_left_mark", "\u200f5".encode()),
    ("nul_inside", b"24\x0051545"),
    ("nul_after", b"2451545\x00"),
    ("invalid_utf8", b"24\xff\xfe51545"),
    ("truncated_utf8", b"2451545\xd9"),
    ("smallest_subnormal", b"4.9406564584124654e-324"),
    ("largest_subnormal", b"2.2250738585072009e-308"),
    ("below_the_subnormals", b"1e-400"),
    ("largest_double", b"1.7976931348623157e308"),
    ("beyond_the_doubles", b"1e309"),
    ("near_the_top", b"1e308"),
    ("negative_zero", b"-0"),
    ("two_signs", b"+-5"),
    ("carriage_return", b"\r5\r"),
    ("no_break_space", "\u00a05\u202f".encode()),
    ("trailing_text", b"2451545,5x"),
    ("grouped", "2\u202f451\u202f545".encode()),
]


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def lines(locale, *fields):
    return "\n".join([str(LOCALES.index(locale))] + [str(f) for f in fields]).encode() + b"\n"


def provider_string(text):
    return text.replace(b"\\", b"\\\\") + b"\\\n"


def window_seed(locale, *fields):
    return b"".join(provider_string(f if isinstance(f, bytes) else str(f).encode()) for f in fields) + bytes(
        [LOCALES.index(locale)])


def locale_number_seed(locale, text, number=0.0):
    # Read from the end: locale (1 byte), ConsumeFloatingPoint (a byte for the
    # sign of the range, 8 for the probability), blanks before and after
    # (a count each, 0).
    return text + b"\x00\x00" + struct.pack("<Q", 0) + b"\x00" + bytes([LOCALES.index(locale)])


def model_seeds():
    date_windows = {
        "DateJulienModelFuzz": [
            ("french_afternoon", lines("fr_FR", 15, 6, 2001, 14, 30, 1)),
            ("english_noon", lines("en_US", 1, 1, 2000, 12, 0, 365)),
            ("far_before", lines("fr_FR", 15, 6, -30000, 0, 17, 7)),
            ("far_after", lines("fr_FR", 15, 6, 30000, 0, 1, -7)),
            ("first_year", lines("C", 1, 1, -32768, 0, 0, 1)),
            ("hour_546", lines("de_DE", 1, 1, 2000, 546, 0, 1)),
            ("hour_547", lines("de_DE", 1, 1, 2000, 547, 0, 1)),
            ("month_14", lines("fa_IR", 31, 14, 1999, 23, 59, 1)),
            ("halves", lines("C", "2.5", "3.5", "2001.5", "0.5", "1.5", 1)),
        ],
        "PhaseModelFuzz": [
            ("april_2001", lines("C", 10, 4, 2001, 14, 30)),
            ("new_year_2001", lines("C", 1, 1, 2001, 0, 0)),
            ("october_1898", lines("C", 31, 10, 1898, 0, 0)),
            ("before_the_reform", lines("C", 10, 10, 1582, 12, 0)),
            ("year_-32768", lines("C", 10, 4, -32768, 0, 0)),
            ("year_32767", lines("C", 10, 4, 32767, 0, 0)),
            ("hour_547", lines("C", 1, 1, 2000, 547, 0)),
        ],
        "JupiterModelFuzz": [
            ("first_example", lines("C", 16, 12, 1992, 0, 0)),
            ("the_epoch", lines("C", 0, 1, 1900, 12, 0)),
            ("last_year_that_reduces", lines("C", 10, 4, 30805, 0, 0)),
            ("first_year_beyond", lines("C", 10, 4, 30806, 0, 0)),
            ("far_before", lines("C", 10, 4, -27007, 0, 0)),
            ("hour_547", lines("C", 1, 1, 2000, 547, 0)),
        ],
    }
    for target, seeds in date_windows.items():
        for name, data in seeds:
            write(target, name, data)
    for name, text in NASTY:
        write("DateJulienModelFuzz", "nasty_" + name, b"1\n" + text + b"\n1\n2001\n0\n0\n1\n")
        write("PhaseModelFuzz", "nasty_" + name, b"0\n10\n4\n" + text + b"\n0\n0\n")
        write("JupiterModelFuzz", "nasty_" + name, b"0\n16\n12\n1992\n0\n" + text + b"\n")

    for name, data in [
        ("french", lines("fr_FR", "2451545,5")),
        ("english_noon", lines("en_US", "2451545")),
        ("far_before", lines("fr_FR", "-10235052,4881944")),
        ("far_after", lines("fr_FR", "12678500,5006944")),
        ("largest_day_number", lines("C", "2147483646")),
        ("beyond_the_last_day_number", lines("fr_FR", "2147483647")),
        ("smallest_day_number", lines("C", "-2147483648.5")),
        ("a_hair_before_midnight", lines("fr_FR", "2451545,49999999999")),
        ("the_reform", lines("fr_FR", "2299160,5")),
        ("persian_native_minus", lines("fa_IR", "\u200e\u2212\u06f3\u06f2\u06f7\u066b\u06f2\u06f5")),
    ]:
        write("JulienDateModelFuzz", name, data)
    for name, text in NASTY:
        write("JulienDateModelFuzz", "nasty_" + name, b"6\n" + text + b"\n")

    for name, data in [
        ("a_common_year", lines("C", 1, 1, 2001, 1, 1, 2002)),
        ("the_reform", lines("C", 4, 10, 1582, 15, 10, 1582)),
        ("extremes", lines("C", -32768, 32766, -32768, 32767, -32768, 32767)),
        ("january_of_the_first_year", lines("C", 1, 1, -32768, 1, 1, 2000)),
    ]:
        write("NbJourModelFuzz", name, data)
    for name, text in NASTY:
        write("NbJourModelFuzz", "nasty_" + name, b"0\n1\n1\n2001\n" + text + b"\n1\n2002\n")

    for name, data in [
        ("plus_a_year", lines("C", 1, 1, 2001, 365)),
        ("fractions", lines("C", 31, 1, 2001, "1.5")),
        ("before_the_reform", lines("C", 15, 10, 1582, -1)),
        ("beyond_the_day_numbers", lines("C", 1, 1, 2001, 2147483647)),
        ("beyond_the_last_day_number", lines("C", 1, 1, 2001, "2145031736.5")),
        ("far_before", lines("C", 1, 1, 2001, -2149935658)),
        ("too_large", lines("C", 1, 1, 2001, "1e400")),
    ]:
        write("DateJourModelFuzz", name, data)
    for name, text in NASTY:
        write("DateJourModelFuzz", "nasty_" + name, b"0\n1\n1\n2001\n" + text + b"\n")

    for name, data in [
        ("french", b"1\n2452010,10416667"),
        ("english", b"3\n2452010.10416667"),
        ("exponent", b"2\n 1e-400 "),
        ("swiss_groups", "5\n2\u2019452\u2019010.5".encode()),
        ("arabic", "6\n\u061c-\u0662\u0664\u0665\u0661\u0665\u0664\u0665\u066b\u0665".encode()),
        ("persian", "7\n\u200e\u2212\u06f1\u06f2\u066b\u06f5".encode()),
    ]:
        write("LocaleNumberGrammarFuzz", name, data)
    for index, (name, text) in enumerate(NASTY):
        write("LocaleNumberGrammarFuzz", "nasty_" + name, str(index % len(LOCALES)).encode() + b"\n" + text)
    for name, data in [
        ("paris_decimal", lines("fr_FR", "48,85 N", "2,35 E")),
        ("new_york_minutes", lines("en_US", "40° 42′ 51 N", "74° 0′ W")),
        ("signed", lines("C", "-33.87", "\u2212151.21")),
        ("pole", lines("de_DE", "90 S", "180 O")),
        ("beyond", lines("fr_FR", "90,5 N", "181 E")),
        ("blank", lines("C", " ", "")),
    ]:
        write("PlaceFieldsModelFuzz", name, data)
    for index, (name, text) in enumerate(NASTY):
        write("PlaceFieldsModelFuzz", "nasty_" + name, str(index % len(LOCALES)).encode() + b"\n" + text + b"\n2 E")


def existing_seeds():
    for name, text in NASTY:
        write("LeadingNumberFuzz", "nasty_" + name, text)
        write("LocaleNumberFuzz", "nasty_" + name, locale_number_seed("fa_IR" if b"\xdb" in text else "fr_FR", text))
        write("frmDateJulienFuzz", "nasty_" + name, window_seed("fr_FR", text, 1, 2001, 0, 0))
        write("frmJulienDateFuzz", "nasty_" + name, window_seed("ar_EG", text))
        write("frmNbJourFuzz", "nasty_" + name, window_seed("C", 1, 1, 2001, text, 1, 2002))
        write("frmDateJourFuzz", "nasty_" + name, window_seed("C", 1, 1, 2001, text))
        write("frmPhaseFuzz", "nasty_" + name, window_seed("C", 10, 4, text, 0, 0))
        write("frmJupiterFuzz", "nasty_" + name, window_seed("C", 16, 12, 1992, text, 0))


if __name__ == "__main__":
    model_seeds()
    existing_seeds()
