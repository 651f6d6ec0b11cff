// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a picture, as « Enregistrer l'image… » does, under random names,
// folders and formats, onto a file system made to fail at any step: the
// folder missing, the name a folder or too long for the system, every byte
// past a random size refused (the process's file size limit, as a full disc
// refuses them), or the last step failing (the name taken by a folder while
// the file was written, or the step given up). Input: a picture's size,
// pages and colours, a name, a folder, an extension, an old file or none,
// and the step to fail.
//
// What must hold:
// - a name whose extension is not .png, .svg or .pdf (in any case) is
//   refused before anything is written;
// - a save is a success exactly when no step was made to fail, and the file
//   then holds the picture whole: the bytes of its PNG or SVG, a PDF
//   document of the same length from its header to its end;
// - when a step fails, the save is no success: the warning names the file
//   and gives the system's reason for that step, and the folder holds what
//   it held before, an old file as it was and no temporary file.
#include "PictureExport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

// A picture of a few coloured boxes, on one or more pages.
class Boxes : public Ui::Picture {
public:
    Boxes(QSize size, int pages, std::vector<QColor> colours)
        : size_(size)
        , pages_(pages)
        , colours_(std::move(colours))
    {
    }
    QString title() const override { return QStringLiteral("Boîtes"); }
    QSize size() const override { return size_; }
    int imageScale() const override { return 1; }
    void paint(QPainter& painter) const override
    {
        // The whole picture is painted, as every picture of the program
        // paints its ground first.
        painter.fillRect(QRect(QPoint(0, 0), size_), Qt::black);
        for (std::size_t i = 0; i < colours_.size(); ++i)
            painter.fillRect(
                QRect(int(i) * 3, int(i) * 2, size_.width() / 2, size_.height() / 2), colours_[i]);
    }
    int pageCount(const Ui::PageArea&) const override { return pages_; }
    void paintPage(QPainter& painter, int index, const Ui::PageArea& area) const override
    {
        painter.fillRect(area.rect.adjusted(index, index, -index, -index), colours_[index % colours_.size()]);
    }

private:
    QSize size_;
    int pages_;
    std::vector<QColor> colours_;
};

enum class Failure {
    None,
    FolderMissing,
    NameIsFolder,
    NameTooLong,
    DiscFull,
    NameTakenAtTheEnd,
    GivenUp,
    Count
};

const char* const Extensions[] = { "png", "svg", "pdf", "PNG", "Svg", "pDF", "txt", "png.bak", "" };

std::unique_ptr<QTemporaryDir> root;

