/*
 * Paints the keyboard view's picture through KeyboardView::paintPicture, either into a fixed-size
 * PNG image or across a printer page.
 */
#include "gui/keymap/key_map_export.h"

#include "gui/keymap/keyboard_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace velmorax {

namespace {

// Wide enough to read every label when printed or zoomed.
constexpr int kPictureWidth = 1800;
// Together with the width, this fixes the aspect ratio of 1800 to 520, which printing keeps as
// well.
constexpr int kPictureHeight = 520;

} // namespace

bool savePicturePng(const KeyboardView& view, const QString& path) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view.paintPicture(painter, image.rect());
    }
    return image.save(path, "PNG");
}

void printPicture(const KeyboardView& view, QPrinter& printer) {
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // The height follows the page width at the picture's ratio: a page 9000 wide gets 9000 * 520 /
    // 1800 = 2600.
    view.paintPicture(painter,
                      QRect(0, 0, page.width(), page.width() * kPictureHeight / kPictureWidth));
}

bool printPicture(const KeyboardView& view, QWidget* parent) {
    // High resolution and landscape are set before the dialog, so the dialog opens with them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(
        QCoreApplication::translate("velmorax::KeyMapWindow", "Tastaturbelegung drucken"));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    printPicture(view, printer);
    return true;
}

} // namespace velmorax
