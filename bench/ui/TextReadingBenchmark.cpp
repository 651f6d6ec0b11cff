// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of the field texts on a megabyte and on four, and a megabyte
// pasted into a field of a real window (offscreen) and read by a press.
#include "LocaleNumbers.h"
#include "TextRules.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void LeadingNumberBlanksThenADigit(benchmark::State& state)
{
    const QString text = QString(state.range(0), u' ') + u'3';
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::TextRules::LeadingNumber(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(LeadingNumberBlanksThenADigit)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void ReadLocaleNumberZerosThenADigit(benchmark::State& state)
{
    const QLocale french(QLocale::French, QLocale::France);
    const QString text = QString(state.range(0), u'0') + u'7';
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::ReadLocaleNumber(text, french));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(ReadLocaleNumberZerosThenADigit)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

// The paste alone: the field keeps 32,767 characters of it, which the press
// then reads.
void PasteIntoAField(benchmark::State& state)
{
    QLineEdit field;
    field.show();
    QApplication::clipboard()->setText(QString(state.range(0) - 1, u' ') + u'7');
    for (auto _ : state) {
        field.selectAll();
        field.paste();
        benchmark::DoNotOptimize(Ui::TextRules::LeadingNumber(field.text()));
    }
}
BENCHMARK(PasteIntoAField)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
