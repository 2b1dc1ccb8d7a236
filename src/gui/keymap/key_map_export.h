#pragma once

class QPrinter;
class QString;
class QWidget;

namespace velmorax {

class KeyboardView;

// Writes the key map's picture with its legend as a PNG file. False when it cannot be written.
bool savePicturePng(const KeyboardView& view, const QString& path);

// Paints the picture across the width of a printer's page, or into its PDF file.
void printPicture(const KeyboardView& view, QPrinter& printer);

// Shows the print dialog and prints the picture, or saves it as a PDF when the player picks
// that. False when the dialog was cancelled.
bool printPicture(const KeyboardView& view, QWidget* parent);

} // namespace velmorax
