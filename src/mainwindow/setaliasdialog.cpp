/*
 * Builds the alias dialog from the creatures' present aliases and turns what the user did into a
 * mode and a text. Ok and Remove Alias both accept the dialog, and m_mode tells them apart:
 * doRemoveClicked sets it, and otherwise aliasResult derives it from the box. The first call of
 * aliasResult fixes the mode, so it belongs after the dialog has closed.
 */
#include "mainwindow/setaliasdialog.h"

#include "model/creature.h"
#include "widgets/dialogbuttonbox.h"
#include "widgets/oneline.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SetAliasDialog::SetAliasDialog(const QList<Creature *> &creatures)
{
    auto *layout = new QVBoxLayout;
    m_aliasEdit = new QLineEdit;
    keepOneLine(m_aliasEdit);
    m_aliasEdit->setMinimumWidth(240);
    m_aliasEdit->setPlaceholderText(tr("Enter an Alias"));
    m_aliasEdit->setToolTip(tr("Enter an alias"));

    bool someAlias = false;
    bool someUnused = false;
    QStringList names;
    for (const Creature *creature : creatures) {
        if (!creature->alias().isEmpty()) {
            someAlias = true;
            // One alias out of use is enough to start with the box unticked; without any alias it
            // starts ticked.
            someUnused = someUnused || !creature->useAlias();
        }
        // The heading is rich text, so a name with an angle bracket could be read as markup if it
        // were not escaped.
        names << creature->displayName().toHtmlEscaped();
    }
    if (creatures.size() == 1) {
        const Creature *creature = creatures.first();
        m_aliasEdit->setText(creature->alias().isEmpty() ? creature->displayName()
                                                         : creature->alias());
    }
    m_aliasEdit->selectAll();

    m_enableBox = new QCheckBox(tr("Enable alias"));
    m_enableBox->setChecked(!someUnused);
    auto *heading = new QLabel(tr("<b>Set Alias</b> for %1:").arg(names.join(QStringLiteral(", "))));
    heading->setTextFormat(Qt::RichText);
    heading->setWordWrap(true);

    auto *buttons = new DialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                        Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetAliasDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetAliasDialog::reject);
    // A button with ResetRole triggers neither accepted nor rejected, so it needs its own
    // connection.
    QPushButton *remove = buttons->addButton(tr("Remove Alias"), QDialogButtonBox::ResetRole);
    remove->setEnabled(someAlias);
    connect(remove, &QPushButton::clicked, this, &SetAliasDialog::doRemoveClicked);

    layout->addWidget(heading);
    layout->addWidget(m_aliasEdit);
    layout->addWidget(m_enableBox);
    layout->addWidget(buttons);
    setLayout(layout);
    setWindowTitle(tr("Set Alias"));
}

void SetAliasDialog::doRemoveClicked()
{
    m_mode = Mode::Remove;
    accept();
}

SetAliasDialog::Mode SetAliasDialog::aliasResult(QString &alias)
{
    alias = m_aliasEdit->text();
    if (m_mode == Mode::Undecided)
        m_mode = m_enableBox->isChecked() ? Mode::SetAndUse : Mode::SetUnused;
    return m_mode;
}
