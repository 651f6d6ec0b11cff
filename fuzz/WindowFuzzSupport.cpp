#include "WindowFuzzSupport.h"

#include "Clock.h"
#include "frmCaelix.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace WindowFuzz {

namespace {

QStringList& Warnings()
{
    static QStringList warnings;
    return warnings;
}

frmCaelix* MainWindow()
{
    static frmCaelix* window = nullptr;
    if (!window) {
        window = new frmCaelix;
        window->showCentred();
    }
    return window;
}

// The locales of the test suite: comma and point, grouping by three and by
// lakh, native digits and a minus sign of their own.
// What the event loop does between two actions of the user: resizes, layout
// and repaints that an action has posted.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

const char* const Locales[]
    = { "C", "fr_FR", "fr_CH", "en_US", "de_DE", "de_CH", "ar_EG", "fa_IR", "hi_IN", "bn_BD" };

} // namespace

void Start(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // A steady caret, so that two pictures of a window differ only by what
    // a press drew.
    QApplication::setCursorFlashTime(0);
    Clock::SetSource([] { return QDateTime(QDate(2001, 3, 7), QTime(9, 5), Qt::UTC); });
    ToolWindow::SetWarningSink([](QWidget*, const QString& message) { Warnings() << message; });
    MainWindow();
}

ToolWindow* Open(const char* menuItem, const char* windowName)
{
    auto* item = MainWindow()->findChild<QAction*>(QLatin1String(menuItem));
    if (!item || !item->isEnabled())
        Fail("menu item missing or disabled", { QLatin1String(menuItem) });
    item->trigger();
    auto* window = MainWindow()->findChild<ToolWindow*>(QLatin1String(windowName));
    if (!window)
        Fail("the menu item opened no tool window", { QLatin1String(menuItem) });
    return window;
}

QStringList TakeWarnings()
{
    QStringList taken;
    taken.swap(Warnings());
    return taken;
}

QLocale UseLocale(FuzzedDataProvider& input)
{
    const QLocale locale(QLatin1String(input.PickValueInArray(Locales)));
    QLocale::setDefault(locale);
    return locale;
}

QStringList FillFields(
    ToolWindow* window, FuzzedDataProvider& input, std::initializer_list<const char*> fields)
{
    QStringList texts;
    for (const char* name : fields) {
        auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
        if (!field)
            Fail("no such field", { QLatin1String(name) });
        const std::string bytes = input.ConsumeRandomLengthString(64);
        field->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
        texts << field->text();
    }
    Settle();
    return texts;
}

void Press(ToolWindow* window)
{
    window->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    Settle();
}

QStringList Texts(const ToolWindow* window, std::initializer_list<const char*> controls)
{
    QStringList texts;
    for (const char* name : controls) {
        if (auto* field = window->findChild<QLineEdit*>(QLatin1String(name)))
            texts << field->text();
        else if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
            texts << label->text();
        else
            Fail("no such control", { QLatin1String(name) });
    }
    return texts;
}

QString WarningPrefix(const ToolWindow* window, const char* field)
{
    auto* edit = window->findChild<QLineEdit*>(QLatin1String(field));
    return QStringLiteral("« %1 » : ").arg(edit ? edit->accessibleName() : QLatin1String(field));
}

void Check(const ToolWindow* window, const Expected& expected, const QStringList& warnings,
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
    std::fflush(stderr);
    std::abort();
}

} // namespace WindowFuzz
