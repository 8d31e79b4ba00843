#pragma once

// The widget gallery: a tool that shows every widget of the interface kit in the current look, in the light and the
// dark palette, on screen or as a picture ("gallery --shot out.png"; run it again with DUSTVANE_LOOK=win for the win
// look). Not shipped, not a test.
//
// A section is one function that builds its widgets; any gallery_*.cpp file in this folder adds its own with
// DV_GALLERY_SECTION(order, "Title", function). Sections are shown by ascending order, then title.

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace gallery {

using Builder = QWidget *(*)();

// Registers a section; used through DV_GALLERY_SECTION at static-initialisation time.
bool addSection(int order, const QString &title, Builder build);

// A titled row of widgets, left-aligned, for sections that only line up a few widgets.
QWidget *row(std::initializer_list<QWidget *> widgets, int spacing = 12);

} // namespace gallery

#define DV_GALLERY_CONCAT2(a, b) a##b
#define DV_GALLERY_CONCAT(a, b) DV_GALLERY_CONCAT2(a, b)
#define DV_GALLERY_SECTION(order, title, build)                                                                      \
    static const bool DV_GALLERY_CONCAT(dvGallerySection, __LINE__) =                                                \
        gallery::addSection(order, QStringLiteral(title), build)
