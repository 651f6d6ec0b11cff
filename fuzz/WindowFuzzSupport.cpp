// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFuzzSupport.h"

#include "MainWindowDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace WindowFuzz {

namespace {

// The one main window of the run, with a fixed clock and the warnings
// recorded. Like the application, it lives until the process ends: Qt's
// objects are not torn down by the exit handlers that libFuzzer runs.
MainWindowDriver& Driver()
{
    // Built on the first call, and Start makes that call once the QApplication exists. Widgets
    // need one, so nothing here may reach Driver before Start.
    static MainWindowDriver* driver = new MainWindowDriver;
    return *driver;
}

// The locales of the test suite: comma and point, grouping by three and by
// lakh, native digits and a minus sign of their own.
const char* const Locales[]
    = { "C", "fr_FR", "fr_CH", "en_US", "de_DE", "de_CH", "ar_EG", "fa_IR", "hi_IN", "bn_BD" };

} // namespace

Ui::frmCaelix* MainWindow()
{
    return Driver().main.get();
}

void Settle()
{
    // Neither call runs deletions posted by deleteLater, because no event loop is executing. A
    // caller that needs an object gone sends DeferredDelete itself, as FreshWindow does.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Start(int* argc, char*** argv)
{
    // Qt picks its platform plugin while QApplication is being constructed, so the variable has to
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    // A steady caret, so that two pictures of a window differ only by what
    // a press drew.
    QApplication::setCursorFlashTime(0);
    Driver();
}

Ui::ToolWindow* Open(const char* menuItem, const char* windowName)
{
    try {
        Ui::ToolWindow* window = Driver().open(menuItem);
        if (window->objectName() != QLatin1String(windowName))
            Fail("the menu item opened another tool window",
                { QLatin1String(menuItem), window->objectName() });
        return window;
    } catch (const DriverError& e) {
        // Fail does not return, so this path needs no return value.
        Fail(e.what(), { QLatin1String(menuItem) });
    }
}

Ui::ToolWindow* FreshWindow(const char* menuItem, const char* windowName, bool* opened)
{
    static Ui::ToolWindow* window = nullptr;
    static int calls = 0;
    // The first call opens the window without counting. Calls 2 to 250 bring the counter to 249
    // and reuse the window; call 251 makes it 250 and replaces it. The one static window serves
    // whatever names are passed, so a process must keep to a single menu item.
    if (window && ++calls % FreshEvery == 0) {
        window->findChild<QPushButton*>(QStringLiteral("cmdQuit"))->click();
        Settle();
        // Settle leaves deferred deletions pending. They are run here so that the search below
        // does not find a window that is merely waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Driver().main->findChild<Ui::ToolWindow*>(QLatin1String(windowName)))
            Fail("cmdQuit left the window open", { QLatin1String(windowName) });
        window = nullptr;
    }
    // Must be read before the window is opened below, after which the pointer is no longer null.
    if (opened)
        *opened = window == nullptr;
    if (!window) {
        window = Open(menuItem, windowName);
        // What opening posted (placement, activation, focus) runs first.
        Settle();
    }
    return window;
}

bool SameDrawing(const QImage& a, const QImage& b)
{
    if (a.size() == b.size())
        return a == b;
    // Pads an image to the larger of both widths and heights: 300x200 and 280x220 both become
    // 300x220. Pixels that only one image has must then be transparent for the two to match.
    const auto extended = [size = a.size().expandedTo(b.size())](const QImage& image) {
        QImage large(size, QImage::Format_ARGB32_Premultiplied);
        large.fill(Qt::transparent);
        QPainter painter(&large);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return large;
    };
    QImage left = a, right = b;
    // With a ratio of 2, drawImage would paint a 300 pixel wide image over 150. The ratio is reset
    // on copies, so the caller's images keep theirs.
    left.setDevicePixelRatio(1);
    right.setDevicePixelRatio(1);
    return extended(left) == extended(right);
}

QStringList TakeWarnings()
{
    QStringList taken;
    // The swap empties the driver's list, so a warning is counted for one press only.
    taken.swap(Driver().warnings);
    return taken;
}

QLocale UseLocale(FuzzedDataProvider& input)
{
    const QLocale locale(QLatin1String(input.PickValueInArray(Locales)));
    QLocale::setDefault(locale);
    return locale;
}

QStringList FillFields(
    Ui::ToolWindow* window, FuzzedDataProvider& input, std::initializer_list<const char*> fields)
{
    QStringList texts;
    for (const char* name : fields) {
        auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
        if (!field)
            Fail("no such field", { QLatin1String(name) });
        // Once the input is used up, the remaining fields get empty texts.
        const std::string bytes = input.ConsumeRandomLengthString(FieldLength);
        field->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // Read back from the field, since QLineEdit may alter what it is given and the model must
        // get the text that the press will read.
        texts << field->text();
    }
    Settle();
    return texts;
}

void Press(Ui::ToolWindow* window)
{
    Driver().press(window);
    Settle();
}

QStringList Texts(const Ui::ToolWindow* window, std::initializer_list<const char*> controls)
{
    QStringList texts;
    for (const char* name : controls) {
        // A missing control aborts instead of being skipped, because Check compares the lists
        // position by position.
        if (auto* field = window->findChild<QLineEdit*>(QLatin1String(name)))
            texts << field->text();
        else if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
            texts << label->text();
        else
            Fail("no such control", { QLatin1String(name) });
    }
    return texts;
}

QString WarningPrefix(const Ui::ToolWindow* window, const char* field)
{
    auto* edit = window->findChild<QLineEdit*>(QLatin1String(field));
    return QStringLiteral("« %1 » : ").arg(edit ? edit->accessibleName() : QLatin1String(field));
}

void Check(const Ui::ToolWindow* window, const Expected& expected, const QStringList& warnings,
    const QStringList& fields, const QStringList& before, const QStringList& after)
{
    if (expected.refusedField) {
        if (warnings.size() != 1)
            Fail("a refused press must show exactly one warning", fields, warnings);
        const QString prefix = WarningPrefix(window, expected.refusedField);
        if (!warnings[0].startsWith(prefix))
            Fail("the warning does not name the field", fields, { prefix, warnings[0] });
        if (after != before)
            Fail("a refused press changed a result", fields, before + after);
    } else {
        if (!warnings.isEmpty())
            Fail("a press that its model accepts showed a warning", fields, warnings);
        // On a mismatch the detail lists the expected texts first, then those shown: with three
        // results, lines one to three against four to six.
        if (after != expected.results)
            Fail("the window shows otherwise than its press model", fields, expected.results + after);
    }
}

void Fail(const char* what, const QStringList& inputs, const QStringList& detail)
{
    std::fprintf(stderr, "Window property failed: %s\n", what);
    for (const QString& text : inputs)
        std::fprintf(stderr, "  field: \"%s\"\n", text.toUtf8().constData());
    for (const QString& text : detail)
        std::fprintf(stderr, "  %s\n", text.toUtf8().constData());
    // abort need not flush open streams, so the report is flushed first.
    std::fflush(stderr);
    std::abort();
}

} // namespace WindowFuzz
