#pragma once
// Printing and the desktop wallpaper on Qt and the Linux desktops.
#include <QString>

#include "platform/platform.h"

class QPrinter;

namespace pimbly::ui {

// Prints the job on `printer`, measuring from the paper's edge; throws when the printer
// cannot take the page.
void PaintPage(QPrinter& printer, const PrintJob& job);

// The height of the printer's paper in inches, for the orientation it is set to.
double PageBottom(const QPrinter& printer);

// Makes the file the wallpaper through the first desktop service that takes it: the desktop
// portal, then GNOME's settings, Xfce's settings, Plasma's shell. False when none did.
bool SetDesktopWallpaper(const QString& path);

}  // namespace pimbly::ui
