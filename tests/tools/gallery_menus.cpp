// The gallery's sections for the application menu, the About and close dialogs and the drawn title bar.

#include "tests/tools/gallery.h"

#include "ui/aboutdialog.h"
#include "ui/appmenu.h"
#include "ui/titlebar.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// Room for the application menu with its Help sub-menu open. The menu takes its colours when it is built, as the
// window's does, so it is built again for every palette.
class MenuStage : public QWidget
{
public:
    MenuStage()
    {
        setFixedSize(560, 230);
        QTimer::singleShot(150, this, [this] { rebuild(); });
        connect(Theme::get(), &Theme::changed, this, [this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    }

    ~MenuStage() override { delete m_menu; }

private:
    void rebuild()
    {
        delete m_menu;
        auto *menu = new ui::AppMenu;
        m_menu = menu;
        menu->addItem(QStringLiteral("menu-settings"), QStringLiteral("Settings"));
        menu->addSeparator();
        menu->addItem(QStringLiteral("menu-update"), QStringLiteral("Check for Updates"));
        auto *help = new ui::AppMenu(QStringLiteral("Help"), menu);
        help->menuAction()->setIcon(ui::AppMenu::itemIcon(QStringLiteral("menu-help")));
        help->addAction(QStringLiteral("Guide"));
        help->addAction(QStringLiteral("FAQ"));
        help->addAction(QStringLiteral("Open Log Folder"));
        menu->addMenu(help);
        QAction *about = menu->addItem(QStringLiteral("menu-info"), QStringLiteral("About Dustvane"));
        menu->setTrailingText(about, QStringLiteral("1.0.0"));
        menu->addSeparator();
        menu->addItem(QStringLiteral("menu-power"), QStringLiteral("Quit Dustvane"));
        menu->popup(mapToGlobal(QPoint(0, 0)));
        // The menu opens the sub-menu itself, where it would under the pointer.
        menu->setActiveAction(help->menuAction());
        QTimer::singleShot(100, help, [help] { help->setActiveAction(help->actions().first()); });
    }

    QPointer<ui::AppMenu> m_menu;
};

QWidget *menus()
{
    return new MenuStage;
}

// A stand-in for the window's content, for a dialog to cover.
QWidget *dialogStage(int width, ui::Overlay *(*build)(QWidget *))
{
    auto *stage = new QWidget;
    stage->setFixedSize(width, 300);
    ui::Overlay *dialog = build(stage);
    QTimer::singleShot(0, dialog, [dialog] { dialog->open(); });
    return stage;
}

QWidget *dialogs()
{
    return gallery::row(
        {dialogStage(360, [](QWidget *stage) -> ui::Overlay * { return new ui::AboutDialog(stage); }),
         dialogStage(496, [](QWidget *stage) -> ui::Overlay * { return new ui::CloseDialog(stage); })},
        16);
}

// The top of a window: its surface in a hairline frame with square corners, as a frameless window has them.
class WindowTop : public QWidget
{
public:
    WindowTop() { connect(Theme::get(), &Theme::changed, this, qOverload<>(&QWidget::update)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Theme::get()->surface);
        p.setPen(Theme::get()->line);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QWidget *titleBar()
{
    auto *frame = new WindowTop;
    frame->setFixedWidth(640);
    QVBoxLayout *column = ui::vbox();
    frame->setLayout(column);
    auto *bar = new ui::TitleBar(frame);
    column->addWidget(bar);
    column->addSpacing(40);
    // The close button as it looks under the pointer.
    QTimer::singleShot(0, bar, [bar] {
        ui::CaptionButton *close = bar->button(ui::CaptionButton::Close);
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), close->mapToGlobal(QPointF(4, 4)));
        QCoreApplication::sendEvent(close, &enter);
    });
    return frame;
}

} // namespace

DV_GALLERY_SECTION(6, "Application menu", menus);
DV_GALLERY_SECTION(19, "About and close dialogs", dialogs);
DV_GALLERY_SECTION(20, "Title bar", titleBar);
