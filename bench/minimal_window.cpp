// The baseline of the start-up benchmark: a plain Qt window with nine buttons.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < 9; ++i) {
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window));
    }
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.show();
    return QApplication::exec();
}
