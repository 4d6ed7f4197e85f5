// The floor of the start and memory figures: a bare Qt program that shows an 800 x 480 window, saves it as PNG and
// ends. It links Qt alone, so that none of the phone's libraries counts towards the floor.
//
// settingui-bare-window FILE.png
#include <QApplication>
#include <QWidget>

namespace {

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 480;

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QWidget window;
    window.resize(SCREEN_WIDTH, SCREEN_HEIGHT);
    window.show();
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
