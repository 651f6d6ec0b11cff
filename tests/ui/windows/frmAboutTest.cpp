// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAbout.h"
#include "UiTestSupport.h"
#include "frmDateJulien.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the About box showed while it was open.
struct Seen {
    bool open = false;
    QString caption, title, version;
    QStringList lines;
};

class About : public testing::Test, public UiFixture {
protected:
    // Chooses "A propos" and, from within the box's modal loop, records what
    // it shows and runs `inside` on it. Should `inside` leave it open, the
    // box is closed so that the test goes on.
    Seen openAbout(const std::function<void(Ui::frmAbout*)>& inside)
    {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<Ui::frmAbout*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.open = box->isVisible();
            seen.caption = box->windowTitle();
            seen.title = child<QLabel>(box, "lblTitle")->text();
            seen.version = child<QLabel>(box, "lblVersion")->text();
            for (const char* name : { "lblDescription", "Label1", "Label2" })
                seen.lines << child<QLabel>(box, name)->text();
            QPointer<Ui::frmAbout> guard = box;
            inside(box);
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the About box stayed open";
                guard->reject();
            }
        });
        main->findChild<QAction*>("about")->trigger();
        return seen;
    }
};

void ExpectTheTexts(const Seen& seen)
{
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(seen.caption, QString::fromUtf8("À propos de Caelix"));
    EXPECT_EQ(seen.title, "Caelix");
    EXPECT_EQ(seen.version, "Version 1.0.0");
    EXPECT_EQ(seen.lines,
        QStringList({ "Visualisation des phases de la Lune", "Conversion de dates",
            "Position des satellites de Jupiter" }));
}

} // namespace

TEST_F(About, EnterAndEscapeCloseItAndItOpensTheSameEachTime)
{
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter }) {
        QPointer<Ui::frmAbout> opened;
        const Seen seen = openAbout([&](Ui::frmAbout* box) {
            opened = box;
            QTest::keyClick(box->focusWidget(), key);
            EXPECT_FALSE(box->isVisible()) << key;
        });
        ExpectTheTexts(seen);
        // Each opening made a box of its own, discarded once closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(opened.isNull()) << key;
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(About, OKClosesIt)
{
    const Seen seen = openAbout(
        [this](Ui::frmAbout* box) { QTest::mouseClick(child<QPushButton>(box, "cmdOK"), Qt::LeftButton); });
    ExpectTheTexts(seen);
}

TEST_F(About, ModalFixedDialogCentredOnTheMainWindow)
{
    const Seen seen = openAbout([this](Ui::frmAbout* box) {
        EXPECT_EQ(box->parentWidget(), main.get());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box->size(), QSize(382, 197)); // 5730 x 2955 twips
        EXPECT_EQ(box->minimumSize(), box->maximumSize());
        const QPoint offset = box->geometry().center() - main->geometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();

        // OK is the default button and holds the focus.
        auto* ok = child<QPushButton>(box, "cmdOK");
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(box->focusWidget(), ok);
        EXPECT_EQ(ok->geometry(), QRect(288, 168, 84, 23));

        // The application icon, as every window shows it.
        EXPECT_EQ(child<QLabel>(box, "picIcon")->pixmap().size(), QSize(32, 32));

        QFont title = child<QLabel>(box, "lblTitle")->font();
        EXPECT_TRUE(title.bold());
        EXPECT_EQ(title.pointSize(), 12);

        // Black background, and the etched line: one grey row over two white.
        const QImage image = box->grab().toImage();
        EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 0));
        EXPECT_EQ(image.pixelColor(200, 162), QColor(0, 0, 0));
        EXPECT_EQ(image.pixelColor(200, 163), QColor(128, 128, 128));
        EXPECT_EQ(image.pixelColor(200, 164), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(200, 165), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(200, 166), QColor(0, 0, 0));
        EXPECT_EQ(image.pixelColor(6, 163), QColor(128, 128, 128));
        EXPECT_EQ(image.pixelColor(5, 163), QColor(0, 0, 0));
        EXPECT_EQ(image.pixelColor(6, 164), QColor(0, 0, 0));
        EXPECT_EQ(image.pixelColor(376, 165), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(377, 165), QColor(0, 0, 0));
        box->accept();
    });
    EXPECT_TRUE(seen.open);
}

TEST_F(About, WhileOpenTheWindowsBehindTakeNoInput)
{
    main->findChild<QAction*>("datejj")->trigger();
    auto* window = main->findChild<Ui::frmDateJulien*>();
    type(window, "txtAnnee", "1850");
    // A click as the window system delivers it, on the tool window's button.
    auto clickConvert = [&] {
        auto* cmdOk = child<QPushButton>(window, "cmdOk");
        QTest::mouseClick(
            main->windowHandle(), Qt::LeftButton, {}, cmdOk->mapTo(main.get(), cmdOk->rect().center()));
    };
    EXPECT_TRUE(openAbout([&](Ui::frmAbout* box) {
        clickConvert();
        EXPECT_TRUE(text(window, "txtJulien").isEmpty());
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
    }).open);
    // Closing it is no activation of the tool window: what was typed stays.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window->subWindow());
    EXPECT_EQ(text(window, "txtAnnee"), "1850");
    // Once it is closed the same click converts.
    clickConvert();
    EXPECT_FALSE(text(window, "txtJulien").isEmpty());
}
