// The anchor of the processor while the credits scroll: the best plain Qt painter of them.
// A window of the program's size with a sunken frame where the program has its credits; the
// text is laid out once into a pixmap, and a 10 ms timer moves it by ten twips a tick and has
// the frame's inside painted from the pixmap whenever the text stands on another pixel.
// usage: pixmapscroller [idle]
//   idle  the same window with the timer ticking and nothing moving: the floor of any scroller

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

constexpr float frameHeight = 735.0f; // twips, the frame's outer height
constexpr float textHeight = 1815.0f; // twips
constexpr float twipsPerPixel = 15.0f;

class PaintedCredits : public QWidget
{
public:
    explicit PaintedCredits(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void tick()
    {
        top_ = top_ > -textHeight ? top_ - 10.0f : frameHeight;
        const int pixel = int(std::lround(top_ / twipsPerPixel));
        if (pixel != pixel_) {
            pixel_ = pixel;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (text_.isNull()) {
            text_ = QPixmap(QSize(137, 121) * devicePixelRatioF());
            text_.setDevicePixelRatio(devicePixelRatioF());
            text_.fill(palette().color(QPalette::Button));
            QPainter painter(&text_);
            painter.drawText(QRect(0, 0, 137, 121), Qt::AlignHCenter | Qt::TextWordWrap,
                             QStringLiteral("-Credits- A Tester ( mad respect) for beta "
                                            "testing A Forum and A Supporter for the support "
                                            "and to Another Tester (beta testing) ... don't "
                                            "forget many more functions to be added soon =)"));
        }
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.drawPixmap(0, pixel_, text_);
    }

private:
    QPixmap text_;
    float top_ = frameHeight;
    int pixel_ = int(std::lround(frameHeight / twipsPerPixel));
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool idle = QCoreApplication::arguments().value(1) == u"idle";
    QWidget window;
    window.resize(365, 252);
    auto *frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    frame->setGeometry(216, 200, 145, 49);
    auto *credits = new PaintedCredits(frame);
    credits->setGeometry(2, 2, 141, 45);
    QTimer ticking;
    ticking.setTimerType(Qt::PreciseTimer);
    if (!idle)
        QObject::connect(&ticking, &QTimer::timeout, credits, &PaintedCredits::tick);
    ticking.start(10);
    window.show();
    return QApplication::exec();
}
