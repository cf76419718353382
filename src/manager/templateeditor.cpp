#include "manager/templateeditor.h"

#include "core/globals.h"
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "creaturesection/creaturesection.h"
#include "manager/renamedialog.h"
#include "manager/encounterlistmodel.h"
#include "manager/templatelistmodel.h"
#include "model/creature.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "records/creaturedata.h"
#include "widgets/filechooser.h"
#include "widgets/messagedialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <memory>
#include <utility>

namespace {

// The template name that the text gives a monster.
QString nameInText(const QString &text)
{
    CreatureData data;
    loadCreatureText(true, text, data, QString(), QString(), true);
    return data.group;
}

bool isWordAt(const QString &text, qsizetype at, qsizetype length)
{
    return (at == 0 || !text.at(at - 1).isLetterOrNumber())
        && (at + length >= text.size() || !text.at(at + length).isLetterOrNumber());
}

// The text with the monster's name changed where the reader takes the name from, and nowhere
// else ("Orc" in "Sorcerer" or in a power's name stays): each whole-word occurrence of the old
// name, as it stands or as XML writes it, is tried in turn until the text reads back with the
// new name. A name that a stat block's title cannot carry ("Orc (2)") goes into the program's
// own section as well. Empty when neither works.
QString textWithNewName(const QString &text, const QString &oldName, const QString &newName)
{
    QList<std::pair<QString, QString>> forms{{oldName, newName}};
    if (oldName.toHtmlEscaped() != oldName || newName.toHtmlEscaped() != newName)
        forms.append({oldName.toHtmlEscaped(), newName.toHtmlEscaped()});
    QString firstRenamed;
    for (const auto &[from, to] : std::as_const(forms)) {
        for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + 1)) {
            if (!isWordAt(text, at, from.size()))
                continue;
            const QString renamed = QString(text).replace(at, from.size(), to);
            if (nameInText(renamed) == newName)
                return renamed;
            if (firstRenamed.isNull())
                firstRenamed = renamed;
        }
    }
    const QString base = firstRenamed.isNull() ? text : firstRenamed;
    CreatureData data;
    loadCreatureText(true, base, data, QString(), QString(), true);
    data.group = newName;
    const QString withSection = embedKeyValueSection(base, creatureKeyValueSection(data), false);
    return nameInText(withSection) == newName ? withSection : QString();
}

} // namespace

TemplateEditor::TemplateEditor(TemplateListModel *model, EncounterListModel *encounters,
                               FileChooser *chooser)
    : m_model(model), m_encounters(encounters), m_chooser(chooser), m_statBlockEdit(new QPlainTextEdit)
{
    m_statBlockEdit->setEnabled(false);
    m_statBlockEdit->setToolTip(tr("Copy the text of a Stat Block from the D&D Compendium, PDF, "
                                   "etc. and paste here"));
    connect(m_statBlockEdit, &QPlainTextEdit::textChanged, this,
            &TemplateEditor::onTemplateStatsChanged);
    connect(&m_display, &CreatureDisplay::doPortraitClicked, this,
            &TemplateEditor::onTemplatePortraitClicked);
    connect(model, &TemplateListModel::doSelectionChanged, this,
            &TemplateEditor::onTemplateSelectionChanged);
}

// The text box belongs to the window's layout once placed.
TemplateEditor::~TemplateEditor()
{
    if (!m_statBlockEdit->parent())
        delete m_statBlockEdit;
}

void TemplateEditor::putText(const QString &text)
{
    const QSignalBlocker quiet(m_statBlockEdit);
    m_statBlockEdit->setPlainText(text);
}

// Shown at once: a rebuild per choice is cheap, unlike one per key typed, which waits for the
// panel's refresh tick.
void TemplateEditor::showTemplate(Creature *monsterTemplate)
{
    m_display.setCreature(monsterTemplate);
    m_display.onRefreshTimer();
}

void TemplateEditor::onTemplateSelectionChanged()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    Creature *selected = m_model->selectedTemplate();
    showTemplate(selected);
    putText(selected ? selected->text() : QString());
    m_statBlockEdit->setEnabled(selected != nullptr);
    emit doTemplatesChanged();
}

void TemplateEditor::onTemplateListChanged()
{
    m_model->resetList();
    onTemplateSelectionChanged();
}

void TemplateEditor::onNewTemplate()
{
    if (!Globals::monsters)
        return;
    auto monsterTemplate = std::make_unique<Creature>();
    monsterTemplate->initNewMonster(Globals::monsters->newMonsterName());
    addNewTemplate(std::move(monsterTemplate));
}

// An unusable text is named by the reader, not by the user: it is taken as it is, red in the
// list, and asks for no other name.
void TemplateEditor::onNewAndPasteTemplate()
{
    QString text = QGuiApplication::clipboard()->text();
    CreatureData data;
    const bool usable = loadCreatureText(true, text, data, QString(), QString(), true);
    bool nameChanged = false;
    if (usable && !resolveDuplicateName(QString(), text, data, nameChanged))
        return;
    auto monsterTemplate = std::make_unique<Creature>();
    monsterTemplate->setData(data);
    monsterTemplate->reset();
    addNewTemplate(std::move(monsterTemplate));
}

