#include "ui/confirmdialogs.h"

#include "core/appstate.h"
#include "core/categories.h"
#include "core/fmt.h"
#include "core/settings.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// The title and wrapped text at the top of a confirmation, in a content area of their own (the layout's parent
// widget); more may go under the text.
QVBoxLayout *textArea(QLabel *title, QLabel *text)
{
    auto *content = new QWidget;
    QVBoxLayout *column = vbox(6, QMargins(24, 24, 24, Theme::get()->macLook ? 16 : 20));
    content->setLayout(column);
    title->setObjectName(QStringLiteral("title"));
    title->setWordWrap(true);
    column->addWidget(title);
    text->setObjectName(QStringLiteral("text"));
    text->setWordWrap(true);
    column->addWidget(text);
    return column;
}

// Lays out the dialog's card: `content` (scrolling when the window is too short for it) over the button row, in a
// widget of its own when `rowWidget`. "Cancel" closes the dialog; the confirm button runs `accept` and then closes it.
void finishCard(Overlay *dialog, QWidget *content, const QString &confirmText, const char *kind, bool rowWidget,
                const std::function<void()> &accept)
{
    const bool mac = Theme::get()->macLook;
    dialog->panel->setFixedWidth(mac ? 420 : 460);
    QVBoxLayout *card = vbox();
    dialog->panel->setLayout(card);
    dialog->addScrollingContent(content);
    if (!mac)
        card->addWidget(new Divider);

    QHBoxLayout *row = hbox(8, QMargins(24, mac ? 0 : 16, 24, mac ? 20 : 16));
    auto *cancel = new Button(QCoreApplication::translate("Overlay", "Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *confirm = new Button(confirmText, kind);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    confirm->setDefault(true);
    if (mac) {
        row->addStretch();
        row->addWidget(cancel);
        row->addWidget(confirm);
    } else {
        row->addWidget(confirm, 1);
        row->addWidget(cancel, 1);
    }
    if (rowWidget) {
        auto *buttons = new QWidget;
        buttons->setObjectName(QStringLiteral("buttonRow"));
        buttons->setLayout(row);
        if (!mac) {
            buttons->setAutoFillBackground(false);
            buttons->setAttribute(Qt::WA_StyledBackground);
        }
        card->addWidget(buttons);
    } else {
        card->addLayout(row);
    }
    QObject::connect(cancel, &QPushButton::clicked, dialog, &Overlay::close);
    QObject::connect(confirm, &QPushButton::clicked, dialog, [dialog, accept] {
        accept();
        dialog->close();
    });
}

// Where the cleanup's files go, in words.
QString cleanText(bool toTrash, bool permanent)
{
    if (!toTrash)
        return QCoreApplication::translate("Overlay", "Permanent delete is on. These files can't be recovered.");
    if (permanent)
        return QCoreApplication::translate("Overlay",
                                           "Emptying the Trash can't be undone. Everything else goes to the Trash.");
    return QCoreApplication::translate("Overlay", "Everything will be moved to the Trash, so you can restore it later.");
}

// One selected category in the summary: its icon, name and size.
QHBoxLayout *categoryRow(const CategoryResult &result)
{
    QHBoxLayout *row = hbox(10, QMargins(12, 8, 12, 8));
    row->addWidget(new IconTile(result.def.icon, result.def.color, 24));
    row->addWidget(label(result.def.name), 1);
    row->addWidget(label(fmt::bytes(result.bytes), "strong"));
    return row;
}

} // namespace

ConfirmCleanDialog::ConfirmCleanDialog(AppState *state, QWidget *parent)
    : Overlay(parent)
{
    const QList<CategoryResult> selected = state->selectedResults();
    const bool toTrash = AppSettings::instance()->moveToTrash();
    const bool permanent = std::any_of(selected.cbegin(), selected.cend(), [](const CategoryResult &result) {
        return result.def.safety == Safety::Permanent;
    });
    QVBoxLayout *column = textArea(
        label(QCoreApplication::translate("Overlay", "Clean %1?").arg(fmt::bytes(state->selectedBytes())), "h2"),
        label(cleanText(toTrash, permanent), "sub"));
    if (!selected.isEmpty()) {
        column->addSpacing(8);
        auto *summary = new Card;
        summary->setObjectName(QStringLiteral("summary"));
        summary->fill = Theme::get()->surface;
        connect(Theme::get(), &Theme::changed, summary, [summary] {
            summary->fill = Theme::get()->surface;
            summary->update();
        });
        QVBoxLayout *rows = vbox();
        summary->setLayout(rows);
        for (int i = 0; i < selected.size(); ++i) {
            if (i > 0)
                rows->addWidget(new Divider);
            rows->addLayout(categoryRow(selected[i]));
        }
        column->addWidget(summary);
    }

    const bool deletes = !toTrash || permanent;
    finishCard(this, column->parentWidget(),
               deletes ? QCoreApplication::translate("Overlay", "Clean and delete")
                       : QCoreApplication::translate("Overlay", "Clean"),
               deletes ? "danger" : "primary", true, [this] { emit accepted(); });

    // Confirming must start the cleanup shown here and nothing else: once the selection, the results, the phase, the
    // Trash choice or the exclusions change, the summary is stale and the dialog goes without a word.
    connect(state, &AppState::selectionChanged, this, &Overlay::close);
    connect(state, &AppState::resultsChanged, this, &Overlay::close);
    connect(state, &AppState::phaseChanged, this, &Overlay::close);
    connect(AppSettings::instance(), &AppSettings::changed, this,
            [this, toTrash, exclusions = AppSettings::instance()->exclusions()] {
                AppSettings *settings = AppSettings::instance();
                if (settings->moveToTrash() != toTrash || settings->exclusions() != exclusions)
                    close();
            });
}

ConfirmDialog::ConfirmDialog(QWidget *parent, const QString &title, const QString &text, const QString &confirmText,
                             bool danger)
    : Overlay(parent)
{
    QWidget *content = textArea(plainLabel(title, "h2"), plainLabel(text, "sub"))->parentWidget();
    finishCard(this, content, confirmText, danger ? "danger" : "primary", false, [this] { emit accepted(); });
}

} // namespace ui
