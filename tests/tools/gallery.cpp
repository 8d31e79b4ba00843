/*
 * Collects section builders registered before main() starts, stacks their widgets on one page, and
 * either shows that page in a scroll area or renders it to a picture file. addSection() only
 * stores entries; the builders run when main() creates the Page, after the application,
 * translations and theme are set up. For a picture the page is shot once per requested palette and
 * the shots are joined side by side.
 */
#include "tests/tools/gallery.h"

#include "support/testenv.h"

#include "core/settings.h"
#include "ui/accessible.h"
#include "ui/i18n.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace gallery {

namespace {

struct Section
{
    int order;
    QString title;
    Builder build;
};

// Sections register during static initialisation, whose order across source files is not fixed, so
// the list is created on first use.
QList<Section> &sections()
{
    static QList<Section> list;
    return list;
}

// The gallery's page: the window backdrop behind a column of titled sections.
class Page : public QWidget
{
public:
    Page()
    {
        connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update));
        QVBoxLayout *column = ui::vbox(10, QMargins(28, 24, 28, 28));
        setLayout(column);
        // Sorts the shared list in place; equal order and title keep registration order. For
        // example (20, "Buttons"), (10, "Text"), (10, "Cards") come out as Cards, Text, Buttons.
        std::stable_sort(sections().begin(), sections().end(), [](const Section &a, const Section &b) {
            return a.order != b.order ? a.order < b.order : a.title < b.title;
        });
        for (const Section &s : sections()) {
            column->addWidget(ui::eyebrow(s.title));
            column->addWidget(s.build());
            column->addSpacing(8);
        }
        column->addStretch();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        Theme::get()->paintBackdrop(&p, rect());
    }
};

void setDark(bool dark)
{
    AppSettings::instance()->setThemeMode(dark ? AppSettings::ThemeMode::Dark : AppSettings::ThemeMode::Light);
}

// Lets animations (the overlay's slide, the select's fade) run to their end.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Processes events rather than sleeping, since animations advance through timer events.
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

QImage shoot(QWidget *page, bool dark)
{
    setDark(dark);
    settle(300);
    // Sized in device pixels: a page of 920 by 1000 at ratio 2 gives 1840 by 2000. Setting the
    // ratio on the image lets painting go on in page coordinates.
    QImage image(page->size() * page->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(page->devicePixelRatioF());
    image.fill(Qt::transparent);
    // Finishes with its own painter before p is opened, as an image takes one active painter at a
    // time.
    page->render(&image);
    // Top-level popups that sections opened are drawn where they lie over the page.
    QPainter p(&image);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != page && w->isVisible() && w->windowType() == Qt::Popup)
            w->render(&p, page->mapFromGlobal(w->pos()));
    }
    return image;
}

} // namespace

bool addSection(int order, const QString &title, Builder build)
{
    sections().append({order, title, build});
    return true;
}

QWidget *row(std::initializer_list<QWidget *> widgets, int spacing)
{
    auto *holder = new QWidget;
    QHBoxLayout *layout = ui::hbox(spacing);
    holder->setLayout(layout);
    for (QWidget *w : widgets)
        layout->addWidget(w, 0, Qt::AlignVCenter);
    layout->addStretch();
    return holder;
}

} // namespace gallery

int main(int argc, char *argv[])
{
    // The gallery switches the palette through the settings store: keep it away from the user's real one.
    testenv::enterSandbox();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dustvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Dustvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption shot(QStringLiteral("shot"), QStringLiteral("Save a picture of the gallery."),
                                  QStringLiteral("file"));
    const QCommandLineOption palette(QStringLiteral("palette"),
                                     QStringLiteral("light or dark only (default: both, side by side)."),
                                     QStringLiteral("name"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Page width (default 920)."),
                                   QStringLiteral("px"), QStringLiteral("920"));
    parser.addOptions({shot, palette, width});
    // Exits here for --help or an unknown option.
    parser.process(app);

    i18n::install(&app);
    Theme::get()->install(&app);
    ui::installAccessibility();
    gallery::setDark(parser.value(palette) == QLatin1String("dark"));

    auto *page = new gallery::Page;
    page->setFixedWidth(parser.value(width).toInt());

    if (!parser.isSet(shot)) {
        QScrollArea area;
        // The scroll area takes ownership of the page; the picture path has no such owner and
        // deletes the page itself.
        area.setWidget(page);
        area.setWidgetResizable(true);
        area.resize(page->width() + 20, 900);
        area.show();
        return app.exec();
    }

    // show() is still needed to polish the widgets and activate their layouts, but no window
    // appears.
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    // Wrapping texts need the height for the page's width, which adjustSize() does not ask for.
    page->resize(page->width(), std::max(page->sizeHint().height(), page->layout()->totalHeightForWidth(page->width())));
    gallery::settle(300);
    QList<QImage> shots;
    // An absent or unknown palette passes both tests, and "light" or "dark" passes one, so shots
    // is never empty and first() is valid.
    if (parser.value(palette) != QLatin1String("dark"))
        shots.append(gallery::shoot(page, false));
    if (parser.value(palette) != QLatin1String("light"))
        shots.append(gallery::shoot(page, true));
    const qreal dpr = shots.first().devicePixelRatio();
    QImage out(QSize(shots.first().width() * shots.size(), shots.first().height()), QImage::Format_ARGB32);
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    // Image widths are in device pixels, painter positions in logical ones: two shots 1840 wide at
    // ratio 2 fill a picture 3680 wide, the second drawn at 1840 / 2 = 920.
    for (int i = 0; i < shots.size(); ++i)
        p.drawImage(QPointF(i * shots.first().width() / dpr, 0), shots[i]);
    p.end();
    const bool saved = out.save(parser.value(shot));
    delete page;
    return saved ? 0 : 1;
}
