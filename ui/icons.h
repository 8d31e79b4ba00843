#pragma once

// The recoloured icon set, the application logo and the application icon.
//
// Every icon is a single-colour line drawing embedded as ":/icons/<name>.svg" whose strokes use "currentColor";
// painting substitutes the caller's colour, so one drawing serves every palette, state and tone. Renderers are cached
// per (name, colour) and the file bytes per name, both until the process exits. GUI thread only: nothing is locked.

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace icons {

// Renders icon `name` into `rect` in `color`. The colour's alpha scales the painter's opacity; the drawing itself
// always gets the opaque colour. A name without a file paints nothing.
void paint(QPainter *p, const QRectF &rect, const QString &name, const QColor &color);

// The icon as square pixmaps of `size` logical pixels at device pixel ratios 1, 1.5 and 2.
QIcon icon(const QString &name, const QColor &color, int size);

// The cached renderer for `name` in the opaque form of `color`, built on first use from the recoloured file.
// Owned by the cache and alive until exit; never null (a name without a file gives a renderer that draws nothing).
// Two colours that differ only in alpha share one renderer.
QSvgRenderer *renderer(const QString &name, const QColor &color);

// Renders the full application logo (":/logo.svg") into `rect`.
void paintLogo(QPainter *p, const QRectF &rect);

// The application icon at 16, 24, 32, 48, 64, 128 and 256 pixels; the three smallest use the simplified logo.
QIcon appIcon();

} // namespace icons
