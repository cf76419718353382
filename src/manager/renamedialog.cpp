/*
 * Builds a small modal form that asks for a monster name no other template has. The constructor
 * fills the field with the clashing name, and each edit by the user runs onNameChanged, which
 * looks the name up in Globals::monsters and switches OK. Callers construct the dialog and call
 * askName, which runs it and returns the result.
 */
#include "manager/renamedialog.h"

#include "core/globals.h"
#include "core/textutil.h"
#include "model/monsters.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/oneline.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int IconSize = 64;
constexpr int WrapColumns = 56;

} // namespace

RenameDialog::RenameDialog(const QString &ownName, const QString &name)
    : QDialog(Globals::activeWindow), m_ownName(ownName)
{
    setWindowTitle(tr("Duplicate Monster Name"));
    auto *grid = new QGridLayout(this);

    auto *icon = new QLabel;
    icon->setFixedSize(IconSize, IconSize);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/skmh-alert.png")));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(icon, 0, 0);

    // The message is rich text, so a name such as "<Orc>" must be escaped or it would be read as a
    // tag.
    QLabel *message = label(wrapHtml(tr("You already have a monster called <b>%1</b>. Please enter "
                                        "a new name for the Monster.")
                                         .arg(name.toHtmlEscaped()),
                                     WrapColumns));
    grid->addWidget(message, 0, 1, 2, 1);

    m_nameEdit = new QLineEdit(name);
    keepOneLine(m_nameEdit);
    m_nameEdit->selectAll();
    grid->addWidget(new QLabel(tr("Name:")), 2, 0);
    grid->addWidget(m_nameEdit, 2, 1);

    m_buttonBox = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                      Qt::Horizontal);
    QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok);
    // The name filled in is the one that clashes, so OK waits for an edit.
    ok->setEnabled(false);
    ok->setDefault(false);
    grid->addWidget(m_buttonBox, 3, 0, 1, 2);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_nameEdit, &QLineEdit::textEdited, this, &RenameDialog::onNameChanged);
}

// Typing " Orc 2 " returns "Orc 2", the same trimmed form that onNameChanged looked up.
QString RenameDialog::askName()
{
    return exec() == Accepted ? m_nameEdit->text().trimmed() : QString();
}

// An empty name is taken by no template, so OK goes on; accepting it counts as cancelling.
void RenameDialog::onNameChanged(const QString &text)
{
    const QString trimmed = text.trimmed();
    // With the own name "Orc", typing "Orc" is accepted although the lookup finds that template.
    const bool free = (!m_ownName.isEmpty() && trimmed == m_ownName)
        || !(Globals::monsters && Globals::monsters->findByName(trimmed));
    QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(free);
    ok->setDefault(free);
}