[[noreturn]] void Fail(const char* what, const QStringList& detail)
{
    std::fprintf(stderr, "Saving property failed: %s\n", what);
    for (const QString& text : detail)
        std::fprintf(stderr, "  %s\n", text.left(400).toUtf8().constData());
    std::abort();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of a folder with its contents ("/" for a folder).
std::map<QString, QByteArray> Entries(const QString& folder)
{
    std::map<QString, QByteArray> entries;
    const QDir dir(folder);
    for (const QFileInfo& info :
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries[info.fileName()] = info.isDir() ? QByteArray("/") : Contents(info.filePath());
    return entries;
}

QString Name(FuzzedDataProvider& input)
{
    static const QString letters = QStringLiteral("abcxyzABC019 _-.éèçàÉ€日本");
    const int length = input.ConsumeIntegralInRange(1, 24);
    QString name;
    for (int i = 0; i < length; ++i)
        name += letters[input.ConsumeIntegralInRange<int>(0, int(letters.size()) - 1)];
    // "." and ".." are the folder itself and its parent.
    if (name == u"." || name == u"..")
        name += u'x';
    return name;
}

// The system's words for an error number, as the file's errorString gives them.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    root = std::make_unique<QTemporaryDir>();
    return root->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QSize pictureSize(input.ConsumeIntegralInRange(1, 300), input.ConsumeIntegralInRange(1, 300));
    const int pages = input.ConsumeIntegralInRange(1, 3);
    std::vector<QColor> colours;
    for (int i = input.ConsumeIntegralInRange(1, 4); i > 0; --i)
        colours.emplace_back(QRgb(input.ConsumeIntegral<std::uint32_t>()));
    const Boxes picture(pictureSize, pages, colours);
    const auto failure = static_cast<Failure>(input.ConsumeIntegralInRange(0, int(Failure::Count) - 1));
    const char* extension
        = Extensions[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Extensions) - 1)];
    const bool oldFile = input.ConsumeBool();
    const QByteArray oldBytes = QByteArray::fromStdString(input.ConsumeRandomLengthString(64)) + "ancien";

    // A folder of its own for the input, and one or two below it.
    static int count = 0;
    const QString base = root->filePath(QString::number(++count));
    QString folder = base;
    for (int depth = input.ConsumeIntegralInRange(0, 2); depth > 0; --depth)
        folder += u'/' + Name(input);
    QDir().mkpath(folder);
    QString stem = Name(input);
    if (failure == Failure::NameTooLong)
        stem = stem.repeated(300 / stem.size() + 1);
    const QString fileFolder
        = failure == Failure::FolderMissing ? folder + QStringLiteral("/absent") : folder;
    const QString fileName = fileFolder + u'/' + stem
        + (*extension ? QStringLiteral(".") + QLatin1String(extension) : QString());
    // The format the extension asks for, in any case.
    const QString suffix = QString::fromLatin1(extension).toLower();
    const std::optional<Ui::PictureExport::Format> format = suffix == u"png"
        ? std::optional(Ui::PictureExport::Format::Png)
        : suffix == u"svg" ? std::optional(Ui::PictureExport::Format::Svg)
        : suffix == u"pdf" ? std::optional(Ui::PictureExport::Format::Pdf)
                           : std::nullopt;
    if (oldFile && failure != Failure::FolderMissing && failure != Failure::NameTooLong) {
        if (failure == Failure::NameIsFolder) {
            QDir().mkpath(fileName);
        } else {
            QFile old(fileName);
            if (!old.open(QIODevice::WriteOnly) || old.write(oldBytes) != oldBytes.size())
                Fail("the old file cannot be written", { fileName });
        }
    } else if (failure == Failure::NameIsFolder) {
        QDir().mkpath(fileName);
    }
    const std::map<QString, QByteArray> before = Entries(folder);

    const std::optional<QByteArray> bytes
        = format ? Ui::PictureExport::Encode(picture, *format) : std::nullopt;
    // The file size limit: a random size short of the file's.
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit unlimited = limit;
    if (failure == Failure::DiscFull && bytes)
        limit.rlim_cur = input.ConsumeIntegralInRange<rlim_t>(0, rlim_t(bytes->size()) - 1);
    const Ui::WholeFile::FinalStep finalStep = [&](QSaveFile& file) {
        if (failure == Failure::NameTakenAtTheEnd) {
            QFile::remove(fileName);
            QDir().mkpath(fileName + QStringLiteral("/dedans"));
        }
        if (failure == Failure::GivenUp) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    };
    // A write past the limit then fails with EFBIG instead of signalling
    // the process (libFuzzer's own handler would end the run).
    struct sigaction ignore {
    }, handler {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &handler);
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::optional<QString> warning = Ui::PictureExport::Save(picture, fileName, finalStep);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    sigaction(SIGXFSZ, &handler, nullptr);

    const QString shown = QDir::toNativeSeparators(fileName);
    const QStringList detail { shown, QString::number(int(failure)),
        warning.value_or(QStringLiteral("saved")) };
    const std::map<QString, QByteArray> after = Entries(folder);
    if (!format) {
        if (!warning || !warning->startsWith(QStringLiteral("« %1 » : le nom du fichier").arg(shown)))
            Fail("a name without .png, .svg or .pdf is not refused", detail);
        if (after != before)
            Fail("a refused name changed the folder", detail);
    } else if (failure == Failure::None) {
        if (warning)
            Fail("a save with nothing made to fail is not a success", detail);
        if (!bytes)
            Fail("the picture is saved but cannot be produced", detail);
        const QByteArray saved = Contents(fileName);
        const bool whole = *format == Ui::PictureExport::Format::Pdf
            ? saved.size() == bytes->size() && saved.startsWith("%PDF-") && saved.trimmed().endsWith("%%EOF")
            : saved == *bytes;
        if (!whole)
            Fail("the file saved is not the picture whole", detail);
        std::map<QString, QByteArray> expected = before;
        expected[QFileInfo(fileName).fileName()] = saved;
        if (after != expected)
            Fail("a save left other files in the folder", detail);
    } else {
        if (!warning)
            Fail("a save made to fail is reported as saved", detail);
        const QString start = QStringLiteral("« %1 » : le fichier n'a pas pu être enregistré (").arg(shown);
        if (!warning->startsWith(start) || !warning->endsWith(QStringLiteral(")."))
            || warning->size() <= start.size() + 2 || warning->contains(QStringLiteral("Unknown error")))
            Fail("the warning does not name the file and a reason", detail);
        // The reasons the system gives for the steps it refuses.
        const std::map<Failure, int> reasons { { Failure::FolderMissing, ENOENT },
            { Failure::NameTooLong, ENAMETOOLONG }, { Failure::DiscFull, EFBIG } };
        if (const auto reason = reasons.find(failure);
            reason != reasons.end() && !warning->contains(SystemReason(reason->second)))
            Fail("the warning does not give the system's reason",
                detail + QStringList { SystemReason(reason->second) });
        std::map<QString, QByteArray> expected = before;
        if (failure == Failure::NameTakenAtTheEnd) {
            // The folder that took the name stays, with what it holds.
            expected[QFileInfo(fileName).fileName()] = "/";
        }
        if (after != expected)
            Fail("a save that failed changed the folder: an old file lost or a temporary file left", detail);
    }
    QDir(base).removeRecursively();
    return 0;
}
