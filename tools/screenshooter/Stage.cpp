#include "Stage.h"

#include "Clock.h"
#include "ToolWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

std::vector<const Scene*>& Registry()
{
    static std::vector<const Scene*> scenes;
    return scenes;
}

template <typename T> T* Find(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        throw SceneError(std::string("no ") + name);
    return found;
}

} // namespace

Scene::Scene(const char* name, std::function<void(Stage&)> play)
    : name(name)
    , play(std::move(play))
{
    Registry().push_back(this);
}

const std::vector<const Scene*>& Scene::All()
{
    return Registry();
}

Stage::Stage()
    : now_(QDate(2001, 3, 7), QTime(9, 5), Qt::UTC)
{
    Clock::SetSource([this] { return now_; });
    ToolWindow::SetWarningSink([this](QWidget*, const QString& message) { warnings_ << message; });
    main_ = std::make_unique<frmCaelix>();
    main_->showCentred();
    if (!QTest::qWaitForWindowExposed(main_.get()))
        throw SceneError("the main window does not show");
}

Stage::~Stage()
{
    main_.reset();
    ToolWindow::SetWarningSink({});
    Clock::SetSource({});
}

QWidget* Stage::open(const char* menuItem)
{
    QAction* item = Find<QAction>(main_.get(), menuItem);
    if (!item->isEnabled())
        throw SceneError(std::string(menuItem) + " is disabled");
    item->trigger();
    QMdiSubWindow* sub = main_->mdiArea()->activeSubWindow();
    if (!sub)
        throw SceneError(std::string(menuItem) + " opened no window");
    return sub->widget();
}

void Stage::type(QWidget* window, const char* field, const QString& text)
{
    auto* edit = Find<QLineEdit>(window, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void Stage::typeDateAndTime(QWidget* window, const QString& day, const QString& month, const QString& year,
    const QString& hour, const QString& minute)
{
    type(window, "txtJour", day);
    type(window, "txtMois", month);
    type(window, "txtAnnee", year);
    type(window, "txtHeure", hour);
    type(window, "txtMinute", minute);
}

void Stage::press(QWidget* window, const char* button)
{
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}