// Selected, its text takes the place of a stat block pasted next.
void TemplateEditor::addNewTemplate(std::unique_ptr<Creature> created)
{
    Creature *monsterTemplate = m_model->addTemplate(std::move(created), true);
    if (!monsterTemplate)
        return;
    monsterTemplate->setNew(true);
    monsterTemplate->setModified(true);
    m_model->updateTemplate(monsterTemplate);
    m_statBlockEdit->selectAll();
    m_statBlockEdit->setFocus(Qt::OtherFocusReason);
    emit doTemplatesChanged();
}

void TemplateEditor::onDeleteTemplate()
{
    Creature *selected = m_model->selectedTemplate();
    if (!selected)
        return;
    const QString name = selected->displayName();
    const QString templateName = selected->data().group;
    if (selected->isNew()) {
        // Never saved: nothing to undo it to.
        selected->setNew(false);
        selected->setModified(false);
        m_model->removeTemplate(selected, false);
    } else {
        MessageDialog dialog;
        if (!selected->isInvalid()
            && !dialog.confirmAlertOnce(
                QStringLiteral("managerWindow/deleteMonster"), tr("Delete %1").arg(name),
                tr("Do you really want to delete <b>%1</b>?<p>This action can be undone by "
                   "clicking 'Revert All'. The file, '%2', will only be deleted when you click "
                   "'Save All'.")
                    .arg(name.toHtmlEscaped(), htmlPath(selected->fileName())),
                tr("Delete")))
            return;
        selected->setDeleted(true);
        m_model->removeTemplate(selected, true);
    }
    m_encounters->removeTemplate(templateName);
    emit doTemplatesChanged();
    emit doTemplateDeleted();
}

void TemplateEditor::onTemplateStatsChanged()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    applyStatBlockText();
}

void TemplateEditor::applyStatBlockText()
{
    Creature *selected = m_model->selectedTemplate();
    if (!selected)
        return;
    QString text = m_statBlockEdit->toPlainText();
    if (text == selected->text())
        return;
    const QString oldName = selected->data().group;
    const int oldXp = selected->data().xp;

    CreatureData data;
    const bool usable = loadCreatureText(true, text, data, QString(), selected->fileName(), true);
    if (usable && data.group != oldName) {
        bool nameChanged = false;
        if (!resolveDuplicateName(oldName, text, data, nameChanged)) {
            putText(selected->text());
            return;
        }
        if (nameChanged) {
            putText(text);
            m_statBlockEdit->setFocus(Qt::OtherFocusReason);
        }
    }

    selected->setData(data);
    selected->reset();
    m_display.setCreature(selected);
    selected->updateModified();
    if (selected->data().xp != oldXp && Globals::encounters)
        Globals::encounters->invalidateXp();
    const QString newName = selected->data().group;
    if (newName != oldName) {
        m_model->resort(selected);
        m_encounters->renameTemplate(oldName, newName);
    }
    m_model->updateTemplate(selected);
    emit doTemplatesChanged();
}

bool TemplateEditor::resolveDuplicateName(const QString &ownName, QString &text,
                                          CreatureData &data, bool &nameChanged)
{
    nameChanged = false;
    const QString name = data.group;
    const Creature *other = Globals::monsters ? Globals::monsters->findByName(name) : nullptr;
    if (!other)
        return true;
    if (other->isDeleted()) {
        MessageDialog alert;
        alert.showAlert(tr("Duplicate %1").arg(name),
                        tr("You have just deleted a monster called <b>%1</b>.<p>You must save the "
                           "change before you can create another monster with the same name.")
                            .arg(name.toHtmlEscaped()));
        return false;
    }
    RenameDialog dialog(ownName, name);
    const QString newName = dialog.askName();
    if (newName.isEmpty())
        return false;
    const QString renamed = textWithNewName(text, name, newName);
    if (renamed.isEmpty()) {
        MessageDialog alert;
        alert.showAlert(tr("Duplicate %1").arg(name),
                        tr("The name <b>%1</b> could not be put into the stat block text in place "
                           "of <b>%2</b>.")
                            .arg(newName.toHtmlEscaped(), name.toHtmlEscaped()));
        return false;
    }
    text = renamed;
    loadCreatureText(true, text, data, QString(), QString(), true);
    nameChanged = true;
    return true;
}

void TemplateEditor::onTemplatePortraitClicked()
{
    Creature *selected = m_model->selectedTemplate();
    if (!selected || !m_chooser)
        return;
    const QString portrait = choosePortraitFile(*m_chooser);
    if (portrait.isEmpty())
        return;
    selected->setPortrait(portrait);
    selected->updateModified();
    showTemplate(selected);
    putText(selected->text());
    m_model->updateTemplate(selected);
    emit doTemplatesChanged();
}

void TemplateEditor::reimportTemplate(Creature *monsterTemplate, const QString &text)
{
    m_model->selectTemplate(monsterTemplate);
    if (m_model->selectedTemplate() != monsterTemplate)
        return;
    putText(text);
    const QScopedValueRollback<bool> busy(m_busy, true);
    applyStatBlockText();
}
