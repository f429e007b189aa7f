// The yardstick of the start-up benchmark: a bare Qt window of the title's size with one Japanese label in
// the game's own text font, and nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(300, 270);
    auto* label = new QLabel(QStringLiteral("新しいゲームを始める"), &window);
    QFont font(QStringLiteral("VL PGothic"));
    font.setPointSizeF(9.75);
    label->setFont(font);
    label->move(64, 136);
    window.show();
    return app.exec();
}
