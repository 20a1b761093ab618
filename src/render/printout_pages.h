#pragma once
// Putting a printout on paper: landscape, fitted to the page inside its
// margins with its proportions kept, centred, one page a copy. The
// printout is drawn with the device's own painter, so text stays text
// (selectable in a PDF) and lines stay sharp at any resolution.
#include <QByteArray>
#include <QPageSize>
#include <QPagedPaintDevice>

#include "core/util/result.h"
#include "render/view_printouts.h"

namespace brindale::render {

// Sets the page to landscape with the margins, then paints `copies` pages.
// Fails when the device cannot be painted on (a printer that went away).
Status PaintOnPages(QPagedPaintDevice& device, const Printout& printout, int copies = 1);

struct PdfPages {
  int resolution = 300;  // dots per inch
  int copies = 1;
  QPageSize pageSize = DefaultPageSize();

  // Letter where the locale measures in inches, else A4, as printers are set.
  static QPageSize DefaultPageSize();
};

// Writes a printed document or picture to the file the user named (a PDF,
// the wallpaper), letting the system judge links on the way; a name inside
// `usersFolder` (the install's users/, when the name comes from outside) is
// refused.
Status WritePrintedFile(const QString& path, const QByteArray& bytes, const QString& usersFolder = {});

// The printout as a PDF document in memory.
Result<QByteArray> PrintoutToPdf(const Printout& printout, const PdfPages& pages = {});

}  // namespace brindale::render
