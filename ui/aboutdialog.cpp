/*
 * Builds two cards on the panel inherited from Overlay and opens addresses on the product's web
 * host. Each constructor lays out its whole card once and wires its buttons; afterwards only the
 * hint under the check box changes, following the box. The website button goes through
 * openWebPage(), which builds the address with webPage() and falls back to a message when the
 * browser can't be started. The answer buttons share one lambda that reports through chosen()
 * first and closes second.
 */
#include "ui/aboutdialog.h"

#include "ui/icons.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>

namespace ui {

namespace {

// Hands back the label it was given, so that it can wrap a label() call in place.
QLabel *centred(QLabel *label)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

// Two buttons sharing a row, as wide as each other where the row has room, never narrower than their texts.
void addButtonPair(QHBoxLayout *row, Button *first, Button *second)
{
    // The Minimum policy makes the size hint the lower limit, and the equal stretch shares out the
    // rest: with 276 px for both and neither text needing more than 138, each gets 138.
    for (Button *b : {first, second}) {
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        row->addWidget(b, 1);
    }
}

} // namespace

// `path` must start with a slash, since a URL with a host is invalid otherwise. It is taken as
// plain text: a question mark in it becomes part of the path, not the start of a query.
QUrl webPage(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral(DUSTVANE_WEB_HOST));
    url.setPath(path);
    return url;
}

void openWebPage(const QWidget *widget, const QString &path)
{
    // A true result only means that the address was handed over, not that the page loaded. On
    // failure the message carries the address itself, so the user can still get there by hand.
    const QUrl url = webPage(path);
    if (!QDesktopServices::openUrl(url))
        showOpenFailure(widget, url.toDisplayString());
}

AboutDialog::AboutDialog(QWidget *parent)
    : Overlay(parent)
{
    // 340 px, or as wide as a long translation of the two buttons needs.
    panel->setMinimumWidth(340);
    QVBoxLayout *column = vbox(4, QMargins(28, 28, 28, 22));
    panel->setLayout(column);

    auto *logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    // The size is in logical pixels: at a device pixel ratio of 2 the pixmap holds 144 x 144 real
    // ones. The ratio is read once, here.
    logo->setPixmap(icons::appIcon().pixmap(QSize(72, 72), panel->devicePixelRatioF()));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(centred(label(QStringLiteral("Dustvane"), "h2")));
    // The number is filled in after the translation, so a language can put it anywhere in the
    // sentence.
    const QString versionText =
        QCoreApplication::translate("Overlay", "Version %1").arg(QStringLiteral(DUSTVANE_VERSION));
    QLabel *version = centred(label(versionText, "sub"));
    version->setObjectName(QStringLiteral("version"));
    column->addWidget(version);
    column->addSpacing(26);

    QHBoxLayout *row = hbox(8);
    auto *website = new Button(QCoreApplication::translate("MenuBar", "Dustvane Website"), nullptr,
                               QStringLiteral("external"));
    website->setObjectName(QStringLiteral("websiteButton"));
    auto *close = new Button(QCoreApplication::translate("Overlay", "Close"), "primary");
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    addButtonPair(row, website, close);
    column->addLayout(row);

    connect(website, &QPushButton::clicked, this,
            [this] { openWebPage(this, QStringLiteral("/dustvane/")); });
    connect(close, &QPushButton::clicked, this, &Overlay::close);
}

CloseDialog::CloseDialog(QWidget *parent)
    : Overlay(parent)
{
    panel->setFixedWidth(460);
    QVBoxLayout *card = vbox();
    panel->setLayout(card);

    // The question, the check box and its hint form one widget handed over as scrolling content,
    // while the buttons go on the card itself and do not scroll with it.
    auto *content = new QWidget;
    QVBoxLayout *column = vbox(6, QMargins(24, 24, 24, 20));
    content->setLayout(column);
    QLabel *title = label(QCoreApplication::translate("Overlay", "Keep Dustvane running?"), "h2");
    title->setWordWrap(true);
    column->addWidget(title);
    QLabel *text = label(QCoreApplication::translate("Overlay",
                                                     "Dustvane can stay in the system tray when you close the window, "
                                                     "so scheduled scans and low space alerts keep working. You can "
                                                     "open it again from the tray icon."),
                         "sub");
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(10);
    auto *remember = new QCheckBox(QCoreApplication::translate("Overlay", "Remember my choice"));
    remember->setObjectName(QStringLiteral("rememberBox"));
    remember->setChecked(true);
    column->addWidget(remember);
    QLabel *hint = label(QCoreApplication::translate("Overlay", "You can change this in Settings."), "micro");
    hint->setObjectName(QStringLiteral("rememberHint"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    // The box was ticked before this connection, and the hint starts out visible, so the two agree
    // without a first signal.
    connect(remember, &QCheckBox::toggled, hint, &QWidget::setVisible);
    addScrollingContent(content);

    card->addWidget(new Divider);
    QHBoxLayout *row = hbox(8, QMargins(24, 16, 24, 16));
    auto *keep = new Button(QCoreApplication::translate("Overlay", "Keep in tray"), "primary");
    keep->setObjectName(QStringLiteral("keepButton"));
    keep->setDefault(true);
    auto *quit = new Button(QCoreApplication::translate("Overlay", "Quit"));
    quit->setObjectName(QStringLiteral("quitButton"));
    addButtonPair(row, keep, quit);
    card->addLayout(row);

    // Both buttons get their own copy of this lambda. The box is read at the click, so the last
    // state the user left it in counts.
    const auto answer = [this, remember](bool keepInTray) {
        // A receiver may take the window down with the dialog in it.
        const QPointer<CloseDialog> self(this);
        emit chosen(keepInTray, remember->isChecked());
        if (self)
            close();
    };
    connect(keep, &QPushButton::clicked, this, [answer] { answer(true); });
    connect(quit, &QPushButton::clicked, this, [answer] { answer(false); });
}

} // namespace ui
