/*
 * Supplies the common frame and effect labels of the turn dialogs. beginFrame returns a grid with
 * the heading in row 0 and a titled box in row 1, the subclass adds its rows from row 2 on, and
 * endFrame puts the buttons underneath. The grid belongs to the dialog only once endFrame has
 * installed it, so the calls must come in that order.
 */
#include "turnflow/turndialog.h"

#include "model/creature.h"
#include "model/effect.h"
#include "widgets/dialogbuttonbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int PixelsPerCharacter = 7;
constexpr int MinimumRowWidth = 280;
constexpr int MaximumRowWidth = 520;
// Longer than this, the targets and the names take a line each.
constexpr int OneLineLength = 40;

} // namespace

TurnDialog::TurnDialog() = default;

QString TurnDialog::entryText(int &width, const EffectEntry &entry, const QString &targets) const
{
    const Effect *effect = entry.firstEffect();
    const QString names = entry.namesText();
    QString cause;
    // An origin that is also the sole target is left out, so the text does not repeat the name.
    // The comparison is with the whole target text: for "A, B" caused by A, "by A" is still shown.
    if (effect->origin() && effect->origin()->displayName() != targets)
        cause = tr("by %1").arg(effect->origin()->displayName().toHtmlEscaped());
    if (!effect->source().isEmpty()) {
        if (!cause.isEmpty())
            cause += QLatin1Char(' ');
        cause += tr("using %1").arg(effect->source().toHtmlEscaped());
    }

    // Estimated from the unescaped targets alone: 30 characters make 210 and are raised to 280, 50
    // make 350, and 100 make 700 and are cut to 520.
    width = qBound(MinimumRowWidth, PixelsPerCharacter * int(targets.size()), MaximumRowWidth);

    QString text = targets.toHtmlEscaped();
    // Lengths are taken before escaping, so entities do not count. Targets of 25 characters and
    // names of 15 stay on one line; one character more splits them.
    const bool twoLines = !targets.isEmpty() && targets.size() + names.size() > OneLineLength;
    text += twoLines ? QStringLiteral("<br>") : QStringLiteral(" ");
    text += QStringLiteral("<b>%1</b>").arg(names.toHtmlEscaped());
    if (!cause.isEmpty())
        text += QStringLiteral("<br> %1").arg(cause);
    return text;
}

QGridLayout *TurnDialog::beginFrame(int columns, const QString &heading, const QString &boxTitle,
                                    const QString &boxText)
{
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    grid->addWidget(label(heading), 0, 0, 1, columns);

    auto *box = new QGroupBox(boxTitle);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    QLabel *text = label(boxText);
    text->setWordWrap(true);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    boxLayout->addWidget(text);
    // The stretch takes up spare height, which keeps the text at the top of the box.
    boxLayout->addStretch(1);
    grid->addWidget(box, 1, 0, 1, columns);
    return grid;
}

DialogButtonBox *TurnDialog::endFrame(QGridLayout *grid, int columns, bool cancellable,
                                      const QString &title)
{
    // Leaving out Cancel removes only the button. Escape or closing the window can still reject
    // the dialog, so callers have to handle that result.
    const QDialogButtonBox::StandardButtons buttons =
        cancellable ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok;
    auto *buttonBox = new DialogButtonBox(buttons, Qt::Horizontal);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // rowCount is the first row after whatever the subclass added, so the buttons come last for
    // any number of entries.
    grid->addWidget(buttonBox, grid->rowCount(), 0, 1, columns);
    setLayout(grid);
    setWindowTitle(title);
    return buttonBox;
}

QLabel *TurnDialog::entryLabel(const EffectEntry &entry, const QString &targets)
{
    int width = 0;
    QLabel *description = label(entryText(width, entry, targets));
    description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    description->setWordWrap(true);
    description->setMinimumWidth(width);
    return description;
}

// The text is inserted as markup, which lets notes use bold type and paragraphs; plain names need
// escaping before they get here.
QString TurnDialog::note(const QString &text)
{
    return QStringLiteral("<font color=#333333>%1</font>").arg(text);
}
