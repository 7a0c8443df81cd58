#include "failuredialog.h"

#include "mainwindow.h"
#include "qtstring.h"
#include "sentence.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace {

// The folder's name as its bytes, percent-encoded: a name that is not valid UTF-8 still leads
// to the folder, where a QString would replace the bytes it cannot read.
QUrl folderUrl(const std::filesystem::path &folder)
{
    if (folder.empty())
        return {};
    return QUrl::fromEncoded("file://" + QByteArray(folder.c_str()).toPercentEncoding("/"));
}

QLabel *textLabel(const std::string &text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The desktop's opener is looked for along PATH, and looks for what it runs in turn the same
// way. An entry that is no absolute folder, "." or an empty one, which a shell takes for ".",
// stands for the working folder, which is often the game folder: a program there named like
// the opener would run. Such entries go from the program's PATH before the desktop is asked.
void keepAbsoluteSearchPath()
{
    const QByteArray path = qgetenv("PATH");
    QByteArrayList kept;
    for (const QByteArray &entry : path.split(':'))
        if (entry.startsWith('/'))
            kept << entry;
    if (const QByteArray absolute = kept.join(':'); absolute != path)
        qputenv("PATH", absolute);
}

} // namespace

FailureDialog::FailureDialog(const description::FailureReport &report, const QString &title,
                             QWidget *parent)
    : QDialog(parent)
    , gameFolder_(folderUrl(report.gameFolder))
    , gameFolderPath_(QFile::decodeName(report.gameFolder.c_str()))
{
    setObjectName(QStringLiteral("failureReport"));
    setWindowTitle(title);
    setModal(true);

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(report.advice.alreadyDone ? QStyle::SP_MessageBoxInformation
                                                                 : QStyle::SP_MessageBoxCritical,
                                       nullptr, this)
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    QLabel *summary = textLabel(report.summary, this);
    summary->setObjectName(QStringLiteral("summary"));
    QLabel *details = textLabel(report.details, this);
    details->setObjectName(QStringLiteral("details"));
    // Smaller, but in the text's own colour: a grey this small on the dialog's grey is too
    // faint to read.
    QFont smaller = details->font();
    smaller.setPointSizeF(smaller.pointSizeF() * 0.85);
    details->setFont(smaller);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (!gameFolder_.isEmpty()) {
        QPushButton *open = buttons->addButton(
            qtString(description::translated(description::openGameFolderCaption)),
            QDialogButtonBox::ActionRole);
        open->setObjectName(QStringLiteral("openGameFolder"));
        open->setAutoDefault(false);
        connect(open, &QPushButton::clicked, this, &FailureDialog::openGameFolder);
    }

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(summary, 0, 1);
    layout->addWidget(details, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    summary->setMinimumWidth(summary->fontMetrics().averageCharWidth() * 55);
    // The size fixed now, before the dialog has a window of its own, goes to the window system
    // with the window; fixed once it is shown, it would be sent to a window already made, which
    // some platforms (offscreen among them) cannot take and warn about.
    layout->activate();
}

// Where no file manager is set up, the desktop has nothing to show the folder with; the player
// is told so, with the path to open by hand, rather than left with a button that did nothing.
void FailureDialog::openGameFolder()
{
    keepAbsoluteSearchPath();
    if (QDesktopServices::openUrl(gameFolder_))
        return;
    const std::string text =
        description::sentence("The game folder could not be shown: the desktop was asked to "
                              "open it in a file manager, and none answered. Open it by hand, "
                              "in a file manager or a terminal: %1$s",
                              {gameFolderPath_.toStdString()});
    auto *failed = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                   QString::fromStdString(text), QMessageBox::Ok, this);
    failed->setObjectName(QStringLiteral("openGameFolderFailed"));
    failed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    failed->setAttribute(Qt::WA_DeleteOnClose);
    failed->open();
}
