// The limit of the program's start-up in Qt: a window of the same controls, texts, fonts and
// picture, made the plain Qt way and built from Qt alone. What it costs beyond the window
// with one label, any window of these controls costs.
// usage: controlswindow PICTURE.bmp

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace {

// The families are tried in order, so a later one serves only where the earlier are not installed.
// The size may be fractional: 7.5 points are 10 pixels at 96 dpi.
QFont face(const QStringList &families, double points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    return font;
}

// The parent owns the label, and place is in the parent's coordinates. The pointer is returned so
// that a caller can override the centred alignment or the font.
QLabel *label(const QString &text, const QRect &place, QWidget *parent)
{
    auto *made = new QLabel(text, parent);
    made->setWordWrap(true);
    made->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    made->setGeometry(place);
    // Without this the background role set next would not be painted, and the parent would show
    // through.
    made->setAutoFillBackground(true);
    made->setBackgroundRole(QPalette::Button);
    return made;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Set before any widget exists; a label given its own font below departs from it.
    QApplication::setFont(face({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 7.5));
    // Declared after the application, so it is destroyed first and takes its child widgets with
    // it.
    QWidget window;
    window.resize(365, 252);
    window.setBackgroundRole(QPalette::Dark);
    window.setAutoFillBackground(true);
    struct Button
    {
        const char *caption = nullptr;
        QRect place;
    };
    // Places are left, top, width, height. Captions carry their own line breaks, since a
    // QPushButton does not wrap text.
    const std::array<Button, 5> buttons{{
        {"Disable all sounds", {0, 24, 97, 41}},
        {"Enable only plimo\nsound", {0, 72, 97, 41}},
        {"Alert to desktop\nwhen plimo drops", {112, 24, 97, 41}},
        {"Restore all", {112, 72, 97, 41}},
        {"Exit", {280, 152, 57, 25}},
    }};
    for (const auto &button : buttons)
        (new QPushButton(QString::fromLatin1(button.caption), &window))->setGeometry(button.place);
    label(QStringLiteral("Firstly Disable all sounds, then enable plimo sounds to hear only the "
                         "sound of plimos, to restore all sounds click on restore. Remember this "
                         "is only testing one of the features. Plimo alert and more added soon. "
                         "author@example.org to contact me =)"),
          {0, 168, 209, 81}, &window)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label(QStringLiteral("Created By Plimo Maker"), {232, 128, 121, 17}, &window)
        ->setFont(face({QStringLiteral("Ondine"), QStringLiteral("Dancing Script")}, 9.75));
    auto *picture = new QLabel(&window);
    // With no argument the pixmap is null and the label stays blank, but the window still opens.
    picture->setPixmap(QPixmap(QCoreApplication::arguments().value(1)));
    picture->setGeometry(240, 0, 111, 126);
    auto *frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    frame->setGeometry(216, 200, 145, 49);
    // Placed within the frame, past its 2-pixel border: left 216 + 2 = 218 in the window.
    label(QStringLiteral("-Credits- Beta Tester One ( mad respect) for beta testing"),
          {2, 2, 137, 45}, frame);
    window.show();
    return QApplication::exec();
}
