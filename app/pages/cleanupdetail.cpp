// The Cleanup page's detail pane: the current category with its notes and its largest items, paged.

#include "app/pages/cleanuppage.h"

#include "app/pages/pagehelpers.h"

#include "core/appstate.h"
#include "core/fmt.h"
#include "core/platform.h"
#include "ui/accessible.h"
#include "ui/overlay.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// The count for a category with no entry in shownCount; showMoreItems stores the larger counts
// there.
constexpr int firstPage = 15; // item rows a category shows at first
// A category with 120 items shows 15 rows, then 65, then 115; the last click adds the 5 that
// remain.
constexpr int pageStep = 50;  // rows each "Show more" adds at most

// The category decides first, then the item's own flag, and the name last. An item flagged
// contentsOnly is thus a folder even when its name ends like a file's.
QString itemIcon(const QString &categoryId, const FoundItem &item)
{
    if (categoryId == QLatin1String("browser"))
        return QStringLiteral("globe");
    if (item.contentsOnly)
        return QStringLiteral("folder");
    // An extension of at most four characters (an empty one too) marks a file; "com.apple.Safari" is a folder.
    const qsizetype dot = item.name.lastIndexOf(QLatin1Char('.'));
    // "photo.jpeg" has 10 characters and its dot at 5, past 10 - 6 = 4, so it is a file;
    // "com.apple.Safari" has 16 and its last dot at 9, not past 10. Without a dot lastIndexOf
    // gives -1, which would pass the second test for a name of four characters or fewer, hence the
    // first test.
    if (dot >= 0 && dot > item.name.size() - 6)
        return QStringLiteral("file");
    return QStringLiteral("folder");
}

// The apps that own some of the items, each once, in the order first met.
QStringList runningOwners(const CategoryResult &r)
{
    QStringList owners;
    for (const FoundItem &item : r.items) {
        // Items without an owner are passed over. The comparison is exact, so three items with the
        // same owner add one name.
        if (!item.owner.isEmpty() && !owners.contains(item.owner))
            owners.append(item.owner);
    }
    return owners;
}

// Builds one line of the list: check box, icon, name over folder, age, size. check may be null,
// and the row then starts with the icon; otherwise adding it to the layout makes it a child of the
// row and it goes when the row goes. An item whose newestMs is zero or less gets an empty age
// instead of a date around 1970.
QWidget *itemRow(const QString &categoryId, const FoundItem &item, QCheckBox *check)
{
    auto *row = new QWidget;
    QHBoxLayout *line = hbox(12, QMargins(2, 8, 2, 8));
    row->setLayout(line);
    if (check)
        line->addWidget(check);

    QHBoxLayout *what = hbox(10);
    what->addWidget(new IconView(itemIcon(categoryId, item), Tone::Text3, 18));
    QVBoxLayout *texts = vbox(1);
    // The name and its folder get the room the date and the size leave; what must still be cut is cut in the
    // middle, so the start and the end (an extension, the last folder) stay.
    auto *name = new ElidedLabel(fmt::displayName(item.name));
    name->setElideMode(Qt::ElideMiddle);
    styleText(name, 0, 500);
    name->setToolTip(plainToolTip(fmt::displayPath(QDir::toNativeSeparators(item.path))));
    texts->addWidget(name);
    ElidedLabel *where = nullptr;
    // A running owner takes the place of the folder line, so the row keeps its two lines of text;
    // the full path can still be read in the name's tooltip.
    if (!item.owner.isEmpty()) {
        where = new ElidedLabel(
            QCoreApplication::translate("CleanupPage", "%1 is running").arg(fmt::displayName(item.owner)), "warn");
        styleText(where, 11);
    } else {
        where = new ElidedLabel(fmt::displayPath(fmt::shortPath(QFileInfo(item.path).path())), "mono");
        where->setElideMode(Qt::ElideMiddle);
        styleText(where, 10);
    }
    texts->addWidget(where);
    // The stretch gives the texts the spare width of the row, so they are also what shrinks when
    // the pane gets narrow.
    what->addLayout(texts, 1);
    line->addLayout(what, 1);

    // The date and the size take the width of their own text, no more: ages right-aligned against the sizes.
    QLabel *age = label(item.newestMs > 0 ? fmt::age(QDateTime::fromMSecsSinceEpoch(item.newestMs)) : QString(),
                        "micro");
    styleText(age, 12);
    age->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    age->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    line->addWidget(age);

    QLabel *size = label(fmt::bytes(item.bytes), "num");
    // Each row has a layout of its own, so nothing lines up the sizes between rows except this
    // common minimum and the right alignment.
    size->setMinimumWidth(56);
    size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    size->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    line->addWidget(size);
    return row;
}

} // namespace

// Clears the pane and builds it again from the result of currentId; no widget is carried over.
// What must outlast a rebuild lives elsewhere: the selection in state, the row counts in
// shownCount. The function returns early when there is no result or no items, so code that uses
// categoryCheck must expect null.
void CleanupPage::rebuildDetail()
{
    // Lives until the function returns, by whichever path, so it spans both the clearing and the
    // rebuilding.
    const FocusKeeper keep(detailLayout->parentWidget());
    clearLayout(detailLayout);
    // These point to check boxes of the pane just cleared, so they are dropped before any return
    // can leave them behind.
    itemChecks.clear();
    categoryCheck = nullptr;

    const CategoryResult *r = state->result(currentId);
    if (!r) {
        detailLayout->addWidget(label(QCoreApplication::translate("CleanupPage", "Nothing left to clean. Rescan any time."),
                                      "sub"));
        detailLayout->addStretch();
        return;
    }
    const CategoryDef &def = r->def;
    // A copy: the handlers connected below run after this call has ended and must not hold
    // references into the result.
    const QString id = def.id;
    // Zero bytes in a blocked category says that nothing could be read, not that nothing is there,
    // so a dash and the access text replace the figures. A blocked category with some bytes still
    // shows what was measured.
    const bool emptyAndBlocked = r->bytes == 0 && r->blocked;

    QHBoxLayout *head = hbox(16);
    head->addWidget(new IconTile(def.icon, def.color, 44), 0, Qt::AlignTop);
    QVBoxLayout *title = vbox(4);
    title->addWidget(new ElidedLabel(def.name, "h2"));
    QHBoxLayout *badges = hbox(8);
    badges->addWidget(new Pill(def.safety));
    badges->addStretch();
    title->addLayout(badges);
    head->addLayout(title, 1);
    QVBoxLayout *figures = vbox(0);
    QLabel *amount = label(emptyAndBlocked ? QStringLiteral("—") : fmt::bytes(r->bytes), "value");
    amount->setObjectName(QStringLiteral("detailAmount"));
    styleText(amount, 26);
    amount->setAlignment(Qt::AlignRight);
    figures->addWidget(amount);
    // The plural form takes an int. A count of 3,000,000,000 is held at 2,147,483,647 here; a
    // plain cast would turn it negative.
    const int files = int(std::min<qint64>(r->files, std::numeric_limits<int>::max()));
    QLabel *count = label(emptyAndBlocked ? needsAccessText()
                                          : QCoreApplication::translate("CleanupPage", "%Ln item(s)", nullptr, files),
                          "mono");
    count->setAlignment(Qt::AlignRight);
    figures->addWidget(count);
    head->addLayout(figures);
    detailLayout->addLayout(head);

    // A permanent category shows its description in the warning note below instead, so the text
    // appears once.
    if (def.safety != Safety::Permanent) {
        QLabel *description = label(def.description, "sub");
        description->setWordWrap(true);
        description->setToolTip(plainToolTip(def.location));
        // The left margin is the 44 px tile plus the 16 px spacing of the head, which puts the
        // text under the title.
        description->setContentsMargins(60, 6, 0, 0);
        detailLayout->addWidget(description);
    }
    detailLayout->addSpacing(18);
    if (def.safety == Safety::Permanent)
        detailLayout->addWidget(
            new Note(Note::Kind::Warning, QStringLiteral("alert"), def.description.toHtmlEscaped()));

    // The access notes stand without their buttons where the system has no such restart: it could do nothing
    // there. Full Disk Access exists only on macOS: elsewhere its notes are left out.
    if (Theme::get()->macLook) {
#ifdef Q_OS_MACOS
        // A category that was blocked gets the definite wording; one that merely declares the need
        // gets "may need", as the scan met no refusal.
        if (def.needsFullDiskAccess || r->blocked) {
            detailLayout->addSpacing(10);
            Note *note = new Note(
                Note::Kind::Accent, QStringLiteral("lock"),
                r->blocked ? QCoreApplication::translate("CleanupPage", "Some folders need Full Disk Access.")
                           : QCoreApplication::translate("CleanupPage", "Some folders may need Full Disk Access."));
            note->setObjectName(QStringLiteral("accessNote"));
            connect(note->addAction(QCoreApplication::translate("CleanupPage", "Open System Settings")),
                    &QPushButton::clicked, this, [] { platform::openFullDiskAccessSettings(); });
            detailLayout->addWidget(note);
        }
#endif
    } else if ((def.needsAdmin || r->blocked) && !platform::isElevated()) {
        // Reached only without the mac look and without elevation. needsAdmin wins over blocked in
        // the wording, since it concerns the whole category and not some of its folders.
        detailLayout->addSpacing(10);
        Note *note = new Note(Note::Kind::Accent, QStringLiteral("lock"),
                              def.needsAdmin
                                  ? QCoreApplication::translate("CleanupPage", "These files need administrator rights.")
                                  : QCoreApplication::translate("CleanupPage", "Some folders need administrator rights."));
        note->setObjectName(QStringLiteral("accessNote"));
        detailLayout->addWidget(note);
    }

    const QStringList owners = runningOwners(*r);
    if (!owners.isEmpty()) {
        detailLayout->addSpacing(10);
        const QString names = fmt::displayNames(owners).toHtmlEscaped();
        // The names are escaped because a note's text may carry markup. owners holds each app
        // once, so one app that owns several items still gets the singular sentence.
        Note *note = new Note(Note::Kind::Warning, QStringLiteral("alert"),
                              owners.size() == 1
                                  ? QCoreApplication::translate("CleanupPage", "%1 is open. Quit it to include its cache.")
                                        .arg(names)
                                  : QCoreApplication::translate("CleanupPage",
                                                                "%1 are open. Quit them to include their caches.")
                                        .arg(names));
        note->setObjectName(QStringLiteral("runningNote"));
        detailLayout->addWidget(note);
    }

    if (r->items.isEmpty()) {
        detailLayout->addStretch();
        return;
    }

    // The caption and the link never touch, also where a long translation leaves them little room.
    QHBoxLayout *itemsHead = hbox(12, QMargins(0, 22, 0, 8));
    itemsHead->addWidget(eyebrow(QCoreApplication::translate("CleanupPage", "Largest items")));
    itemsHead->addStretch();
    // Nothing here sorts the items: the caption and this link rely on the list arriving with the
    // largest first.
    const QString largest = r->items.first().path;
    if (!largest.isEmpty()) {
        auto *reveal = new Button(QCoreApplication::translate("CleanupPage", "Show in %1").arg(platform::fileManagerName()),
                                  "link", QStringLiteral("external"));
        connect(reveal, &QPushButton::clicked, this, [this, largest] {
            if (!platform::revealInFileManager(largest))
                showRevealFailure(this, QDir::toNativeSeparators(largest));
        });
        itemsHead->addWidget(reveal);
    }
    detailLayout->addLayout(itemsHead);
    detailLayout->addWidget(new Divider);

    const int total = int(r->items.size());
    // The stored count can exceed a list that has shrunk since: 65 stored with 20 items left shows
    // 20.
    const int shown = std::min(shownCount.value(id, firstPage), total);

    // A recycle bin category gets no check boxes at all, neither this one nor those of the rows,
    // and categoryCheck stays null.
    if (!def.recycleBin) {
        QHBoxLayout *allRow = hbox(0, QMargins(2, 10, 2, 10));
        categoryCheck = new QCheckBox(QCoreApplication::translate("CleanupPage", "Select all"));
        categoryCheck->setObjectName(QStringLiteral("categoryCheck"));
        categoryCheck->setTristate(true);
        // The cast needs selectionState to use Qt's own numbers: 0 unchecked, 1 partial, 2
        // checked.
        categoryCheck->setCheckState(Qt::CheckState(state->selectionState(id)));
        // clicked comes from the user and not from setCheckState, so updating the box in code does
        // not write back to state. The handler ignores the value Qt has cycled the box to and asks
        // state: none or some selected selects all, all selected clears all.
        connect(categoryCheck, &QCheckBox::clicked, this,
                [this, id] { state->setSelected(id, state->selectionState(id) != Qt::Checked); });
        allRow->addWidget(categoryCheck);
        detailLayout->addLayout(allRow);
        detailLayout->addWidget(new Divider);
    }

    for (int i = 0; i < shown; ++i) {
        const FoundItem &item = r->items.at(i);
        QCheckBox *check = nullptr;
        if (!def.recycleBin) {
            check = new QCheckBox;
            // Set before toggled is connected, because toggled also fires for changes made in code
            // and would send this first value back to state.
            check->setChecked(state->isItemSelected(id, item.path));
            // The box has no text of its own; without a name a screen reader could not tell the
            // rows apart.
            check->setAccessibleName(fmt::displayName(item.name));
            check->setAccessibleDescription(fmt::displayPath(QDir::toNativeSeparators(item.path)));
            const QString path = item.path;
            connect(check, &QCheckBox::toggled, this, [this, id, path](bool on) { state->setItemSelected(id, path, on); });
            itemChecks.append({check, path});
        }
        detailLayout->addWidget(itemRow(id, item, check));
        detailLayout->addWidget(new Divider);
    }

    const int rest = total - shown;
    if (rest > 0) {
        const int step = std::min(rest, pageStep);
        QHBoxLayout *more = hbox(12, QMargins(12, 9, 2, 0));
        more->addWidget(label(QCoreApplication::translate("CleanupPage", "and %Ln more item(s)", nullptr, rest), "sub"));
        more->addStretch();
        auto *button = new Button(QCoreApplication::translate("CleanupPage", "Show %1 more").arg(step), "link");
        button->setObjectName(QStringLiteral("showMore"));
        connect(button, &QPushButton::clicked, this, [this, id, shown, step] { showMoreItems(id, shown, step); });
        more->addWidget(button);
        detailLayout->addLayout(more);
    }
    detailLayout->addStretch();
}

// The new count must be stored before the rebuild, which reads it. When the "Show more" button
// calls, id refers to the copy inside that button's handler, and the rebuild clears the button
// away, so id is not used after it.
void CleanupPage::showMoreItems(const QString &id, int shown, int step)
{
    shownCount.insert(id, shown + step);
    // Read before the rebuild, as emptying the pane can shrink the scroll range and lose the
    // position.
    const int scrolled = detailScroll->verticalScrollBar()->value();
    rebuildDetail();
    // The rebuilt widgets are new to the focus chain, so the tab order has to be set again.
    orderTabsByLayout(this);
    // The new rows are laid out once the event loop runs again; the pane then goes back to where it was.
    QTimer::singleShot(0, Qt::PreciseTimer, this, [this, scrolled] { detailScroll->verticalScrollBar()->setValue(scrolled); });
}

} // namespace ui
